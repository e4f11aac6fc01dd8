// A buffered text file that replaces its name only when it is complete, for
// the last-action log and kvwipe's report.
#ifndef KORVANDEL_PLATFORM_OUTPUT_FILE_H_
#define KORVANDEL_PLATFORM_OUTPUT_FILE_H_

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "wipe_fs.h"

namespace kv::platform {

class OutputFile {
 public:
  // Starts a new version of `path`. The text goes to a temporary file of
  // its own in the same folder, created anew (never an existing file, never
  // through a link), readable and writable by its owner only (0600 on
  // POSIX), which a killed program does not leave behind: it has no name
  // until Commit (O_TMPFILE), or is deleted when its handle closes
  // (Windows). `path` keeps what it holds until Commit puts the new version
  // in its place, so a killed program or a failed write never leaves it
  // empty or half written.
  // Only where it must have a name (a file system without nameless files,
  // or the moment between naming and renaming) can a killed program leave a
  // temporary, "." + the file name + "." + twelve letters or digits +
  // ".tmp". Such a leftover is removed here only when the program can prove
  // it made it (POSIX: the marker it wrote on it, a regular file of this
  // user with one link that no live writer holds; Windows removes none): a
  // user's own file of that name, or a link, is never touched.
  // Returns null with the system's reason when the temporary cannot be made.
  static std::unique_ptr<OutputFile> Create(const std::filesystem::path& path, std::error_code& ec);

  // Without Commit, removes the temporary: `path` keeps what it held.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Buffers `text`; the buffer goes to the temporary when it fills.
  void Write(std::string_view text);

  // Writes the buffer, brings the temporary to the device and renames it to
  // `path`, replacing what was there. Only a regular file, or no file, of
  // that name is replaced: a link, folder, FIFO or device is left as it is
  // (the link is not followed), and the temporary goes. Other hard links of
  // the old file keep their content. Returns the first failure of a write,
  // the flush or the rename; on any failure `path` keeps what it held. A
  // second call returns the first one's result.
  std::error_code Commit();

  // The identity of the temporary, while it exists.
  FileIdentity identity() const;

 private:
  struct State;
  explicit OutputFile(std::unique_ptr<State> state);

  // The buffer written out to the temporary; the first failure is kept.
  void Drain();

  // What each platform supplies (output_file_posix.cpp, output_file_win32.cpp).
  // Writes all of `data` to the temporary, or says why not.
  std::error_code WriteOut(std::string_view data);
  // Whether what stands at `path` may be replaced: nothing, or a regular
  // file. A link, folder, FIFO or device gives the reason it may not.
  std::error_code CheckTarget() const;
  // Brings the temporary to the device and renames it over `path`; on
  // failure the temporary goes.
  std::error_code Replace();
  // The temporary goes; `path` keeps what it holds.
  void Discard();

  // Each platform frees its own State.
  struct StateDeleter {
    void operator()(State* state) const;
  };
  std::unique_ptr<State, StateDeleter> state_;
  std::string buffer_;
  std::error_code failure_;  // the first write that failed
  bool committed_ = false;
  std::error_code result_;  // what Commit returned
};

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_OUTPUT_FILE_H_
