// POSIX primitives of the shredder.
//
// The shredder must never destroy what the user did not list, so every open
// refuses links (O_NOFOLLOW) and is checked with fstat against the file that
// was inspected before: a name swapped for a link, a FIFO or another file in
// between is not written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <future>
#include <utility>

#include "wipe_fs.h"

namespace kv::platform {
namespace {

// Zeros for every write request. Zero-initialised static storage costs no
// memory until the kernel reads it, and its size does not depend on the file.
char zeros[kMaxWriteRequest];

// How much written data may wait for the device before a write waits for the
// oldest range. Small enough that the final flush of a pass is short, large
// enough that the device always has work queued.
constexpr uint64_t kWriteBackWindow = 8u << 20;

constexpr int kOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

bool SameFile(const struct stat& st, const NodeInfo& node) {
  return static_cast<uint64_t>(st.st_dev) == node.device &&
         static_cast<uint64_t>(st.st_ino) == node.inode;
}

bool IdentifiesFile(const NodeInfo& node) {
  return node.kind == NodeKind::kRegular;
}

int RetryOpen(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

NodeInfo InspectNode(const std::filesystem::path& path) {
  NodeInfo node;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    node.kind = (errno == ENOENT || errno == ENOTDIR) ? NodeKind::kMissing : NodeKind::kUnknown;
    return node;
  }
  node.links = static_cast<uint64_t>(st.st_nlink);
  node.device = static_cast<uint64_t>(st.st_dev);
  node.inode = static_cast<uint64_t>(st.st_ino);
  node.mode = static_cast<uint32_t>(st.st_mode);
  if (S_ISREG(st.st_mode)) {
    node.kind = NodeKind::kRegular;
  } else if (S_ISDIR(st.st_mode)) {
    node.kind = NodeKind::kFolder;
  } else if (S_ISLNK(st.st_mode)) {
    node.kind = NodeKind::kLink;
  } else {
    node.kind = NodeKind::kOther;
  }
  return node;
}

bool MakeWritable(const std::filesystem::path& path, const NodeInfo& node) {
  constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
  switch (node.kind) {
    case NodeKind::kRegular:
      break;
    case NodeKind::kFolder:
      return true;  // a folder is never changed
    default:
      // Nothing that can be made writable: fail as the platform would.
      errno = ENOENT;
      return false;
  }
  const mode_t mode = static_cast<mode_t>(node.mode) & 07777;
  if ((mode & kOwnerReadWrite) == kOwnerReadWrite)
    return true;
  if (fchmodat(AT_FDCWD, path.c_str(), mode | kOwnerReadWrite, AT_SYMLINK_NOFOLLOW) == 0) {
    return true;
  }
  // Without /proc the C library cannot change a mode without following a
  // link. The name was a regular file when inspected; check again right
  // before the call.
  if (errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS) {
    const NodeInfo now = InspectNode(path);
    if (now.kind == NodeKind::kRegular && now.device == node.device && now.inode == node.inode) {
      return chmod(path.c_str(), mode | kOwnerReadWrite) == 0;
    }
  }
  return false;
}

struct WipeHandle::State {
  int fd = -1;
  int64_t length = -1;
  // Ranges written whose write-back has been started but not waited for.
  std::deque<std::pair<uint64_t, uint64_t>> pending;
  uint64_t pending_bytes = 0;
  uint64_t started = 0;  // write-back has been started for every byte below this
  uint64_t written = 0;  // the end of the last write
  bool failed = false;   // a write-back wait reported an error

  // Starts the write-back of [started, end) now rather than when the kernel
  // decides, so that the final flush finds little left to do. File systems
  // that cannot tell simply ignore the hint.
  void StartWriteBack(uint64_t end) {
    if (end <= started)
      return;
    sync_file_range(fd, static_cast<off64_t>(started), static_cast<off64_t>(end - started),
                    SYNC_FILE_RANGE_WRITE);
    pending.emplace_back(started, end - started);
    pending_bytes += end - started;
    started = end;
  }

  void WaitOldest() {
    const auto [offset, count] = pending.front();
    pending.pop_front();
    pending_bytes -= count;
    if (sync_file_range(fd, static_cast<off64_t>(offset), static_cast<off64_t>(count),
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                            SYNC_FILE_RANGE_WAIT_AFTER) != 0 &&
        errno == EIO) {
      failed = true;
    }
  }
};

WipeHandle::WipeHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

WipeHandle::~WipeHandle() {
  if (state_ && state_->fd >= 0)
    close(state_->fd);
}

std::unique_ptr<WipeHandle> WipeHandle::OpenExisting(const std::filesystem::path& path,
                                                     const NodeInfo& expected) {
  const int fd = RetryOpen(path.c_str(), kOpenFlags);
  if (fd < 0)
    return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 ||
      (IdentifiesFile(expected) && !SameFile(st, expected))) {
    close(fd);
    return nullptr;
  }
  auto state = std::make_unique<State>();
  state->fd = fd;
  state->length = static_cast<int64_t>(st.st_size);
  return std::unique_ptr<WipeHandle>(new WipeHandle(std::move(state)));
}

int64_t WipeHandle::Length() const {
  return state_->length;
}

size_t WipeHandle::WriteZerosAt(uint64_t offset, size_t count) {
  if (count > kMaxWriteRequest)
    count = kMaxWriteRequest;
  size_t done = 0;
  while (done < count) {
    const ssize_t n = pwrite(state_->fd, zeros, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    done += static_cast<size_t>(n);
  }
  if (done > 0) {
    state_->written = offset + done;
    // Start the write-back of every whole page written so far. A page that is
    // still half written is left for the next request, so no page is written
    // to the device twice.
    const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    state_->StartWriteBack(state_->written / page * page);
    while (state_->pending_bytes > kWriteBackWindow)
      state_->WaitOldest();
  }
  return done;
}

bool WipeHandle::Flush(const std::function<void()>& between) {
  state_->StartWriteBack(state_->written);
  while (!state_->pending.empty()) {
    state_->WaitOldest();
    if (between)
      between();
  }
  // The data is on the device now, but the final flush still commits the
  // file's metadata, which a journal may take a good part of a second to do.
  // It runs on a thread of its own that touches nothing but this descriptor,
  // while the caller's windows keep being served here.
  const int fd = state_->fd;
  auto flushed = std::async(std::launch::async, [fd] {
    int rc;
    do {
      rc = fdatasync(fd);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && (errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP)) {
      do {
        rc = fsync(fd);
      } while (rc != 0 && errno == EINTR);
    }
    return rc == 0;
  });
  while (flushed.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    if (between)
      between();
  }
  return flushed.get() && !state_->failed;
}

bool RecreateEmpty(const std::filesystem::path& path, const NodeInfo& expected,
                   const std::function<void()>& between) {
  // O_TRUNC would cut whatever the name holds now. Opening first and cutting
  // only the file that was inspected keeps a name swapped in meanwhile safe.
  const int fd = RetryOpen(path.c_str(), kOpenFlags | O_CREAT, S_IRUSR | S_IWUSR);
  if (fd < 0)
    return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
  if (ok && IdentifiesFile(expected))
    ok = SameFile(st, expected);
  for (off_t size = st.st_size; ok && size > 0;) {
    size = size > static_cast<off_t>(kTruncateStep) ? size - static_cast<off_t>(kTruncateStep) : 0;
    ok = ftruncate(fd, size) == 0;
    if (ok && size > 0 && between)
      between();
  }
  close(fd);
  return ok;
}

bool DeleteName(const std::filesystem::path& path) {
  return unlink(path.c_str()) == 0;
}

}  // namespace kv::platform
