// Text between the window logic (UTF-8) and the Win32 API (UTF-16).
#ifndef KORVANDEL_UI_WIN32_TEXT_H_
#define KORVANDEL_UI_WIN32_TEXT_H_

#include <windows.h>

#include <string>
#include <string_view>

#include "translation.h"

// UTF-8 text as UTF-16; an invalid sequence becomes U+FFFD.
inline std::wstring Wide(std::string_view text) {
  if (text.empty())
    return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// UTF-16 text as UTF-8; a lone surrogate becomes U+FFFD.
inline std::string Utf8(std::wstring_view text) {
  if (text.empty())
    return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

#endif  // KORVANDEL_UI_WIN32_TEXT_H_
