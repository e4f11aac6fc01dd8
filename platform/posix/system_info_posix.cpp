// POSIX facts about the running program and the user's environment.
#include <locale.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "system_info.h"

namespace kv::platform {

// Asks the system for the program's location, the user's folders, local time as text and the
// process's rights, and installs the Ctrl+C handler. Nothing is cached, so each call sees the
// current environment. The folder lookups build on one another: the data folder starts from the
// program's folder, the state folder from the home folder. A lookup that fails gives an empty
// path, which callers must test for. The only state kept between calls is the interrupt handler.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty())
    return {};
  return exe.parent_path() / "";
}

// Where the install puts the program's data, relative to its programs'
// folder; the build passes the value of the install layout it configures.
#ifndef KV_DATA_FROM_BIN
#define KV_DATA_FROM_BIN "../share/korvandel"
#endif

std::filesystem::path InstalledDataFolder() {
  const std::filesystem::path program = ProgramFolder();
  if (program.empty())
    return {};
  // Normalised as text alone: /usr/bin/ with ../share/korvandel gives /usr/share/korvandel.
  const std::filesystem::path data = (program / KV_DATA_FROM_BIN).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_directory(data, ec))
    return {};
  return data / "";
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // A return of 0 with `found` still null means the user has no entry, so both are tested.
  // `pw_dir` points into `buffer`; the returned path copies it before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] != '\0')
    return found->pw_dir;
  return {};
}

// Compares device and inode after following links, so two spellings of one folder match. A path
// that is empty or cannot be looked at matches nothing.
bool SameNode(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat first {};
  struct stat second {};
  return !a.empty() && !b.empty() && stat(a.c_str(), &first) == 0 &&
         stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool IsRootFolder(const std::filesystem::path& path) {
  return SameNode(path, "/");
}

std::vector<std::filesystem::path> ProgramArguments(int argc, char** argv) {
  return std::vector<std::filesystem::path>(argv, argv + argc);
}

std::filesystem::path UserStateFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // The base directory rules ignore a relative value.
  if (state != nullptr && state[0] == '/')
    return state;
  const std::filesystem::path home = HomeFolder();
  if (home.empty())
    return {};
  return home / ".local" / "state";
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
  if (folder.empty())
    return false;
  std::filesystem::path prefix;
  // Creates the folders from the top down: /a/b/ tries /, /a, then /a/b. The empty last part left
  // by a trailing slash is skipped.
  for (const std::filesystem::path& part : folder.lexically_normal()) {
    if (part.empty())
      continue;
    prefix /= part;
    // The owner-only mode goes to folders created here; existing ones keep theirs.
    if (mkdir(prefix.c_str(), S_IRWXU) != 0 && errno != EEXIST)
      return false;
  }
  std::error_code ec;
  // EEXIST also comes back for a plain file, so the end result is checked.
  return std::filesystem::is_directory(folder, ec);
}

std::string LongTimeText(std::time_t when) {
  struct tm local;
  if (localtime_r(&when, &local) == nullptr)
    return {};
  // The user's LC_TIME, without changing the locale of the whole process.
  locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  // Reached when the environment names a locale that is not installed.
  if (user == static_cast<locale_t>(0))
    user = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  std::array<char, 128> text{};
  size_t size = 0;
  if (user != static_cast<locale_t>(0)) {
    size = strftime_l(text.data(), text.size(), "%X", &local, user);
    freelocale(user);
  } else {
    size = strftime(text.data(), text.size(), "%X", &local);
  }
  return std::string(text.data(), size);
}

std::string DateTimeText(std::time_t when) {
  struct tm local;
  if (localtime_r(&when, &local) == nullptr)
    return {};
  std::array<char, 64> text{};
  return std::string(text.data(), strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local));
}

bool IsNameSeparator(std::filesystem::path::value_type c) {
  return c == '/';
}

std::string NarrowText(const std::filesystem::path& path) {
  return path.native();
}

bool StderrIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

bool RunsAsAdministrator() {
  return geteuid() == 0;
}

namespace {
void (*interrupt_handler)() = nullptr;
void OnSignal(int) {
  if (interrupt_handler)
    interrupt_handler();
}
}  // namespace

void OnInterrupt(void (*handler)()) {
  // Stored before sigaction, so the first signal already finds it. It runs in signal context and
  // may make only async-signal-safe calls. With null, SIGINT is caught and ignored.
  interrupt_handler = handler;
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  // Slow system calls that can be restarted resume after the handler instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace kv::platform
