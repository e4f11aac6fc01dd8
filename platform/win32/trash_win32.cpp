// The Recycle Bin, read through folder handles: "$Recycle.Bin" and the
// user's folder in it are opened relative to the drive's root with
// FILE_OPEN_REPARSE_POINT, so a link or junction in their place is opened
// itself and refused, never entered, and the names are read from the held
// folder's own enumeration.
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <cwchar>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "folder_handle.h"
#include "trash.h"
#include "win32_support.h"

namespace kv::platform {

using win32::Handle;
using win32::LastError;

namespace {

constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK kListAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr wchar_t kRecycleBin[] = L"$Recycle.Bin";

// The user of this process as SID text; empty when it cannot be read.
std::wstring OwnSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
    return {};
  Handle held(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
    return {};
  LPWSTR text = nullptr;
  if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
    return {};
  std::wstring sid = text;
  LocalFree(text);
  return sid;
}

bool SameText(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool IsMissing(const std::error_code& ec) {
  return ec.value() == ERROR_FILE_NOT_FOUND || ec.value() == ERROR_PATH_NOT_FOUND;
}

class BinReader {
 public:
  BinReader(const TrashPlaces& places, TrashContents& out) : places_(places), out_(out) {}

  void Read() {
    if (places_.user.empty() || !win32::IsSingleName(places_.user))
      return;
    for (const std::filesystem::path& volume : places_.volumes)
      Volume(volume);
  }

 private:
  void Problem(const std::filesystem::path& path, std::error_code reason) {
    out_.problems.push_back({path, reason});
  }

  // Opens `name` in `parent` as a real folder, never through a reparse
  // point. False, with the problem kept unless the name is missing, when it
  // is none.
  bool OpenFolder(HANDLE parent, const std::filesystem::path& path, const std::wstring& name,
                  ACCESS_MASK access, Handle& out) {
    if (std::error_code ec = win32::OpenRelative(parent, name, access, kShareAll, 0, out)) {
      if (!IsMissing(ec))
        Problem(path, ec);
      return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(out.get(), &info)) {
      Problem(path, LastError());
      return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      Problem(path, TrashErrc::kLink);
      return false;
    }
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      Problem(path, TrashErrc::kNotAFolder);
      return false;
    }
    return true;
  }

  void Volume(const std::filesystem::path& root) {
    const std::wstring full = win32::LongPath(root);
    Handle top;
    // A drive this user cannot reach holds no recycle bin of the user's.
    if (full.empty() || win32::OpenFolderNoFollow(full, kListAccess, top))
      return;
    const std::filesystem::path bin_path = root / kRecycleBin;
    Handle bin;
    if (!OpenFolder(top.get(), bin_path, kRecycleBin, kListAccess, bin))
      return;
    const std::filesystem::path path = bin_path / places_.user;
    Handle own;
    if (!OpenFolder(bin.get(), path, places_.user, kListAccess, own))
      return;
    const win32::FileIdentity id = win32::IdentityOf(own.get());
    if (id.valid && !taken_.insert({id.volume, id.index}).second)
      return;  // the same folder, reached through another drive
    out_.folders.push_back(path);
    ListNames(own.get(), path);
  }

  // Every name of the user's folder but desktop.ini; "$R..." names are the
  // items the Recycle Bin shows, "$I..." their records.
  void ListNames(HANDLE folder, const std::filesystem::path& path) {
    std::vector<unsigned char> buffer(64 * 1024);
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    for (;;) {
      if (!GetFileInformationByHandleEx(folder, kind, buffer.data(),
                                        static_cast<DWORD>(buffer.size()))) {
        if (GetLastError() != ERROR_NO_MORE_FILES)
          Problem(path, LastError());
        return;
      }
      kind = FileIdBothDirectoryInfo;
      size_t at = 0;
      for (;;) {
        const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer.data() + at);
        Take(path, std::wstring_view(entry->FileName, entry->FileNameLength / sizeof(wchar_t)));
        if (entry->NextEntryOffset == 0)
          break;
        at += entry->NextEntryOffset;
      }
    }
  }

  void Take(const std::filesystem::path& folder, std::wstring_view name) {
    if (name == L"." || name == L".." || SameText(name, L"desktop.ini"))
      return;
    const std::filesystem::path path = folder / std::wstring(name);
    if (!win32::IsSingleName(name))
      return Problem(path, WipeErrc::kBadName);
    out_.items.push_back({path, name.size() >= 2 && SameText(name.substr(0, 2), L"$R")});
  }

  const TrashPlaces& places_;
  TrashContents& out_;
  std::set<std::pair<uint64_t, uint64_t>> taken_;
};

}  // namespace

TrashPlaces SystemTrashPlaces() {
  TrashPlaces places;
  places.user = OwnSid();
  wchar_t drives[512];
  const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(std::size(drives)), drives);
  if (length == 0 || length >= std::size(drives))
    return places;
  for (const wchar_t* drive = drives; *drive != L'\0'; drive += wcslen(drive) + 1) {
    if (GetDriveTypeW(drive) == DRIVE_FIXED)
      places.volumes.emplace_back(drive);
  }
  return places;
}

TrashContents ListTrash(const TrashPlaces& places) {
  TrashContents contents;
  BinReader(places, contents).Read();
  return contents;
}

}  // namespace kv::platform
