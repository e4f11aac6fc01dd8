// The current user's registry through the wide Reg* API.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "registry.h"
#include "win32_support.h"

namespace kv::platform {
namespace {

using win32::Utf8FromWide;
using win32::WideFromUtf8;

// The path below HKEY_CURRENT_USER; a leading backslash only says so.
std::wstring KeyPath(std::string_view path) {
  // Every leading backslash goes, not just one, since the Reg* functions take a subkey name that
  // doesn't begin with one: "\\Software\X" becomes "Software\X".
  while (!path.empty() && path.front() == '\\')
    path.remove_prefix(1);
  return WideFromUtf8(path);
}

std::string Message(std::string_view text, std::string_view name) {
  return std::string(text) + " '" + std::string(name) + "'";
}

}  // namespace

// A null key means that no key is open. The value methods test for it before calling the API:
// ValueExists answers false, ReadString gives an empty string, and ReadBool and both writers
// throw.
struct Registry::State {
  HKEY key = nullptr;  // the open key, if any
};

Registry::Registry() : state_(std::make_unique<State>()) {}

Registry::~Registry() {
  CloseKey();
}

// Uses a handle of its own with read rights, so the key held in state_ stays open and unchanged.
bool Registry::KeyExists(std::string_view path) const {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath(path).c_str(), 0,
                    STANDARD_RIGHTS_READ | KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS,
                    &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

bool Registry::OpenKey(std::string_view path, bool can_create) {
  // The previous key is closed first, so a failed open leaves no key open rather than the old one.
  CloseKey();
  const std::wstring wide = KeyPath(path);
  HKEY key = nullptr;
  // Both branches ask for full access, so a key the user may only read fails here even if
  // KeyExists finds it. Creating opens a key that already exists and keeps its values.
  const LONG rc =
      can_create ? RegCreateKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                 : RegOpenKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, KEY_ALL_ACCESS, &key);
  if (rc != ERROR_SUCCESS)
    return false;
  state_->key = key;
  return true;
}

bool Registry::ValueExists(std::string_view name) const {
  return state_->key != nullptr &&
         RegQueryValueExW(state_->key, WideFromUtf8(name).c_str(), nullptr, nullptr, nullptr,
                          nullptr) == ERROR_SUCCESS;
}

// Unlike ReadString, throws for a missing value too; a caller with a default asks ValueExists
// first.
bool Registry::ReadBool(std::string_view name) const {
  DWORD type = REG_NONE;
  DWORD data = 0;
  DWORD size = sizeof data;
  // A value longer than the buffer answers ERROR_MORE_DATA.
  if (state_->key == nullptr ||
      RegQueryValueExW(state_->key, WideFromUtf8(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS) {
    throw RegistryError(Message("Failed to get data for", name));
  }
  // The query succeeds for other types that fit in four bytes: the text "1" with its zero takes
  // exactly four.
  if (type != REG_DWORD)
    throw RegistryError(Message("Invalid data type for", name));
  return data != 0;
}

std::string Registry::ReadString(std::string_view name) const {
  if (state_->key == nullptr)
    return {};
  const std::wstring wide = WideFromUtf8(name);
  DWORD size = 0;
  // Without a buffer the call reports only the size in bytes. A missing or empty value ends here,
  // before its type is looked at.
  if (RegQueryValueExW(state_->key, wide.c_str(), nullptr, nullptr, nullptr, &size) !=
          ERROR_SUCCESS ||
      size == 0) {
    return {};
  }
  // Room for the data and a zero after it, which stored text may lack.
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
  DWORD type = REG_NONE;
  // Goes in as the room offered and comes back as the bytes stored. A value that grew beyond it
  // since the first call fails the query and throws.
  DWORD got = size;
  if (RegQueryValueExW(state_->key, wide.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(buffer.data()), &got) != ERROR_SUCCESS) {
    throw RegistryError(Message("Failed to get data for", name));
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw RegistryError(Message("Invalid data type for", name));
  // Stops at the first zero within the stored data: "abc" stored with its zero gives 8 bytes, 4
  // characters to search and a length of 3. REG_EXPAND_SZ text keeps its %NAME% parts unexpanded.
  return Utf8FromWide(
      std::wstring_view(buffer.data(), wcsnlen(buffer.data(), got / sizeof(wchar_t))));
}

void Registry::WriteBool(std::string_view name, bool value) {
  const DWORD data = value ? 1 : 0;
  if (state_->key == nullptr ||
      RegSetValueExW(state_->key, WideFromUtf8(name).c_str(), 0, REG_DWORD,
                     reinterpret_cast<const BYTE*>(&data), sizeof data) != ERROR_SUCCESS) {
    throw RegistryError(Message("Failed to set data for", name));
  }
}

void Registry::WriteString(std::string_view name, std::string_view value) {
  const std::wstring text = WideFromUtf8(value);
  // The registry counts bytes: "abc" takes (3 + 1) * 2 = 8.
  const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));  // with the zero
  if (state_->key == nullptr ||
      RegSetValueExW(state_->key, WideFromUtf8(name).c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(text.c_str()), size) != ERROR_SUCCESS) {
    throw RegistryError(Message("Failed to set data for", name));
  }
}

void Registry::CloseKey() {
  if (state_->key != nullptr) {
    RegCloseKey(state_->key);
    // Cleared so that a later OpenKey or the destructor doesn't close the same handle twice.
    state_->key = nullptr;
  }
}

}  // namespace kv::platform
