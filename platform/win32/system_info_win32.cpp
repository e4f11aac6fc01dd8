// Windows facts about the running program and the user's environment.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <userenv.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "folder_handle.h"
#include "system_info.h"
#include "win32_support.h"

namespace kv::platform {

std::filesystem::path ProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (size == 0)
      return {};
    // A full buffer may have cut the name: try again with a larger one.
    if (size < name.size()) {
      name.resize(size);
      break;
    }
    if (name.size() >= 32768)
      return {};
    name.resize(name.size() * 2);
  }
  return std::filesystem::path(name).parent_path() / "";
}

// A Windows program keeps its data (the help) in its own folder. A copy
// that may write there, run from a folder of the user's own, keeps its log
// beside itself too; an installed copy under Program Files may not, and
// its folder then counts as installed: the log goes to the user's local
// application data (LastLogLocation). Whether the folder takes a file is
// tried, not guessed from its security: a file that the system deletes when
// it is closed is made there and closed at once.
std::filesystem::path InstalledDataFolder() {
  const std::filesystem::path folder = ProgramFolder();
  if (folder.empty())
    return {};
  const std::filesystem::path probe =
      folder / (L".KV_LastLog.Txt.probe-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
  HANDLE file = CreateFileW(
      win32::LongPath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return folder;
  CloseHandle(file);
  return {};
}

std::filesystem::path UserStateFolder() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || *local == L'\0')
    return {};
  return std::filesystem::path(local);
}

std::filesystem::path HomeFolder() {
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  if (profile != nullptr && *profile != L'\0')
    return std::filesystem::path(profile);
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return {};
  std::wstring folder(MAX_PATH, L'\0');
  DWORD size = static_cast<DWORD>(folder.size());
  BOOL found = GetUserProfileDirectoryW(token, folder.data(), &size);
  if (!found && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
    folder.resize(size);
    found = GetUserProfileDirectoryW(token, folder.data(), &size);
  }
  CloseHandle(token);
  if (!found)
    return {};
  folder.resize(wcsnlen(folder.c_str(), folder.size()));
  return std::filesystem::path(folder);
}

namespace {

// The identity of what `path` names, a folder included; invalid when it
// cannot be opened. Only attributes are asked for, so files that others
// hold open without sharing are still recognised.
win32::FileIdentity IdentityOfPath(const std::filesystem::path& path) {
  const std::wstring name = win32::LongPath(path);
  if (name.empty())
    return {};
  win32::Handle file(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid())
    return {};
  return win32::IdentityOf(file.get());
}

}  // namespace

bool SameNode(const std::filesystem::path& a, const std::filesystem::path& b) {
  const win32::FileIdentity first = IdentityOfPath(a);
  return first.valid && first == IdentityOfPath(b);
}

bool IsRootFolder(const std::filesystem::path& path) {
  const std::wstring name = win32::LongPath(path);
  if (name.empty())
    return false;
  win32::Handle folder(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder.valid())
    return false;
  // The handle's path on its own volume is "\" alone at the volume's root,
  // whatever the spelling that reached it ("C:\.\", "\\?\Volume{...}\", a
  // folder where the volume is mounted).
  wchar_t on_volume[8];
  const DWORD size = GetFinalPathNameByHandleW(folder.get(), on_volume, 8,
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_NONE);
  if (size == 1 && on_volume[0] == L'\\')
    return true;
  // The folder that a drive letter or share stands for need not be a
  // volume's root (a subst drive): the root of the path's own drive counts.
  std::wstring root, rest;
  win32::SplitRoot(name, root, rest);
  const win32::FileIdentity id = win32::IdentityOf(folder.get());
  return id.valid && id == IdentityOfPath(root);
}

std::vector<std::filesystem::path> ProgramArguments(int, char**) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr)
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "reading the command line");
  std::vector<std::filesystem::path> result;
  result.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    result.emplace_back(std::wstring(arguments[i]));
  LocalFree(arguments);
  return result;
}

// Folders under the user's profile inherit its owner-only access.
bool MakePrivateFolder(const std::filesystem::path& folder) {
  if (folder.empty())
    return false;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

std::string LongTimeText(std::time_t when) {
  std::tm local{};
  if (localtime_s(&local, &when) != 0)
    return {};
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(local.tm_year + 1900);
  time.wMonth = static_cast<WORD>(local.tm_mon + 1);
  time.wDay = static_cast<WORD>(local.tm_mday);
  time.wDayOfWeek = static_cast<WORD>(local.tm_wday);
  time.wHour = static_cast<WORD>(local.tm_hour);
  time.wMinute = static_cast<WORD>(local.tm_min);
  time.wSecond = static_cast<WORD>(local.tm_sec);
  // No flags and no format: the user's long time format, as the regional
  // settings define it.
  wchar_t text[128];
  const int size = GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, text, 128);
  if (size <= 1)
    return {};
  return NarrowText(std::filesystem::path(std::wstring(text, static_cast<size_t>(size - 1))));
}

std::string DateTimeText(std::time_t when) {
  std::tm local{};
  if (localtime_s(&local, &when) != 0)
    return {};
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}

bool IsNameSeparator(std::filesystem::path::value_type c) {
  // "/" is not one: the names the shell hands over always use "\", and the
  // file name shown is defined by "\" and the drive colon alone.
  return c == L'\\' || c == L':';
}

std::string NarrowText(const std::filesystem::path& path) {
  // Characters outside the ANSI code page become its default character.
  return win32::AnsiFromWide(path.native());
}

bool StderrIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool RunsAsAdministrator() {
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  if (!AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                0, 0, 0, 0, &administrators)) {
    return false;
  }
  // The current thread's token, as it is: a filtered token of User Account
  // Control holds the group for denial only, which counts as not a member.
  BOOL member = FALSE;
  if (!CheckTokenMembership(nullptr, administrators, &member))
    member = FALSE;
  FreeSid(administrators);
  return member != FALSE;
}

namespace {
void (*interrupt_handler)() = nullptr;

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
    return FALSE;
  if (interrupt_handler)
    interrupt_handler();
  return TRUE;
}
}  // namespace

void OnInterrupt(void (*handler)()) {
  interrupt_handler = handler;
  SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
}

}  // namespace kv::platform
