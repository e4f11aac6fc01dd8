// POSIX output file for the last-action log: a temporary beside the log,
// renamed over it when complete.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "output_file.h"
#include "posix_support.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

constexpr size_t kBufferSize = 4096;
constexpr size_t kRandomLength = 6;
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* kSuffix = ".tmp";

// Every open here is non-blocking, never follows a link and never makes a
// terminal the controlling one.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

std::string TemporaryPrefix(const std::string& name) {
  return "." + name + ".";
}

// True when `entry` is a temporary of the file `name`: the prefix, exactly
// six letters or digits, the suffix.
bool IsTemporaryName(const std::string& entry, const std::string& prefix) {
  const std::string suffix = kSuffix;
  if (entry.size() != prefix.size() + kRandomLength + suffix.size() ||
      entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < prefix.size() + kRandomLength; ++i) {
    const char c = entry[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
      return false;
  }
  return true;
}

bool SameInode(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporaries of `name` in `folder` that a killed program left:
// regular files of this user that no live writer holds locked.
void RemoveStaleTemporaries(int folder, const std::string& name) {
  const int copy = RetryAfterSignal(-1, fcntl, folder, F_DUPFD_CLOEXEC, 0);
  if (copy < 0)
    return;
  DIR* dir = fdopendir(copy);
  if (dir == nullptr) {
    close(copy);
    return;
  }
  const std::string prefix = TemporaryPrefix(name);
  while (const dirent* entry = readdir(dir)) {
    const std::string found = entry->d_name;
    if (!IsTemporaryName(found, prefix))
      continue;
    // Looked at before it is opened: a device or FIFO of that name is never
    // opened, a link never followed.
    struct stat st;
    if (fstatat(folder, found.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != geteuid()) {
      continue;
    }
    UniqueFd fd(RetryAfterSignal(-1, openat, folder, found.c_str(), O_RDONLY | kOpenFlags));
    struct stat opened;
    if (!fd.valid() || fstat(fd.get(), &opened) != 0 || !SameInode(st, opened))
      continue;
    // A writer holds its lock until its rename is done; a killed one holds
    // none.
    if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    struct stat now;
    if (fstatat(folder, found.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && SameInode(opened, now))
      unlinkat(folder, found.c_str(), 0);
  }
  closedir(dir);
}

}  // namespace

struct OutputFile::State {
  UniqueFd folder;
  UniqueFd fd;
  std::string name;       // the file's name in `folder`
  std::string temporary;  // the temporary's name in `folder`
  std::string buffer;
  std::error_code failure;  // the first write that failed
  bool committed = false;
  std::error_code result;  // what Commit returned

  void Drain() {
    size_t done = 0;
    while (done < buffer.size() && !failure) {
      const ssize_t n = RetryAfterSignal(ssize_t{-1}, write, fd.get(), buffer.data() + done,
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

  // Removes the temporary, if it is still ours.
  void Discard() {
    if (!fd.valid())
      return;
    struct stat mine, now;
    if (fstat(fd.get(), &mine) == 0 &&
        fstatat(folder.get(), temporary.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameInode(mine, now)) {
      unlinkat(folder.get(), temporary.c_str(), 0);
    }
    fd.reset();
  }
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

OutputFile::~OutputFile() {
  if (!state_->committed)
    state_->Discard();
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
  RemoveStaleTemporaries(state->folder.get(), state->name);

  std::random_device random;
  std::uniform_int_distribution<size_t> letter(0, sizeof kRandomLetters - 2);
  const std::string prefix = TemporaryPrefix(state->name);
  for (int attempt = 0;; ++attempt) {
    std::string temporary = prefix;
    for (size_t i = 0; i < kRandomLength; ++i)
      temporary.push_back(kRandomLetters[letter(random)]);
    temporary += kSuffix;
    UniqueFd fd(RetryAfterSignal(-1, openat, state->folder.get(), temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, S_IRUSR | S_IWUSR));
    if (!fd.valid()) {
      if (errno == EEXIST && attempt < 100)
        continue;
      ec = LastError();
      return nullptr;
    }
    // Locked at once, and still under its name: another program's cleanup
    // may have taken it in the moment between.
    struct stat mine, now;
    if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || fstat(fd.get(), &mine) != 0 ||
        fstatat(state->folder.get(), temporary.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameInode(mine, now)) {
      if (attempt < 100)
        continue;
      ec = std::make_error_code(std::errc::resource_unavailable_try_again);
      return nullptr;
    }
    // Owner-only even where the folder's default permissions say otherwise.
    fchmod(fd.get(), S_IRUSR | S_IWUSR);
    const int flags = fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
      fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    state->fd = std::move(fd);
    state->temporary = std::move(temporary);
    break;
  }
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
  if (!ec && RetryAfterSignal(-1, fsync, s.fd.get()) != 0)
    ec = LastError();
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
  if (!ec && renameat(s.folder.get(), s.temporary.c_str(), s.folder.get(), s.name.c_str()) != 0) {
    ec = LastError();
  }
  // After the rename the data is on the device already: closing changes
  // nothing there.
  if (ec)
    s.Discard();
  else
    s.fd.reset();
  s.result = ec;
  return ec;
}

FileIdentity OutputFile::identity() const {
  struct stat st;
  if (!state_->fd.valid() || fstat(state_->fd.get(), &st) != 0)
    return {};
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), true};
}

}  // namespace kv::platform
