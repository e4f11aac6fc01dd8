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
}

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  Close();
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path) {
  // The log lists the paths of deleted files, so a new one is owner-only.
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0)
    return nullptr;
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
