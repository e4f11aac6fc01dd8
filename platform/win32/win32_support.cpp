// The Windows helpers shared by the platform layer and the companion library.
#include "win32_support.h"

namespace kv::platform::win32 {

namespace {

bool HasLongPrefix(std::wstring_view path) {
  return path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\");
}

std::wstring Widen(UINT code_page, std::string_view text) {
  if (text.empty())
    return {};
  const int length = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(code_page, 0, text.data(), length, nullptr, 0);
  if (size <= 0)
    return {};
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(code_page, 0, text.data(), length, out.data(), size);
  return out;
}

std::string Narrow(UINT code_page, std::wstring_view text) {
  if (text.empty())
    return {};
  const int length = static_cast<int>(text.size());
  // Best fit would write a look-alike ("f" for "\uFF46"): the text would name
  // another file. UTF-8 takes no flags and needs none.
  const DWORD flags = code_page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int size =
      WideCharToMultiByte(code_page, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0)
    return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(code_page, flags, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  if (path.empty())
    return {};
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0)
      return {};
    // The size returned for a buffer that was too small counts the
    // terminating null; a fitting result's does not.
    if (size < full.size()) {
      full.resize(size);
      return full;
    }
    full.resize(size);
  }
}

std::wstring LongForm(const std::wstring& full) {
  if (full.empty() || HasLongPrefix(full))
    return full;
  if (full.starts_with(L"\\\\"))
    return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::wstring LongPath(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (given.empty())
    return {};
  if (HasLongPrefix(given))
    return given;
  // The full path is what the plain call would have used: resolving it here
  // changes no meaning, it only lifts the length limit.
  return LongForm(FullPath(given));
}

std::wstring FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size == 0)
      return {};
    // As with GetFullPathNameW, a size that does not fit counts the null.
    if (size < path.size()) {
      path.resize(size);
      return path;
    }
    path.resize(size);
  }
}

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  FileIdentity id;
  id.volume = info.dwVolumeSerialNumber;
  id.index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  id.valid = true;
  return id;
}

FileIdentity IdentityOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info))
    return {};
  return IdentityOf(info);
}

std::wstring WideFromUtf8(std::string_view text) {
  return Widen(CP_UTF8, text);
}

std::string Utf8FromWide(std::wstring_view text) {
  return Narrow(CP_UTF8, text);
}

std::wstring WideFromAnsi(std::string_view text) {
  return Widen(CP_ACP, text);
}

std::string AnsiFromWide(std::wstring_view text) {
  return Narrow(CP_ACP, text);
}

}  // namespace kv::platform::win32
