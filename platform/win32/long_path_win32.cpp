// Turns listed paths into "\\?\" paths for the wide Win32 file API.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string_view>

#include "long_path.h"

namespace kv::platform::win32 {

std::wstring LongPath(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (given.empty())
    return {};
  const std::wstring_view view(given);
  if (view.starts_with(L"\\\\?\\") || view.starts_with(L"\\\\.\\"))
    return given;
  // The full path is what the plain call would have used: resolving it here
  // changes no meaning, it only lifts the length limit.
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size =
        GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0)
      return {};
    if (size < full.size()) {
      full.resize(size);
      break;
    }
    full.resize(size);
  }
  if (full.starts_with(L"\\\\?\\") || full.starts_with(L"\\\\.\\"))
    return full;
  if (full.starts_with(L"\\\\"))
    return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace kv::platform::win32
