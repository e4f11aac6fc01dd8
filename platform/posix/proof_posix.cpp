// Extent maps through FIEMAP and reads past the page cache through O_DIRECT.
#include "proof_posix.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#ifdef __linux__
#include <linux/fiemap.h>
#include <linux/fs.h>
#endif

#include "linux_support.h"
#include "media_info.h"
#include "posix_support.h"
#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv::platform {

namespace {

// FS_INLINE_DATA_FL, which older kernel headers lack.
constexpr int kInlineDataFlag = 0x10000000;

}  // namespace

namespace proof {

using posix::LastError;
using posix::RetryAfterSignal;

std::error_code ReadExtentMap(int fd, bool sync, ExtentMap& out) {
  out.extents.clear();
#ifdef __linux__
  constexpr unsigned kBatch = 256;
  std::vector<char> buffer(sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent));
  uint64_t start = 0;
  for (;;) {
    std::fill(buffer.begin(), buffer.end(), 0);
    auto* map = reinterpret_cast<struct fiemap*>(buffer.data());
    map->fm_start = start;
    map->fm_length = FIEMAP_MAX_OFFSET - start;
    map->fm_flags = sync ? FIEMAP_FLAG_SYNC : 0;
    map->fm_extent_count = kBatch;
    if (RetryAfterSignal(-1, ioctl, fd, FS_IOC_FIEMAP, map) != 0) {
      const std::error_code ec = LastError();
      out.extents.clear();
      return ec;
    }
    if (map->fm_mapped_extents == 0)
      return {};
    bool last = false;
    for (unsigned i = 0; i < map->fm_mapped_extents && i < kBatch; ++i) {
      const struct fiemap_extent& found = map->fm_extents[i];
      Extent extent;
      extent.logical = found.fe_logical;
      extent.physical = found.fe_physical;
      extent.length = found.fe_length;
      extent.shared = (found.fe_flags & FIEMAP_EXTENT_SHARED) != 0;
      extent.unwritten = (found.fe_flags & FIEMAP_EXTENT_UNWRITTEN) != 0;
      // Data not placed yet, or kept inside metadata, has no place of its
      // own that an overwrite could be checked against.
      extent.located =
          (found.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC |
                             FIEMAP_EXTENT_DATA_INLINE | FIEMAP_EXTENT_DATA_TAIL)) == 0;
      out.extents.push_back(extent);
      last = last || (found.fe_flags & FIEMAP_EXTENT_LAST) != 0;
    }
    const Extent& tail = out.extents.back();
    const uint64_t next = tail.logical + tail.length;
    if (last || next <= start || next >= FIEMAP_MAX_OFFSET)
      return {};
    start = next;
  }
#else
  (void)fd;
  (void)sync;
  return std::make_error_code(std::errc::not_supported);
#endif
}

namespace {

// Direct reads need buffers, offsets and sizes aligned to the device's
// logical block; 4 KiB is a multiple of every common one, unless the file
// system says otherwise.
constexpr uint64_t kAlign = 4096;
constexpr size_t kReadSize = size_t{1} << 20;

// Whether the file open as `fd` takes direct reads, and the alignment they
// need (at least kAlign). Kernels that cannot tell (before Linux 6.1) are
// taken to allow them with kAlign; the read itself then finds out.
bool DirectReadsAllowed(int fd, uint64_t& align) {
  align = kAlign;
#ifdef STATX_DIOALIGN
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH, STATX_DIOALIGN, &st) == 0 && (st.stx_mask & STATX_DIOALIGN)) {
    if (st.stx_dio_offset_align == 0)
      return false;  // the file system reads this file through its cache only
    align = std::max<uint64_t>({kAlign, st.stx_dio_offset_align, st.stx_dio_mem_align});
    return align <= kReadSize;
  }
#else
  (void)fd;
#endif
  return true;
}

struct FreeBuffer {
  void operator()(char* p) const { std::free(p); }
};

// Reads [from, to) of `fd` in aligned pieces and checks [offset, end) for
// zeros. Fails with EINVAL where the device wants another alignment.
std::error_code ReadAndCheck(int fd, char* buffer, uint64_t from, uint64_t to, uint64_t offset,
                             uint64_t end, bool& zeros) {
  for (uint64_t at = from; at < to;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(kReadSize, to - at));
    const ssize_t got =
        RetryAfterSignal(ssize_t{-1}, pread, fd, buffer, want, static_cast<off_t>(at));
    if (got < 0)
      return LastError();
    if (got == 0)
      return {};  // the end of the file
    const uint64_t first = std::max(at, offset);
    const uint64_t last = std::min(at + static_cast<uint64_t>(got), end);
    for (uint64_t i = first; i < last; ++i) {
      if (buffer[i - at] != 0) {
        zeros = false;
        return {};
      }
    }
    at += static_cast<uint64_t>(got);
  }
  return {};
}

}  // namespace

std::error_code ReadBackZeros(int fd, uint64_t offset, uint64_t count, bool& zeros, bool& direct) {
  zeros = true;
  direct = false;
  if (count == 0)
    return {};
  uint64_t align = kAlign;
  const bool allowed = DirectReadsAllowed(fd, align);
  std::unique_ptr<char, FreeBuffer> buffer(
      static_cast<char*>(std::aligned_alloc(static_cast<size_t>(align), kReadSize)));
  if (!buffer)
    return std::make_error_code(std::errc::not_enough_memory);
  const uint64_t end = offset + count;
  const uint64_t from = offset / align * align;
  const uint64_t to = (end + align - 1) / align * align;
#ifdef O_DIRECT
  const int flags = allowed ? fcntl(fd, F_GETFL) : -1;
  if (flags >= 0 && fcntl(fd, F_SETFL, flags | O_DIRECT) == 0) {
    const std::error_code ec = ReadAndCheck(fd, buffer.get(), from, to, offset, end, zeros);
    fcntl(fd, F_SETFL, flags);
    if (!ec) {
      direct = true;
      return {};
    }
    if (ec != std::errc::invalid_argument)
      return ec;
    zeros = true;  // refused for its alignment: read again through the cache
  }
#else
  (void)allowed;
#endif
  // The file system takes no direct reads: what the cache holds of the range
  // is written out and dropped, so that the read comes from the device.
  if (RetryAfterSignal(-1, fdatasync, fd) != 0 && errno != EINVAL && errno != ENOTSUP)
    return LastError();
  posix_fadvise(fd, static_cast<off_t>(from), static_cast<off_t>(to - from), POSIX_FADV_DONTNEED);
  return ReadAndCheck(fd, buffer.get(), from, to, offset, end, zeros);
}

}  // namespace proof

namespace {

// Reads the facts of the regular file open as `fd` that a look at its name
// cannot give: its inode flags and, with `check_shared`, its extent map.
void ReadFileStorage(int fd, bool check_shared, FileStorage& out) {
#ifdef __linux__
  int flags = 0;
  if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
    out.inline_data = (flags & kInlineDataFlag) != 0;
    out.journal_data = (flags & FS_JOURNAL_DATA_FL) != 0;
  }
#endif
  if (check_shared) {
    ExtentMap map;
    if (!proof::ReadExtentMap(fd, false, map))
      out.shared = map.Shared();
  }
}

// Opens `name` in `folder` for a look, never through a link, and only when
// it is still a regular file of the identity `device` and `inode`: opening a
// device or a FIFO, even for a look, can act on it.
std::error_code OpenForLook(int folder, const char* name, uint64_t device, uint64_t inode,
                            posix::UniqueFd& out) {
  posix::UniqueFd fd(posix::RetryAfterSignal(
      -1, openat, folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid())
    return posix::LastError();
  struct stat now;
  if (fstat(fd.get(), &now) != 0)
    return posix::LastError();
  if (static_cast<uint64_t>(now.st_dev) != device || static_cast<uint64_t>(now.st_ino) != inode ||
      !S_ISREG(now.st_mode))
    return WipeErrc::kReplaced;
  out = std::move(fd);
  return {};
}

}  // namespace

std::error_code InspectFileStorage(const std::filesystem::path& path, bool check_shared,
                                   FileStorage& out) {
  out = FileStorage{};
  const std::string& text = path.native();
  const size_t slash = text.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
  if (name.empty())
    return std::make_error_code(std::errc::is_a_directory);
  int folder_fd = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(folder, folder_fd))
    return ec;
  posix::UniqueFd folder_owner(folder_fd);
  // Only a regular file is opened.
  struct stat before;
  if (fstatat(folder_fd, name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0)
    return posix::LastError();
  if (!S_ISREG(before.st_mode))
    return std::make_error_code(std::errc::invalid_argument);
  posix::UniqueFd fd;
  if (std::error_code ec =
          OpenForLook(folder_fd, name.c_str(), static_cast<uint64_t>(before.st_dev),
                      static_cast<uint64_t>(before.st_ino), fd))
    return ec == WipeErrc::kReplaced ? std::make_error_code(std::errc::invalid_argument) : ec;
  ReadFileStorage(fd.get(), check_shared, out);
  return {};
}

std::error_code InspectWalkedStorage(const WalkedEntry& entry, bool check_shared,
                                     FileStorage& out) {
  if (entry.place == nullptr)
    return InspectFileStorage(entry.path, check_shared, out);
  out = FileStorage{};
  if (entry.kind != NodeKind::kRegular || !entry.identity.known)
    return std::make_error_code(std::errc::invalid_argument);
  posix::UniqueFd fd;
  if (std::error_code ec = OpenForLook(entry.place->folder, entry.place->name,
                                       entry.identity.device, entry.identity.inode, fd))
    return ec;
  ReadFileStorage(fd.get(), check_shared, out);
  return {};
}

}  // namespace kv::platform
