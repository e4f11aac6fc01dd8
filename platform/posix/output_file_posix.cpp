// POSIX output file for the last-action log and kvwipe's report: a new
// version beside the file (posix::NewVersion), put in its place when
// complete.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "new_version_posix.h"
#include "output_file.h"
#include "posix_support.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

constexpr size_t kBufferSize = 4096;

}  // namespace

struct OutputFile::State {
  UniqueFd folder;
  posix::NewVersion next;
  std::string name;  // the file's name in `folder`
  std::string buffer;
  std::error_code failure;  // the first write that failed
  bool committed = false;
  std::error_code result;  // what Commit returned

  void Drain() {
    size_t done = 0;
    while (done < buffer.size() && !failure) {
      const ssize_t n = RetryAfterSignal(ssize_t{-1}, write, next.fd(), buffer.data() + done,
                                         buffer.size() - done);
      if (n < 0) {
        failure = LastError();
      } else if (n == 0) {
        failure = std::make_error_code(std::errc::no_space_on_device);
      } else {
        done += static_cast<size_t>(n);
      }
    }
    buffer.clear();
  }
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  if (!state_->committed)
    state_->next.Discard();
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path,
                                               std::error_code& ec) {
  ec.clear();
  const std::string text = path.native();
  const auto slash = text.rfind('/');
  const std::string folder_text =
      slash == std::string::npos ? std::string(".") : text.substr(0, slash + 1);
  auto state = std::make_unique<State>();
  state->name = slash == std::string::npos ? text : text.substr(slash + 1);
  if (state->name.empty() || state->name == "." || state->name == "..") {
    ec = std::make_error_code(std::errc::is_a_directory);
    return nullptr;
  }
  state->folder.reset(RetryAfterSignal(-1, open, folder_text.c_str(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
  if (!state->folder.valid()) {
    ec = LastError();
    return nullptr;
  }
  posix::RemoveOwnStaleTemporaries(state->folder.get(), state->name);
  ec = state->next.Start(state->folder.get(), state->name);
  if (ec)
    return nullptr;
  state->buffer.reserve(kBufferSize);
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

void OutputFile::Write(std::string_view text) {
  if (state_->committed)
    return;
  state_->buffer.append(text);
  if (state_->buffer.size() >= kBufferSize)
    state_->Drain();
}

std::error_code OutputFile::Commit() {
  State& s = *state_;
  if (s.committed)
    return s.result;
  s.committed = true;
  s.Drain();
  std::error_code ec = s.failure;
  if (!ec) {
    // Only a regular file, or nothing, is replaced.
    struct stat st;
    if (fstatat(s.folder.get(), s.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(st.st_mode))
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      else if (S_ISDIR(st.st_mode))
        ec = std::make_error_code(std::errc::is_a_directory);
      else if (!S_ISREG(st.st_mode))
        ec = std::make_error_code(std::errc::file_exists);
    } else if (errno != ENOENT) {
      ec = LastError();
    }
  }
  if (ec)
    s.next.Discard();
  else
    ec = s.next.Replace();
  s.result = ec;
  return ec;
}

FileIdentity OutputFile::identity() const {
  struct stat st;
  if (state_->next.fd() < 0 || fstat(state_->next.fd(), &st) != 0)
    return {};
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true};
}

}  // namespace kv::platform
