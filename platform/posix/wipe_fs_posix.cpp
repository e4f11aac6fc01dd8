// POSIX primitives of the shredder.
//
// The shredder must never destroy what the user did not list. Every entry's
// folder is reached without following a link in any component, every step
// works relative to that one folder descriptor, every open refuses links
// (O_NOFOLLOW) and is checked with fstat against the file that was inspected
// before: a name swapped for a link, a FIFO or another file in between is not
// written.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "linux_block_devices.h"
#include "linux_fs_types.h"
#include "linux_support.h"
#include "posix_support.h"
#include "proof_posix.h"
#include "utf8.h"
#include "wipe_fs.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

// Zeros for every write request. Zero-initialised static storage costs no
// memory until the kernel reads it, and its size does not depend on the file.
char zeros[kMaxWriteRequest];

// How much written data may wait for the device before a write waits for the
// oldest range. Small enough that the final flush of a pass is short and that
// the page cache holds little of the file, large enough that the device always
// has work queued.
constexpr uint64_t kWriteBackWindow = 8u << 20;

// O_NONBLOCK: a FIFO or a file under a mandatory lease must not hang the run.
constexpr int kFileFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

bool SameFile(const struct stat& st, const NodeInfo& node) {
  return static_cast<uint64_t>(st.st_dev) == node.device &&
         static_cast<uint64_t>(st.st_ino) == node.inode;
}

NodeKind KindOf(mode_t mode) {
  if (S_ISREG(mode))
    return NodeKind::kRegular;
  if (S_ISDIR(mode))
    return NodeKind::kFolder;
  if (S_ISLNK(mode))
    return NodeKind::kLink;
  if (S_ISBLK(mode) || S_ISCHR(mode))
    return NodeKind::kDevice;
  return NodeKind::kOther;
}

// Splits the text of `path` into its folder and its last component. A path
// that ends in a separator names its folder: the name is then ".".
void SplitPath(std::string_view text, std::string& folder, std::string& name) {
  const auto slash = text.rfind('/');
  const size_t cut = slash == std::string_view::npos ? 0 : slash + 1;
  folder.assign(text.substr(0, cut));
  name.assign(text.substr(cut));
  if (name.empty())
    name.push_back('.');
}

}  // namespace

// ---------------------------------------------------------------------------
// WipeHandle

struct WipeHandle::State {
  UniqueFd fd;
  int64_t length = -1;      // at the open
  int64_t last_seen = 0;    // the length last read, which a cut starts from
  bool dense = false;       // no hole worth asking for below `length`
  bool write_back = false;  // longer than one request: its write-back is paced
  uint64_t device = 0;
  uint64_t fs_type = 0;  // the folder's file-system type number (0: unknown)
  // Ranges written whose write-back has been started but not waited for.
  std::deque<std::pair<uint64_t, uint64_t>> pending;
  uint64_t pending_bytes = 0;
  uint64_t started = 0;     // write-back has been started for every byte below this
  uint64_t written = 0;     // the end of the last write
  std::error_code failure;  // a write-back wait reported an error

  // Starts the write-back of [started, end) now rather than when the kernel
  // decides, so that the final flush finds little left to do.
  void StartWriteBack(uint64_t end) {
    if (end <= started)
      return;
    linux_support::StartWriteBack(fd.get(), started, end - started);
    pending.emplace_back(started, end - started);
    pending_bytes += end - started;
    started = end;
  }

  // Waits until the oldest pending range is on the device, then drops it
  // from the page cache: the zeros are of no use to anybody there.
  void WaitOldest() {
    const auto [offset, count] = pending.front();
    pending.pop_front();
    pending_bytes -= count;
    if (std::error_code ec = linux_support::WaitWriteBack(fd.get(), offset, count)) {
      if (!failure)
        failure = ec;
    } else {
      posix_fadvise(fd.get(), static_cast<off_t>(offset), static_cast<off_t>(count),
                    POSIX_FADV_DONTNEED);
    }
  }
};

WipeHandle::WipeHandle(std::unique_ptr<State> state) : state_(std::move(state)) {}

WipeHandle::~WipeHandle() = default;

int64_t WipeHandle::Length() const {
  return state_->length;
}

std::error_code WipeHandle::CurrentLength(int64_t& length) const {
  struct stat st;
  if (fstat(state_->fd.get(), &st) != 0)
    return LastError();
  length = static_cast<int64_t>(st.st_size);
  state_->last_seen = length;
  return {};
}

std::error_code WipeHandle::Stamp(ChangeStamp& out) const {
  out = ChangeStamp{};
  const int fd = state_->fd.get();
#ifdef __linux__
  const unsigned mask = STATX_SIZE | STATX_MTIME | STATX_CTIME | STATX_NLINK;
  struct statx stx;
  if (statx(fd, "", AT_EMPTY_PATH, mask, &stx) == 0) {
    const auto ns = [](const struct statx_timestamp& t) {
      return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    out.size = static_cast<int64_t>(stx.stx_size);
    out.modified_ns = ns(stx.stx_mtime);
    out.changed_ns = ns(stx.stx_ctime);
    out.links = stx.stx_nlink;
    return {};
  }
  if (errno != ENOSYS && errno != EPERM && errno != EINVAL)
    return LastError();
#endif
  struct stat st;
  if (fstat(fd, &st) != 0)
    return LastError();
  out.size = static_cast<int64_t>(st.st_size);
  out.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  out.changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  out.links = static_cast<uint64_t>(st.st_nlink);
  return {};
}

std::error_code WipeHandle::Seal(ChangeStamp& out) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(kSealTime / 1000000000);
  times[1].tv_nsec = 0;
  // EPERM: the file is another user's. The stamp is read all the same.
  (void)futimens(state_->fd.get(), times);
  return Stamp(out);
}

std::error_code WipeHandle::NextDataRange(uint64_t from, uint64_t limit, uint64_t& start,
                                          uint64_t& end) const {
  start = end = limit;
  if (from >= limit)
    return {};
  const uint64_t length = static_cast<uint64_t>(std::max<int64_t>(state_->length, 0));
  if (state_->dense && from < length) {
    // Every block below the length at the open was allocated then.
    start = from;
    end = std::min(limit, length);
    return {};
  }
  const int fd = state_->fd.get();
  const off_t data = lseek(fd, static_cast<off_t>(from), SEEK_DATA);
  if (data < 0) {
    if (errno == ENXIO)
      return {};  // only a hole lies beyond `from`
    // The file system cannot tell data from holes: treat the rest as data.
    start = from;
    return {};
  }
  if (static_cast<uint64_t>(data) >= limit)
    return {};
  const off_t hole = lseek(fd, data, SEEK_HOLE);
  start = static_cast<uint64_t>(data);
  end = hole < 0 ? limit : std::min<uint64_t>(static_cast<uint64_t>(hole), limit);
  if (end <= start)
    end = limit;
  return {};
}

std::error_code WipeHandle::WriteZerosAt(uint64_t offset, size_t count, size_t& written) {
  if (count > kMaxWriteRequest)
    count = kMaxWriteRequest;
  written = 0;
  std::error_code error;
  while (written < count) {
    const ssize_t n = RetryAfterSignal(ssize_t{-1}, pwrite, state_->fd.get(), zeros,
                                       count - written, static_cast<off_t>(offset + written));
    if (n < 0) {
      error = LastError();
      break;
    }
    if (n == 0) {
      error = std::make_error_code(std::errc::no_space_on_device);
      break;
    }
    written += static_cast<size_t>(n);
  }
  if (written > 0 && state_->write_back) {
    state_->written = std::max(state_->written, offset + written);
    // Start the write-back of every whole page written so far. A page that is
    // still half written is left for the next request, so no page is written
    // to the device twice.
    static const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    const uint64_t end = (offset + written) / page * page;
    if (offset / page * page > state_->started) {
      // A hole was skipped: nothing in it waits for the device, and a page
      // left half written before it is flushed at the end of the pass.
      state_->started = offset / page * page;
    }
    state_->StartWriteBack(end);
    while (state_->pending_bytes > kWriteBackWindow)
      state_->WaitOldest();
  }
  return error;
}

std::error_code WipeHandle::FinishWriteBack(const KeepAlive& between) {
  if (state_->write_back)
    state_->StartWriteBack(state_->written);
  while (!state_->pending.empty()) {
    state_->WaitOldest();
    if (between)
      between();
  }
  return state_->failure;
}

std::error_code WipeHandle::Sync() {
  const int fd = state_->fd.get();
  std::error_code result;
  if (RetryAfterSignal(-1, fdatasync, fd) != 0) {
    result = LastError();
    if (errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP)
      result = RetryAfterSignal(-1, fsync, fd) == 0 ? std::error_code() : LastError();
  }
  // A large file's last zeros are of no use in the page cache either.
  if (!result && state_->write_back)
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  if (state_->failure)
    return state_->failure;
  return result;
}

bool WipeHandle::SyncsWithFileSystem(uint64_t& key) const {
  key = state_->device;
  return linux_support::SyncfsCoversWrites(state_->fs_type);
}

std::error_code WipeHandle::SyncFileSystem() {
#ifdef __linux__
  if (RetryAfterSignal(-1, syncfs, state_->fd.get()) != 0)
    return LastError();
  return state_->failure;
#else
  return Sync();
#endif
}

std::error_code WipeHandle::Flush(const KeepAlive& between) {
  if (std::error_code ec = FinishWriteBack(between))
    return ec;
  return Sync();
}

std::error_code WipeHandle::CutToZero(const KeepAlive& between) {
  const int fd = state_->fd.get();
  for (off_t size = static_cast<off_t>(std::max<int64_t>(state_->last_seen, 0));;) {
    size = size > static_cast<off_t>(kTruncateStep) ? size - static_cast<off_t>(kTruncateStep) : 0;
    if (RetryAfterSignal(-1, ftruncate, fd, size) != 0)
      return LastError();
    if (size == 0)
      break;
    if (between)
      between();
  }
  state_->last_seen = 0;
  return {};
}

std::error_code WipeHandle::ReadExtentMap(ExtentMap& out, bool sync) const {
  return proof::ReadExtentMap(state_->fd.get(), sync, out);
}

std::error_code WipeHandle::ReadBackZeros(uint64_t offset, uint64_t count, bool& zeros,
                                          bool& direct) {
  return proof::ReadBackZeros(state_->fd.get(), offset, count, zeros, direct);
}

// ---------------------------------------------------------------------------
// EntryRef

namespace {

// A private folder inside an entry's folder, made by this program and
// reachable only by its owner, that a name is moved into before it is
// removed. POSIX removes names by path alone, so between a check of what a
// name leads to and its removal another process that can rename in the
// folder could swap in another file. Once moved in here, the name is
// checked and removed where no other user can rename anything.
struct Quarantine {
  UniqueFd fd;
  std::string name;  // in the entry's folder
  uint64_t device = 0;
  uint64_t inode = 0;
  bool tried = false;  // made, or found impossible: not tried again
  bool keep = false;   // holds a name that could not be put back: never removed
};

// A folder that entries are opened in, shared by the entries of one folder.
struct Folder {
  Folder() = default;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  std::string text;  // the folder's path text, as the entry's path spells it
  UniqueFd fd;       // opened without following links
  std::filesystem::path path;
  uint64_t device = 0;
  bool device_known = false;
  bool pseudo_fs = false;   // it lies on a kernel pseudo file system
  bool fs_unknown = false;  // whether it does could not be told
  uint64_t fs_type = 0;
  // Made at the first removal of a name in this folder; removed with it.
  mutable Quarantine quarantine;
  // What its file system keeps of a deleted name, found on first asking.
  mutable std::optional<NameTrace> names;
  // Its file system refused RENAME_NOREPLACE once: it is not asked again.
  mutable bool no_noreplace = false;
};

// Makes the folder's quarantine on first use. False where none can be made
// here (no room, no right, a file system that refuses): removals then check
// the name in place, right before it goes.
bool OpenQuarantine(const Folder& folder) {
  Quarantine& q = folder.quarantine;
  if (q.tried)
    return q.fd.valid();
  q.tried = true;
  std::random_device random;
  for (int attempt = 0; attempt < 8; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".kv-%08x%08x", static_cast<unsigned>(random()),
                  static_cast<unsigned>(random()));
    if (mkdirat(folder.fd.get(), name, 0700) != 0) {
      if (errno == EEXIST)
        continue;
      return false;
    }
    UniqueFd fd(openat(folder.fd.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    // What was just made: an empty folder of this user's that only this
    // user can enter. Anything else under the name is left alone.
    if (!fd.valid() || fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode))
      return false;
    if (st.st_uid != geteuid() || (st.st_mode & 077) != 0 || st.st_nlink != 2) {
      // A folder that cannot keep others out (FAT and exFAT show every
      // folder open to all, whatever mode it was made with) is no
      // quarantine: the one just made goes again, while its name still
      // leads to it and it is empty.
      struct stat now;
      if (fstatat(folder.fd.get(), name, &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(now.st_mode) &&
          now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
        unlinkat(folder.fd.get(), name, AT_REMOVEDIR);
      }
      return false;
    }
    q.fd = std::move(fd);
    q.name = name;
    q.device = static_cast<uint64_t>(st.st_dev);
    q.inode = static_cast<uint64_t>(st.st_ino);
    return true;
  }
  return false;
}

Folder::~Folder() {
  if (!quarantine.fd.valid() || quarantine.keep)
    return;
  struct stat st;
  const char* name = quarantine.name.c_str();
  if (fstatat(fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
      static_cast<uint64_t>(st.st_dev) == quarantine.device &&
      static_cast<uint64_t>(st.st_ino) == quarantine.inode) {
    unlinkat(fd.get(), name, AT_REMOVEDIR);  // only while empty
  }
}

// Moves `name` of `folder` into the folder's quarantine, without replacing
// anything there. False, with errno set, when it did not move.
bool MoveIntoQuarantine(const Folder& folder, const char* name) {
  return renameat2(folder.fd.get(), name, folder.quarantine.fd.get(), name, RENAME_NOREPLACE) == 0;
}

// Removes `name` of `folder` only while it is still the node that `check`
// accepts (given what a look without following it found), folders with
// AT_REMOVEDIR in `flags`. The name is moved into the folder's quarantine
// first and checked there; a node that fails the check, or that cannot be
// removed (a folder that is not empty), is moved back under its own name.
// Where no quarantine can be had, the name is checked in place right before
// it goes.
std::error_code RemoveChecked(const Folder& folder, const char* name, int flags,
                              const std::function<std::error_code(const struct stat&)>& check) {
  struct stat st;
  if (fstatat(folder.fd.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return LastError();
  if (std::error_code refusal = check(st))
    return refusal;
  if (!OpenQuarantine(folder) || !MoveIntoQuarantine(folder, name)) {
    if (folder.quarantine.fd.valid() && errno == ENOENT)
      return LastError();
    // No quarantine here: the look above was the last one.
    if (unlinkat(folder.fd.get(), name, flags) != 0)
      return LastError();
    return {};
  }
  const int held = folder.quarantine.fd.get();
  std::error_code result;
  if (fstatat(held, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    result = LastError();
  else if (std::error_code refusal = check(st))
    result = refusal;  // swapped in between the look and the move
  else if (unlinkat(held, name, flags) == 0)
    return {};
  else
    result = LastError();
  if (renameat2(held, name, folder.fd.get(), name, RENAME_NOREPLACE) != 0)
    folder.quarantine.keep = true;  // something took the name meanwhile
  return result;
}

}  // namespace

struct FolderCache::State {
  std::shared_ptr<const Folder> last;
  bool remember_missing = false;
  std::string missing_text;       // the folder last found not to be there
  std::error_code missing_error;  // why; none when no such folder is kept
};

FolderCache::FolderCache() : state_(std::make_unique<State>()) {}

FolderCache::FolderCache(bool remember_missing) : FolderCache() {
  state_->remember_missing = remember_missing;
}

FolderCache::~FolderCache() = default;

MappedFiles::MappedFiles() {
  std::vector<std::pair<uint64_t, uint64_t>> mapped;
  linux_support::MappedFiles(mapped);
  for (const auto& [device, inode] : mapped)
    files_.push_back(FileIdentity{device, inode, true});
  std::sort(files_.begin(), files_.end(), [](const FileIdentity& a, const FileIdentity& b) {
    return std::tie(a.device, a.inode) < std::tie(b.device, b.inode);
  });
  files_.erase(std::unique(files_.begin(), files_.end()), files_.end());
}

bool MappedFiles::Contains(const NodeInfo& node) const {
  const FileIdentity id = IdentityOf(node);
  if (!std::binary_search(files_.begin(), files_.end(), id,
                          [](const FileIdentity& a, const FileIdentity& b) {
                            return std::tie(a.device, a.inode) < std::tie(b.device, b.inode);
                          })) {
    return false;
  }
  return linux_support::IsMappedByThisProcess(node.device, node.inode);
}

struct EntryRef::State {
  std::shared_ptr<const Folder> folder;
  std::string name;      // the last component
  std::string previous;  // the name it had before RenameToRandom; empty if none
};

EntryRef::EntryRef(std::unique_ptr<State> state) : state_(std::move(state)) {}

EntryRef::~EntryRef() = default;

const std::filesystem::path& EntryRef::path() const {
  return state_->folder->path;
}

std::error_code EntryRef::Open(const std::filesystem::path& path, std::unique_ptr<EntryRef>& out,
                               FolderCache* cache) {
  out.reset();
  auto state = std::make_unique<State>();
  std::string folder_text;
  SplitPath(path.native(), folder_text, state->name);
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
  int fd = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(folder_text, fd)) {
    if (cache != nullptr && cache->state_->remember_missing && IsMissingError(ec)) {
      cache->state_->missing_text = folder_text;
      cache->state_->missing_error = ec;
    }
    return ec;
  }
  folder->fd.reset(fd);
  folder->path = folder_text;
  // Fails closed: a folder whose file system cannot be told is treated as a
  // pseudo file system's, whose names are neither written nor removed.
  folder->fs_unknown =
      static_cast<bool>(linux_support::OnPseudoFileSystem(fd, folder->pseudo_fs, &folder->fs_type));
  struct stat st;
  if (fstat(fd, &st) == 0) {
    folder->device = static_cast<uint64_t>(st.st_dev);
    folder->device_known = true;
  }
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
  linux_support::StatResult st;
  const Folder& folder = *state_->folder;
  if (std::error_code ec =
          linux_support::StatNoFollow(folder.fd.get(), state_->name.c_str(), st,
                                      folder.device_known ? &folder.device : nullptr)) {
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) {
      node.kind = NodeKind::kMissing;
      return {};
    }
    return ec;
  }
  node.kind = KindOf(static_cast<mode_t>(st.mode));
  node.links = st.links;
  node.device = st.device;
  node.inode = st.inode;
  node.mode = st.mode;
  node.size = st.size;
  node.blocks = st.blocks;
  node.mount_id = st.mount_id;
  node.mount_root = st.mount_root;
  node.mount_unknown = st.mount_unknown;
  node.pseudo_fs = folder.pseudo_fs;
  node.fs_unknown = folder.fs_unknown;
  return {};
}

std::error_code EntryRef::MakeWritable(const NodeInfo& node) const {
  constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;
  switch (node.kind) {
    case NodeKind::kRegular:
      break;
    case NodeKind::kFolder:
      return {};  // a folder is never changed
    case NodeKind::kMissing:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    default:
      return std::make_error_code(std::errc::operation_not_permitted);
  }
  const mode_t mode = static_cast<mode_t>(node.mode) & 07777;
  if ((mode & kOwnerReadWrite) == kOwnerReadWrite)
    return {};
  const int folder = state_->folder->fd.get();
  const char* name = state_->name.c_str();
  if (fchmodat(folder, name, mode | kOwnerReadWrite, AT_SYMLINK_NOFOLLOW) == 0)
    return {};
  if (errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS)
    return LastError();
  // Without /proc the C library cannot change a mode without following a
  // link. The name was a regular file when inspected; check again right
  // before the call.
  struct stat st;
  if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
    return LastError();
  if (!S_ISREG(st.st_mode) || !SameFile(st, node))
    return WipeErrc::kChanged;
  if (fchmodat(folder, name, mode | kOwnerReadWrite, 0) != 0)
    return LastError();
  return {};
}

std::error_code EntryRef::OpenFile(const NodeInfo& expected,
                                   std::unique_ptr<WipeHandle>& out) const {
  out.reset();
  if (state_->folder->pseudo_fs)
    return WipeErrc::kPseudoFile;
  if (state_->folder->fs_unknown)
    return WipeErrc::kFileSystemUnknown;
  UniqueFd fd(
      RetryAfterSignal(-1, openat, state_->folder->fd.get(), state_->name.c_str(), kFileFlags));
  if (!fd.valid()) {
    if (errno == ELOOP)
      return WipeErrc::kChanged;  // the name became a link
    return LastError();
  }
  struct stat st;
  if (fstat(fd.get(), &st) != 0)
    return LastError();
  if (S_ISDIR(st.st_mode))
    return WipeErrc::kNotAFile;
  if (!S_ISREG(st.st_mode))
    return WipeErrc::kChanged;
  if (expected.kind == NodeKind::kRegular && !SameFile(st, expected))
    return WipeErrc::kChanged;
  if (st.st_nlink != 1)
    return WipeErrc::kHardLinked;
  // The file lies on its folder's file system: the same file as inspected,
  // and not a mount point (the shredder refuses those), so the folder's
  // pseudo-file test above holds for it too.
  auto state = std::make_unique<WipeHandle::State>();
  state->fd = std::move(fd);
  state->length = static_cast<int64_t>(st.st_size);
  state->last_seen = state->length;
  state->write_back = static_cast<uint64_t>(st.st_size) > kMaxWriteRequest;
  // A file of one request whose blocks cover its length has no hole worth
  // two calls to find (preallocated blocks past the end could hide one, at
  // the cost of filling less than a request).
  state->dense = !state->write_back &&
                 static_cast<uint64_t>(st.st_blocks) * 512 >= static_cast<uint64_t>(st.st_size);
  state->device = static_cast<uint64_t>(st.st_dev);
  state->fs_type = state_->folder->fs_type;
  out.reset(new WipeHandle(std::move(state)));
  return {};
}

std::error_code EntryRef::Remove(const NodeInfo& expected) const {
  const Folder& folder = *state_->folder;
  const char* name = state_->name.c_str();
  if (expected.kind == NodeKind::kFolder)
    return WipeErrc::kNotAFile;
  if (folder.pseudo_fs)
    return WipeErrc::kPseudoFile;
  if (folder.fs_unknown)
    return WipeErrc::kFileSystemUnknown;
  const bool any = expected.kind == NodeKind::kMissing || expected.kind == NodeKind::kUnknown;
  // The name must still be what was inspected: a link, FIFO or file put in
  // its place is not removed. A folder never is.
  return RemoveChecked(folder, name, 0, [&](const struct stat& st) -> std::error_code {
    if (S_ISDIR(st.st_mode))
      return any ? std::make_error_code(std::errc::is_a_directory) : WipeErrc::kChanged;
    if (!any && (KindOf(st.st_mode) != expected.kind || !SameFile(st, expected)))
      return WipeErrc::kChanged;
    return {};
  });
}

std::error_code EntryRef::RemoveFolder(const FileIdentity& expected) const {
  const Folder& folder = *state_->folder;
  const char* name = state_->name.c_str();
  linux_support::StatResult st;
  if (std::error_code ec = linux_support::StatNoFollow(folder.fd.get(), name, st))
    return ec;
  if (!S_ISDIR(st.mode) || !expected.known || st.device != expected.device ||
      st.inode != expected.inode) {
    return WipeErrc::kReplaced;
  }
  if (st.mount_root)
    return WipeErrc::kMountPoint;
  if (st.mount_unknown)
    return WipeErrc::kMountUnknown;
  if (folder.pseudo_fs)
    return WipeErrc::kPseudoFile;
  if (folder.fs_unknown)
    return WipeErrc::kFileSystemUnknown;
  // Removes only an empty folder, and only the one checked: a mount point
  // cannot be moved, and a name that became a link or a file fails the check.
  return RemoveChecked(folder, name, AT_REMOVEDIR, [&](const struct stat& now) -> std::error_code {
    if (!S_ISDIR(now.st_mode) || static_cast<uint64_t>(now.st_dev) != expected.device ||
        static_cast<uint64_t>(now.st_ino) != expected.inode) {
      return WipeErrc::kReplaced;
    }
    return {};
  });
}

namespace {

// True when `st` is what `expected` describes: the same kind and, where it
// was inspected, the same file.
bool Matches(const struct stat& st, const NodeInfo& expected) {
  if (expected.kind == NodeKind::kMissing || expected.kind == NodeKind::kUnknown)
    return false;
  return KindOf(st.st_mode) == expected.kind && SameFile(st, expected);
}

// Looks at `name` in `folder` without following it, as fstatat does, but
// takes the attributes the kernel holds where it has them
// (AT_STATX_DONT_SYNC): a FUSE program is not asked again for what every
// change made through this system keeps up to date. Fills the kind and
// mode, device and inode, size and change time. -1 with errno on failure.
int LookCached(int folder, const char* name, struct stat& st) {
#ifdef __linux__
  struct statx stx;
  if (statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC,
            STATX_TYPE | STATX_MODE | STATX_INO | STATX_SIZE | STATX_CTIME, &stx) == 0) {
    st = {};
    st.st_mode = stx.stx_mode;
    st.st_dev = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    st.st_ino = static_cast<ino_t>(stx.stx_ino);
    st.st_size = static_cast<off_t>(stx.stx_size);
    st.st_ctim.tv_sec = static_cast<time_t>(stx.stx_ctime.tv_sec);
    st.st_ctim.tv_nsec = static_cast<long>(stx.stx_ctime.tv_nsec);
    return 0;
  }
  if (errno != ENOSYS && errno != EPERM && errno != EINVAL)
    return -1;
#endif
  return fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW);
}

// Renames `from` to `to` inside `folder`, never replacing an entry. Where
// the file system refuses RENAME_NOREPLACE (a FUSE program without it
// answers EINVAL), `to` is looked up right before a plain rename: only a
// file made under that name in the moment between would be replaced, and
// whoever can make one there can remove it as well. False, with errno set
// (EEXIST when `to` is taken), when nothing moved.
bool MoveName(const Folder& folder, const char* from, const char* to) {
  const int fd = folder.fd.get();
  if (!folder.no_noreplace) {
    if (renameat2(fd, from, fd, to, RENAME_NOREPLACE) == 0)
      return true;
    if (errno != EINVAL && errno != ENOSYS)
      return false;
    folder.no_noreplace = true;
  }
  struct stat st;
  if (fstatat(fd, to, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT)
    return false;
  return renameat(fd, from, fd, to) == 0;
}

NameShape ShapeOf(std::string_view name) {
  NameShape shape;
  size_t dot = std::string_view::npos;
  for (size_t at = 0; at < name.size();) {
    char32_t code = 0;
    const size_t length = Utf8Sequence(name.substr(at), code);
    if (name[at] == '.')
      dot = shape.units;
    shape.units += length == 0 ? 1 : (code >= 0x10000 ? 2 : 1);
    at += length == 0 ? 1 : length;
  }
  shape.dot = dot != std::string_view::npos && dot > 0 && dot + 1 < shape.units ? dot : shape.units;
  return shape;
}

// How often a random name that exists already is drawn again.
constexpr int kNameDraws = 16;

}  // namespace

NameTrace EntryRef::DeletedNames() const {
  const Folder& folder = *state_->folder;
  if (folder.names)
    return *folder.names;
  NameTrace trace = NameTrace::kNone;
  const auto type = static_cast<uint32_t>(folder.fs_type);
  if (linux_fs::Contains(linux_fs::kFolderEntryFileSystems, type)) {
    trace = NameTrace::kFolderEntries;
  } else if (linux_fs::Contains(linux_fs::kNtfsFileSystems, type)) {
    trace = NameTrace::kRecords;
  } else if (type == linux_fs::kFuse && folder.device_known) {
    linux_block::MountEntry mount;
    if (linux_block::FindMount(folder.device, mount)) {
      switch (linux_fs::FuseNameTrace(mount.type)) {
        case linux_fs::FuseNames::kFolderEntries:
          trace = NameTrace::kFolderEntries;
          break;
        case linux_fs::FuseNames::kRecords:
          trace = NameTrace::kRecords;
          break;
        case linux_fs::FuseNames::kUntold:
          break;
      }
    }
  }
  if (g_deleted_names_found != nullptr)
    trace = g_deleted_names_found(trace);
  folder.names = trace;
  return trace;
}

std::filesystem::path EntryRef::Name() const {
  return state_->name;
}

NameShape EntryRef::Shape() const {
  return ShapeOf(state_->name);
}

bool EntryRef::SameFolder(const EntryRef& other) const {
  return state_->folder == other.state_->folder;
}

std::error_code EntryRef::RenameToRandom(NodeInfo& expected) {
  const Folder& folder = *state_->folder;
  if (folder.pseudo_fs)
    return WipeErrc::kPseudoFile;
  if (folder.fs_unknown)
    return WipeErrc::kFileSystemUnknown;
  const int fd = folder.fd.get();
  const char* name = state_->name.c_str();
  struct stat st;
  if (LookCached(fd, name, st) != 0)
    return LastError();
  if (!Matches(st, expected))
    return WipeErrc::kChanged;
  const NameShape shape = ShapeOf(state_->name);
  std::string random;
  for (int draw = 0;; ++draw) {
    random = RandomEntryName(shape);
    if (MoveName(folder, name, random.c_str()))
      break;
    if (errno != EEXIST || draw + 1 >= kNameDraws)
      return LastError();
  }
  if (LookCached(fd, random.c_str(), st) == 0 && Matches(st, expected)) {
    state_->previous = std::move(state_->name);
    state_->name = std::move(random);
    return {};
  }
  // Another name was swapped in between the look and the rename: it goes
  // back under its own name, or, where that was taken meanwhile, the entry
  // keeps the random name, which the removal checks as it checks any name.
  const std::error_code refusal = WipeErrc::kChanged;
  if (!MoveName(folder, random.c_str(), name)) {
    state_->previous = std::move(state_->name);
    state_->name = std::move(random);
  }
  return refusal;
}

std::error_code EntryRef::RestoreName(const NodeInfo& expected) {
  if (state_->previous.empty())
    return {};
  const int fd = state_->folder->fd.get();
  struct stat st;
  if (fstatat(fd, state_->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return LastError();
  if (!Matches(st, expected))
    return WipeErrc::kChanged;
  if (!MoveName(*state_->folder, state_->name.c_str(), state_->previous.c_str()))
    return LastError();
  state_->name = std::move(state_->previous);
  state_->previous.clear();
  return {};
}

std::error_code EntryRef::SyncFolder() const {
  // The held descriptor may be one that only names the folder (O_PATH),
  // which fsync refuses: the folder is opened through it for the flush.
  UniqueFd folder(RetryAfterSignal(-1, openat, state_->folder->fd.get(), ".",
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.valid())
    return LastError();
  if (RetryAfterSignal(-1, fsync, folder.get()) != 0)
    return LastError();
  return {};
}

// ---------------------------------------------------------------------------
// NameFillers

struct NameFillers::State {
  std::shared_ptr<const Folder> folder;
  // What tells a filler from a file made under its name after it was gone,
  // which may get its inode number too: a filler is empty, and its inode
  // changed last when it was made. Only a new file can take the number of
  // a removed one, so what passes the check is no file of anybody's
  // before.
  struct Filler {
    std::string name;
    uint64_t device = 0;
    uint64_t inode = 0;
    struct timespec changed = {};
  };
  std::vector<Filler> made;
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
  const int folder = state_->folder->fd.get();
  for (int draw = 0;; ++draw) {
    std::string name = RandomEntryName(shape);
    // Made without being opened, which on a FUSE program saves two round
    // trips to it. Only a file made under this random name in the moment
    // before the look below could pass for the filler, and whoever can make
    // one there can remove it as well.
    if (RetryAfterSignal(-1, mknodat, folder, name.c_str(), S_IFREG | S_IRUSR | S_IWUSR,
                         dev_t{0}) != 0) {
      if (errno == ENOSPC) {
        full = true;
        return {};
      }
      if (errno != EEXIST || draw + 1 >= kNameDraws)
        return LastError();
      continue;
    }
    struct stat st;
    if (LookCached(folder, name.c_str(), st) != 0)
      return LastError();  // made, but with no identity to remove it by
    state_->made.push_back({std::move(name), static_cast<uint64_t>(st.st_dev),
                            static_cast<uint64_t>(st.st_ino), st.st_ctim});
    return {};
  }
}

std::error_code NameFillers::FolderSize(uint64_t& size) const {
  struct stat st;
  if (fstat(state_->folder->fd.get(), &st) != 0)
    return LastError();
  size = static_cast<uint64_t>(std::max<off_t>(st.st_size, 0));
  return {};
}

std::error_code NameFillers::Clear() {
  const int folder = state_->folder->fd.get();
  std::error_code first;
  for (const State::Filler& filler : state_->made) {
    struct stat st;
    if (LookCached(folder, filler.name.c_str(), st) != 0) {
      if (errno != ENOENT && !first)
        first = LastError();
      continue;
    }
    if (!S_ISREG(st.st_mode) || st.st_size != 0 ||
        static_cast<uint64_t>(st.st_dev) != filler.device ||
        static_cast<uint64_t>(st.st_ino) != filler.inode ||
        st.st_ctim.tv_sec != filler.changed.tv_sec ||
        st.st_ctim.tv_nsec != filler.changed.tv_nsec) {
      continue;  // not the filler made: left to whoever put it there
    }
    if (unlinkat(folder, filler.name.c_str(), 0) != 0 && errno != ENOENT && !first)
      first = LastError();
  }
  state_->made.clear();
  return first;
}

bool IsMissingError(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

}  // namespace kv::platform
