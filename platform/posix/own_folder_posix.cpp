/*
 * Keeps a folder open by descriptor and does its file work relative to that descriptor, so a later
 * rename or swap of the path cannot redirect it. Open and Create make or find the folder, then
 * check type, owner and mode on the descriptor they keep. Write and CopyIn both pass a filling
 * callback to Replace, which puts a finished new version in place. RemoveTree hands subfolders to
 * the recursive EmptyFolder. Failures come back as false, an empty optional or a folder that is
 * not open.
 */
#include "own_folder_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "new_version_posix.h"

namespace kv::platform::posix {
namespace {

// Folders nested deeper than this inside a tree being removed are left: the
// trees this program removes are one or two levels deep.
constexpr int kMaxDepth = 16;

// Returns the last result with errno untouched, so callers can still tell ENOENT or EEXIST from
// other failures.
int Retry(const std::function<int()>& call) {
  int rc;
  do {
    rc = call();
  } while (rc < 0 && errno == EINTR);
  return rc;
}

// A write may take only part of the data: if 40000 of 65536 bytes go out, the loop continues with
// the other 25536. A result of 0 counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Asks again because Status folds every failure into an empty optional. Only ENOENT proves the
// name is gone; a permission error, say, gives false.
bool NotThere(int dir, const char* name) {
  struct stat st;
  return fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
}

// Empties the folder open at `fd` (which this call closes) and reports
// whether it is empty now. `device` is the file system the removal keeps to.
bool EmptyFolder(int fd, dev_t device, int depth) {
  // From here the stream owns `fd`: closedir closes it, and only a failed fdopendir leaves that to
  // this function.
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    close(fd);
    return false;
  }
  bool emptied = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    struct stat st;
    if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      emptied = emptied && errno == ENOENT;
      continue;
    }
    if (!S_ISDIR(st.st_mode)) {
      // unlinkat stands before `emptied` so that it still runs after an earlier entry has failed;
      // swapped, the && would skip the removal.
      emptied = (unlinkat(fd, name.c_str(), 0) == 0 || errno == ENOENT) && emptied;
      continue;
    }
    const int sub = Retry(
        [&] { return openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    struct stat opened;
    // The name may have been swapped between the look and the open, hence the inode comparison;
    // the device comparison stops at mount points. RemoveTree starts at depth 1, so a folder at
    // depth 16 still loses its files, but its subfolders are left.
    if (sub < 0 || depth >= kMaxDepth || fstat(sub, &opened) != 0 || opened.st_dev != device ||
        opened.st_ino != st.st_ino || opened.st_uid != geteuid()) {
      if (sub >= 0)
        close(sub);
      emptied = false;
      continue;
    }
    if (!EmptyFolder(sub, device, depth + 1) ||
        (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)) {
      emptied = false;
    }
  }
  closedir(dir);
  return emptied;
}

}  // namespace

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
  // Without this test a self-move would close the descriptor it is about to keep.
  if (this != &other) {
    if (fd_ >= 0)
      close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

OwnFolder::~OwnFolder() {
  if (fd_ >= 0)
    close(fd_);
}

OwnFolder OwnFolder::Open(const std::filesystem::path& path, Access access) {
  // Splits the path into parent and last name: "/a/b//" gives "/a" and "b", "/b" gives "/" and
  // "b", and "b" gives "." and "b". "/" leaves an empty name and is refused.
  std::string native = path.native();
  while (native.size() > 1 && native.back() == '/')
    native.pop_back();
  const size_t slash = native.rfind('/');
  const std::string parent = slash == std::string::npos ? std::string(".")
                             : slash == 0               ? std::string("/")
                                                        : native.substr(0, slash);
  const std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
  if (name.empty() || name == "." || name == "..")
    return {};
  const int above = Retry([&] { return open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (above < 0)
    return {};
  // EEXIST is no failure here: whatever stands under the name must pass the checks below.
  if (mkdirat(above, name.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    close(above);
    return {};
  }
  const int fd = Retry(
      [&] { return openat(above, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
  close(above);
  if (fd < 0)
    return {};
  struct stat st;
  // Mode 0755 passes kOthersMayRead but not kOwnerOnly; 0775 fails both because the group may
  // write.
  const mode_t refused =
      access == Access::kOwnerOnly ? mode_t{S_IRWXG | S_IRWXO} : mode_t{S_IWGRP | S_IWOTH};
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & refused) != 0) {
    close(fd);
    return {};
  }
  return OwnFolder(fd, native);
}

OwnFolder OwnFolder::Create(int above, const char* name) {
  if (mkdirat(above, name, S_IRWXU) != 0)
    return {};
  const int fd =
      Retry([&] { return openat(above, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
  if (fd < 0)
    return {};
  // A folder that was just made has its two links ("." and its name) and
  // nothing in it; another one swapped in under the name has not, or is
  // not this user's.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || st.st_nlink != 2) {
    close(fd);
    return {};
  }
  // `path_` is the bare name here, which RemoveSelf looks up relative to `above`.
  return OwnFolder(fd, name);
}

bool OwnFolder::RemoveSelf(int above) {
  if (fd_ < 0)
    return false;
  // The identities are compared before the close, while `fd_` can still be queried. AT_REMOVEDIR
  // then refuses a folder that is not empty.
  struct stat self, named;
  const bool same =
      fstat(fd_, &self) == 0 && fstatat(above, path_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(named.st_mode) && named.st_dev == self.st_dev && named.st_ino == self.st_ino;
  close(fd_);
  fd_ = -1;
  return same && unlinkat(above, path_.c_str(), AT_REMOVEDIR) == 0;
}

std::filesystem::path OwnFolder::FilePath(const char* name) const {
  return path_ / name;
}

std::optional<struct stat> OwnFolder::Status(const char* name) const {
  struct stat st;
  if (fd_ < 0 || fstatat(fd_, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  return st;
}

bool OwnFolder::IsFile(const char* name) const {
  const auto st = Status(name);
  return st && S_ISREG(st->st_mode);
}

std::optional<std::string> OwnFolder::Read(const char* name, size_t max_bytes) const {
  if (fd_ < 0)
    return std::nullopt;
  // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO; the S_ISREG test
  // then rejects it.
  const int fd = Retry(
      [&] { return openat(fd_, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
  if (fd < 0)
    return std::nullopt;
  struct stat st;
  std::string bytes;
  bool ok =
      fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) <= max_bytes;
  while (ok) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    // Checked again after each piece, since the file can grow after fstat reported its size.
    ok = bytes.size() <= max_bytes;
  }
  close(fd);
  return ok ? std::optional<std::string>(std::move(bytes)) : std::nullopt;
}

bool OwnFolder::Replace(const char* name, const std::function<bool(int)>& fill) {
  if (fd_ < 0)
    return false;
  RemoveOwnStaleTemporaries(fd_, name);
  NewVersion version;
  // Start and version.Replace return an error, so `!` means success. When `fill` fails, the &&
  // stops before version.Replace and the old file stays under `name`.
  return !version.Start(fd_, name) && fill(version.fd()) && !version.Replace();
}

bool OwnFolder::Write(const char* name, std::string_view bytes) {
  return Replace(name, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

bool OwnFolder::CopyIn(const std::filesystem::path& source, const char* name) {
  // Unlike names inside the folder, `source` may be a symbolic link, which is followed.
  const int in = Retry([&] { return open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
  if (in < 0)
    return false;
  struct stat st;
  const bool regular = fstat(in, &st) == 0 && S_ISREG(st.st_mode);
  const bool ok = regular && Replace(name, [in](int out) {
                    char buffer[65536];
                    for (;;) {
                      const ssize_t n = read(in, buffer, sizeof buffer);
                      if (n < 0 && errno == EINTR)
                        continue;
                      if (n <= 0)
                        return n == 0;
                      if (!WriteAll(out, buffer, static_cast<size_t>(n)))
                        return false;
                    }
                  });
  close(in);
  return ok;
}

bool OwnFolder::RemoveFile(const char* name) {
  if (fd_ < 0)
    return false;
  const auto st = Status(name);
  if (!st)
    return NotThere(fd_, name);
  if (S_ISDIR(st->st_mode))
    return false;
  // ENOENT means somebody else removed it after Status, which is the result wanted.
  return unlinkat(fd_, name, 0) == 0 || errno == ENOENT;
}

bool OwnFolder::RemoveTree(const char* name) {
  if (fd_ < 0)
    return false;
  const auto st = Status(name);
  if (!st)
    return NotThere(fd_, name);
  if (!S_ISDIR(st->st_mode))
    return RemoveFile(name);
  struct stat self;
  if (fstat(fd_, &self) != 0)
    return false;
  const int sub =
      Retry([&] { return openat(fd_, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
  struct stat opened;
  if (sub < 0 || fstat(sub, &opened) != 0 || opened.st_dev != self.st_dev ||
      opened.st_ino != st->st_ino || opened.st_uid != geteuid()) {
    if (sub >= 0)
      close(sub);
    return false;
  }
  // EmptyFolder closes `sub` whether it succeeds or not. The folder's own name goes last, since
  // only an empty folder can be removed.
  return EmptyFolder(sub, self.st_dev, 1) &&
         (unlinkat(fd_, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace kv::platform::posix
