// Linux-specific calls of the POSIX platform layer, with fallbacks.
#include "linux_support.h"

#include "linux_block_devices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef __linux__
#include <linux/openat2.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#endif

#include "linux_fs_types.h"
#include "posix_support.h"
#include "wipe_fs.h"

namespace kv::platform::linux_support {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

#ifdef O_PATH
// Folders are only passed through: search permission suffices.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

#ifndef STATX_ATTR_MOUNT_ROOT
#define STATX_ATTR_MOUNT_ROOT 0x00002000
#endif

// STATX_MNT_ID_UNIQUE, which older kernel headers lack.
constexpr unsigned kStatxMountIdUnique = 0x00004000U;

// Turns the failure of opening `name` in `parent` without following it into
// its reason: a link found where a folder was expected is named as such.
std::error_code FolderOpenError(int parent, const char* name) {
  const int error = errno;
  if (error == ENOTDIR || error == ELOOP) {
    struct stat st;
    if (fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      return WipeErrc::kLinkInPath;
  }
  return std::error_code(error, std::system_category());
}

std::error_code OpenComponentwise(const std::string& folder, int& out) {
  UniqueFd fd(
      RetryAfterSignal(-1, open, (!folder.empty() && folder[0] == '/') ? "/" : ".", kFolderFlags));
  if (!fd.valid())
    return LastError();
  size_t at = 0;
  std::string component;
  while (at < folder.size()) {
    size_t end = folder.find('/', at);
    if (end == std::string::npos)
      end = folder.size();
    component.assign(folder, at, end - at);
    at = end + 1;
    if (component.empty() || component == ".")
      continue;
    int next = -1;
    if (std::error_code ec = OpenSubfolder(fd.get(), component.c_str(), kFolderFlags, next))
      return ec;
    fd.reset(next);
  }
  out = fd.release();
  return {};
}

}  // namespace

std::error_code OpenSubfolder(int parent, const char* name, int flags, int& fd) {
  fd = RetryAfterSignal(-1, openat, parent, name, flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return FolderOpenError(parent, name);
  return {};
}

std::error_code OpenFolderNoFollow(const std::string& folder, int& fd) {
  fd = -1;
  if (folder.empty()) {
    fd = RetryAfterSignal(-1, open, ".", kFolderFlags);
    return fd < 0 ? LastError() : std::error_code();
  }
#if defined(__linux__) && defined(SYS_openat2)
  if (folder.size() < PATH_MAX) {
    struct open_how how {};
    how.flags = static_cast<uint64_t>(kFolderFlags);
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long result =
        RetryAfterSignal(-1L, syscall, SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
    if (result >= 0) {
      fd = static_cast<int>(result);
      return {};
    }
    if (errno == ELOOP)
      return WipeErrc::kLinkInPath;
    // Anything but a kernel without openat2 (or a filter that forbids it)
    // is the path's own failure; the walk below would only repeat it.
    if (errno != ENOSYS && errno != EPERM && errno != E2BIG && errno != ENAMETOOLONG &&
        errno != EAGAIN) {
      return LastError();
    }
  }
#endif
  return OpenComponentwise(folder, fd);
}

namespace {

// The absolute path of the folder open as `fd`, without links, as the
// kernel has it (the form /proc/self/mountinfo gives). False where it
// cannot be had: no /proc, a folder outside this process's root, or one
// that was removed.
bool FolderRealPath(int fd, std::string& out) {
  out.clear();
#ifdef __linux__
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  std::string target(4096, '\0');
  for (;;) {
    const ssize_t n = readlink(link, target.data(), target.size());
    if (n < 0)
      return false;
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  if (target.empty() || target[0] != '/')
    return false;
  constexpr std::string_view kDeleted = " (deleted)";
  if (target.size() > kDeleted.size() &&
      target.compare(target.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0) {
    return false;  // the folder was removed; a name with this ending is ambiguous
  }
  out = std::move(target);
  return true;
#else
  (void)fd;
  return false;
#endif
}

// Every mount point of this process's mount table, unescaped. False where
// the table cannot be read.
bool ReadMountPoints(std::vector<std::string>& points) {
  points.clear();
#ifdef __linux__
  UniqueFd fd(RetryAfterSignal(-1, open, "/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
  if (!fd.valid())
    return false;
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, read, fd.get(), buffer, sizeof buffer);
    if (n < 0)
      return false;
    if (n == 0)
      break;
    text.append(buffer, static_cast<size_t>(n));
  }
  // Lines: "id parent major:minor root mount-point options ...", with blanks,
  // tabs, newlines and backslashes in paths written as octal escapes.
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos)
      end = text.size();
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    size_t field = 0, pos = 0;
    for (; field < 4 && pos != std::string_view::npos; ++field) {
      pos = line.find(' ', pos);
      if (pos != std::string_view::npos)
        ++pos;
    }
    if (pos == std::string_view::npos)
      continue;
    const size_t stop = line.find(' ', pos);
    const std::string_view escaped =
        line.substr(pos, stop == std::string_view::npos ? line.size() - pos : stop - pos);
    std::string point = linux_block::UnescapeMountField(escaped);
    points.push_back(std::move(point));
  }
  return !points.empty();
#else
  return false;
#endif
}

// The id of the mount that `name` in `folder` lies on, the folder itself
// for an empty name. False where the file system cannot encode a handle
// (the kernel then gives no mount id) or the call is not available.
bool MountIdOf(int folder, const char* name, int& id) {
#if defined(__linux__) && defined(MAX_HANDLE_SZ)
  alignas(struct file_handle) unsigned char buffer[sizeof(struct file_handle) + MAX_HANDLE_SZ];
  auto* handle = reinterpret_cast<struct file_handle*>(buffer);
  handle->handle_bytes = MAX_HANDLE_SZ;
  const int flags = *name == '\0' ? AT_EMPTY_PATH : AT_SYMLINK_NOFOLLOW;
  // A handle larger than the buffer still comes with its mount id.
  if (name_to_handle_at(folder, name, handle, &id, flags) == 0 || errno == EOVERFLOW)
    return true;
  return false;
#else
  (void)folder;
  (void)name;
  (void)id;
  return false;
#endif
}

enum class Mount { kSame, kOther, kUnknown };

// Whether `name` in `folder` lies on the folder's own mount, for a name on
// the folder's device, where statx cannot say.
Mount MountOf(int folder, const char* name) {
  int own = 0, its = 0;
  if (MountIdOf(folder, "", own) && MountIdOf(folder, name, its))
    return own == its ? Mount::kSame : Mount::kOther;
  std::string path;
  std::vector<std::string> points;
  if (!FolderRealPath(folder, path) || !ReadMountPoints(points))
    return Mount::kUnknown;
  if (path.back() != '/')
    path.push_back('/');
  path += name;
  for (const std::string& point : points) {
    if (point == path)
      return Mount::kOther;
  }
  return Mount::kSame;
}

}  // namespace

std::error_code StatNoFollow(int folder, const char* name, StatResult& out,
                             const uint64_t* folder_device) {
  out = StatResult{};
  uint64_t parent_device = 0;
  if (folder_device != nullptr) {
    parent_device = *folder_device;
  } else {
    struct stat folder_st;
    if (fstat(folder, &folder_st) != 0)
      return LastError();
    parent_device = static_cast<uint64_t>(folder_st.st_dev);
  }
  const bool self = std::string_view(name) == "." || std::string_view(name) == "..";
  bool stated = false;
#if defined(__linux__) && defined(STATX_BASIC_STATS)
  struct statx stx;
  // Kernels that do not know the unique mount id ignore the request for it.
  if (statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
            STATX_BASIC_STATS | kStatxMountIdUnique, &stx) == 0) {
    out.mode = stx.stx_mode;
    out.links = stx.stx_nlink;
    out.device = static_cast<uint64_t>(makedev(stx.stx_dev_major, stx.stx_dev_minor));
    out.inode = stx.stx_ino;
    out.size = static_cast<int64_t>(stx.stx_size);
    out.blocks = static_cast<int64_t>(stx.stx_blocks);
    if (stx.stx_mask & kStatxMountIdUnique)
      out.mount_id = stx.stx_mnt_id;
    if (self)
      return {};
    if (out.device != parent_device) {
      out.mount_root = true;
      return {};
    }
    if ((stx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
      out.mount_root = (stx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
      return {};
    }
    stated = true;  // a kernel too old to tell mount roots: ask below
  } else if (errno != ENOSYS && errno != EPERM) {
    return LastError();
  }
#endif
  if (!stated) {
    struct stat st;
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
      return LastError();
    out.mode = st.st_mode;
    out.links = st.st_nlink;
    out.device = static_cast<uint64_t>(st.st_dev);
    out.inode = st.st_ino;
    out.size = static_cast<int64_t>(st.st_size);
    out.blocks = static_cast<int64_t>(st.st_blocks);
    if (self)
      return {};
    if (out.device != parent_device) {
      out.mount_root = true;
      return {};
    }
  }
  // The same device: a bind mount of the same file system shows no other
  // device number, so the mount itself must be asked.
  switch (MountOf(folder, name)) {
    case Mount::kSame:
      break;
    case Mount::kOther:
      out.mount_root = true;
      break;
    case Mount::kUnknown:
      out.mount_unknown = true;
      break;
  }
  return {};
}

void MountPointsBelow(int folder, std::string& folder_path, std::vector<std::string>& points) {
  folder_path.clear();
  points.clear();
  std::string target;
  std::vector<std::string> all;
  if (!FolderRealPath(folder, target) || !ReadMountPoints(all))
    return;
  std::string prefix = target;
  if (prefix.back() != '/')
    prefix.push_back('/');
  for (std::string& point : all) {
    if (point.size() > prefix.size() && point.compare(0, prefix.size(), prefix) == 0)
      points.push_back(std::move(point));
  }
  folder_path = std::move(target);
}

std::error_code OnPseudoFileSystem(int fd, bool& pseudo, uint64_t* type) {
  pseudo = false;
  if (type != nullptr)
    *type = 0;
#ifdef __linux__
  struct statfs fs;
  if (RetryAfterSignal(-1, fstatfs, fd, &fs) != 0)
    return LastError();
  pseudo = linux_fs::IsPseudo(static_cast<uint64_t>(fs.f_type));
  if (type != nullptr)
    *type = static_cast<uint64_t>(static_cast<uint32_t>(fs.f_type));
#else
  (void)fd;
#endif
  return {};
}

bool SyncfsCoversWrites(uint64_t type) {
#ifdef __linux__
  // Before 5.8 syncfs reported no write-back failure at all.
  static const bool reports = [] {
    struct utsname name;
    if (uname(&name) != 0)
      return false;
    unsigned major = 0, minor = 0;
    if (std::sscanf(name.release, "%u.%u", &major, &minor) != 2)
      return false;
    return major > 5 || (major == 5 && minor >= 8);
  }();
  return reports && type == linux_fs::kExt4;
#else
  (void)type;
  return false;
#endif
}

namespace {

// Calls `found` with the device and inode of every line of the process's
// mapping table, until it answers true; true when it did.
template <typename Found>
bool ScanMappings(const Found& found) {
#ifdef __linux__
  UniqueFd fd(RetryAfterSignal(-1, open, "/proc/self/maps", O_RDONLY | O_CLOEXEC));
  if (!fd.valid())
    return false;
  // Lines: "start-end perms offset major:minor inode path". The text is read
  // and parsed piecewise, so its size does not matter.
  char buffer[16384];
  std::string line;
  for (;;) {
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, read, fd.get(), buffer, sizeof buffer);
    if (n <= 0)
      break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] != '\n') {
        line.push_back(buffer[i]);
        continue;
      }
      // Fields 4 and 5, separated by single blanks.
      size_t at = 0;
      for (int field = 0; field < 3 && at != std::string::npos; ++field) {
        at = line.find(' ', at);
        if (at != std::string::npos)
          ++at;
      }
      if (at != std::string::npos) {
        char* rest = nullptr;
        const unsigned long major = std::strtoul(line.c_str() + at, &rest, 16);
        if (rest && *rest == ':') {
          const unsigned long minor = std::strtoul(rest + 1, &rest, 16);
          const unsigned long long node = std::strtoull(rest, nullptr, 10);
          if (node != 0 &&
              found(static_cast<uint64_t>(makedev(major, minor)), static_cast<uint64_t>(node))) {
            return true;
          }
        }
      }
      line.clear();
    }
  }
#else
  (void)found;
#endif
  return false;
}

}  // namespace

bool IsMappedByThisProcess(uint64_t device, uint64_t inode) {
  return ScanMappings([&](uint64_t dev, uint64_t node) { return dev == device && node == inode; });
}

void MappedFiles(std::vector<std::pair<uint64_t, uint64_t>>& files) {
  files.clear();
  ScanMappings([&](uint64_t dev, uint64_t node) {
    files.emplace_back(dev, node);
    return false;
  });
}

void StartWriteBack(int fd, uint64_t offset, uint64_t count) {
#ifdef __linux__
  // File systems that cannot tell simply ignore the hint.
  sync_file_range(fd, static_cast<off64_t>(offset), static_cast<off64_t>(count),
                  SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
  (void)offset;
  (void)count;
#endif
}

std::error_code WaitWriteBack(int fd, uint64_t offset, uint64_t count) {
#ifdef __linux__
  if (sync_file_range(
          fd, static_cast<off64_t>(offset), static_cast<off64_t>(count),
          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) != 0 &&
      errno == EIO) {
    return LastError();
  }
#else
  (void)fd;
  (void)offset;
  (void)count;
#endif
  return {};
}

}  // namespace kv::platform::linux_support
