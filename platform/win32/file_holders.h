// Who holds a file open, as the Restart Manager tells it: a sharing
// violation then names the programs that cause it instead of only saying
// that some program does.
#ifndef KORVANDEL_PLATFORM_WIN32_FILE_HOLDERS_H_
#define KORVANDEL_PLATFORM_WIN32_FILE_HOLDERS_H_

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "win32_support.h"

namespace kv::platform::win32 {

// A process that holds a file open.
struct FileHolder {
  DWORD pid = 0;
  std::wstring name;  // its program's file name ("notepad.exe"), or the name
                      // the Restart Manager gives it where the process
                      // cannot be opened
};

// The processes that the Restart Manager finds holding the file `path` (a
// full path, "\\?\" form allowed) open, in its order. Empty where it names
// none, cannot be asked, or is a stub that never names any (Wine's).
std::vector<FileHolder> FileHolders(const std::wstring& path);

// The reason for a sharing violation on the file `path`: "in use by
// notepad.exe (PID 612)", naming each holder that FileHolders finds, or
// ERROR_SHARING_VIOLATION itself where it finds none. The reason's error
// condition is the sharing violation's either way.
std::error_code InUseReason(const std::wstring& path);

}  // namespace kv::platform::win32

#endif  // KORVANDEL_PLATFORM_WIN32_FILE_HOLDERS_H_
