// Linux side of the companion library: the risk test and the memory figures.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "kvsys.h"
#include "kvsys_common.h"

namespace {

// File systems on which writing over a file does not write over its old
// blocks (copy-on-write and log-structured), or whose blocks live on another
// machine (network file systems). Magic numbers as statfs(2) reports them.
constexpr uint32_t kRiskyFileSystems[] = {
    0x9123683E,  // btrfs
    0x2FC12FC1,  // ZFS
    0xCA451A4E,  // bcachefs
    0xF2F52010,  // F2FS
    0x3434,      // NILFS2
    0x6969,      // NFS
    0xFF534D42,  // CIFS
    0x517B,      // SMB
    0xFE534D42,  // SMB2
};

// Whether the file system of `path`, on device `device`, is one of those.
// Every file of one device lies on the same file system, so the answer for
// the last device is kept: listing a tree then costs one lstat per file.
bool IsRiskyFileSystem(const char* path, dev_t device) {
  static std::mutex mutex;
  static dev_t last_device = 0;
  static bool last_answer = false;
  static bool known = false;
  std::lock_guard<std::mutex> lock(mutex);
  if (known && device == last_device)
    return last_answer;
  struct statfs fs;
  if (statfs(path, &fs) != 0)
    return false;
  const auto type = static_cast<uint32_t>(fs.f_type);
  last_answer = false;
  for (uint32_t risky : kRiskyFileSystems) {
    if (type == risky)
      last_answer = true;
  }
  last_device = device;
  known = true;
  return last_answer;
}

// True when `path` lies below one of the operating system's own folders:
// /bin /boot /etc /lib* /sbin /usr. The test is on the text of the path, which
// is how the file was listed; /lib matches /lib32, /lib64 and the like.
bool IsUnderSystemFolder(std::string_view path) {
  constexpr std::string_view kFolders[] = {"/bin", "/boot", "/etc", "/sbin", "/usr"};
  for (std::string_view folder : kFolders) {
    if (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/') {
      return true;
    }
  }
  if (path.starts_with("/lib")) {
    const auto slash = path.find('/', 1);
    return slash != std::string_view::npos && slash + 1 < path.size();
  }
  return false;
}

struct FolderId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool valid = false;
};

// The folder that holds this library, which is the program's own folder.
const FolderId& ProgramFolder() {
  static const FolderId id = [] {
    FolderId result;
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&FileIsRisky), &info) == 0 || info.dli_fname == nullptr) {
      return result;
    }
    std::string folder = info.dli_fname;
    const auto slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash + 1);
    struct stat st;
    if (stat(folder.c_str(), &st) == 0) {
      result = {st.st_dev, st.st_ino, true};
    }
    return result;
  }();
  return id;
}

// True when the folder part of `path` is the program's own folder. Paths
// arrive folder by folder when a tree is listed, so the answer for the last
// folder is kept.
bool IsInProgramFolder(std::string_view path) {
  const FolderId& program = ProgramFolder();
  if (!program.valid)
    return false;
  const auto slash = path.rfind('/');
  std::string folder =
      slash == std::string_view::npos ? std::string(".") : std::string(path.substr(0, slash + 1));
  static std::mutex mutex;
  static std::string last_folder;
  static bool last_answer = false;
  std::lock_guard<std::mutex> lock(mutex);
  if (folder != last_folder) {
    struct stat st;
    last_answer =
        stat(folder.c_str(), &st) == 0 && st.st_dev == program.dev && st.st_ino == program.ino;
    last_folder = std::move(folder);
  }
  return last_answer;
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

KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRisky(const char* path) {
  if (path == nullptr || *path == '\0')
    return 0;
  struct stat st;
  if (lstat(path, &st) != 0)
    return 0;  // names nothing: nothing to harm
  if (S_ISLNK(st.st_mode))
    return 1;
  if (S_ISREG(st.st_mode) && st.st_nlink > 1)
    return 1;
  if (IsUnderSystemFolder(path))
    return 1;
  if (IsInProgramFolder(path))
    return 1;
  return IsRiskyFileSystem(path, st.st_dev) ? 1 : 0;
}

}  // extern "C"
