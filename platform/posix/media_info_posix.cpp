// What a file is stored on, on POSIX systems: Linux answers through statfs,
// the mount table and sysfs (linux_block_devices.cpp); elsewhere the medium
// stays unknown.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>

#include "linux_block_devices.h"
#include "linux_support.h"
#include "media_info.h"
#include "posix_support.h"

namespace kv::platform {

std::error_code InspectMedia(const std::filesystem::path& path, MediaInfo& out) {
  out = MediaInfo{};
  // The folder is reached without following a link in any component; the
  // last component is opened as itself, a link included.
  const std::string& text = path.native();
  const size_t slash = text.rfind('/');
  const size_t cut = slash == std::string::npos ? 0 : slash + 1;
  const std::string folder(text.data(), cut);
  // A path that ends in a separator names its folder.
  const std::string name =
      cut == text.size() ? std::string(1, '.') : std::string(text.data() + cut, text.size() - cut);
  int folder_fd = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(folder, folder_fd))
    return ec;
  posix::UniqueFd folder_owner(folder_fd);
#ifdef O_PATH
  constexpr int kFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
#else
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
#endif
  posix::UniqueFd fd(posix::RetryAfterSignal(-1, openat, folder_fd, name.c_str(), kFlags));
  if (!fd.valid())
    return posix::LastError();
  return linux_block::InspectMediaOfDescriptor(fd.get(), out);
}

struct MountWatch::State {
  posix::UniqueFd table;
};

MountWatch::MountWatch() : state_(std::make_unique<State>()) {
  // An open mount table reports a mount or unmount after its opening as a
  // priority event, once per change.
  state_->table.reset(
      posix::RetryAfterSignal(-1, open, "/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
}

MountWatch::~MountWatch() = default;

bool MountWatch::Changed() {
  if (!state_->table.valid())
    return true;
  struct pollfd table {};
  table.fd = state_->table.get();
  table.events = POLLPRI;
  if (posix::RetryAfterSignal(-1, poll, &table, nfds_t{1}, 0) < 0)
    return true;
  return (table.revents & (POLLPRI | POLLERR | POLLNVAL)) != 0;
}

}  // namespace kv::platform
