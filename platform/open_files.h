// Which other programs hold a listed file open for writing.
//
// A file that another program writes while it is wiped gets new data that
// no pass covers, and a program that holds it open may write at any moment.
// Such a file is left alone, with the holder named, before anything is
// written to it.
#ifndef KORVANDEL_PLATFORM_OPEN_FILES_H_
#define KORVANDEL_PLATFORM_OPEN_FILES_H_

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "wipe_fs.h"

namespace kv::platform {

// A process that holds a file open.
struct FileHolder {
  uint64_t pid = 0;
  std::string name;  // the program's name, UTF-8
};

// "in use by NAME (PID N)".
std::string HolderText(const FileHolder& holder);

// The files among a run's that other processes held open for writing when
// it began.
class OpenWriters {
 public:
  // Looks once at every process that this user may inspect (Linux: each
  // process's open descriptors and their access modes in /proc) for the
  // files in `files`; the program's own process is not counted. Processes
  // of other users stay hidden unless the program runs as root. Windows
  // finds nothing here: there another program's handle that does not share
  // writing makes the shredder's open fail with a sharing violation, whose
  // reason names the holders where the Restart Manager can.
  void Find(std::span<const FileIdentity> files);

  // The first process found holding `file` open for writing; null if none.
  const FileHolder* Holder(const FileIdentity& file) const;

 private:
  std::vector<std::pair<FileIdentity, FileHolder>> found_;
};

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_OPEN_FILES_H_
