// Who holds a file open, as the Restart Manager tells.
#include <windows.h>
// The Restart Manager's header needs the Windows types first.
#include <restartmanager.h>

#include <vector>

#include "open_files.h"
#include "win32_support.h"

namespace kv::platform {

void OpenWriters::Find(std::span<const FileIdentity>) {
  // Windows refuses the shredder's open while another program holds a
  // writing handle that does not share writing; HoldersOf names it then.
  found_.clear();
}

std::vector<FileHolder> HoldersOf(const std::filesystem::path& path) {
  std::vector<FileHolder> holders;
  DWORD session = 0;
  WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
  if (RmStartSession(&session, 0, key) != ERROR_SUCCESS)
    return holders;
  const std::wstring name = path.native();
  LPCWSTR names[] = {name.c_str()};
  if (RmRegisterResources(session, 1, names, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
    std::vector<RM_PROCESS_INFO> found(4);
    for (int attempt = 0; attempt < 3; ++attempt) {
      UINT needed = 0;
      UINT count = static_cast<UINT>(found.size());
      DWORD reasons = 0;
      const DWORD status = RmGetList(session, &needed, &count, found.data(), &reasons);
      if (status == ERROR_MORE_DATA) {
        found.resize(needed + 2);
        continue;
      }
      if (status == ERROR_SUCCESS) {
        const DWORD self = GetCurrentProcessId();
        for (UINT i = 0; i < count; ++i) {
          if (found[i].Process.dwProcessId == self)
            continue;
          holders.push_back(
              FileHolder{found[i].Process.dwProcessId, win32::Utf8FromWide(found[i].strAppName)});
        }
      }
      break;
    }
  }
  RmEndSession(session);
  return holders;
}

}  // namespace kv::platform
