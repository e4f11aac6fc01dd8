// Facts about the running program and the user's environment.
#ifndef KORVANDEL_PLATFORM_SYSTEM_INFO_H_
#define KORVANDEL_PLATFORM_SYSTEM_INFO_H_

#include <ctime>
#include <filesystem>
#include <string>

namespace kv::platform {

// The folder of the running executable, with its trailing separator; empty
// when it cannot be found.
std::filesystem::path ProgramFolder();

// `when` as a local time of day in the user's long time format (no date).
std::string LongTimeText(std::time_t when);

// True when `c` separates a file name from its folder in a path: "/" on
// POSIX; "\" and ":" on Windows.
bool IsNameSeparator(std::filesystem::path::value_type c);

// The path as the narrow text the companion library and the log take: its
// bytes on POSIX, the ANSI code page on Windows.
std::string NarrowText(const std::filesystem::path& path);

// True when standard error is a terminal.
bool StderrIsTerminal();

// Calls `handler` when the user interrupts the console program (Ctrl+C). The
// handler runs in signal context: it may only set a lock-free flag.
void OnInterrupt(void (*handler)());

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_SYSTEM_INFO_H_
