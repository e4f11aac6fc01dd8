// A folder that this program keeps files of its own in (the help cache, the
// single-instance socket), held open by descriptor so that every later step
// acts on the folder that was checked, whatever happens to its path.
//
// The folder itself is never a symbolic link: a link where the folder should
// be is refused, so nothing is ever written, replaced or removed in the
// folder it names. Inside, files are created, replaced and removed by their
// single names relative to the descriptor, and no link is ever followed: a
// link is removed as a name, never what it names.
#ifndef KORVANDEL_PLATFORM_POSIX_OWN_FOLDER_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_OWN_FOLDER_POSIX_H_

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv::platform::posix {

class OwnFolder {
 public:
  // Who else may reach the folder.
  enum class Access {
    kOwnerOnly,      // nobody: mode 0700 or stricter (a runtime folder)
    kOthersMayRead,  // nobody else may write in it (a cache folder)
  };

  OwnFolder() = default;
  OwnFolder(OwnFolder&& other) noexcept;
  OwnFolder& operator=(OwnFolder&& other) noexcept;
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  ~OwnFolder();

  // Opens the folder at `path`, creating it (mode 0700) when it is missing.
  // The folders above it are taken as they are, links included. The folder
  // must be a real folder (not a symbolic link to one), owned by this user,
  // and open to others no further than `access` allows; anything else gives
  // a folder that is not open, and nothing is created or changed.
  static OwnFolder Open(const std::filesystem::path& path, Access access);

  // Creates the folder `name` (one name) in the folder open as `above`,
  // mode 0700, and opens it. The name must be free: an existing folder is
  // never taken over (the result is not open, errno EEXIST). What is opened
  // must be the empty folder just made, owned by this user and closed to
  // everybody else; anything else is left alone and the result is not open.
  static OwnFolder Create(int above, const char* name);

  bool IsOpen() const { return fd_ >= 0; }
  // The folder's path as it was opened, and the path of `name` in it.
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path FilePath(const char* name) const;
  int Descriptor() const { return fd_; }

  // What the folder holds under `name`, not following a link; nothing when
  // it holds nothing of that name or cannot say.
  std::optional<struct stat> Status(const char* name) const;
  // True when `name` is a regular file (not a link to one).
  bool IsFile(const char* name) const;

  // The regular file `name` (never through a link), when it has at most
  // `max_bytes` bytes.
  std::optional<std::string> Read(const char* name, size_t max_bytes) const;

  // Replaces `name` with a file of `bytes`, mode 0600: written to a new
  // version beside it that a killed program does not leave behind
  // (NewVersion), flushed and renamed over `name`, so
  // a reader finds the old file or the whole new one. Whatever stood under
  // `name` goes as a name: a link there is replaced, never written through.
  bool Write(const char* name, std::string_view bytes);
  // The same with a copy of the file at `source`.
  bool CopyIn(const std::filesystem::path& source, const char* name);

  // Removes `name` when it is not a folder (a link goes as a link). True
  // when nothing of that name is left.
  bool RemoveFile(const char* name);
  // Removes the folder `name` and all it holds, walked by descriptors: links
  // go as links, and a folder of another user or on another file system is
  // left with everything in it. A non-folder of that name is removed as
  // RemoveFile does. True when nothing of that name is left.
  bool RemoveTree(const char* name);

  // Removes this folder itself from the folder open as `above`, under the
  // name it was created or opened with, while that name still leads to this
  // very folder and the folder is empty; closes it either way. True when it
  // was removed.
  bool RemoveSelf(int above);

 private:
  OwnFolder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  bool Replace(const char* name, const std::function<bool(int)>& fill);

  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_OWN_FOLDER_POSIX_H_
