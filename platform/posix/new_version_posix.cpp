#include "new_version_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

namespace kv::platform::posix {

namespace {

constexpr size_t kRandomLength = 12;
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr char kSuffix[] = ".tmp";
// The marker this program writes on each temporary it makes: the name's
// random letters, so that a marked file copied under another name proves
// nothing.
constexpr char kMarker[] = "user.korvandel.temporary";
constexpr int kAttempts = 100;

// Every open here is non-blocking, never follows a link and never makes a
// terminal the controlling one.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

std::atomic<bool> named_for_testing{false};

std::string Prefix(const std::string& name) {
  return "." + name + ".";
}

std::string RandomLetters() {
  static thread_local std::random_device random;
  std::uniform_int_distribution<size_t> letter(0, sizeof kRandomLetters - 2);
  std::string letters;
  for (size_t i = 0; i < kRandomLength; ++i)
    letters.push_back(kRandomLetters[letter(random)]);
  return letters;
}

// The random letters of `entry` when it is named as a temporary of the
// file whose temporaries start with `prefix`; empty otherwise.
std::string RandomPart(const std::string& entry, const std::string& prefix) {
  const std::string suffix = kSuffix;
  if (entry.size() != prefix.size() + kRandomLength + suffix.size() ||
      entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return {};
  }
  const std::string letters = entry.substr(prefix.size(), kRandomLength);
  for (const char c : letters) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
      return {};
  }
  return letters;
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `fd` carries the marker for the name whose random letters are
// `letters`.
bool CarriesMarker(int fd, const std::string& letters) {
  char value[kRandomLength + 1];
  const ssize_t size = fgetxattr(fd, kMarker, value, sizeof value);
  return size == static_cast<ssize_t>(kRandomLength) &&
         std::string(value, kRandomLength) == letters;
}

// Removes `entry` when every proof holds: still a marked regular file of
// this user with one link, and unlocked (its writer is gone).
void RemoveIfOwnStale(int folder, const std::string& entry, const std::string& letters) {
  // Looked at before it is opened: a device or FIFO of that name is never
  // opened, a link never followed.
  struct stat st;
  if (fstatat(folder, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
      st.st_uid != geteuid() || st.st_nlink != 1) {
    return;
  }
  UniqueFd fd(RetryAfterSignal(-1, openat, folder, entry.c_str(), O_RDONLY | kOpenFlags));
  struct stat opened;
  if (!fd.valid() || fstat(fd.get(), &opened) != 0 || !SameInode(st, opened) ||
      opened.st_nlink != 1 || !CarriesMarker(fd.get(), letters)) {
    return;
  }
  // A writer holds its lock until its rename is done; a killed one holds
  // none.
  if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
    return;
  struct stat now;
  if (fstatat(folder, entry.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameInode(opened, now))
    unlinkat(folder, entry.c_str(), 0);
}

}  // namespace

void UseNamedTemporariesForTesting(bool named) {
  named_for_testing = named;
}

void RemoveOwnStaleTemporaries(int folder, const std::string& name) {
  const int copy = RetryAfterSignal(-1, fcntl, folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0)
    return;
  DIR* dir = fdopendir(copy);
  if (dir == nullptr) {
    close(copy);
    return;
  }
  const std::string prefix = Prefix(name);
  while (const dirent* entry = readdir(dir)) {
    const std::string found = entry->d_name;
    const std::string letters = RandomPart(found, prefix);
    if (!letters.empty())
      RemoveIfOwnStale(folder, found, letters);
  }
  closedir(dir);
}

std::error_code NewVersion::Start(int folder, std::string name) {
  Discard();
  folder_ = folder;
  name_ = std::move(name);
  if (!named_for_testing) {
    fd_.reset(RetryAfterSignal(-1, openat, folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC,
                               S_IRUSR | S_IWUSR));
    // Only a file system without nameless files falls back to a name.
    if (!fd_.valid() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      return LastError();
  }
  for (int attempt = 0; !fd_.valid(); ++attempt) {
    std::string temporary = Prefix(name_) + RandomLetters() + kSuffix;
    fd_.reset(RetryAfterSignal(-1, openat, folder, temporary.c_str(),
                               O_RDWR | O_CREAT | O_EXCL | kOpenFlags, S_IRUSR | S_IWUSR));
    if (fd_.valid()) {
      temporary_ = std::move(temporary);
    } else if (errno != EEXIST || attempt >= kAttempts) {
      return LastError();
    }
  }
  // Locked before anything else may see it: the removal of stale
  // temporaries passes over a locked one.
  if (flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
    const std::error_code ec = LastError();
    Discard();
    return ec;
  }
  if (!temporary_.empty()) {
    const std::string letters = temporary_.substr(Prefix(name_).size(), kRandomLength);
    fsetxattr(fd_.get(), kMarker, letters.data(), letters.size(), 0);
  }
  // Owner-only even where the folder's default permissions say otherwise.
  fchmod(fd_.get(), S_IRUSR | S_IWUSR);
  const int flags = fcntl(fd_.get(), F_GETFL);
  if (flags >= 0)
    fcntl(fd_.get(), F_SETFL, flags & ~O_NONBLOCK);
  return {};
}

// Links the nameless new version under a fresh name of its own, marked as
// this program's before the name exists.
std::error_code NewVersion::GiveName() {
  const std::string by_descriptor = "/proc/self/fd/" + std::to_string(fd_.get());
  for (int attempt = 0;; ++attempt) {
    const std::string letters = RandomLetters();
    const std::string temporary = Prefix(name_) + letters + kSuffix;
    fsetxattr(fd_.get(), kMarker, letters.data(), letters.size(), 0);
    // Through /proc no privilege is needed; AT_EMPTY_PATH where /proc is
    // not mounted.
    int rc = linkat(AT_FDCWD, by_descriptor.c_str(), folder_, temporary.c_str(), AT_SYMLINK_FOLLOW);
    if (rc != 0 && errno == ENOENT)
      rc = linkat(fd_.get(), "", folder_, temporary.c_str(), AT_EMPTY_PATH);
    if (rc == 0) {
      temporary_ = temporary;
      return {};
    }
    if (errno != EEXIST || attempt >= kAttempts)
      return LastError();
  }
}

std::error_code NewVersion::Replace() {
  if (!fd_.valid())
    return std::make_error_code(std::errc::bad_file_descriptor);
  std::error_code ec;
  if (RetryAfterSignal(-1, fsync, fd_.get()) != 0)
    ec = LastError();
  if (!ec && temporary_.empty())
    ec = GiveName();
  if (!ec && renameat(folder_, temporary_.c_str(), folder_, name_.c_str()) != 0)
    ec = LastError();
  if (ec) {
    Discard();
    return ec;
  }
  temporary_.clear();
  // The file is no temporary any more.
  fremovexattr(fd_.get(), kMarker);
  fd_.reset();
  // The new version is in place: a folder that cannot be flushed leaves the
  // rename as durable as its file system makes it.
  RetryAfterSignal(-1, fsync, folder_);
  return {};
}

void NewVersion::Discard() {
  if (fd_.valid() && !temporary_.empty()) {
    struct stat mine, now;
    if (fstat(fd_.get(), &mine) == 0 &&
        fstatat(folder_, temporary_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameInode(mine, now)) {
      unlinkat(folder_, temporary_.c_str(), 0);
    }
  }
  temporary_.clear();
  fd_.reset();
}

}  // namespace kv::platform::posix
