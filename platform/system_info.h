// Facts about the running program and the user's environment.
#ifndef KORVANDEL_PLATFORM_SYSTEM_INFO_H_
#define KORVANDEL_PLATFORM_SYSTEM_INFO_H_

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace kv::platform {

// The folder of the running executable, with its trailing separator; empty
// when it cannot be found.
std::filesystem::path ProgramFolder();

// The folder of the data that an installed program finds beside its own
// folder (<prefix>/share/korvandel for <prefix>/bin), with its trailing
// separator, when the program runs from such an installed layout; empty when
// it runs from a build tree or from a copy in a folder of its own, which keep
// everything beside the program. On Windows, where the data lies in the
// program's own folder: that folder when this user cannot create a file in it
// (an installed copy under Program Files), empty when the user can.
std::filesystem::path InstalledDataFolder();

// The user's folder for state that programs keep between runs: on POSIX
// $XDG_STATE_HOME when it is an absolute path, otherwise ~/.local/state; on
// Windows the local application data folder. Empty when none can be found.
std::filesystem::path UserStateFolder();

// The user's home folder: $HOME when it is set and not empty, otherwise the
// password database's entry for this user (POSIX); %USERPROFILE% when set
// and not empty, otherwise the profile folder the shell knows (Windows).
// Empty when none can be found.
std::filesystem::path HomeFolder();

// True when `a` and `b` both exist and name the same file or folder,
// compared by identity after each spelling has been opened (device and
// inode on POSIX, volume serial number and file ID on Windows), so that
// "/.", "//", "C:\.\" or a short name are recognised whatever their text.
// Links in either path are followed. False when either cannot be opened.
bool SameNode(const std::filesystem::path& a, const std::filesystem::path& b);

// True when `path` names the root folder of a file system, however it is
// spelt, judged by identity after opening as SameNode judges: "/" on POSIX;
// on Windows the root of its volume, or the folder that the drive or share
// the path starts with stands for (a subst drive), so that "C:\.\", "C:/",
// "\\?\C:\" or a mapped drive letter are all recognised. False when `path`
// cannot be opened.
bool IsRootFolder(const std::filesystem::path& path);

// The program's command line, the program's own name first: argv's bytes on
// POSIX; on Windows the UTF-16 command line split as CommandLineToArgvW
// splits it, so that no name passes through the ANSI code page (whose best
// fit turns "\uFF46" into "f" and "\u2215" into "/").
std::vector<std::filesystem::path> ProgramArguments(int argc, char** argv);

// Creates `folder` and any missing parents, each open to its owner only (0700
// on POSIX); folders that exist already are left as they are. Returns true
// when `folder` then exists as a folder.
bool MakePrivateFolder(const std::filesystem::path& folder);

// `when` as a local time of day in the user's long time format (no date).
std::string LongTimeText(std::time_t when);

// `when` as local date and time in ISO 8601 order, the same for every user
// ("2026-12-18 08:30:12").
std::string DateTimeText(std::time_t when);

// True when `c` separates a file name from its folder in a path: "/" on
// POSIX; "\" and ":" on Windows.
bool IsNameSeparator(std::filesystem::path::value_type c);

// The path as narrow text for the log: its bytes on POSIX; on Windows the
// ANSI code page, where a character it lacks becomes its default character
// ("?"), never a look-alike that would name another file.
std::string NarrowText(const std::filesystem::path& path);

// True when standard error is a terminal.
bool StderrIsTerminal();

// True when the process runs with the administrator's rights: root's
// effective user ID on POSIX, a token in the Administrators group on
// Windows. Such a run's free-space cleaning reaches what the file system
// keeps for the administrator, and clears what only it may clear.
bool RunsAsAdministrator();

// Calls `handler` when the user interrupts the console program (Ctrl+C). The
// handler runs in signal context: it may only set a lock-free flag.
void OnInterrupt(void (*handler)());

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_SYSTEM_INFO_H_
