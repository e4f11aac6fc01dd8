// POSIX facts about the running program and the user's environment.
#include <locale.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "system_info.h"

namespace kv::platform {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty())
    return {};
  return exe.parent_path() / "";
}

std::string LongTimeText(std::time_t when) {
  struct tm local;
  if (localtime_r(&when, &local) == nullptr)
    return {};
  // The user's LC_TIME, without changing the locale of the whole process.
  locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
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

bool IsNameSeparator(std::filesystem::path::value_type c) {
  return c == '/';
}

std::string NarrowText(const std::filesystem::path& path) {
  return path.native();
}

bool StderrIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

namespace {
void (*interrupt_handler)() = nullptr;
void OnSignal(int) {
  if (interrupt_handler)
    interrupt_handler();
}
}  // namespace

void OnInterrupt(void (*handler)()) {
  interrupt_handler = handler;
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace kv::platform
