// Windows primitives of the shredder, through the wide Win32 API and ntdll's
// relative opens, so that long names and names outside the ANSI code page
// work.
//
// The shredder must never destroy what the user did not list. An entry's
// folder is opened once, component by component, refusing any component
// that is a reparse point (a symbolic link, junction or mounted folder), and
// kept open. Every later step opens the entry's name relative to that held
// folder handle with FILE_OPEN_REPARSE_POINT (a link is opened itself, never
// its target) and checks the handle it got against the file that was
// inspected: a name swapped for a reparse point, a second hard link or
// another file in between is neither changed, written nor removed. The
// attributes are set and the name is removed through such a checked handle
// as well, so no step goes by name after its check.
//
// What this cannot cover:
//   - The volume root is reached by name. A drive letter is resolved by the
//     object manager (subst, mapped network drives, DOS device names); that
//     mapping is followed as the user's own definition of the drive.
//   - On a network share, the server resolves the path on its side; a
//     junction or link that the server follows without reporting it is
//     followed.
//   - A file's identity is its volume serial number and 64-bit file index.
//     FAT and exFAT derive the index from the directory entry's place, so a
//     file deleted and another created in the same place in between may pass
//     as the same file; ReFS has 128-bit identifiers of which the 64 bits
//     compared may not be unique.
//   - A folder of the path where another volume is mounted is a reparse
//     point too, and is refused like a junction: such an entry fails rather
//     than be reached through a reparse point that cannot be told apart from
//     a swapped one without following it.
//   - Under Wine, symbolic links of the host file system are followed by
//     Wine itself and never appear as reparse points.
//
// A file's data is more than its unnamed stream: NTFS keeps named data
// streams ("file.txt:secret") beside it, which go with the file when it is
// deleted but whose clusters keep their content. A WipeHandle therefore
// covers every named data stream as well, each opened relative to the
// entry's folder and checked to belong to the same file, laid out one after
// another before the unnamed stream: every pass overwrites and flushes them
// all, and the cut empties them all. A name that itself holds ":" (a stream
// of another file) is refused, so a stream is never mistaken for the file.
//
// Opens for writing share reading and writing but never deletion, as the
// shredder always has: a program that holds the file open without sharing
// keeps it intact, and one that shares reading and writing but not deletion
// sees it cut to zero length and kept. Such a sharing violation names the
// programs that hold the file where the Restart Manager can tell
// (file_holders.h).
#include "win32_support.h"
// After windows.h, which it needs.
#include <winioctl.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "file_holders.h"
#include "folder_handle.h"
#include "wipe_fs.h"

namespace kv::platform {

using win32::Handle;
using win32::IdentityOf;
using win32::LastError;
using win32::OpenRelative;

namespace {

// Zeros for every write request. Zero-initialised static storage costs no
// memory until it is read, and its size does not depend on the file.
char zero_bytes[kMaxWriteRequest];

// How much written data may wait in the cache before a write flushes it. Small
// enough that the final flush of a pass is short, so the caller's windows keep
// turning; large enough that the device is not flushed for every request.
constexpr uint64_t kWriteBackWindow = 8u << 20;

constexpr ULONG kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// NTSTATUS values the steps tell apart.
constexpr LONG kStatusFileIsADirectory = static_cast<LONG>(0xC00000BAL);
constexpr LONG kStatusDeletePending = static_cast<LONG>(0xC0000056L);

std::error_code SystemError(DWORD error) {
  return std::error_code(static_cast<int>(error), std::system_category());
}

NodeKind KindOf(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
    return NodeKind::kLink;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY)
    return NodeKind::kFolder;
  if (attributes & FILE_ATTRIBUTE_DEVICE)
    return NodeKind::kDevice;
  return NodeKind::kRegular;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& info, const NodeInfo& node) {
  const win32::FileIdentity id = IdentityOf(info);
  return id.volume == node.device && id.index == node.inode;
}

void Describe(const BY_HANDLE_FILE_INFORMATION& info, NodeInfo& node) {
  const win32::FileIdentity id = IdentityOf(info);
  node.kind = KindOf(info.dwFileAttributes);
  node.links = info.nNumberOfLinks;
  node.device = id.volume;
  node.inode = id.index;
  node.mode = info.dwFileAttributes;
  node.size =
      static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
}

// Checks that the open handle is still the regular file `expected`
// identifies (when it identifies one): WipeErrc::kChanged otherwise.
std::error_code CheckSameRegularFile(HANDLE file, const NodeInfo& expected,
                                     BY_HANDLE_FILE_INFORMATION& info) {
  if (!GetFileInformationByHandle(file, &info))
    return LastError();
  if (KindOf(info.dwFileAttributes) != NodeKind::kRegular || GetFileType(file) != FILE_TYPE_DISK)
    return WipeErrc::kChanged;
  if (expected.kind == NodeKind::kRegular && !SameFile(info, expected))
    return WipeErrc::kChanged;
  return {};
}

// One named data stream of an open file, at its place in the offsets that a
// WipeHandle presents.
struct NamedStream {
  Handle file;
  uint64_t base = 0;  // where it starts among the handle's offsets
  uint64_t size = 0;  // its length when it was opened
};

// The first range of allocated data of `file` in [from, limit), as
// WipeHandle::NextDataRange describes it.
void QueryDataRange(HANDLE file, uint64_t from, uint64_t limit, uint64_t& start, uint64_t& end) {
  start = end = limit;
  if (from >= limit)
    return;
  FILE_ALLOCATED_RANGE_BUFFER query{};
  query.FileOffset.QuadPart = static_cast<LONGLONG>(from);
  query.Length.QuadPart = static_cast<LONGLONG>(limit - from);
  // Only the first range is needed: a buffer for one makes the file system
  // answer ERROR_MORE_DATA when there are more, with the first filled in.
  FILE_ALLOCATED_RANGE_BUFFER range{};
  DWORD returned = 0;
  if (!DeviceIoControl(file, FSCTL_QUERY_ALLOCATED_RANGES, &query, sizeof query, &range,
                       sizeof range, &returned, nullptr) &&
      GetLastError() != ERROR_MORE_DATA) {
    // The file system cannot tell data from holes: treat the rest as data.
    start = from;
    return;
  }
  if (returned < sizeof range)
    return;  // only holes lie in [from, limit)
  const uint64_t data = static_cast<uint64_t>(std::max<LONGLONG>(range.FileOffset.QuadPart, 0));
  const uint64_t data_end =
      data + static_cast<uint64_t>(std::max<LONGLONG>(range.Length.QuadPart, 0));
  start = std::max(data, from);
  end = std::min(data_end, limit);
  if (start >= limit || end <= start) {
    // A range the query did not ask for: trust nothing and write the rest.
    start = from;
    end = limit;
  }
}

// Writes `count` zero bytes to `file` at `offset`; `done` says how many went.
std::error_code WriteZeros(HANDLE file, uint64_t offset, size_t count, size_t& done) {
  done = 0;
  while (done < count) {
    // The offset travels with the request, so no file pointer is shared.
    OVERLAPPED at{};
    const uint64_t position = offset + done;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    DWORD written = 0;
    if (!WriteFile(file, zero_bytes, static_cast<DWORD>(count - done), &written, &at))
      return LastError();
    if (written == 0)
      return SystemError(ERROR_DISK_FULL);
    done += written;
  }
  return {};
}

// Cuts `file` to zero length back from its end in steps of kTruncateStep,
// calling `between` after each step but the last.
std::error_code CutHandle(HANDLE file, const KeepAlive& between) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size))
    return LastError();
  const auto step = static_cast<LONGLONG>(kTruncateStep);
  for (LONGLONG left = size.QuadPart; left > 0;) {
    left = left > step ? left - step : 0;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = left;
    if (!SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end))
      return LastError();
    if (left > 0 && between)
      between();
  }
  return {};
}

// Opens every named data stream of the open file `file`, whose name is
// `name` in the folder `folder`, for reading and writing, and lays them out
// from offset 0 in the order the file system lists them. A volume without
// named streams (FAT, and every volume under Wine, which keeps "name:stream"
// as a file of its own) gives none. A stream that cannot be listed or opened
// fails the open with the reason, so that no stream is left unwritten in
// silence.
std::error_code OpenNamedStreams(HANDLE folder, std::wstring_view name, HANDLE file,
                                 const win32::FileIdentity& identity,
                                 std::vector<NamedStream>& streams) {
  streams.clear();
  DWORD flags = 0;
  if (GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
      !(flags & FILE_NAMED_STREAMS)) {
    return {};
  }
  // FILE_STREAM_INFO entries, 8-byte aligned; grown while the list does not
  // fit.
  std::vector<uint64_t> buffer(512);
  for (;;) {
    const auto bytes = static_cast<DWORD>(buffer.size() * sizeof(uint64_t));
    if (GetFileInformationByHandleEx(file, FileStreamInfo, buffer.data(), bytes))
      break;
    const DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF)
      return {};  // no data stream at all
    if ((error != ERROR_MORE_DATA && error != ERROR_INSUFFICIENT_BUFFER) ||
        buffer.size() >= (size_t{8} << 20)) {
      return SystemError(error);
    }
    buffer.resize(buffer.size() * 4);
  }
  const auto* base = reinterpret_cast<const unsigned char*>(buffer.data());
  uint64_t offset = 0;
  for (size_t at = 0;;) {
    const auto* entry = reinterpret_cast<const FILE_STREAM_INFO*>(base + at);
    const std::wstring_view stream(entry->StreamName, entry->StreamNameLength / sizeof(wchar_t));
    // Named data streams read ":name:$DATA"; the file's own is "::$DATA".
    if (stream.size() > 7 && stream.ends_with(L":$DATA") && stream != L"::$DATA") {
      NamedStream named;
      std::wstring full(name);
      full += stream;
      if (std::error_code ec = OpenRelative(folder, full, GENERIC_READ | GENERIC_WRITE,
                                            kShareReadWrite, FILE_NON_DIRECTORY_FILE, named.file)) {
        return ec;
      }
      if (!(IdentityOf(named.file.get()) == identity))
        return WipeErrc::kChanged;
      LARGE_INTEGER size{};
      if (!GetFileSizeEx(named.file.get(), &size))
        return LastError();
      named.base = offset;
      named.size = static_cast<uint64_t>(std::max<LONGLONG>(size.QuadPart, 0));
      offset += named.size;
      streams.push_back(std::move(named));
    }
    if (entry->NextEntryOffset == 0)
      break;
    at += entry->NextEntryOffset;
  }
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------
// WipeHandle
//
// Offsets [0, streams_size) are the named streams one after another, and
// offsets from streams_size on are the unnamed stream: the file's own data
// comes last, so that data appended to it meanwhile lies past the end that
// the shredder knows, as it does for a file without streams.

struct WipeHandle::State {
  Handle file;                       // the unnamed stream
  std::vector<NamedStream> streams;  // the named data streams, in offset order
  uint64_t streams_size = 0;         // where the unnamed stream starts
  int64_t length = -1;
  uint64_t unflushed = 0;   // bytes written since the last flush
  std::error_code failure;  // a flush during the pass failed

  void FlushNow() {
    unflushed = 0;
    for (const NamedStream& stream : streams) {
      if (!FlushFileBuffers(stream.file.get()) && !failure)
        failure = LastError();
    }
    if (!FlushFileBuffers(file.get()) && !failure)
      failure = LastError();
  }

  // The named stream that holds `offset` (below streams_size).
  const NamedStream& StreamAt(uint64_t offset) const {
    return *std::prev(
        std::upper_bound(streams.begin(), streams.end(), offset,
                         [](uint64_t at, const NamedStream& stream) { return at < stream.base; }));
  }
};

WipeHandle::WipeHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

WipeHandle::~WipeHandle() = default;

int64_t WipeHandle::Length() const {
  return state_->length;
}

std::error_code WipeHandle::CurrentLength(int64_t& length) const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(state_->file.get(), &size))
    return LastError();
  length = static_cast<int64_t>(state_->streams_size) + size.QuadPart;
  return {};
}

std::error_code WipeHandle::Stamp(ChangeStamp& out) const {
  out = ChangeStamp{};
  FILE_BASIC_INFO basic{};
  FILE_STANDARD_INFO standard{};
  HANDLE file = state_->file.get();
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) ||
      !GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard)) {
    return LastError();
  }
  // The named streams were laid out at the open: each one's own length
  // counts too, since another program may write any of them.
  int64_t size = standard.EndOfFile.QuadPart;
  for (const NamedStream& stream : state_->streams) {
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(stream.file.get(), &length))
      return LastError();
    size += length.QuadPart;
  }
  out.size = size;
  out.modified_ns = (basic.LastWriteTime.QuadPart - int64_t{116444736000000000}) * 100;
  out.changed_ns = (basic.ChangeTime.QuadPart - int64_t{116444736000000000}) * 100;
  out.links = standard.NumberOfLinks;
  return {};
}

std::error_code WipeHandle::Seal(ChangeStamp& out) {
  // FILETIME counts 100 ns steps from 1601; 1970 lies 11644473600 s later.
  FILE_BASIC_INFO basic{};
  basic.LastWriteTime.QuadPart = (kSealTime / 100) + int64_t{116444736000000000};
  // Zero leaves the other times and the attributes as they are. A refusal
  // (no right to change the times) leaves the stamp to the times alone.
  (void)SetFileInformationByHandle(state_->file.get(), FileBasicInfo, &basic, sizeof basic);
  return Stamp(out);
}

std::error_code WipeHandle::NextDataRange(uint64_t from, uint64_t limit, uint64_t& start,
                                          uint64_t& end) const {
  start = end = limit;
  uint64_t at = from;
  for (const NamedStream& stream : state_->streams) {
    const uint64_t stream_end = stream.base + stream.size;
    if (at >= limit)
      return {};
    if (at >= stream_end)
      continue;
    const uint64_t local_limit = std::min(limit, stream_end) - stream.base;
    uint64_t first = 0, last = 0;
    QueryDataRange(stream.file.get(), at - stream.base, local_limit, first, last);
    if (first < local_limit) {
      start = stream.base + first;
      end = stream.base + last;
      return {};
    }
    at = stream_end;
  }
  const uint64_t base = state_->streams_size;
  if (at >= limit)
    return {};
  uint64_t first = 0, last = 0;
  QueryDataRange(state_->file.get(), at - base, limit - base, first, last);
  start = base + first;
  end = base + last;
  return {};
}

std::error_code WipeHandle::WriteZerosAt(uint64_t offset, size_t count, size_t& written) {
  if (count > kMaxWriteRequest)
    count = kMaxWriteRequest;
  written = 0;
  std::error_code error;
  while (written < count && !error) {
    const uint64_t position = offset + written;
    HANDLE target = state_->file.get();
    uint64_t local = position - state_->streams_size;
    size_t room = count - written;
    if (position < state_->streams_size) {
      // A write never runs from a named stream into the next one.
      const NamedStream& stream = state_->StreamAt(position);
      target = stream.file.get();
      local = position - stream.base;
      room = static_cast<size_t>(std::min<uint64_t>(room, stream.base + stream.size - position));
    }
    size_t done = 0;
    error = WriteZeros(target, local, room, done);
    written += done;
  }
  state_->unflushed += written;
  if (state_->unflushed > kWriteBackWindow)
    state_->FlushNow();
  return error;
}

std::error_code WipeHandle::FinishWriteBack(const KeepAlive&) {
  // Writes are flushed whenever a write-back window has filled: nothing was
  // started that could be waited for.
  return {};
}

std::error_code WipeHandle::Sync() {
  // At most one write-back window of data is waiting, so the flush is short.
  state_->FlushNow();
  if (state_->failure)
    return state_->failure;
  // A named stream that grew past the length it was opened with holds data
  // that no pass reached.
  for (const NamedStream& stream : state_->streams) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(stream.file.get(), &size))
      return LastError();
    if (static_cast<uint64_t>(std::max<LONGLONG>(size.QuadPart, 0)) > stream.size)
      return WipeErrc::kKeptGrowing;
  }
  return {};
}

bool WipeHandle::SyncsWithFileSystem(uint64_t& key) const {
  // Flushing a whole volume needs administrator rights: every file is
  // flushed on its own.
  key = 0;
  return false;
}

std::error_code WipeHandle::SyncFileSystem() {
  return Sync();
}

std::error_code WipeHandle::Flush(const KeepAlive& between) {
  std::error_code ec = Sync();
  if (between)
    between();
  return ec;
}

std::error_code WipeHandle::ReadExtentMap(ExtentMap& out, bool sync) const {
  (void)sync;
  out.extents.clear();
  // Neither NTFS nor ReFS says cheaply which clusters a block clone shares:
  // the placement stays unknown here.
  return std::make_error_code(std::errc::not_supported);
}

namespace {

// Direct reads need buffers, offsets and sizes aligned to the volume's
// sector; 4 KiB is a multiple of every common one.
constexpr uint64_t kReadAlign = 4096;
constexpr DWORD kReadSize = DWORD{1} << 20;

// Reads [from, to) of `file` and checks [offset, end) for zeros.
std::error_code ReadAndCheck(HANDLE file, char* buffer, uint64_t from, uint64_t to, uint64_t offset,
                             uint64_t end, bool& zeros) {
  for (uint64_t at = from; at < to;) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(at);
    position.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<uint64_t>(kReadSize, to - at));
    if (!ReadFile(file, buffer, want, &got, &position)) {
      if (GetLastError() == ERROR_HANDLE_EOF)
        return {};
      return LastError();
    }
    if (got == 0)
      return {};
    const uint64_t first = std::max(at, offset);
    const uint64_t last = std::min(at + got, end);
    for (uint64_t i = first; i < last; ++i) {
      if (buffer[i - at] != 0) {
        zeros = false;
        return {};
      }
    }
    at += got;
  }
  return {};
}

// ReadBackZeros on one stream's handle, in the stream's own offsets.
std::error_code ReadBackStream(HANDLE file, uint64_t offset, uint64_t count, bool& zeros,
                               bool& direct) {
  char* buffer = static_cast<char*>(
      VirtualAlloc(nullptr, kReadSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (buffer == nullptr)
    return LastError();
  const uint64_t end = offset + count;
  std::error_code ec;
  // A second handle on the same open stream that bypasses the cache. The
  // sharing must admit the handle that is open already.
  Handle uncached(ReOpenFile(file, GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             FILE_FLAG_NO_BUFFERING));
  if (uncached.valid()) {
    ec = ReadAndCheck(uncached.get(), buffer, offset / kReadAlign * kReadAlign,
                      (end + kReadAlign - 1) / kReadAlign * kReadAlign, offset, end, zeros);
  }
  if (!uncached.valid() || ec) {
    // Read through the cache, which the flush has written out.
    direct = false;
    zeros = true;
    FlushFileBuffers(file);
    ec = ReadAndCheck(file, buffer, offset, end, offset, end, zeros);
  }
  VirtualFree(buffer, 0, MEM_RELEASE);
  return ec;
}

}  // namespace

std::error_code WipeHandle::ReadBackZeros(uint64_t offset, uint64_t count, bool& zeros,
                                          bool& direct) {
  zeros = true;
  direct = true;
  const uint64_t end = offset + count;
  for (uint64_t at = offset; at < end && zeros;) {
    HANDLE target = state_->file.get();
    uint64_t local = at - state_->streams_size;
    uint64_t room = end - at;
    if (at < state_->streams_size) {
      const NamedStream& stream = state_->StreamAt(at);
      target = stream.file.get();
      local = at - stream.base;
      room = std::min<uint64_t>(room, stream.base + stream.size - at);
    }
    bool piece_direct = true;
    if (std::error_code ec = ReadBackStream(target, local, room, zeros, piece_direct))
      return ec;
    direct = direct && piece_direct;
    at += room;
  }
  return {};
}

std::error_code WipeHandle::CutToZero(const KeepAlive& between) {
  for (const NamedStream& stream : state_->streams) {
    if (std::error_code ec = CutHandle(stream.file.get(), between))
      return ec;
  }
  return CutHandle(state_->file.get(), between);
}

// ---------------------------------------------------------------------------
// EntryRef

namespace {

// A folder that entries are opened in, shared by the entries of one folder.
struct Folder {
  std::wstring text;                  // the folder's long path, as the entry's path spells it
  Handle handle;                      // reached without reparse points
  std::filesystem::path folder_path;  // the folder in "\\?\" form
  // What its file system keeps of a deleted name, found on first asking.
  mutable std::optional<NameTrace> names;
};

}  // namespace

// `ec`, except that a sharing violation on the entry `name` of `folder`
// names the programs that hold the entry open, where the system can tell.
std::error_code NamingHolders(const Folder& folder, const std::wstring& name, std::error_code ec) {
  if (ec != std::error_code(ERROR_SHARING_VIOLATION, std::system_category()))
    return ec;
  std::wstring path = win32::FinalPath(folder.handle.get());
  if (path.empty())
    return ec;
  if (path.back() != L'\\')
    path += L'\\';
  return win32::InUseReason(path + name);
}

struct FolderCache::State {
  std::shared_ptr<const Folder> last;
  bool remember_missing = false;
  std::wstring missing_text;      // the folder last found not to be there
  std::error_code missing_error;  // why; none when no such folder is kept
};

FolderCache::FolderCache() : state_(std::make_unique<State>()) {}

FolderCache::FolderCache(bool remember_missing) : FolderCache() {
  state_->remember_missing = remember_missing;
}

FolderCache::~FolderCache() = default;

MappedFiles::MappedFiles() = default;

bool MappedFiles::Contains(const NodeInfo&) const {
  // Windows refuses to open a mapped image for writing (a sharing
  // violation), so the program's own files are never overwritten.
  return false;
}

struct EntryRef::State {
  std::shared_ptr<const Folder> folder;
  std::wstring name;      // the last component; empty for a volume root
  std::wstring previous;  // the name it had before RenameToRandom; empty if none
};

EntryRef::EntryRef(std::unique_ptr<State> state) : state_(std::move(state)) {}

EntryRef::~EntryRef() = default;

const std::filesystem::path& EntryRef::path() const {
  return state_->folder->folder_path;
}

std::error_code EntryRef::Open(const std::filesystem::path& path, std::unique_ptr<EntryRef>& out,
                               FolderCache* cache) {
  out.reset();
  std::wstring full = win32::LongPath(path);
  if (full.empty())
    return SystemError(path.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME);
  std::wstring root, rest;
  win32::SplitRoot(full, root, rest);
  while (!rest.empty() && rest.back() == L'\\')
    rest.pop_back();
  auto state = std::make_unique<State>();
  const size_t slash = rest.rfind(L'\\');
  std::wstring folder_text = root;
  if (slash == std::wstring::npos) {
    state->name = rest;
  } else {
    folder_text += rest.substr(0, slash + 1);
    state->name = rest.substr(slash + 1);
  }
  if (cache != nullptr && cache->state_->last && cache->state_->last->text == folder_text) {
    cache->state_->missing_error.clear();
    state->folder = cache->state_->last;
    out.reset(new EntryRef(std::move(state)));
    return {};
  }
  if (cache != nullptr && cache->state_->missing_error &&
      cache->state_->missing_text == folder_text)
    return cache->state_->missing_error;
  auto folder = std::make_shared<Folder>();
  if (std::error_code ec =
          win32::OpenFolderNoFollow(folder_text, win32::kFolderAccess, folder->handle)) {
    if (cache != nullptr && cache->state_->remember_missing && IsMissingError(ec)) {
      cache->state_->missing_text = folder_text;
      cache->state_->missing_error = ec;
    }
    return ec;
  }
  folder->folder_path = folder_text;
  folder->text = std::move(folder_text);
  state->folder = std::move(folder);
  if (cache != nullptr) {
    cache->state_->last = state->folder;
    cache->state_->missing_error.clear();
  }
  out.reset(new EntryRef(std::move(state)));
  return {};
}

std::error_code EntryRef::Inspect(NodeInfo& node) const {
  node = NodeInfo{};
  BY_HANDLE_FILE_INFORMATION info;
  if (state_->name.empty()) {
    // A volume root has no folder above it: it is the held handle itself.
    if (!GetFileInformationByHandle(state_->folder->handle.get(), &info))
      return LastError();
    Describe(info, node);
    return {};
  }
  if (!win32::IsSingleName(state_->name))
    return WipeErrc::kBadName;
  // Reading attributes conflicts with no other opener's sharing, so a file
  // that another program holds open can still be inspected.
  Handle handle;
  if (std::error_code ec = OpenRelative(state_->folder->handle.get(), state_->name,
                                        FILE_READ_ATTRIBUTES, kShareAll, 0, handle)) {
    if (IsMissingError(ec)) {
      node.kind = NodeKind::kMissing;
      return {};
    }
    return ec;
  }
  if (!GetFileInformationByHandle(handle.get(), &info))
    return LastError();
  Describe(info, node);
  if (node.kind == NodeKind::kRegular) {
    switch (GetFileType(handle.get())) {
      case FILE_TYPE_DISK:
        break;
      case FILE_TYPE_CHAR:
        node.kind = NodeKind::kDevice;
        break;
      default:
        node.kind = NodeKind::kOther;  // a pipe
    }
  }
  // A folder where another volume is mounted: removing the name would
  // unmount that volume.
  if (node.kind == NodeKind::kLink && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    node.mount_root = win32::IsVolumeMountPoint(handle.get());
  return {};
}

std::error_code EntryRef::MakeWritable(const NodeInfo& node) const {
  switch (node.kind) {
    case NodeKind::kRegular:
      break;
    case NodeKind::kFolder:
      return {};  // a folder is never changed
    case NodeKind::kMissing:
      return SystemError(ERROR_FILE_NOT_FOUND);
    default:
      return std::make_error_code(std::errc::operation_not_permitted);
  }
  if (!win32::IsSingleName(state_->name))
    return WipeErrc::kBadName;
  Handle file;
  if (std::error_code ec = OpenRelative(state_->folder->handle.get(), state_->name,
                                        FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, kShareAll,
                                        FILE_NON_DIRECTORY_FILE, file)) {
    return ec;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (std::error_code ec = CheckSameRegularFile(file.get(), node, info))
    return ec;
  // Zero times leave the file's times as they are.
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = FILE_ATTRIBUTE_ARCHIVE;
  if (!SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic))
    return LastError();
  return {};
}

std::error_code EntryRef::OpenFile(const NodeInfo& expected,
                                   std::unique_ptr<WipeHandle>& out) const {
  out.reset();
  if (state_->name.empty())
    return WipeErrc::kNotAFile;
  if (!win32::IsSingleName(state_->name))
    return WipeErrc::kBadName;
  Handle file;
  LONG status = 0;
  if (std::error_code ec =
          OpenRelative(state_->folder->handle.get(), state_->name, GENERIC_READ | GENERIC_WRITE,
                       kShareReadWrite, FILE_NON_DIRECTORY_FILE, file, &status)) {
    if (status == kStatusFileIsADirectory)
      return WipeErrc::kNotAFile;
    return NamingHolders(*state_->folder, state_->name, ec);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (std::error_code ec = CheckSameRegularFile(file.get(), expected, info))
    return ec;
  if (info.nNumberOfLinks != 1)
    return WipeErrc::kHardLinked;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size))
    return LastError();
  auto state = std::make_unique<WipeHandle::State>();
  if (std::error_code ec = OpenNamedStreams(state_->folder->handle.get(), state_->name, file.get(),
                                            IdentityOf(info), state->streams)) {
    return NamingHolders(*state_->folder, state_->name, ec);
  }
  if (!state->streams.empty())
    state->streams_size = state->streams.back().base + state->streams.back().size;
  state->file = std::move(file);
  state->length = static_cast<int64_t>(state->streams_size) + size.QuadPart;
  out.reset(new WipeHandle(std::move(state)));
  return {};
}

std::error_code EntryRef::Remove(const NodeInfo& expected) const {
  if (expected.kind == NodeKind::kFolder || state_->name.empty())
    return WipeErrc::kNotAFile;
  if (!win32::IsSingleName(state_->name))
    return WipeErrc::kBadName;
  // The name is removed through a handle to what it names now, checked
  // first: a link is opened as itself, and a real folder is never removed.
  Handle handle;
  if (std::error_code ec = OpenRelative(state_->folder->handle.get(), state_->name,
                                        DELETE | FILE_READ_ATTRIBUTES, kShareAll, 0, handle)) {
    return NamingHolders(*state_->folder, state_->name, ec);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle.get(), &info))
    return LastError();
  const NodeKind now = KindOf(info.dwFileAttributes);
  if (expected.kind == NodeKind::kRegular && now != NodeKind::kRegular)
    return WipeErrc::kChanged;
  // Whatever was inspected, link or file, must still be what the name is.
  if (expected.kind != NodeKind::kMissing && expected.kind != NodeKind::kUnknown &&
      !SameFile(info, expected))
    return WipeErrc::kChanged;
  if (now == NodeKind::kFolder)
    return WipeErrc::kNotAFile;
  if (std::error_code ec = win32::MarkForDeletion(handle.get()))
    return ec;
  handle.reset();
  // Without POSIX semantics the name goes only when the last handle to the
  // file closes: while another program holds the file open (sharing
  // deletion), it stays. The removal is only reported once the name no
  // longer leads to the file.
  Handle check;
  LONG status = 0;
  if (!OpenRelative(state_->folder->handle.get(), state_->name, FILE_READ_ATTRIBUTES, kShareAll, 0,
                    check, &status)) {
    BY_HANDLE_FILE_INFORMATION after;
    if (GetFileInformationByHandle(check.get(), &after) && IdentityOf(after) == IdentityOf(info)) {
      return NamingHolders(*state_->folder, state_->name, SystemError(ERROR_SHARING_VIOLATION));
    }
  } else if (status == kStatusDeletePending) {
    return NamingHolders(*state_->folder, state_->name, SystemError(ERROR_SHARING_VIOLATION));
  }
  return {};
}

std::error_code EntryRef::RemoveFolder(const FileIdentity& expected) const {
  if (state_->name.empty())
    return SystemError(ERROR_ACCESS_DENIED);  // a volume root
  Handle handle;
  if (std::error_code ec =
          OpenRelative(state_->folder->handle.get(), state_->name, DELETE | FILE_READ_ATTRIBUTES,
                       kShareAll, FILE_DIRECTORY_FILE, handle)) {
    if (ec == std::error_code(ERROR_DIRECTORY, std::system_category()))
      return WipeErrc::kReplaced;  // no longer a folder
    return ec;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle.get(), &info))
    return LastError();
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    if (win32::IsVolumeMountPoint(handle.get()))
      return WipeErrc::kMountPoint;
    return WipeErrc::kReplaced;  // a junction or link put in its place
  }
  const win32::FileIdentity id = IdentityOf(info);
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !expected.known ||
      id.volume != expected.device || id.index != expected.inode) {
    return WipeErrc::kReplaced;
  }
  // Only an empty folder can be marked for deletion.
  return win32::MarkForDeletion(handle.get());
}

namespace {

// How often a random name that exists already is drawn again.
constexpr int kNameDraws = 16;

// NTSTATUS of a create whose name exists already.
constexpr LONG kStatusNameCollision = static_cast<LONG>(0xC0000035L);

std::wstring WideName(const NameShape& shape) {
  const std::string name = RandomEntryName(shape);
  return std::wstring(name.begin(), name.end());  // letters, digits and a dot
}

bool NameTaken(const std::error_code& ec) {
  return ec == std::error_code(ERROR_ALREADY_EXISTS, std::system_category()) ||
         ec == std::error_code(ERROR_FILE_EXISTS, std::system_category());
}

// Opens `name` of `folder` for a rename and checks that it is what
// `expected` describes: its kind, and its identity.
std::error_code OpenForRename(const Folder& folder, const std::wstring& name,
                              const NodeInfo& expected, Handle& handle) {
  if (name.empty())
    return WipeErrc::kNotAFile;  // a volume root
  if (!win32::IsSingleName(name))
    return WipeErrc::kBadName;
  if (std::error_code ec = OpenRelative(folder.handle.get(), name, DELETE | FILE_READ_ATTRIBUTES,
                                        kShareAll, 0, handle)) {
    return NamingHolders(folder, name, ec);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle.get(), &info))
    return LastError();
  if (KindOf(info.dwFileAttributes) != expected.kind || !SameFile(info, expected))
    return WipeErrc::kChanged;
  return {};
}

}  // namespace

NameTrace EntryRef::DeletedNames() const {
  const Folder& folder = *state_->folder;
  if (folder.names)
    return *folder.names;
  NameTrace trace = NameTrace::kNone;
  wchar_t type[MAX_PATH + 1] = {};
  if (GetVolumeInformationByHandleW(folder.handle.get(), nullptr, 0, nullptr, nullptr, nullptr,
                                    type, MAX_PATH + 1)) {
    const std::wstring_view name(type);
    if (name == L"NTFS")
      trace = NameTrace::kRecords;
    else if (name == L"FAT" || name == L"FAT12" || name == L"FAT16" || name == L"FAT32" ||
             name == L"exFAT")
      trace = NameTrace::kFolderEntries;
  }
  if (g_deleted_names_found != nullptr)
    trace = g_deleted_names_found(trace);
  folder.names = trace;
  return trace;
}

NameShape EntryRef::Shape() const {
  const std::wstring& name = state_->name;
  NameShape shape;
  shape.units = name.size();
  const size_t dot = name.rfind(L'.');
  shape.dot = dot != std::wstring::npos && dot > 0 && dot + 1 < name.size() ? dot : name.size();
  return shape;
}

std::filesystem::path EntryRef::Name() const {
  return std::filesystem::path(state_->name);
}

bool EntryRef::SameFolder(const EntryRef& other) const {
  return state_->folder == other.state_->folder;
}

std::error_code EntryRef::RenameToRandom(NodeInfo& expected) {
  const Folder& folder = *state_->folder;
  Handle handle;
  if (std::error_code ec = OpenForRename(folder, state_->name, expected, handle))
    return ec;
  const NameShape shape = Shape();
  std::wstring random;
  for (int draw = 0;; ++draw) {
    random = WideName(shape);
    const std::error_code ec = win32::RenameRelative(handle.get(), folder.handle.get(), random);
    if (!ec)
      break;
    if (!NameTaken(ec) || draw + 1 >= kNameDraws)
      return ec;
  }
  state_->previous = std::move(state_->name);
  state_->name = std::move(random);
  // The same file, through the same handle; FAT gives it the index of its
  // entry's new place.
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle.get(), &info))
    return LastError();
  const win32::FileIdentity id = IdentityOf(info);
  expected.device = id.volume;
  expected.inode = id.index;
  return {};
}

std::error_code EntryRef::RestoreName(const NodeInfo& expected) {
  if (state_->previous.empty())
    return {};
  const Folder& folder = *state_->folder;
  Handle handle;
  if (std::error_code ec = OpenForRename(folder, state_->name, expected, handle))
    return ec;
  if (std::error_code ec =
          win32::RenameRelative(handle.get(), folder.handle.get(), state_->previous))
    return ec;
  state_->name = std::move(state_->previous);
  state_->previous.clear();
  return {};
}

std::error_code EntryRef::SyncFolder() const {
  // The held handle may only read attributes; a flush needs write access.
  Handle writable(ReOpenFile(state_->folder->handle.get(), GENERIC_WRITE, kShareAll,
                             FILE_FLAG_BACKUP_SEMANTICS));
  if (!writable.valid())
    return LastError();
  if (!FlushFileBuffers(writable.get()))
    return LastError();
  return {};
}

// ---------------------------------------------------------------------------
// NameFillers

struct NameFillers::State {
  std::shared_ptr<const Folder> folder;
  // Each filler stays open until it is removed: it is removed through its
  // own handle, never by name.
  std::vector<Handle> made;
};

NameFillers::NameFillers(const EntryRef& entry) : state_(std::make_unique<State>()) {
  state_->folder = entry.state_->folder;
}

NameFillers::~NameFillers() {
  (void)Clear();
}

size_t NameFillers::size() const {
  return state_->made.size();
}

std::error_code NameFillers::Add(const NameShape& shape, bool& full) {
  full = false;
  for (int draw = 0;; ++draw) {
    Handle filler;
    LONG status = 0;
    const std::error_code ec = win32::CreateRelative(state_->folder->handle.get(), WideName(shape),
                                                     DELETE | FILE_READ_ATTRIBUTES, kShareAll,
                                                     FILE_NON_DIRECTORY_FILE, filler, &status);
    if (!ec) {
      state_->made.push_back(std::move(filler));
      return {};
    }
    if (ec == std::error_code(ERROR_DISK_FULL, std::system_category()) ||
        ec == std::error_code(ERROR_HANDLE_DISK_FULL, std::system_category()) ||
        ec == std::error_code(ERROR_CANNOT_MAKE, std::system_category())) {
      full = true;
      return {};
    }
    if ((status != kStatusNameCollision && !NameTaken(ec)) || draw + 1 >= kNameDraws)
      return ec;
  }
}

std::error_code NameFillers::FolderSize(uint64_t& size) const {
  FILE_STANDARD_INFO standard{};
  if (!GetFileInformationByHandleEx(state_->folder->handle.get(), FileStandardInfo, &standard,
                                    sizeof standard)) {
    return LastError();
  }
  size = static_cast<uint64_t>(std::max<LONGLONG>(standard.AllocationSize.QuadPart, 0));
  return {};
}

std::error_code NameFillers::Clear() {
  std::error_code first;
  for (Handle& filler : state_->made) {
    if (std::error_code ec = win32::MarkForDeletion(filler.get()); ec && !first)
      first = ec;
    filler.reset();
  }
  state_->made.clear();
  return first;
}

bool IsMissingError(const std::error_code& ec) {
  if (ec.category() != std::system_category())
    return false;
  switch (ec.value()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_DIRECTORY:  // a folder of the path is a file
      return true;
    default:
      return false;
  }
}

}  // namespace kv::platform
