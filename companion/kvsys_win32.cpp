// Windows side of the companion library: the risk test and the memory
// figures.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// After windows.h, which they need.
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "kvsys.h"
#include "kvsys_common.h"
#include "win32_support.h"

namespace {

using kv::platform::win32::FileIdentity;
using kv::platform::win32::FullPath;
using kv::platform::win32::Handle;
using kv::platform::win32::IdentityOf;
using kv::platform::win32::LongForm;
using kv::platform::win32::LongPath;

// Strips a "\\?\" or "\\?\UNC\" prefix, so that paths compare as text.
std::wstring_view PlainForm(std::wstring_view full) {
  if (full.starts_with(L"\\\\?\\UNC\\"))
    return full.substr(6);  // keeps "\\" before the server: "\\server\share"
  if (full.starts_with(L"\\\\?\\"))
    return full.substr(4);
  return full;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// True when `path` lies strictly below `folder` (both full, plain paths).
bool IsBelow(std::wstring_view path, std::wstring folder) {
  while (!folder.empty() && folder.back() == L'\\')
    folder.pop_back();
  return !folder.empty() && path.size() > folder.size() + 1 && path[folder.size()] == L'\\' &&
         SameText(path.substr(0, folder.size()), folder);
}

// `path` with every existing component in its long form, as the file system
// names it (no 8.3 short names); empty when it cannot be had.
std::wstring LongNames(const std::wstring& path) {
  std::wstring result(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size =
        GetLongPathNameW(path.c_str(), result.data(), static_cast<DWORD>(result.size()));
    if (size == 0)
      return {};
    if (size < result.size()) {
      result.resize(size);
      return result;
    }
    result.resize(size);
  }
}

// `path` as the file system names it, for comparing as text: the final path
// of a handle to it, long names throughout and on the drive that holds it
// (not a subst drive); failing that, its long names; failing that, `path`.
std::wstring Resolved(HANDLE handle, const std::wstring& path) {
  std::wstring resolved;
  if (handle != INVALID_HANDLE_VALUE)
    resolved = kv::platform::win32::FinalPath(handle);
  if (resolved.empty())
    resolved = LongNames(path);
  if (resolved.empty())
    resolved = path;
  return resolved;
}

// The Windows folder and the Program Files folders of both widths, as the
// file system names them (plain form).
const std::vector<std::wstring>& SystemFolders() {
  static const std::vector<std::wstring> folders = [] {
    std::vector<std::wstring> given;
    const KNOWNFOLDERID* const ids[] = {&FOLDERID_Windows, &FOLDERID_ProgramFiles,
                                        &FOLDERID_ProgramFilesX86, &FOLDERID_ProgramFilesX64};
    for (const KNOWNFOLDERID* id : ids) {
      PWSTR folder = nullptr;
      if (SUCCEEDED(SHGetKnownFolderPath(*id, 0, nullptr, &folder)) && folder != nullptr) {
        given.push_back(folder);
      }
      CoTaskMemFree(folder);
    }
    wchar_t windows[MAX_PATH];
    const UINT size = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (size > 0 && size < MAX_PATH)
      given.push_back(windows);
    std::vector<std::wstring> result;
    for (const std::wstring& folder : given) {
      const std::wstring name = LongPath(folder);
      if (name.empty())
        continue;
      const Handle handle(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
      result.emplace_back(PlainForm(Resolved(handle.get(), name)));
    }
    return result;
  }();
  return folders;
}

// The identity of the folder `path` (in "\\?\" form); invalid when it cannot
// be opened.
FileIdentity IdOf(const std::wstring& path) {
  const Handle handle(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle.valid())
    return {};
  return IdentityOf(handle.get());
}

// The folder that holds this library, which is the program's own folder.
const FileIdentity& ProgramFolder() {
  static const FileIdentity id = [] {
    HMODULE self = nullptr;
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(&FileIsRisky), &self)) {
      return FileIdentity{};
    }
    std::wstring name(32768, L'\0');
    const DWORD size = GetModuleFileNameW(self, name.data(), static_cast<DWORD>(name.size()));
    if (size == 0 || size >= name.size())
      return FileIdentity{};
    name.resize(size);
    const auto slash = name.rfind(L'\\');
    if (slash == std::wstring::npos)
      return FileIdentity{};
    return IdOf(LongForm(FullPath(name.substr(0, slash + 1))));
  }();
  return id;
}

// What the folder part of a path says about its files: whether it is the
// program's own folder, and whether its volume is one where overwriting in
// place cannot be trusted (ReFS writes changed blocks elsewhere; a remote
// drive keeps its blocks on another machine).
struct FolderFacts {
  bool program_folder = false;
  unsigned char volume_risk = KVSYS_RISK_NONE;  // KVSYS_RISK_NETWORK or _COPY_ON_WRITE
};

FolderFacts FactsOf(const std::wstring& folder) {
  FolderFacts facts;
  const FileIdentity& program = ProgramFolder();
  if (program.valid)
    facts.program_folder = IdOf(LongForm(folder)) == program;
  std::wstring root(folder.size() + 2, L'\0');
  if (GetVolumePathNameW(folder.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
    root.resize(wcslen(root.c_str()));
    if (GetDriveTypeW(root.c_str()) == DRIVE_REMOTE) {
      facts.volume_risk = KVSYS_RISK_NETWORK;
    } else {
      wchar_t file_system[MAX_PATH + 1] = {};
      if (GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, file_system,
                                MAX_PATH + 1) &&
          SameText(file_system, L"ReFS")) {
        facts.volume_risk = KVSYS_RISK_COPY_ON_WRITE;
      }
    }
  }
  return facts;
}

// Paths arrive folder by folder when a tree is listed, so the answer for the
// last folder is kept.
FolderFacts CachedFactsOf(const std::wstring& folder) {
  static std::mutex mutex;
  static std::wstring last_folder;
  static FolderFacts last_facts;
  std::lock_guard<std::mutex> lock(mutex);
  if (last_folder.empty() || !SameText(folder, last_folder)) {
    last_facts = FactsOf(folder);
    last_folder = folder;
  }
  return last_facts;
}

// What a reparse point with attribute tag `tag` is: a symbolic link or a
// junction names another file; any other tag (or none read: 0) may belong
// to a file-system filter (deduplication, cloud files, compression) that
// keeps the data its own way.
unsigned char ReparseRisk(DWORD tag) {
  return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT
             ? KVSYS_RISK_LINK
             : KVSYS_RISK_REPARSE_POINT;
}

unsigned char IsRisky(const std::wstring& given) {
  // A "\\?\" path is taken as it stands; any other is resolved as every
  // Win32 call resolves it.
  const std::wstring name = LongPath(given);
  if (name.empty())
    return KVSYS_RISK_NONE;
  DWORD attributes = 0;
  DWORD links = 1;
  DWORD tag = 0;
  const Handle handle(CreateFileW(
      name.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (handle.valid()) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle.get(), &info))
      return KVSYS_RISK_NONE;
    attributes = info.dwFileAttributes;
    links = info.nNumberOfLinks;
    FILE_ATTRIBUTE_TAG_INFO tag_info{};
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
        GetFileInformationByHandleEx(handle.get(), FileAttributeTagInfo, &tag_info,
                                     sizeof tag_info)) {
      tag = tag_info.ReparseTag;
    }
  } else {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
      return KVSYS_RISK_NONE;  // names nothing: nothing to harm
    attributes = data.dwFileAttributes;
    // The folder's listing gives the tag where the file cannot be opened.
    WIN32_FIND_DATAW found;
    const HANDLE find = (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                            ? FindFirstFileW(name.c_str(), &found)
                            : INVALID_HANDLE_VALUE;
    if (find != INVALID_HANDLE_VALUE) {
      tag = found.dwReserved0;
      FindClose(find);
    }
  }
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return ReparseRisk(tag);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) && links > 1)
    return KVSYS_RISK_HARD_LINKS;
  // Judged on the names the file system keeps, so that a short name
  // ("C:\PROGRA~1\...") or a subst drive does not hide a system folder.
  const std::wstring resolved = Resolved(handle.get(), name);
  const std::wstring_view plain = PlainForm(resolved);
  for (const std::wstring& folder : SystemFolders()) {
    if (IsBelow(plain, folder))
      return KVSYS_RISK_SYSTEM_FOLDER;
  }
  const auto slash = plain.rfind(L'\\');
  if (slash == std::wstring_view::npos)
    return KVSYS_RISK_NONE;
  const FolderFacts facts = CachedFactsOf(std::wstring(plain.substr(0, slash + 1)));
  if (facts.program_folder)
    return KVSYS_RISK_PROGRAM_FOLDER;
  return facts.volume_risk;
}

}  // namespace

namespace kvsys {

bool ReadMemStats(int64_t& total, int64_t& used, int64_t& available, int64_t& load) {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (!GlobalMemoryStatusEx(&status))
    return false;
  total = static_cast<int64_t>(status.ullTotalPhys);
  available = static_cast<int64_t>(status.ullAvailPhys);
  used = total - available;
  load = LoadPercent(total, used);
  return true;
}

}  // namespace kvsys

extern "C" {

KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRisky(const char* path) {
  if (path == nullptr || *path == '\0')
    return KVSYS_RISK_NONE;
  return IsRisky(kv::platform::win32::WideFromAnsi(path));
}

KVSYS_EXPORT unsigned char KVSYS_CALL FileIsRiskyW(const wchar_t* path) {
  if (path == nullptr || *path == L'\0')
    return KVSYS_RISK_NONE;
  return IsRisky(path);
}

}  // extern "C"
