// The Restart Manager's list of a file's holders, and the reasons that name
// them. A reason's text is kept in a table of its own error category, so
// that it travels as a std::error_code like every other reason of a step.
#include "file_holders.h"

#include "open_files.h"
// After windows.h, which it needs.
#include <restartmanager.h>

#include <algorithm>
#include <mutex>

namespace kv::platform::win32 {

namespace {

// The texts of the reasons handed out, each kept once: an error code's value
// is its text's place in the table, plus one.
class HolderCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "kv.holder"; }

  std::string message(int value) const override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (value < 1 || static_cast<size_t>(value) > texts_.size())
      return "in use by another program";
    return texts_[static_cast<size_t>(value) - 1];
  }

  std::error_condition default_error_condition(int) const noexcept override {
    return std::system_category().default_error_condition(ERROR_SHARING_VIOLATION);
  }

  std::error_code Make(std::string text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = std::find(texts_.begin(), texts_.end(), text);
    if (found == texts_.end())
      found = texts_.insert(texts_.end(), std::move(text));
    return std::error_code(static_cast<int>(found - texts_.begin()) + 1, *this);
  }

 private:
  mutable std::mutex mutex_;
  mutable std::vector<std::string> texts_;
};

const HolderCategory& Holders() {
  static const HolderCategory category;
  return category;
}

// `path` as the Restart Manager is most likely to take it: without the
// "\\?\" prefix where the plain form is short enough to mean the same.
std::wstring PlainForm(const std::wstring& path) {
  std::wstring plain = path;
  if (plain.starts_with(L"\\\\?\\UNC\\"))
    plain = L"\\\\" + plain.substr(8);
  else if (plain.starts_with(L"\\\\?\\"))
    plain = plain.substr(4);
  return plain.size() < MAX_PATH ? plain : path;
}

// The file name of the program that runs as `info`'s process, when that
// process is still the one the Restart Manager found (a process number is
// reused once its process ends); empty otherwise.
std::wstring ProgramName(const RM_PROCESS_INFO& info) {
  Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, info.Process.dwProcessId));
  if (!process.valid())
    return {};
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process.get(), &created, &exited, &kernel, &user) ||
      CompareFileTime(&created, &info.Process.ProcessStartTime) != 0)
    return {};
  std::wstring image(32768, L'\0');
  DWORD size = static_cast<DWORD>(image.size());
  if (!QueryFullProcessImageNameW(process.get(), 0, image.data(), &size))
    return {};
  image.resize(size);
  return image.substr(image.find_last_of(L"\\/") + 1);
}

// Ends a Restart Manager session whatever way its scope is left.
struct Session {
  DWORD handle = 0;
  bool open = false;
  ~Session() {
    if (open)
      RmEndSession(handle);
  }
};

}  // namespace

std::vector<FileHolder> FileHolders(const std::wstring& path) {
  Session session;
  WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
  if (RmStartSession(&session.handle, 0, key) != ERROR_SUCCESS)
    return {};
  session.open = true;
  const std::wstring plain = PlainForm(path);
  LPCWSTR files[] = {plain.c_str()};
  if (RmRegisterResources(session.handle, 1, files, 0, nullptr, 0, nullptr) != ERROR_SUCCESS)
    return {};
  // The list may grow between the call that sizes it and the one that
  // fills it: ask again a few times.
  std::vector<RM_PROCESS_INFO> found;
  for (int attempt = 0; attempt < 4; ++attempt) {
    UINT needed = 0;
    UINT count = static_cast<UINT>(found.size());
    DWORD reasons = 0;
    const DWORD result = RmGetList(session.handle, &needed, &count,
                                   found.empty() ? nullptr : found.data(), &reasons);
    if (result == ERROR_SUCCESS) {
      found.resize(std::min<size_t>(count, found.size()));
      break;
    }
    found.clear();
    if (result != ERROR_MORE_DATA)
      return {};
    found.resize(needed);
  }
  std::vector<FileHolder> holders;
  for (const RM_PROCESS_INFO& info : found) {
    FileHolder holder;
    holder.pid = info.Process.dwProcessId;
    holder.name = ProgramName(info);
    if (holder.name.empty())
      holder.name = info.strAppName;
    if (holder.name.empty())
      holder.name = L"a program";
    holders.push_back(std::move(holder));
  }
  return holders;
}

std::error_code InUseReason(const std::wstring& path) {
  const std::vector<FileHolder> holders = FileHolders(path);
  if (holders.empty())
    return std::error_code(ERROR_SHARING_VIOLATION, std::system_category());
  std::string text;
  for (const FileHolder& holder : holders) {
    text += (text.empty() ? "" : ", ") +
            HolderText(platform::FileHolder{holder.pid, Utf8FromWide(holder.name)});
  }
  return Holders().Make(std::move(text));
}

}  // namespace kv::platform::win32
