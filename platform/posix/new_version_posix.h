// A new version of a file, written beside it and put in its place in one
// step, shared by the POSIX output file, settings store and help cache.
//
// The new version is a file of no name (O_TMPFILE) while it is written, so
// a program that is killed leaves nothing behind. Only when it is complete
// does it get a name: a fresh one of its own ("." + the file's name + "." +
// twelve letters or digits + ".tmp"), renamed over the file's name at once.
// Where the file system has no nameless files, it is written under that
// name from the start.
//
// A temporary that a killed program left under such a name is removed only
// when it proves to be one of this program's: it carries the marker that
// the program wrote on it (an extended attribute holding the name's twelve
// letters), is a regular file of this user with no other link, and no live
// writer holds it. A user's own file of such a name, or a link, is never
// touched; where the file system keeps no marker, nothing is removed.
#ifndef KORVANDEL_PLATFORM_POSIX_NEW_VERSION_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_NEW_VERSION_POSIX_H_

#include <string>
#include <system_error>

#include "posix_support.h"

namespace kv::platform::posix {

class NewVersion {
 public:
  NewVersion() = default;
  ~NewVersion() { Discard(); }
  NewVersion(const NewVersion&) = delete;
  NewVersion& operator=(const NewVersion&) = delete;

  // Starts a new version of the file `name` in the folder open at `folder`,
  // which must stay open while this object lives. The new file is created
  // anew, never through a link, with mode 0600, and locked against the
  // removal of stale temporaries. Returns the system's reason when it
  // cannot be made.
  std::error_code Start(int folder, std::string name);

  // The new version's descriptor, open for writing; -1 before Start or
  // after Replace or Discard.
  int fd() const { return fd_.get(); }

  // Brings the new version to the device and renames it over `name`,
  // replacing whatever stands there as a name (a link there is replaced,
  // never followed), then brings the folder to the device as far as the
  // file system can. Returns the failing step's reason; on failure `name`
  // keeps what it held and the new version is discarded.
  std::error_code Replace();

  // Removes the new version, if it has a name that is still its own.
  void Discard();

 private:
  std::error_code GiveName();

  int folder_ = -1;
  std::string name_;
  UniqueFd fd_;
  std::string temporary_;  // its name in the folder, once it has one
};

// Removes from the folder open at `folder` the temporaries of `name` that
// killed runs of this program left, as the file's comment says: only those
// it can prove its own, one by one, never through a link.
void RemoveOwnStaleTemporaries(int folder, const std::string& name);

// For tests: every NewVersion started after this call is written under its
// name from the start, as on a file system without nameless files.
void UseNamedTemporariesForTesting(bool named);

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_NEW_VERSION_POSIX_H_
