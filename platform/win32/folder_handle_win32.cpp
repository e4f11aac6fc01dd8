// Relative opens through ntdll's NtCreateFile, whose RootDirectory makes a
// name resolve inside a folder that is already open: a folder of the path
// renamed or swapped for a junction after it was opened is not followed.
#include "folder_handle.h"

// After windows.h, which it needs.
#include <winioctl.h>
#include <winternl.h>

#include <cstring>
#include <vector>

#include "wipe_fs.h"

namespace kv::platform::win32 {

namespace {

constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// FileDispositionInfoEx, which MinGW-w64's headers hide behind a version test
// that no _WIN32_WINNT value passes.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

std::error_code StatusError(NTSTATUS status) {
  return std::error_code(static_cast<int>(RtlNtStatusToDosError(status)), std::system_category());
}

}  // namespace

namespace {

// NtCreateFile relative to `folder` with the disposition `disposition`, as
// OpenRelative and CreateRelative describe.
std::error_code CallRelative(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                             ULONG options, ULONG disposition, Handle& out, LONG* status) {
  out.reset();
  const size_t bytes = name.size() * sizeof(wchar_t);
  if (bytes > 0xFFFE) {
    if (status)
      *status = static_cast<LONG>(0xC0000106L);  // STATUS_NAME_TOO_LONG
    return std::error_code(ERROR_FILENAME_EXCED_RANGE, std::system_category());
  }
  UNICODE_STRING text;
  text.Buffer = const_cast<wchar_t*>(name.data());
  text.Length = static_cast<USHORT>(bytes);
  text.MaximumLength = static_cast<USHORT>(bytes);
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &text, OBJ_CASE_INSENSITIVE, folder, nullptr);
  IO_STATUS_BLOCK io{};
  HANDLE handle = nullptr;
  const NTSTATUS result =
      NtCreateFile(&handle, access | SYNCHRONIZE, &attributes, &io, nullptr, 0, share, disposition,
                   options | FILE_OPEN_REPARSE_POINT | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
  if (status)
    *status = result;
  if (!NT_SUCCESS(result))
    return StatusError(result);
  out.reset(handle);
  return {};
}

}  // namespace

std::error_code OpenRelative(HANDLE folder, std::wstring_view name, ACCESS_MASK access, ULONG share,
                             ULONG options, Handle& out, LONG* status) {
  return CallRelative(folder, name, access, share, options, FILE_OPEN, out, status);
}

std::error_code CreateRelative(HANDLE folder, std::wstring_view name, ACCESS_MASK access,
                               ULONG share, ULONG options, Handle& out, LONG* status) {
  return CallRelative(folder, name, access, share, options, FILE_CREATE, out, status);
}

std::error_code RenameRelative(HANDLE handle, HANDLE folder, std::wstring_view name) {
  const size_t bytes = name.size() * sizeof(wchar_t);
  if (bytes > 0xFFFE)
    return std::error_code(ERROR_FILENAME_EXCED_RANGE, std::system_category());
  // The name goes as it is: SetFileInformationByHandle would make it a full
  // path of the current folder's first.
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFORMATION) + bytes, 0);
  auto* info = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
  info->ReplaceIfExists = FALSE;
  info->RootDirectory = folder;
  info->FileNameLength = static_cast<ULONG>(bytes);
  std::memcpy(info->FileName, name.data(), bytes);
  IO_STATUS_BLOCK io{};
  const NTSTATUS status = NtSetInformationFile(handle, &io, info, static_cast<ULONG>(buffer.size()),
                                               FileRenameInformation);
  if (!NT_SUCCESS(status))
    return StatusError(status);
  return {};
}

void (*g_before_deletion)(HANDLE handle) = nullptr;

std::error_code MarkForDeletion(HANDLE handle) {
  if (g_before_deletion != nullptr)
    g_before_deletion(handle);
  FILE_DISPOSITION_INFO_EX posix{};
  posix.Flags = FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS;
  if (SetFileInformationByHandle(handle, kFileDispositionInfoEx, &posix, sizeof posix))
    return {};
  // Systems before Windows 10 1709 know no FileDispositionInfoEx, and FAT
  // and network file systems no POSIX semantics: they refuse the class or
  // the flag as such, and every other refusal is the deletion's own.
  const DWORD error = GetLastError();
  if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED &&
      error != ERROR_INVALID_FUNCTION && error != ERROR_CALL_NOT_IMPLEMENTED)
    return LastError();
  FILE_DISPOSITION_INFO plain{};
  plain.DeleteFile = TRUE;
  if (!SetFileInformationByHandle(handle, FileDispositionInfo, &plain, sizeof plain))
    return LastError();
  return {};
}

bool IsVolumeMountPoint(HANDLE handle) {
  // The mount-point layout of a reparse buffer: tag, data length, reserved,
  // then the offset and length in bytes of the target's NT name, which
  // follows the 16-byte header.
  std::vector<unsigned char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD returned = 0;
  if (!DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                       static_cast<DWORD>(buffer.size()), &returned, nullptr) ||
      returned < 16) {
    return false;
  }
  DWORD tag = 0;
  uint16_t offset = 0, length = 0;
  std::memcpy(&tag, buffer.data(), sizeof tag);
  std::memcpy(&offset, buffer.data() + 8, sizeof offset);
  std::memcpy(&length, buffer.data() + 10, sizeof length);
  if (tag != IO_REPARSE_TAG_MOUNT_POINT || size_t{16} + offset + length > returned)
    return false;
  std::wstring target(length / sizeof(wchar_t), L'\0');
  std::memcpy(target.data(), buffer.data() + 16 + offset, target.size() * sizeof(wchar_t));
  return target.starts_with(L"\\??\\Volume{");
}

bool IsSingleName(std::wstring_view name) {
  return !name.empty() && name != L"." && name != L".." &&
         name.find_first_of(L"\\/:") == std::wstring_view::npos;
}

void SplitRoot(const std::wstring& long_path, std::wstring& root, std::wstring& rest) {
  // "\\?\" or "\\.\", then "UNC\server\share\" or one component ("C:").
  size_t at = 4;
  int components = 1;
  if (std::wstring_view(long_path).substr(at).starts_with(L"UNC\\")) {
    at += 4;
    components = 2;
  }
  for (; components > 0 && at < long_path.size(); --components) {
    const size_t slash = long_path.find(L'\\', at);
    at = slash == std::wstring::npos ? long_path.size() : slash + 1;
  }
  root = long_path.substr(0, at);
  if (root.empty() || root.back() != L'\\')
    root.push_back(L'\\');
  rest = at < long_path.size() ? long_path.substr(at) : std::wstring();
}

std::error_code OpenFolderNoFollow(const std::wstring& long_path, ACCESS_MASK access, Handle& out) {
  out.reset();
  std::wstring root, rest;
  SplitRoot(long_path, root, rest);
  const bool last_is_root = rest.find_first_not_of(L'\\') == std::wstring::npos;
  // The volume root is reached by name: it is where the path starts, and
  // what it names is the volume, not a folder that could be swapped.
  Handle current(CreateFileW(root.c_str(), last_is_root ? access : kFolderAccess, kShareAll,
                             nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!current.valid())
    return LastError();
  size_t at = 0;
  while (at < rest.size()) {
    size_t end = rest.find(L'\\', at);
    if (end == std::wstring::npos)
      end = rest.size();
    if (end == at) {  // an empty component: doubled or trailing separator
      ++at;
      continue;
    }
    const std::wstring_view name = std::wstring_view(rest).substr(at, end - at);
    const bool last = rest.find_first_not_of(L'\\', end) == std::wstring::npos;
    Handle next;
    if (std::error_code ec = OpenRelative(current.get(), name, last ? access : kFolderAccess,
                                          kShareAll, FILE_DIRECTORY_FILE, next)) {
      return ec;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(next.get(), &info))
      return LastError();
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
      return WipeErrc::kLinkInPath;
    current = std::move(next);
    at = end + 1;
  }
  out = std::move(current);
  return {};
}

}  // namespace kv::platform::win32
