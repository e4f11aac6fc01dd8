// A file system's own reserve, lowered for a fill, and the watchdog process
// that puts it back.
//
// The watchdog is forked before anything is lowered. It keeps the original
// value, the descriptor that sets it and the lock, closes everything else
// (so that it holds no fill file and no terminal), leaves the terminal's
// session and ignores the signals a user or a terminal sends, then reads its
// pipe from this process until the end of the file. That end comes when
// this process closes the pipe, or when the kernel closes it because this
// process died, however it died; either way the watchdog writes the
// original value back and exits with 0, or with the errno of the failed
// write. Between fork and exit it makes only async-signal-safe calls, as a
// child of a process that may run threads must.
#include "fs_reserve_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "posix_support.h"

namespace kv::platform::posix {

namespace {

constexpr uint32_t kExt4Type = 0xEF53;
constexpr uint32_t kXfsType = 0x58465342;

// XFS_IOC_GET_RESBLKS and XFS_IOC_SET_RESBLKS as XFS's own header declares
// them: the reserve pool, in file-system blocks.
struct XfsResblks {
  uint64_t resblks;
  uint64_t resblks_avail;
};
#ifdef __linux__
constexpr unsigned long kXfsSetResblks = _IOWR('X', 114, XfsResblks);
constexpr unsigned long kXfsGetResblks = _IOR('X', 115, XfsResblks);
#endif

enum class Kind { kExt4Clusters, kXfsBlocks };

std::error_code Errno(int value) {
  return std::error_code(value, std::system_category());
}

// Sets the reserve through `fd`: 0, or the errno of the failure.
// Async-signal-safe: the watchdog calls it.
int SetReserve(Kind kind, int fd, uint64_t value) {
  if (kind == Kind::kExt4Clusters) {
    char text[24];
    size_t at = sizeof text;
    text[--at] = '\n';
    do {
      text[--at] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    const size_t length = sizeof text - at;
    ssize_t n;
    do {
      n = pwrite(fd, text + at, length, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
      return errno;
    return static_cast<size_t>(n) == length ? 0 : EIO;
  }
#ifdef __linux__
  XfsResblks pool{value, 0};
  return ioctl(fd, kXfsSetResblks, &pool) == 0 ? 0 : errno;
#else
  return EOPNOTSUPP;
#endif
}

std::error_code GetReserve(Kind kind, int fd, uint64_t& value) {
  value = 0;
  if (kind == Kind::kExt4Clusters) {
    char text[32] = {};
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, pread, fd, text, sizeof text - 1, off_t{0});
    if (n < 0)
      return LastError();
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    if (end == text || errno != 0)
      return Errno(EINVAL);
    return {};
  }
#ifdef __linux__
  XfsResblks pool{};
  if (ioctl(fd, kXfsGetResblks, &pool) != 0)
    return LastError();
  value = pool.resblks;
  return {};
#else
  return Errno(EOPNOTSUPP);
#endif
}

// Moves `fd` to `to` in the watchdog.
void MoveTo(int fd, int to) {
  if (fd != to)
    dup2(fd, to);
}

// The watchdog (see the top of this file). Its descriptors end as 3 (the
// pipe), 4 (the setting) and 5 (the lock, when there is one); `last` is
// the highest descriptor this process may have open.
[[noreturn]] void Watch(int pipe, Kind kind, int setting, int lock, uint64_t original, int last) {
  setsid();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  for (const int number :
       {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGUSR1, SIGUSR2}) {
    sigaction(number, &ignore, nullptr);
  }
  // Out of the way of 3 to 5 first, then into them.
  const int high_pipe = fcntl(pipe, F_DUPFD, 10);
  const int high_setting = fcntl(setting, F_DUPFD, 10);
  const int high_lock = lock >= 0 ? fcntl(lock, F_DUPFD, 10) : -1;
  if (high_pipe < 0 || high_setting < 0)
    _exit(EMFILE);
  MoveTo(high_pipe, 3);
  MoveTo(high_setting, 4);
  if (high_lock >= 0)
    MoveTo(high_lock, 5);
  const int first = high_lock >= 0 ? 6 : 5;
  bool closed = false;
#ifdef SYS_close_range
  closed = syscall(SYS_close_range, first, ~0u, 0) == 0;
#endif
  for (int fd = first; !closed && fd <= last; ++fd)
    close(fd);
  const int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    MoveTo(null, 0);
    MoveTo(null, 1);
    MoveTo(null, 2);
    if (null > 2)
      close(null);
  }
  char byte;
  for (;;) {
    const ssize_t n = read(3, &byte, 1);
    if (n == 0 || (n < 0 && errno != EINTR))
      break;
  }
  const int error = SetReserve(kind, 4, original);
  _exit(error > 0 && error < 256 ? error : (error == 0 ? 0 : EIO));
}

class WatchedReserve : public LoweredReserve {
 public:
  WatchedReserve(pid_t watchdog, UniqueFd pipe) : watchdog_(watchdog), pipe_(std::move(pipe)) {}
  ~WatchedReserve() override { Restore(); }

  std::error_code Restore() override {
    if (watchdog_ < 0)
      return result_;
    pipe_.reset();
    int status = 0;
    if (RetryAfterSignal(pid_t{-1}, waitpid, watchdog_, &status, 0) < 0)
      result_ = LastError();
    else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
      result_ = Errno(WEXITSTATUS(status));
    else if (!WIFEXITED(status))
      result_ = Errno(ECANCELED);  // the watchdog was killed before it could write
    watchdog_ = -1;
    return result_;
  }

 private:
  pid_t watchdog_;
  UniqueFd pipe_;  // its write end: closing it tells the watchdog to restore
  std::error_code result_;
};

// The highest descriptor this process may have open.
int LastDescriptor() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur > (1u << 20)) {
    return (1 << 20) - 1;
  }
  return static_cast<int>(limit.rlim_cur) - 1;
}

}  // namespace

std::error_code LowerFileSystemReserve(uint32_t fs_type, const std::string& device, int fs_fd,
                                       std::unique_ptr<LoweredReserve>& out) {
  out.reset();
  if (device.empty() || device.find('/') != std::string::npos || device[0] == '.')
    return std::make_error_code(std::errc::operation_not_supported);
  Kind kind;
  UniqueFd setting, lock;
  if (fs_type == kExt4Type) {
    kind = Kind::kExt4Clusters;
    setting.reset(RetryAfterSignal(
        -1, open, ("/sys/fs/ext4/" + device + "/reserved_clusters").c_str(), O_RDWR | O_CLOEXEC));
    if (!setting.valid()) {
      return errno == ENOENT ? std::make_error_code(std::errc::operation_not_supported)
                             : LastError();
    }
    lock.reset(fcntl(setting.get(), F_DUPFD_CLOEXEC, 0));
  } else if (fs_type == kXfsType) {
    kind = Kind::kXfsBlocks;
    setting.reset(fcntl(fs_fd, F_DUPFD_CLOEXEC, 0));
    if (!setting.valid())
      return LastError();
    // Where sysfs is not mounted, the reserve is still lowered, unlocked.
    lock.reset(RetryAfterSignal(-1, open, ("/sys/fs/xfs/" + device).c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  } else {
    return std::make_error_code(std::errc::operation_not_supported);
  }
  if (lock.valid() && flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
    return errno == EWOULDBLOCK ? Errno(EBUSY) : LastError();
  uint64_t original = 0;
  if (std::error_code ec = GetReserve(kind, setting.get(), original))
    return ec;

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0)
    return LastError();
  UniqueFd read_end(ends[0]), write_end(ends[1]);
  const int last = LastDescriptor();
  const pid_t watchdog = fork();
  if (watchdog < 0)
    return LastError();
  if (watchdog == 0)
    Watch(read_end.get(), kind, setting.get(), lock.get(), original, last);
  read_end.reset();
  auto reserve = std::make_unique<WatchedReserve>(watchdog, std::move(write_end));
  if (const int error = SetReserve(kind, setting.get(), 0)) {
    reserve->Restore();
    return Errno(error);
  }
  out = std::move(reserve);
  return {};
}

}  // namespace kv::platform::posix
