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

// `folder` is declared before `next` so that it is destroyed after it: the destructor of `next`
// may still unlink its temporary through the folder's descriptor, which it borrows and does not
// own.
struct OutputFile::State {
  UniqueFd folder;
  posix::NewVersion next;
  std::string name;  // the file's name in `folder`
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(state.release()) {}

void OutputFile::StateDeleter::operator()(State* state) const {
  delete state;
}

std::unique_ptr<OutputFile> OutputFile::Create(const std::filesystem::path& path,
                                               std::error_code& ec) {
  ec.clear();
  const std::string text = path.native();
  const auto slash = text.rfind('/');
  // The slash stays with the folder, so "/log" gives "/" and "log", while a bare "log" is looked
  // for in ".".
  const std::string folder_text =
      slash == std::string::npos ? std::string(".") : text.substr(0, slash + 1);
  auto state = std::make_unique<State>();
  state->name = slash == std::string::npos ? text : text.substr(slash + 1);
  // A path ending in a slash leaves an empty name; like "." and "..", it names a folder that no
  // rename could replace with a file.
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
  return std::unique_ptr<OutputFile>(new OutputFile(std::move(state)));
}

// A write may take only part of the data, so `done` advances by what was taken and the rest is
// offered again.
std::error_code OutputFile::WriteOut(std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, write, state_->next.fd(), data.data() + done,
                                       data.size() - done);
    if (n < 0)
      return LastError();
    // Without this exit, a write that takes nothing would repeat forever.
    if (n == 0)
      return std::make_error_code(std::errc::no_space_on_device);
    done += static_cast<size_t>(n);
  }
  return {};
}

// Looks at the name itself without following a link; a missing file passes. Replace does not
// repeat this check and would rename over a link, so a caller that wants one refused must ask
// first.
std::error_code OutputFile::CheckTarget() const {
  struct stat st;
  if (fstatat(state_->folder.get(), state_->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? std::error_code() : LastError();
  if (S_ISLNK(st.st_mode))
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  if (S_ISDIR(st.st_mode))
    return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(st.st_mode))
    return std::make_error_code(std::errc::file_exists);
  return {};
}

std::error_code OutputFile::Replace() {
  return state_->next.Replace();
}

void OutputFile::Discard() {
  state_->next.Discard();
}

// Identifies the new version being written, not the file now under `name`; after Replace or
// Discard there is no descriptor, and the result is a default identity.
FileIdentity OutputFile::identity() const {
  struct stat st;
  if (state_->next.fd() < 0 || fstat(state_->next.fd(), &st) != 0)
    return {};
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true};
}

}  // namespace kv::platform
