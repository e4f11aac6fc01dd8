// POSIX buffered output file for the last-action log.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "output_file.h"

namespace kv::platform {

struct OutputFile::State {
  int fd = -1;
  std::string buffer;
  bool failed = false;

  void Drain() {
    size_t done = 0;
    while (done < buffer.size()) {
      const ssize_t n = write(fd, buffer.data() + done, buffer.size() - done);
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0) {
        failed = true;
        break;
      }
      done += static_cast<size_t>(n);
    }
    buffer.clear();
  }
};

namespace {

constexpr size_t kBufferSize = 4096;

// Every open of the log is non-blocking and never follows a link, and never
// makes a terminal the controlling one: whatever sits under the log's name
// (a FIFO, a device), the open returns at once.
constexpr int kOpenFlags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

int OpenNew(const char* name) {
  return open(name, kOpenFlags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
}

// Opens the log for writing from the start, or returns -1. Only a regular
// file (or no file) of that name is ever written. An existing file with a
// single name, owned by this user, is cut and made owner-only in place;
// any other regular file (one with more hard links, whose other names must
// keep their content, or one whose permissions cannot be narrowed) has its
// name removed and a new owner-only file is made under it.
int OpenLog(const char* name) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = OpenNew(name);
    if (fd >= 0)
      return fd;
    if (errno != EEXIST)
      return -1;
    fd = open(name, kOpenFlags);
    if (fd < 0) {
      if (errno == ENOENT)
        continue;  // removed meanwhile: create it again
      return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return -1;
    }
    if (st.st_nlink == 1 && fchmod(fd, S_IRUSR | S_IWUSR) == 0) {
      if (ftruncate(fd, 0) == 0)
        return fd;
      close(fd);
      return -1;
    }
    close(fd);
    // Removing this name leaves the other names, and their content, alone.
    if (unlink(name) != 0 && errno != ENOENT)
      return -1;
  }
  return -1;
}

}  // namespace

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  Close();
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path) {
  const int fd = OpenLog(path.c_str());
  if (fd < 0)
    return nullptr;
  // A regular file never blocks; writes need no non-blocking mode.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0)
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  auto state = std::make_unique<State>();
  state->fd = fd;
  state->buffer.reserve(kBufferSize);
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

void OutputFile::Write(std::string_view text) {
  if (state_->fd < 0)
    return;
  state_->buffer.append(text);
  if (state_->buffer.size() >= kBufferSize)
    state_->Drain();
}

bool OutputFile::Close() {
  if (state_->fd < 0)
    return !state_->failed;
  state_->Drain();
  if (close(state_->fd) != 0)
    state_->failed = true;
  state_->fd = -1;
  return !state_->failed;
}

}  // namespace kv::platform
