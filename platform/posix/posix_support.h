// Small helpers shared by the POSIX implementations of the platform layer.
#ifndef KORVANDEL_PLATFORM_POSIX_POSIX_SUPPORT_H_
#define KORVANDEL_PLATFORM_POSIX_POSIX_SUPPORT_H_

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kv::platform::posix {

// Calls `f` again for as long as it fails with `fail` and errno is EINTR: a
// signal that arrives during a system call must not count as its failure.
template <typename Fail, typename F, typename... Args>
auto RetryAfterSignal(const Fail& fail, const F& f, Args&&... args) -> decltype(f(args...)) {
  decltype(f(args...)) result;
  do {
    errno = 0;
    result = f(args...);
  } while (result == fail && errno == EINTR);
  return result;
}

// The current errno as an error code of the system category.
inline std::error_code LastError() {
  return std::error_code(errno, std::system_category());
}

// Owns a file descriptor and closes it on every path out of a scope.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_POSIX_SUPPORT_H_
