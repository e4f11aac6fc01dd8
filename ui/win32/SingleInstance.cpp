#include "SingleInstance.h"

#include <sddl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "HandOver.h"

namespace {

// How long a sender waits for the running program to be free and to answer,
// and how long the running program waits for a sender's next bytes.
constexpr DWORD kHandOverMs = 10000;
constexpr DWORD kReadMs = 5000;

struct Handle {
  HANDLE value = nullptr;
  Handle() = default;
  explicit Handle(HANDLE h) : value(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
  ~Handle() {
    if (value != nullptr)
      CloseHandle(value);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  explicit operator bool() const { return value != nullptr; }
};

// The SID of the user that `process` runs as; empty when it cannot be read.
std::vector<BYTE> ProcessUser(HANDLE process) {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &raw))
    return {};
  Handle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.value, TokenUser, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size == 0 || !GetTokenInformation(token.value, TokenUser, buffer.data(), size, &size))
    return {};
  PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
  const DWORD length = GetLengthSid(sid);
  const BYTE* bytes = static_cast<const BYTE*>(sid);
  return std::vector<BYTE>(bytes, bytes + length);
}

const std::vector<BYTE>& OwnUser() {
  static const std::vector<BYTE> user = ProcessUser(GetCurrentProcess());
  return user;
}

// The integrity level of `process`'s token (a SECURITY_MANDATORY_*_RID);
// false when it cannot be read.
bool ProcessIntegrity(HANDLE process, DWORD& level) {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &raw))
    return false;
  Handle token(raw);
  DWORD size = 0;
  GetTokenInformation(token.value, TokenIntegrityLevel, nullptr, 0, &size);
  std::vector<BYTE> buffer(size);
  if (size == 0 ||
      !GetTokenInformation(token.value, TokenIntegrityLevel, buffer.data(), size, &size))
    return false;
  PSID sid = reinterpret_cast<TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
  if (sid == nullptr || !IsValidSid(sid) || *GetSidSubAuthorityCount(sid) == 0)
    return false;
  level = *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1u);
  return true;
}

// `path` in its long form, where it names a file that exists; as it is
// otherwise. An 8.3 short name and its long name then compare equal.
std::wstring LongName(const std::wstring& path) {
  std::wstring longer(32768, L'\0');
  const DWORD size =
      GetLongPathNameW(path.c_str(), longer.data(), static_cast<DWORD>(longer.size()));
  if (size == 0 || size >= longer.size())
    return path;
  longer.resize(size);
  return longer;
}

// True when `a` and `b` name the same file as Windows compares paths: with
// the case of letters ignored.
bool SamePath(const std::wstring& a, const std::wstring& b) {
  if (CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL)
    return true;
  return CompareStringOrdinal(LongName(a).c_str(), -1, LongName(b).c_str(), -1, TRUE) == CSTR_EQUAL;
}

// This program's own file.
std::wstring OwnImage() {
  std::wstring image(32768, L'\0');
  image.resize(GetModuleFileNameW(nullptr, image.data(), static_cast<DWORD>(image.size())));
  return image;
}

// Whether the program at the server end of `pipe` may receive this
// program's items: it runs as this user, from this program's file, at an
// integrity level no lower than this one's. Why::kNone when it may.
SingleInstance::Refusal CheckServer(HANDLE pipe) {
  using Why = SingleInstance::Refusal::Why;
  SingleInstance::Refusal refusal;
  refusal.why = Why::kUnchecked;
  ULONG pid = 0;
  if (!GetNamedPipeServerProcessId(pipe, &pid))
    return refusal;
  refusal.pid = pid;
  Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
  if (!process)
    return refusal;
  std::wstring image(32768, L'\0');
  DWORD size = static_cast<DWORD>(image.size());
  if (!QueryFullProcessImageNameW(process.value, 0, image.data(), &size))
    return refusal;
  image.resize(size);
  refusal.image = image;
  const std::vector<BYTE> user = ProcessUser(process.value);
  if (user.empty())
    return refusal;
  if (user != OwnUser()) {
    refusal.why = Why::kOtherUser;
    return refusal;
  }
  if (!SamePath(image, OwnImage())) {
    refusal.why = Why::kOtherProgram;
    return refusal;
  }
  DWORD server_level = 0, own_level = 0;
  if (!ProcessIntegrity(process.value, server_level) ||
      !ProcessIntegrity(GetCurrentProcess(), own_level))
    return refusal;
  if (server_level < own_level) {
    refusal.why = Why::kLowerIntegrity;
    return refusal;
  }
  refusal.why = Why::kNone;
  return refusal;
}

// Moves `size` bytes through the overlapped `pipe`, reading or writing. False
// when the pipe fails, `stop` is set or `timeout_ms` pass first; pending I/O
// is cancelled before it returns, so `buffer` is free again.
bool Transfer(HANDLE pipe, bool write, void* buffer, DWORD size, HANDLE stop, DWORD timeout_ms) {
  auto* bytes = static_cast<BYTE*>(buffer);
  Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event)
    return false;
  while (size > 0) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.value;
    DWORD done = 0;
    const BOOL started = write ? WriteFile(pipe, bytes, size, nullptr, &overlapped)
                               : ReadFile(pipe, bytes, size, nullptr, &overlapped);
    if (!started && GetLastError() != ERROR_IO_PENDING)
      return false;
    HANDLE waits[2] = {event.value, stop};
    const DWORD woke = WaitForMultipleObjects(stop != nullptr ? 2 : 1, waits, FALSE, timeout_ms);
    if (woke != WAIT_OBJECT_0) {
      CancelIoEx(pipe, &overlapped);
      GetOverlappedResult(pipe, &overlapped, &done, TRUE);
      return false;
    }
    if (!GetOverlappedResult(pipe, &overlapped, &done, FALSE) || done == 0)
      return false;
    bytes += done;
    size -= done;
  }
  return true;
}

}  // namespace

// The listening side: owned jointly by the SingleInstance and its thread, so
// neither outlives what it uses.
struct SingleInstance::Listener {
  Handle pipe;
  Handle stop{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::thread thread;
  std::mutex mutex;
  Items pending;
  HWND window = nullptr;
  UINT message = 0;

  void Run() {
    Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    for (;;) {
      OVERLAPPED overlapped{};
      overlapped.hEvent = event.value;
      bool connected = ConnectNamedPipe(pipe.value, &overlapped) != 0;
      if (!connected) {
        const DWORD error = GetLastError();
        if (error == ERROR_PIPE_CONNECTED) {
          connected = true;
        } else if (error == ERROR_IO_PENDING) {
          HANDLE waits[2] = {event.value, stop.value};
          const DWORD woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
          DWORD ignored = 0;
          if (woke != WAIT_OBJECT_0) {
            CancelIoEx(pipe.value, &overlapped);
            GetOverlappedResult(pipe.value, &overlapped, &ignored, TRUE);
            return;
          }
          connected = GetOverlappedResult(pipe.value, &overlapped, &ignored, FALSE) != 0;
        }
      }
      if (WaitForSingleObject(stop.value, 0) == WAIT_OBJECT_0)
        return;
      if (connected)
        Serve();
      DisconnectNamedPipe(pipe.value);
    }
  }

  // Reads one hand-over, keeps its items and answers.
  void Serve() {
    kv::hand_over::Reader reader;
    std::string bytes;
    while (reader.state() == kv::hand_over::Reader::State::kReading) {
      bytes.resize(reader.Wanted());
      if (!Transfer(pipe.value, false, bytes.data(), static_cast<DWORD>(bytes.size()), stop.value,
                    kReadMs))
        return;
      reader.Feed(bytes);
    }
    if (reader.state() != kv::hand_over::Reader::State::kWhole)
      return;
    Items items = reader.TakeItems();
    HWND notify = nullptr;
    UINT notify_message = 0;
    {
      std::lock_guard<std::mutex> lock(mutex);
      for (std::filesystem::path& item : items)
        pending.push_back(std::move(item));
      notify = window;
      notify_message = message;
    }
    if (notify != nullptr)
      PostMessageW(notify, notify_message, 0, 0);
    char answer = kv::hand_over::kTakenAnswer;
    Transfer(pipe.value, true, &answer, 1, stop.value, kReadMs);
    // The sender closes its end once it has read the answer.
    char rest = 0;
    Transfer(pipe.value, false, &rest, 1, stop.value, kReadMs);
  }
};

SingleInstance::SingleInstance(std::wstring pipe_name) : pipe_name_(std::move(pipe_name)) {}

SingleInstance::~SingleInstance() {
  if (listener_ && listener_->thread.joinable()) {
    SetEvent(listener_->stop.value);
    listener_->thread.join();
  }
}

std::wstring SingleInstance::DefaultPipeName() {
  const std::vector<BYTE>& user = OwnUser();
  if (user.empty())
    return {};
  LPWSTR text = nullptr;
  if (!ConvertSidToStringSidW(const_cast<BYTE*>(user.data()), &text))
    return {};
  std::wstring name = L"\\\\.\\pipe\\Korvandel-";
  name += text;
  LocalFree(text);
  DWORD session = 0;
  ProcessIdToSessionId(GetCurrentProcessId(), &session);
  name += L"-" + std::to_wstring(session);
  return name;
}

SingleInstance::Role SingleInstance::Start(const Items& items) {
  const std::vector<BYTE>& user = OwnUser();
  if (pipe_name_.empty() || user.empty())
    return Role::kStandalone;

  // The pipe's DACL: this user alone, with full access.
  const DWORD acl_size =
      sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(const_cast<BYTE*>(user.data()));
  std::vector<BYTE> acl_buffer(acl_size);
  auto* acl = reinterpret_cast<ACL*>(acl_buffer.data());
  SECURITY_DESCRIPTOR descriptor;
  if (!InitializeAcl(acl, acl_size, ACL_REVISION) ||
      !AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, const_cast<BYTE*>(user.data())) ||
      !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
      !SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    return Role::kStandalone;
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};

  std::string message = kv::hand_over::Encode(items);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandOverMs);
  auto left_ms = [&deadline] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<DWORD>(left.count() > 0 ? left.count() : 0);
  };
  while (left_ms() > 0) {
    // Identification only: the running program may learn who sends, but
    // cannot act as this user.
    Handle client(CreateFileW(
        pipe_name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (client) {
      refusal_ = CheckServer(client.value);
      if (refusal_.why != Refusal::Why::kNone)
        return Role::kRefused;
      char answer = 0;
      const bool taken = Transfer(client.value, true, message.data(),
                                  static_cast<DWORD>(message.size()), nullptr, left_ms() + 1) &&
                         Transfer(client.value, false, &answer, 1, nullptr, left_ms() + 1) &&
                         answer == kv::hand_over::kTakenAnswer;
      return taken ? Role::kHandedOver : Role::kUnreachable;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_PIPE_BUSY) {
      // Another sender is being served: wait for the pipe to be free.
      WaitNamedPipeW(pipe_name_.c_str(), left_ms() + 1);
      continue;
    }
    if (error != ERROR_FILE_NOT_FOUND)
      return Role::kStandalone;  // a pipe of that name that this user may not open
    // Nobody listens: become the listener. Of two programs here at once, the
    // second finds the first one's pipe and hands over to it.
    Handle pipe(CreateNamedPipeW(
        pipe_name_.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096,
        64 * 1024, 0, &attributes));
    if (!pipe) {
      // Another program made it first: Windows says access denied, Wine that
      // the pipe is busy. Hand over to that one.
      const DWORD made = GetLastError();
      if (made != ERROR_ACCESS_DENIED && made != ERROR_PIPE_BUSY)
        return Role::kStandalone;
      Sleep(20);
      continue;
    }
    auto listener = std::make_shared<Listener>();
    if (!listener->stop)
      return Role::kStandalone;
    std::swap(listener->pipe.value, pipe.value);
    listener->thread = std::thread([listener] { listener->Run(); });
    listener_ = std::move(listener);
    return Role::kPrimary;
  }
  return Role::kUnreachable;
}

void SingleInstance::NotifyWindow(HWND window, UINT message) {
  if (!listener_)
    return;
  bool waiting = false;
  {
    std::lock_guard<std::mutex> lock(listener_->mutex);
    listener_->window = window;
    listener_->message = message;
    waiting = !listener_->pending.empty();
  }
  if (waiting && window != nullptr)
    PostMessageW(window, message, 0, 0);
}

SingleInstance::Items SingleInstance::TakeHandedOver() {
  if (!listener_)
    return {};
  std::lock_guard<std::mutex> lock(listener_->mutex);
  return std::exchange(listener_->pending, {});
}
