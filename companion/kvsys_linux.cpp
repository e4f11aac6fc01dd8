// Linux side of the companion library: the risk test and the memory figures.
// It asks the kernel directly (statfs type numbers, statx, /proc), so it is
// built for Linux only.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "linux_fs_types.h"

#include "kvsys.h"
#include "kvsys_common.h"

namespace {

using kv::linux_fs::IsCopyOnWrite;
using kv::linux_fs::IsNetwork;
using kv::linux_fs::IsNetworkFuse;
using kv::linux_fs::IsPseudo;
using kv::linux_fs::kExt4;
using kv::linux_fs::kFuse;

#ifndef FS_INLINE_DATA_FL
#define FS_INLINE_DATA_FL 0x10000000
#endif

// Everything below is kept between calls, because a dropped tree is marked
// file by file: the file-system type of the last device, and the facts of the
// last folder. Both are dropped whenever the mount table changes, so a device
// number that an unmount freed and a new mount took is asked again. Each
// thread keeps its own, so that threads marking different folders at the
// same time neither wait for each other nor drop each other's answers.
struct Cache {
  Cache() = default;
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;
  ~Cache() {
    if (mountinfo >= 0)
      close(mountinfo);
  }

  int mountinfo = -1;  // polled for changes of the mount table
  bool fs_known = false;
  dev_t fs_device = 0;
  uint64_t fs_mount = 0;  // the mount's unique id, 0 where the kernel has none
  unsigned char fs_risk = KVSYS_RISK_NONE;
  uint64_t fs_type = 0;
  bool folder_known = false;
  std::string folder;  // the text of the last folder, as given
  bool folder_system = false;

  // Forgets every answer when the mount table changed since the last call.
  void CheckMounts() {
    if (mountinfo < 0) {
      mountinfo = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
      Forget();
      return;
    }
    struct pollfd watch {
      mountinfo, POLLPRI, 0
    };
    if (poll(&watch, 1, 0) > 0 && (watch.revents & (POLLPRI | POLLERR)) != 0) {
      // Reopening starts a fresh watch from the table as it is now.
      close(mountinfo);
      mountinfo = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
      Forget();
    }
  }
  void Forget() {
    fs_known = false;
    folder_known = false;
  }
};

Cache& TheCache() {
  thread_local Cache cache;
  return cache;
}

// Whether `name`, a folder in the root folder, is one of the operating
// system's own: bin, boot, etc, sbin, usr, and lib with any ending (lib32,
// lib64, libexec and the like).
bool IsSystemTopFolder(std::string_view name) {
  constexpr std::string_view kFolders[] = {"bin", "boot", "etc", "sbin", "usr"};
  for (std::string_view folder : kFolders) {
    if (name == folder)
      return true;
  }
  return name.starts_with("lib");
}

// True when `path` lies below one of the operating system's own folders.
// `path` is resolved (no ".", "..", "//" or links).
bool IsUnderSystemFolder(std::string_view path) {
  if (!path.starts_with('/'))
    return false;
  const auto slash = path.find('/', 1);
  return slash != std::string_view::npos && slash + 1 < path.size() &&
         IsSystemTopFolder(path.substr(1, slash - 1));
}

// A path of any length, reached for calls relative to a folder: a path
// shorter than PATH_MAX as it stands, a longer one through its folder,
// opened piece by piece (each piece shorter than PATH_MAX), as the kernel
// refuses such a path whole. Links in the folders are followed, as the
// kernel follows them in a whole path.
class Place {
 public:
  explicit Place(const char* path) : name_(path) {
    const std::string_view text(path);
    if (text.size() < PATH_MAX)
      return;
    const auto last = text.rfind('/');
    if (last == std::string_view::npos) {
      error_ = ENAMETOOLONG;
      return;
    }
    size_t start = 0;
    while (start <= last) {
      size_t cut = last;
      if (last - start >= PATH_MAX) {
        cut = text.rfind('/', start + PATH_MAX - 1);
        if (cut == std::string_view::npos || cut < start) {
          error_ = ENAMETOOLONG;
          return;
        }
      }
      if (cut == start && start > 0) {  // "//": an empty piece
        start = cut + 1;
        continue;
      }
      const std::string piece(cut == start ? std::string_view("/")
                                           : text.substr(start, cut - start));
      const int next = openat(folder_, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (next < 0) {
        error_ = errno;
        return;
      }
      if (folder_ >= 0)
        close(folder_);
      folder_ = next;
      start = cut + 1;
    }
    name_ = path + last + 1;
  }
  ~Place() {
    if (folder_ >= 0)
      close(folder_);
  }
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;

  // 0 when the folder was reached, else the reason it was not.
  int error() const { return error_; }
  // The folder that `name()` is relative to: AT_FDCWD for a short path.
  int folder() const { return folder_; }
  const char* name() const { return name_; }
  bool whole() const { return folder_ == AT_FDCWD; }

 private:
  int folder_ = AT_FDCWD;
  const char* name_;
  int error_ = 0;
};

// Whether the folder open as `folder` lies below one of the operating
// system's own folders, found by climbing ".." to the root: for a folder
// whose resolved path is too long for realpath.
bool FolderIsUnderSystem(int folder) {
  struct stat root;
  if (stat("/", &root) != 0)
    return false;
  int current = openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct stat below {};
  bool top = false;
  while (current >= 0) {
    struct stat here;
    const int parent =
        fstat(current, &here) == 0 ? openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
    close(current);
    current = parent;
    struct stat up;
    if (parent < 0 || fstat(parent, &up) != 0 ||
        (up.st_dev == here.st_dev && up.st_ino == here.st_ino))
      break;  // could not climb, or the process's own root: not the system's
    below = here;
    if (up.st_dev == root.st_dev && up.st_ino == root.st_ino) {
      top = true;
      break;
    }
  }
  if (current >= 0)
    close(current);
  if (!top)
    return false;
  // `below` is the folder in the root that holds the path: find its name.
  DIR* listing = opendir("/");
  bool system = false;
  while (dirent* entry = listing ? readdir(listing) : nullptr) {
    struct stat st;
    if (fstatat(dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        st.st_dev == below.st_dev && st.st_ino == below.st_ino) {
      system = IsSystemTopFolder(entry->d_name);
      break;
    }
  }
  if (listing)
    closedir(listing);
  return system;
}

struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};

// The program's own files: its executable, this library, the other program
// of the pair and the help files beside them. Other files in the same
// folder are the user's.
const std::vector<FileId>& ProgramFiles() {
  static const std::vector<FileId> files = [] {
    std::vector<FileId> result;
    const auto add = [&result](const std::string& path) {
      struct stat st;
      if (!path.empty() && stat(path.c_str(), &st) == 0)
        result.push_back({st.st_dev, st.st_ino});
    };
    add("/proc/self/exe");
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&FileIsRisky), &info) != 0 && info.dli_fname != nullptr) {
      std::string library = info.dli_fname;
      add(library);
      const auto slash = library.rfind('/');
      const std::string folder = slash == std::string::npos ? "./" : library.substr(0, slash + 1);
      for (const char* name : {"korvandel", "kvwipe", "kvhelp.qch", "kvhelp.qhc"})
        add(folder + name);
    }
    return result;
  }();
  return files;
}

// The type of the mount of `device` as the mount table names it ("ext4",
// "fuse.sshfs"); empty when no mount of it is listed.
std::string MountType(dev_t device) {
  std::ifstream table("/proc/self/mountinfo");
  const std::string wanted =
      std::to_string(major(device)) + ":" + std::to_string(minor(device)) + " ";
  std::string line;
  while (std::getline(table, line)) {
    // "ID PARENT MAJOR:MINOR ROOT POINT OPTIONS [TAGS...] - TYPE SOURCE ..."
    size_t at = line.find(' ');
    at = at == std::string::npos ? at : line.find(' ', at + 1);
    if (at == std::string::npos || line.compare(at + 1, wanted.size(), wanted) != 0)
      continue;
    const auto dash = line.find(" - ");
    if (dash == std::string::npos)
      continue;
    const auto end = line.find(' ', dash + 3);
    return line.substr(dash + 3, end == std::string::npos ? end : end - dash - 3);
  }
  return {};
}

// The risk of a file system by its statfs type number: a kernel pseudo
// file system, one that does not overwrite in place, one on another
// machine, or FUSE, where the mount table's subtype tells a network one.
unsigned char RiskOfFileSystem(uint64_t type, dev_t device) {
  if (IsPseudo(type))
    return KVSYS_RISK_PSEUDO_FS;
  if (IsCopyOnWrite(type))
    return KVSYS_RISK_COPY_ON_WRITE;
  if (IsNetwork(type))
    return KVSYS_RISK_NETWORK;
  if (type == kFuse)
    return IsNetworkFuse(MountType(device)) ? KVSYS_RISK_NETWORK : KVSYS_RISK_FUSE;
  return KVSYS_RISK_NONE;
}

// statfs for a path of any length, as reached by `place`.
int StatFileSystem(const Place& place, struct statfs& fs) {
  if (place.whole())
    return statfs(place.name(), &fs);
  const int fd = openat(place.folder(), place.name(), O_PATH | O_CLOEXEC);
  if (fd < 0)
    return -1;
  const int result = fstatfs(fd, &fs);
  const int error = errno;
  close(fd);
  errno = error;
  return result;
}

// The risk of the file system that holds `place` on `device` (see
// RiskOfFileSystem). A file system that cannot be asked (a filter that
// forbids statfs) counts as risky: the mark must never vouch for what could
// not be checked.
unsigned char FileSystemRisk(Cache& cache, const Place& place, dev_t device, uint64_t mount,
                             bool& ext4) {
  if (!cache.fs_known || cache.fs_device != device || cache.fs_mount != mount) {
    struct statfs fs;
    if (place.error() != 0 || StatFileSystem(place, fs) != 0) {
      ext4 = false;
      const int error = place.error() != 0 ? place.error() : errno;
      // Gone meanwhile: nothing to harm.
      return error != ENOENT && error != ENOTDIR ? KVSYS_RISK_FS_UNKNOWN : KVSYS_RISK_NONE;
    }
    cache.fs_type = static_cast<uint64_t>(fs.f_type);
    cache.fs_device = device;
    cache.fs_mount = mount;
    cache.fs_risk = RiskOfFileSystem(cache.fs_type, device);
    cache.fs_known = true;
  }
  ext4 = cache.fs_type == kExt4;
  return cache.fs_risk;
}

#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

// lstat, plus the unique id of the file's mount where the kernel has one
// (Linux 6.8 and later; 0 otherwise). One call either way.
bool StatPath(const Place& place, struct stat& st, uint64_t& mount) {
  mount = 0;
  if (place.error() != 0) {
    errno = place.error();
    return false;
  }
#ifdef STATX_BASIC_STATS
  struct statx stx;
  if (statx(place.folder(), place.name(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
            STATX_BASIC_STATS | STATX_MNT_ID_UNIQUE, &stx) == 0) {
    st = {};
    st.st_mode = stx.stx_mode;
    st.st_nlink = stx.stx_nlink;
    st.st_dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    st.st_ino = stx.stx_ino;
    st.st_size = static_cast<off_t>(stx.stx_size);
    st.st_blocks = static_cast<blkcnt_t>(stx.stx_blocks);
    if (stx.stx_mask & STATX_MNT_ID_UNIQUE)
      mount = stx.stx_mnt_id;
    return true;
  }
  if (errno != ENOSYS && errno != EPERM)
    return false;
#endif
  return fstatat(place.folder(), place.name(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether a regular ext4 file keeps its data inline in its inode: such data
// goes through the journal as metadata, where an overwrite cannot reach it.
// Only files smaller than a block can be inline, so larger ones cost nothing.
bool HasInlineData(const Place& place, int64_t size) {
  if (size <= 0 || size >= 4096 || place.error() != 0)
    return false;
  const int fd = openat(place.folder(), place.name(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return false;
  int flags = 0;
  const bool inline_data = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_INLINE_DATA_FL);
  close(fd);
  return inline_data;
}

// Whether `path`, with its folder resolved, lies under a system folder. The
// answer depends on the folder alone (a file directly in "/" is under none),
// so it is kept for the last folder and costs no allocation per file. A
// folder whose resolved path cannot be had as text (too long) is judged by
// climbing from it to the root.
bool IsInSystemFolder(Cache& cache, std::string_view path, const Place& place) {
  const auto slash = path.rfind('/');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
  if (!cache.folder_known || folder != cache.folder) {
    cache.folder.assign(folder);
    cache.folder_known = true;
    cache.folder_system = false;
    const char* name = folder.empty() ? "." : cache.folder.c_str();
    if (char* resolved = realpath(name, nullptr)) {
      std::string full = resolved;
      std::free(resolved);
      if (full.back() != '/')
        full.push_back('/');
      // Any name stands for the file's own: the test looks only at the folders.
      cache.folder_system = IsUnderSystemFolder(full + "x");
    } else if (place.error() == 0) {
      // realpath fails on a path longer than PATH_MAX, with one error or
      // another: the folder itself tells where it lies.
      const int fd = place.whole() ? open(name, O_PATH | O_DIRECTORY | O_CLOEXEC)
                                   : openat(place.folder(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0) {
        cache.folder_system = FolderIsUnderSystem(fd);
        close(fd);
      }
    }
  }
  return cache.folder_system;
}

// Reads one "Name:   value kB" figure from the text of /proc/meminfo.
bool MeminfoValue(std::string_view text, std::string_view name, int64_t& bytes) {
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
      const std::string number(line.substr(name.size() + 1));
      char* rest = nullptr;
      const long long kib = std::strtoll(number.c_str(), &rest, 10);
      if (rest == number.c_str())
        return false;
      bytes = static_cast<int64_t>(kib) * 1024;
      return true;
    }
    at = end + 1;
  }
  return false;
}

}  // namespace

namespace kvsys {

bool ReadMemStats(int64_t& total, int64_t& used, int64_t& available, int64_t& load) {
  const int fd = open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char buffer[8192];
  ssize_t size = 0;
  while (size < static_cast<ssize_t>(sizeof buffer)) {
    const ssize_t n = read(fd, buffer + size, sizeof buffer - size);
    if (n <= 0)
      break;
    size += n;
  }
  close(fd);
  const std::string_view text(buffer, static_cast<size_t>(size));
  int64_t t = 0, a = 0;
  if (!MeminfoValue(text, "MemTotal", t) || !MeminfoValue(text, "MemAvailable", a))
    return false;
  total = t;
  available = a;
  used = t - a;
  load = LoadPercent(t, used);
  return true;
}

}  // namespace kvsys

extern "C" {

KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRiskyKnown(const char* path,
                                                       const struct KvsysFileFacts* facts) {
  if (path == nullptr || *path == '\0' || facts == nullptr)
    return KVSYS_RISK_NONE;
  const mode_t mode = static_cast<mode_t>(facts->mode);
  if (S_ISLNK(mode))
    return KVSYS_RISK_LINK;
  // Wiping a device is not wiping a file: the shredder leaves devices alone.
  if (S_ISBLK(mode) || S_ISCHR(mode))
    return KVSYS_RISK_DEVICE;
  if (S_ISREG(mode) && facts->links > 1)
    return KVSYS_RISK_HARD_LINKS;
  const FileId id{static_cast<dev_t>(facts->device), static_cast<ino_t>(facts->inode)};
  for (const FileId& own : ProgramFiles()) {
    if (own == id)
      return KVSYS_RISK_PROGRAM_FILE;
  }
  const Place place(path);
  Cache& cache = TheCache();
  // A mount's unique id tells a new mount from an old one by itself; without
  // it, a change of the mount table drops the answers kept.
  if (facts->mount == 0)
    cache.CheckMounts();
  bool ext4 = false;
  if (const unsigned char risk = FileSystemRisk(cache, place, id.dev, facts->mount, ext4))
    return risk;
  if (ext4 && S_ISREG(mode) &&
      (facts->inline_data >= 0 ? facts->inline_data != 0 : HasInlineData(place, facts->size)))
    return KVSYS_RISK_INLINE_DATA;
  return IsInSystemFolder(cache, path, place) ? KVSYS_RISK_SYSTEM_FOLDER : KVSYS_RISK_NONE;
}

KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRisky(const char* path) {
  if (path == nullptr || *path == '\0')
    return KVSYS_RISK_NONE;
  struct stat st;
  uint64_t mount = 0;
  if (!StatPath(Place(path), st, mount))
    return KVSYS_RISK_NONE;  // names nothing: nothing to harm
  KvsysFileFacts facts{};
  facts.mode = static_cast<uint32_t>(st.st_mode);
  facts.inline_data = -1;
  facts.links = static_cast<uint64_t>(st.st_nlink);
  facts.device = static_cast<uint64_t>(st.st_dev);
  facts.inode = static_cast<uint64_t>(st.st_ino);
  facts.mount = mount;
  facts.size = static_cast<int64_t>(st.st_size);
  return FileIsRiskyKnown(path, &facts);
}

}  // extern "C"
