// Windows primitives of the shredder, through the wide Win32 API with "\\?\"
// paths, so that long names and names outside the ANSI code page work.
//
// The shredder must never destroy what the user did not list, so every open
// uses FILE_FLAG_OPEN_REPARSE_POINT (a symbolic link or junction is opened
// itself, never its target) and is checked with GetFileInformationByHandle
// against the file that was inspected before: a name swapped for a reparse
// point, a second hard link or another file in between is not written.
//
// Opens share reading and writing but never deletion, as the shredder always
// has: a program that holds the file open without sharing keeps it intact,
// and one that shares reading and writing but not deletion sees it cut to
// zero length and kept.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <utility>

#include "long_path.h"
#include "wipe_fs.h"

namespace kv::platform {
namespace {

using win32::LongPath;

// Zeros for every write request. Zero-initialised static storage costs no
// memory until it is read, and its size does not depend on the file.
char zeros[kMaxWriteRequest];

// How much written data may wait in the cache before a write flushes it. Small
// enough that the final flush of a pass is short, so the caller's windows keep
// turning; large enough that the device is not flushed for every request.
constexpr uint64_t kWriteBackWindow = 8u << 20;

constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closes a handle on every path out of a function.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid())
      CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

uint64_t FileIndex(const BY_HANDLE_FILE_INFORMATION& info) {
  return (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

NodeKind KindOf(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return NodeKind::kLink;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    return NodeKind::kFolder;
  if (attributes & FILE_ATTRIBUTE_DEVICE)
    return NodeKind::kOther;
  return NodeKind::kRegular;
}

bool IsMissingError(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH || error == ERROR_BAD_PATHNAME ||
         error == ERROR_INVALID_DRIVE;
}

// True when the open file is a plain file with this one name and, when
// `expected` identifies a file, that very file.
bool IsTheListedFile(HANDLE file, const NodeInfo& expected) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info))
    return false;
  if (KindOf(info.dwFileAttributes) != NodeKind::kRegular || info.nNumberOfLinks != 1)
    return false;
  if (GetFileType(file) != FILE_TYPE_DISK)
    return false;
  return expected.kind != NodeKind::kRegular ||
         (info.dwVolumeSerialNumber == expected.device && FileIndex(info) == expected.inode);
}

HANDLE OpenForWipe(const std::wstring& path, DWORD disposition) {
  return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareReadWrite, nullptr,
                     disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

}  // namespace

NodeInfo InspectNode(const std::filesystem::path& path) {
  NodeInfo node;
  const std::wstring name = LongPath(path);
  if (name.empty()) {
    node.kind = NodeKind::kMissing;
    return node;
  }
  // Opening for attributes alone conflicts with no other opener's sharing, so
  // a file that another program holds open can still be inspected.
  Handle handle(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (handle.valid() && GetFileInformationByHandle(handle.get(), &info)) {
    node.kind = KindOf(info.dwFileAttributes);
    node.links = info.nNumberOfLinks;
    node.device = info.dwVolumeSerialNumber;
    node.inode = FileIndex(info);
    node.mode = info.dwFileAttributes;
    return node;
  }
  const DWORD error = GetLastError();
  if (IsMissingError(error)) {
    node.kind = NodeKind::kMissing;
    return node;
  }
  // The name exists but cannot be opened: its kind is still known, its
  // identity is not, so no handle will be taken for it.
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) {
    node.kind = KindOf(data.dwFileAttributes);
    node.mode = data.dwFileAttributes;
    node.links = 1;
    if (node.kind == NodeKind::kRegular)
      node.kind = NodeKind::kUnknown;
  }
  return node;
}

bool MakeWritable(const std::filesystem::path& path, const NodeInfo& node) {
  switch (node.kind) {
    case NodeKind::kRegular:
      break;
    case NodeKind::kFolder:
      return true;  // a folder is never changed
    default:
      SetLastError(ERROR_FILE_NOT_FOUND);
      return false;
  }
  return SetFileAttributesW(LongPath(path).c_str(), FILE_ATTRIBUTE_ARCHIVE) != 0;
}

struct WipeHandle::State {
  Handle file{INVALID_HANDLE_VALUE};
  int64_t length = -1;
  uint64_t unflushed = 0;  // bytes written since the last flush
  bool failed = false;     // a flush during the pass failed

  bool FlushNow() {
    unflushed = 0;
    if (!FlushFileBuffers(file.get()))
      failed = true;
    return !failed;
  }
};

WipeHandle::WipeHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

WipeHandle::~WipeHandle() = default;

std::unique_ptr<WipeHandle> WipeHandle::OpenExisting(const std::filesystem::path& path,
                                                     const NodeInfo& expected) {
  const std::wstring name = LongPath(path);
  if (name.empty())
    return nullptr;
  Handle file(OpenForWipe(name, OPEN_EXISTING));
  if (!file.valid() || !IsTheListedFile(file.get(), expected))
    return nullptr;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size))
    return nullptr;
  auto state = std::make_unique<State>();
  state->file = std::move(file);
  state->length = size.QuadPart;
  return std::unique_ptr<WipeHandle>(new WipeHandle(std::move(state)));
}

int64_t WipeHandle::Length() const {
  return state_->length;
}

size_t WipeHandle::WriteZerosAt(uint64_t offset, size_t count) {
  if (count > kMaxWriteRequest)
    count = kMaxWriteRequest;
  size_t done = 0;
  while (done < count) {
    // The offset travels with the request, so no file pointer is shared.
    OVERLAPPED at{};
    const uint64_t position = offset + done;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    DWORD written = 0;
    if (!WriteFile(state_->file.get(), zeros, static_cast<DWORD>(count - done), &written, &at) ||
        written == 0) {
      break;
    }
    done += written;
  }
  state_->unflushed += done;
  if (state_->unflushed > kWriteBackWindow)
    state_->FlushNow();
  return done;
}

bool WipeHandle::Flush(const std::function<void()>& between) {
  // At most one window of data is waiting, so this flush is short.
  const bool ok = state_->FlushNow();
  if (between)
    between();
  return ok;
}

bool RecreateEmpty(const std::filesystem::path& path, const NodeInfo& expected,
                   const std::function<void()>& between) {
  const std::wstring name = LongPath(path);
  if (name.empty())
    return false;
  // CREATE_ALWAYS would cut whatever the name holds now. Opening first and
  // cutting only the file that was inspected keeps a name swapped in
  // meanwhile safe; a missing file is created, as CREATE_ALWAYS creates it.
  Handle file(OpenForWipe(name, OPEN_ALWAYS));
  if (!file.valid())
    return false;
  const bool created = GetLastError() != ERROR_ALREADY_EXISTS;
  if (!IsTheListedFile(file.get(), expected))
    return false;
  if (created)
    return true;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size))
    return false;
  const auto step = static_cast<LONGLONG>(kTruncateStep);
  for (LONGLONG left = size.QuadPart; left > 0;) {
    left = left > step ? left - step : 0;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = left;
    if (!SetFileInformationByHandle(file.get(), FileEndOfFileInfo, &end, sizeof end))
      return false;
    if (left > 0 && between)
      between();
  }
  return true;
}

bool DeleteName(const std::filesystem::path& path) {
  const std::wstring name = LongPath(path);
  if (name.empty())
    return false;
  // A symbolic link to a folder, or a junction, is removed as a folder name;
  // that removes the link alone. A real folder is never removed.
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return RemoveDirectoryW(name.c_str()) != 0;
  }
  return DeleteFileW(name.c_str()) != 0;
}

}  // namespace kv::platform
