// The current user's registry key kept as a registry export text file.
//
// Opening a key reads and parses the file once; reads answer from that parse.
// Writes are serialized between processes by an exclusive lock on
// "settings.reg.lock" beside the file, taken by opening with creation or by
// the first write, and held until the key is closed. The file is read afresh
// when the lock is taken, so a save never writes back values that another
// process changed after this one opened the key.
//
// Every write rewrites the whole file through a new version that takes its
// place in one rename (posix::NewVersion), so that a crash never leaves half
// a file, nor a temporary that a later save could not prove its own. The file is parsed into
// entries that keep their exact bytes: only the entry of the value being written changes, so
// comments, other keys and lines that do not parse survive every save.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "new_version_posix.h"
#include "posix_support.h"

#include "registry.h"
#include "registry_format.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;
using posix::RetryAfterSignal;
using posix::UniqueFd;
using regfile::Document;
using regfile::Value;

// How long a save waits for another process's save to finish before it
// gives up with an error, rather than freezing the window behind a process
// that was stopped while it held the lock.
constexpr int kLockWaitMilliseconds = 10000;

fs::path SettingsFile() {
  fs::path config;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    config = xdg;  // a relative XDG_CONFIG_HOME is ignored, as XDG requires
  } else if (home != nullptr && home[0] != '\0') {
    config = fs::path(home) / ".config";
  } else {
    struct passwd entry;
    struct passwd* result = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 ||
        result == nullptr || result->pw_dir == nullptr || result->pw_dir[0] == '\0') {
      return {};
    }
    config = fs::path(result->pw_dir) / ".config";
  }
  return config / "Varnholt" / "settings.reg";
}

enum class FileState { kMissing, kUnreadable, kRead };

// Reads the file, or its first regfile::kMaxBytes + 1 bytes when it is
// larger: enough for the parser to reject it without reading it all.
FileState ReadFile(const fs::path& path, std::string* bytes) {
  bytes->clear();
  if (path.empty())
    return FileState::kMissing;
  const int fd =
      RetryAfterSignal(-1, open, path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return (errno == ENOENT || errno == ENOTDIR) ? FileState::kMissing : FileState::kUnreadable;
  struct stat st;
  // Only a regular file: a FIFO or a device in its place must never block
  // or flood the program.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return FileState::kUnreadable;
  }
  char buffer[8192];
  while (bytes->size() <= regfile::kMaxBytes) {
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, read, fd, buffer, sizeof buffer);
    if (n < 0) {
      close(fd);
      return FileState::kUnreadable;
    }
    if (n == 0)
      break;
    bytes->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return FileState::kRead;
}

// Creates the missing folders of `folder`, each readable by its owner only.
bool MakeFolders(const fs::path& folder) {
  fs::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
      // A read-only or foreign ancestor may refuse the call yet exist.
      struct stat st;
      if (stat(partial.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    }
  }
  return true;
}

// The file that `path` finally names: a symbolic link (settings kept with
// other dotfiles in a repository) is followed, relative links from the
// link's own folder. Empty when the links go round in a loop.
fs::path LinkTarget(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return path;
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec)
      return path;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return {};
}

std::string Message(std::string_view text, std::string_view name) {
  return std::string(text) + " '" + std::string(name) + "'";
}

[[noreturn]] void FailGet(std::string_view name) {
  throw RegistryError(Message("Failed to get data for", name));
}

[[noreturn]] void FailSet(std::string_view name) {
  throw RegistryError(Message("Failed to set data for", name));
}

}  // namespace

struct Registry::State {
  fs::path file = SettingsFile();
  std::optional<std::string> section;  // the open key
  Document doc;                        // the file as last read or written
  int lock_fd = -1;                    // the lock file while the lock is held
  bool locked = false;                 // the lock is really held (see Lock)
  bool swept = false;                  // own stale temporaries were removed
  bool blank = false;                  // the file was missing or empty when read

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { Unlock(); }

  // Takes the lock that serializes saves. A file system that cannot lock
  // at all does not stop saves: they then go on unserialized, as they would
  // without this lock.
  bool Lock() {
    if (lock_fd >= 0)
      return true;
    if (file.empty() || !MakeFolders(file.parent_path()))
      return false;
    const std::string path = file.string() + ".lock";
    // Never through a link: a link in the lock's place (dangling or not)
    // would have the save create or lock a file elsewhere. Only a regular
    // file serves; anything else refuses the save.
    const int fd = RetryAfterSignal(
        -1, open, path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
        S_IRUSR | S_IWUSR);
    if (fd < 0)
      return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      close(fd);
      return false;
    }
    int waited = 0;
    for (;;) {
      if (RetryAfterSignal(-1, flock, fd, LOCK_EX | LOCK_NB) == 0) {
        locked = true;
        break;
      }
      if (errno != EWOULDBLOCK)
        break;  // no locks on this file system
      if (waited >= kLockWaitMilliseconds) {
        close(fd);
        return false;
      }
      const struct timespec pause = {0, 2'000'000};
      nanosleep(&pause, nullptr);
      waited += 2;
    }
    lock_fd = fd;
    swept = false;
    return true;
  }

  void Unlock() {
    if (lock_fd >= 0)
      close(lock_fd);  // releases the lock
    lock_fd = -1;
    locked = false;
  }

  // Takes the lock and reads the file as it is now. False, with the lock
  // released, when either fails.
  bool LockAndReload() {
    if (!Lock())
      return false;
    std::string bytes;
    const FileState read = ReadFile(file, &bytes);
    if (read == FileState::kUnreadable) {
      Unlock();
      return false;
    }
    doc = regfile::Parse(bytes);
    blank = read == FileState::kMissing || bytes.empty();
    return true;
  }

  // The document a write starts from: the file as parsed, or a new export
  // when there was nothing to keep. Null when the file holds content that
  // did not parse as an export (too large, or another format): replacing it
  // would lose what the store could not read, so nothing is written.
  std::optional<Document> Base() const {
    if (doc.in_format)
      return doc;
    if (blank)
      return regfile::NewDocument();
    return std::nullopt;
  }

  // Replaces the file (or, through a symbolic link, the file it names) with
  // `next`: written to a new version in the same folder, flushed, renamed
  // over the file, and the folder flushed, so that after a crash the file is
  // either the old one or the new one. Runs under the lock, which alone
  // removes stale temporaries, and only those proven this program's.
  bool Commit(const Document& next) {
    const std::string bytes = regfile::Serialize(next);
    if (bytes.size() > regfile::kMaxBytes)
      return false;  // it would not be read back
    const fs::path target = LinkTarget(file);
    if (target.empty())
      return false;
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().string();
    const UniqueFd dir(RetryAfterSignal(-1, open, folder.empty() ? "." : folder.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY));
    if (!dir.valid())
      return false;
    if (locked && !swept) {
      posix::RemoveOwnStaleTemporaries(dir.get(), name);
      swept = true;
    }
    posix::NewVersion version;
    if (version.Start(dir.get(), name))
      return false;
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t n =
          RetryAfterSignal(ssize_t{-1}, write, version.fd(), rest.data(), rest.size());
      if (n <= 0)
        return false;
      rest.remove_prefix(static_cast<size_t>(n));
    }
    return !version.Replace();
  }

  // The open key's value of that name, from the file as it was parsed.
  const Value* Find(std::string_view name) const {
    return section ? regfile::FindValue(doc, *section, name) : nullptr;
  }

  void Write(std::string_view name, const Value& value) {
    if (!section)
      FailSet(name);
    // Another process may have saved since the key was opened.
    if (lock_fd < 0 && !LockAndReload())
      FailSet(name);
    std::optional<Document> next = Base();
    if (!next)
      FailSet(name);
    regfile::SetValue(*next, *section, name, value);
    if (!Commit(*next))
      FailSet(name);
    doc = std::move(*next);
  }
};

Registry::Registry() : state_(std::make_unique<State>()) {}

Registry::~Registry() = default;

bool Registry::KeyExists(std::string_view path) const {
  std::string bytes;
  if (ReadFile(state_->file, &bytes) != FileState::kRead)
    return false;
  const Document doc = regfile::Parse(bytes);
  return !doc.in_format || regfile::HasSection(doc, regfile::SectionName(path));
}

bool Registry::OpenKey(std::string_view path, bool can_create) {
  CloseKey();
  State& state = *state_;
  const std::string section = regfile::SectionName(path);
  if (can_create) {
    if (!state.LockAndReload())
      return false;
  } else {
    std::string bytes;
    if (ReadFile(state.file, &bytes) != FileState::kRead)
      return false;
    state.doc = regfile::Parse(bytes);
  }
  if (state.doc.in_format && regfile::HasSection(state.doc, section)) {
    state.section = section;
    return true;
  }
  if (!can_create) {
    CloseKey();
    return false;
  }
  // A missing or empty file is created; one that is not an export is left
  // as it is, and no key opens.
  std::optional<Document> next = state.Base();
  if (!next) {
    CloseKey();
    return false;
  }
  regfile::AddSection(*next, section);
  if (!state.Commit(*next)) {
    CloseKey();
    return false;
  }
  state.doc = std::move(*next);
  state.section = section;
  return true;
}

bool Registry::ValueExists(std::string_view name) const {
  return state_->Find(name) != nullptr;
}

bool Registry::ReadBool(std::string_view name) const {
  const Value* value = state_->Find(name);
  if (value == nullptr || value->data.size() > 4)
    FailGet(name);
  if (value->kind != regfile::kRegDword)
    throw RegistryError(Message("Invalid data type for", name));
  uint32_t number = 0;
  for (size_t k = 0; k < value->data.size(); ++k)
    number |= static_cast<uint32_t>(static_cast<unsigned char>(value->data[k])) << (8 * k);
  return number != 0;
}

std::string Registry::ReadString(std::string_view name) const {
  const Value* value = state_->Find(name);
  if (value == nullptr || value->data.empty())
    return {};
  if (value->kind != regfile::kRegSz && value->kind != regfile::kRegExpandSz)
    throw RegistryError(Message("Invalid data type for", name));
  return regfile::DataText(value->data);
}

void Registry::WriteBool(std::string_view name, bool value) {
  state_->Write(name, Value{regfile::kRegDword, std::string(value ? "\x01\0\0\0" : "\0\0\0\0", 4)});
}

void Registry::WriteString(std::string_view name, std::string_view value) {
  state_->Write(name, Value{regfile::kRegSz, regfile::TextData(value)});
}

void Registry::CloseKey() {
  state_->section.reset();
  state_->doc = Document{};
  state_->Unlock();
}

}  // namespace kv::platform
