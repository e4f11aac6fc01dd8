// Windows helpers shared by the platform layer and the companion library:
// handle ownership, "\\?\" paths, file identity and text conversions. Both
// link this one unit, so a path is resolved and a file identified the same
// way wherever the program looks at it.
#ifndef KORVANDEL_PLATFORM_WIN32_WIN32_SUPPORT_H_
#define KORVANDEL_PLATFORM_WIN32_WIN32_SUPPORT_H_

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace kv::platform::win32 {

// Owns a kernel handle and closes it on every path out of a scope. Both
// INVALID_HANDLE_VALUE and null count as no handle.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other)
      reset(std::exchange(other.handle_, INVALID_HANDLE_VALUE));
    return *this;
  }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }
  void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
    if (valid())
      CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// GetLastError() as an error code of the system category.
inline std::error_code LastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// The absolute form of `path` as every Win32 file call resolves it ("." and
// ".." resolved, "/" taken as "\", trailing dots and blanks of a name
// dropped), without a "\\?\" prefix of its own; empty when it cannot be
// resolved.
std::wstring FullPath(const std::wstring& path);

// `full` (from FullPath) in the "\\?\" form, free of the 260-character limit.
// A UNC path becomes "\\?\UNC\server\share\...". A path already in "\\?\" or
// "\\.\" form is kept as it is.
std::wstring LongForm(const std::wstring& full);

// `path` resolved and in the "\\?\" form: LongForm(FullPath(path)), except
// that a path given in "\\?\" or "\\.\" form is kept exactly. Empty when
// `path` is empty or cannot be resolved.
std::wstring LongPath(const std::filesystem::path& path);

// The path of the open file `handle` as the file system names it now: long
// names throughout (no 8.3 short name, no subst drive), in "\\?\C:\..." or
// "\\?\UNC\server\share\..." form. Empty when the system cannot tell, as for
// a volume without a drive letter.
std::wstring FinalPath(HANDLE handle);

// Where a file lives: its volume and its index on that volume. Two handles
// with the same identity are the same file.
struct FileIdentity {
  uint64_t volume = 0;
  uint64_t index = 0;
  bool valid = false;

  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info);

// The identity of the file open as `handle`; invalid when it cannot be read.
FileIdentity IdentityOf(HANDLE handle);

// Text conversions. UTF-8 bytes that are not valid become U+FFFD; characters
// outside the ANSI code page become its default character, never a
// look-alike.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromAnsi(std::string_view text);
std::string AnsiFromWide(std::wstring_view text);

}  // namespace kv::platform::win32

#endif  // KORVANDEL_PLATFORM_WIN32_WIN32_SUPPORT_H_
