// Paths as the wide Win32 file API takes them, free of the 260-character
// limit.
#ifndef KORVANDEL_PLATFORM_WIN32_LONG_PATH_H_
#define KORVANDEL_PLATFORM_WIN32_LONG_PATH_H_

#include <filesystem>
#include <string>

namespace kv::platform::win32 {

// `path` in the "\\?\" form: made absolute against the current folder the way
// every Win32 file call resolves a path ("." and ".." resolved, "/" taken as
// "\", trailing dots and blanks of a name dropped), then prefixed so that no
// length limit applies. A UNC path becomes "\\?\UNC\server\share\...". A path
// already in "\\?\" or "\\.\" form is kept as it is. Empty when `path` is
// empty or cannot be resolved.
std::wstring LongPath(const std::filesystem::path& path);

}  // namespace kv::platform::win32

#endif  // KORVANDEL_PLATFORM_WIN32_LONG_PATH_H_
