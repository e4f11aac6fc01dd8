// Free-space primitives on POSIX systems, with Linux's O_TMPFILE,
// sync_file_range and FITRIM where they exist.
//
// The folder is opened once without following a link in any component, and
// every file is created relative to that descriptor: a folder of the path
// swapped for a link after the start cannot send the zeros elsewhere.
//
// Fill files have no name: O_TMPFILE creates the file without one. Where the
// file system cannot (FAT and exFAT have no O_TMPFILE), the file is created
// under a fresh name ".kvfree-" followed by 16 hexadecimal digits, with
// O_EXCL, and that name is removed at once, after checking that it still
// names the file just created. What this cannot cover: a kill in the moment
// between the creation and the removal leaves that empty file behind, and
// a power cut while such a file is open leaves its clusters lost to the file
// system until it is checked (fsck.vfat gives them back). An O_TMPFILE file
// has neither problem.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>

#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#endif

#include "fill_file_posix.h"
#include "free_space_fs.h"
#include "fs_journal_posix.h"
#include "fs_reserve_posix.h"
#include "linux_block_devices.h"
#include "linux_support.h"
#include "own_folder_posix.h"
#include "posix_support.h"

namespace kv::platform {

using posix::LastError;
using posix::RetryAfterSignal;
using posix::UniqueFd;

namespace {

// Zeros for every fill request; static storage costs no memory until read.
char zeros[kMaxFillRequest];

// How much appended data may wait for the device before Settle waits for
// the oldest range: enough to keep the device streaming, little enough that
// the final flush is short and a stop is answered at once.
constexpr uint64_t kWriteBackWindow = 16u << 20;

std::error_code Errno(int value) {
  return std::error_code(value, std::system_category());
}

#ifdef __linux__
constexpr uint32_t kExt4Type = 0xEF53;
constexpr uint32_t kXfsType = 0x58465342;

// XFS_IOC_AG_GEOMETRY as XFS's own header declares it: the free blocks of
// one allocation group, counted in the free-space trees, reservations
// included.
struct XfsAgGeometry {
  uint32_t ag_number;
  uint32_t ag_length;
  uint32_t ag_freeblks;
  uint32_t ag_icount;
  uint32_t ag_ifree;
  uint32_t ag_sick;
  uint32_t ag_checked;
  uint32_t ag_flags;
  uint64_t ag_reserved[12];
};
constexpr unsigned long kXfsAgGeometry = _IOWR('X', 61, XfsAgGeometry);

// The blocks in XFS's free-space trees, in file-system blocks; false where
// the kernel cannot tell.
bool XfsFreeBlocks(int fd, uint64_t& blocks) {
  blocks = 0;
  for (uint32_t group = 0; group < (1u << 20); ++group) {
    XfsAgGeometry geometry{};
    geometry.ag_number = group;
    if (ioctl(fd, kXfsAgGeometry, &geometry) != 0)
      return group > 0 && errno == EINVAL;  // past the last group
    blocks += geometry.ag_freeblks;
  }
  return false;
}

// XFS_IOC_FREE_EOFBLOCKS as XFS's own header declares it. Its scan ends by
// waiting for the background inactivation of deleted files, which gives
// their blocks back: until then, they are neither free nor reachable.
struct XfsEofBlocks {
  uint32_t eof_version;
  uint32_t eof_flags;
  uint32_t eof_uid;
  uint32_t eof_gid;
  uint32_t eof_prid;
  uint32_t pad32;
  uint64_t eof_min_file_size;
  uint64_t pad64[12];
};
constexpr unsigned long kXfsFreeEofBlocks = _IOR('X', 58, XfsEofBlocks);
constexpr uint32_t kXfsEofFlagsMinFileSize = 1u << 4;

// Waits until XFS has freed the blocks of every deleted file; false where
// the kernel cannot. The scan matches no file (none is that large), so no
// file's preallocated blocks are touched.
bool XfsFreeDeleted(int fd) {
  XfsEofBlocks request{};
  request.eof_version = 1;
  request.eof_flags = kXfsEofFlagsMinFileSize;
  request.eof_min_file_size = UINT64_MAX;
  return RetryAfterSignal(-1, ioctl, fd, kXfsFreeEofBlocks, &request) == 0;
}

// EXT4_IOC_CHECKPOINT as ext4's own header declares it.
constexpr unsigned long kExt4Checkpoint = _IOW('f', 43, uint32_t);

// ext4's reserved clusters of the device `device`, from sysfs.
uint64_t Ext4ReservedClusters(const std::string& device) {
  if (device.empty() || device.find('/') != std::string::npos)
    return 0;
  std::FILE* file = std::fopen(("/sys/fs/ext4/" + device + "/reserved_clusters").c_str(), "r");
  if (file == nullptr)
    return 0;
  unsigned long long clusters = 0;
  if (std::fscanf(file, "%llu", &clusters) != 1)
    clusters = 0;
  std::fclose(file);
  return clusters;
}
#endif

class PosixFillFile : public FillFile {
 public:
  explicit PosixFillFile(UniqueFd fd) : fd_(std::move(fd)) {}

  std::error_code Append(size_t count, size_t& written) override {
    written = 0;
    if (count > kMaxFillRequest)
      count = kMaxFillRequest;
    while (written < count) {
      const ssize_t n =
          RetryAfterSignal(ssize_t{-1}, write, fd_.get(), zeros + written, count - written);
      if (n < 0)
        return LastError();
      if (n == 0)
        return Errno(ENOSPC);
      written += static_cast<size_t>(n);
      appended_ += static_cast<uint64_t>(n);
    }
    return {};
  }

  std::error_code Settle(uint64_t& on_device) override {
    if (appended_ > started_) {
      linux_support::StartWriteBack(fd_.get(), started_, appended_ - started_);
      pending_.emplace_back(started_, appended_ - started_);
      pending_bytes_ += appended_ - started_;
      started_ = appended_;
    }
    while (pending_bytes_ > kWriteBackWindow) {
      const auto [offset, count] = pending_.front();
      pending_.pop_front();
      pending_bytes_ -= count;
      if (std::error_code ec = WaitWriteBack(offset, count)) {
        on_device = on_device_;
        return ec;
      }
      posix_fadvise(fd_.get(), static_cast<off_t>(offset), static_cast<off_t>(count),
                    POSIX_FADV_DONTNEED);
      on_device_ = offset + count;
    }
    on_device = on_device_;
    return {};
  }

  std::error_code Flush() override {
    if (RetryAfterSignal(-1, fdatasync, fd_.get()) != 0)
      return LastError();
    pending_.clear();
    pending_bytes_ = 0;
    started_ = on_device_ = appended_;
    posix_fadvise(fd_.get(), 0, 0, POSIX_FADV_DONTNEED);
    return {};
  }

 private:
  // Waits for the write-back of a range and returns its failure, ENOSPC of
  // delayed allocation included.
  std::error_code WaitWriteBack(uint64_t offset, uint64_t count) {
#ifdef __linux__
    if (sync_file_range(fd_.get(), static_cast<off64_t>(offset), static_cast<off64_t>(count),
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                            SYNC_FILE_RANGE_WAIT_AFTER) != 0 &&
        errno != ESPIPE && errno != EINVAL && errno != ENOSYS) {
      return LastError();
    }
    return {};
#else
    (void)offset;
    (void)count;
    return {};
#endif
  }

  UniqueFd fd_;
  uint64_t appended_ = 0;
  uint64_t started_ = 0;
  uint64_t on_device_ = 0;
  std::deque<std::pair<uint64_t, uint64_t>> pending_;
  uint64_t pending_bytes_ = 0;
};

// A named file, removed at once (see the top of this file).
std::error_code CreateRemovedFile(int folder, std::unique_ptr<FillFile>& out) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".kvfree-%08x%08x", static_cast<unsigned>(random()),
                  static_cast<unsigned>(random()));
    UniqueFd fd(RetryAfterSignal(-1, openat, folder, name,
                                 O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid()) {
      if (errno == EEXIST)
        continue;
      return LastError();
    }
    struct stat mine, named;
    if (fstat(fd.get(), &mine) != 0)
      return LastError();
    if (fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
      return LastError();
    if (named.st_dev != mine.st_dev || named.st_ino != mine.st_ino)
      return Errno(EEXIST);  // the name was taken over: it is not ours to remove
    if (unlinkat(folder, name, 0) != 0)
      return LastError();
    out = std::make_unique<PosixFillFile>(std::move(fd));
    return {};
  }
  return Errno(EEXIST);
}

// The scratch folder: an OwnFolder made fresh in the held folder. It keeps
// the names it made, so that it removes nothing else.
class PosixScratchFolder : public ScratchFolder {
 public:
  PosixScratchFolder(int above, posix::OwnFolder folder)
      : above_(above), folder_(std::move(folder)) {}
  ~PosixScratchFolder() override { Close(); }

  std::error_code Create(const std::string& name) override {
    if (!folder_.IsOpen())
      return Errno(EBADF);
    UniqueFd fd(RetryAfterSignal(
        -1, openat, folder_.Descriptor(), name.c_str(),
        O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    if (!fd.valid())
      return LastError();
    names_.insert(name);
    return {};
  }

  std::error_code Remove(const std::string& name) override {
    if (!folder_.IsOpen() || names_.count(name) == 0)
      return Errno(ENOENT);
    if (unlinkat(folder_.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT)
      return LastError();
    names_.erase(name);
    return {};
  }

  std::error_code Sync() override {
    if (!folder_.IsOpen())
      return Errno(EBADF);
#ifdef __linux__
    if (syncfs(folder_.Descriptor()) != 0)
      return LastError();
#else
    sync();
#endif
    return {};
  }

  std::error_code Close() override {
    if (!folder_.IsOpen())
      return {};
    std::error_code ec;
    for (const std::string& name : names_) {
      if (unlinkat(folder_.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT && !ec)
        ec = LastError();
    }
    names_.clear();
    // A name that no longer leads to the folder made: ESTALE.
    errno = 0;
    if (!folder_.RemoveSelf(above_) && !ec)
      ec = errno != 0 ? LastError() : Errno(ESTALE);
    return ec;
  }

 private:
  int above_;  // the held folder, which outlives this object
  posix::OwnFolder folder_;
  std::unordered_set<std::string> names_;
};

class PosixVolume : public FreeSpaceVolume {
 public:
  PosixVolume(UniqueFd folder, UniqueFd readable)
      : folder_(std::move(folder)), readable_(std::move(readable)) {
#ifdef __linux__
    struct statfs fs_info;
    if (fstatfs(folder_.get(), &fs_info) == 0)
      fs_type_ = static_cast<uint32_t>(fs_info.f_type);
    if (fs_type_ == kExt4Type || fs_type_ == kXfsType) {
      MediaInfo media;
      if (!linux_block::InspectMediaOfDescriptor(folder_.get(), media))
        device_ = media.device;
    }
#endif
  }

  std::error_code Space(VolumeSpace& out) override {
    out = VolumeSpace{};
    struct statvfs st;
    if (fstatvfs(StatFd(), &st) != 0)
      return LastError();
    const uint64_t unit = st.f_frsize != 0 ? st.f_frsize : st.f_bsize;
    out.block_size = unit;
    out.total = static_cast<uint64_t>(st.f_blocks) * unit;
    out.free = static_cast<uint64_t>(st.f_bfree) * unit;
    out.available = static_cast<uint64_t>(st.f_bavail) * unit;
#ifdef __linux__
    if (fs_type_ == kExt4Type) {
      out.kept_in_free = std::min(out.free, Ext4ReservedClusters(device_) * st.f_bsize);
    } else if (fs_type_ == kXfsType) {
      uint64_t blocks = 0;
      if (XfsFreeBlocks(StatFd(), blocks) && blocks * st.f_bsize > out.free)
        out.kept_hidden = blocks * st.f_bsize - out.free;
    }
#endif
    return {};
  }

  std::error_code Media(MediaInfo& out) override {
    return linux_block::InspectMediaOfDescriptor(folder_.get(), out);
  }

  bool MayUseReserved() const override {
    return geteuid() == 0;
  }

  std::error_code CreateFillFile(std::unique_ptr<FillFile>& out) override {
    return posix::CreateFillFileIn(folder_.get(), true, out);
  }

  std::error_code Sync() override {
#ifdef __linux__
    // syncfs needs a descriptor that is no O_PATH one: the folder open for
    // reading, or else a nameless file in it.
    UniqueFd unnamed;
    int fd = readable_.get();
    if (!readable_.valid()) {
      unnamed.reset(
          RetryAfterSignal(-1, openat, folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
      if (!unnamed.valid())
        return LastError();
      fd = unnamed.get();
    }
    // syncfs also reports, once, a write-back failure of any file that this
    // process has not seen yet, however old (a fill that ended in a full
    // disk leaves one): a failure of the sync itself shows again.
    if (syncfs(fd) != 0 && syncfs(fd) != 0)
      return LastError();
    // XFS frees a deleted file's blocks in the background; once it has, a
    // second sync commits the frees, or the allocator keeps away from them.
    if (fs_type_ == kXfsType && XfsFreeDeleted(fd) && syncfs(fd) != 0)
      return LastError();
    return {};
#else
    sync();
    return {};
#endif
  }

  void Checkpoint() override {
#ifdef __linux__
    if (fs_type_ == kExt4Type && readable_.valid()) {
      uint32_t flags = 0;
      RetryAfterSignal(-1, ioctl, readable_.get(), kExt4Checkpoint, &flags);
    }
#endif
  }

  std::error_code Journal(JournalState& out) override {
    out = JournalState{};
    struct statvfs st;
    if (fstatvfs(StatFd(), &st) != 0)
      return LastError();
#ifdef __linux__
    if (!readable_.valid() && fs_type_ == kXfsType)
      return Errno(EACCES);  // the ioctl needs the folder open for reading
#endif
    return posix::ReadJournalState(fs_type_, device_, readable_.get(), st.f_bsize, out);
  }

  std::error_code ClearJournal(bool discard) override {
    if (!readable_.valid())
      return Errno(EACCES);  // the ioctl needs the folder open for reading
    return posix::CheckpointAndEraseJournal(fs_type_, readable_.get(), discard);
  }

  std::error_code MakeScratchFolder(std::unique_ptr<ScratchFolder>& out) override {
    out.reset();
    std::random_device random;
    for (int attempt = 0; attempt < 8; ++attempt) {
      char name[32];
      std::snprintf(name, sizeof name, ".kv-%08x%08x", static_cast<unsigned>(random()),
                    static_cast<unsigned>(random()));
      errno = 0;
      posix::OwnFolder folder = posix::OwnFolder::Create(folder_.get(), name);
      if (folder.IsOpen()) {
        out = std::make_unique<PosixScratchFolder>(folder_.get(), std::move(folder));
        return {};
      }
      if (errno != EEXIST)
        return errno != 0 ? LastError() : Errno(EEXIST);
    }
    return Errno(EEXIST);
  }

  std::error_code LowerReserve(std::unique_ptr<LoweredReserve>& out) override {
    out.reset();
#ifdef __linux__
    if (!readable_.valid() && fs_type_ == kXfsType)
      return Errno(EACCES);  // the ioctl needs the folder open for reading
    return posix::LowerFileSystemReserve(fs_type_, device_, readable_.get(), out);
#else
    return Errno(EOPNOTSUPP);
#endif
  }

  bool CanTrim() const override {
#if defined(__linux__) && defined(FITRIM)
    return true;
#else
    return false;
#endif
  }

  std::error_code Trim(uint64_t start, uint64_t length, uint64_t& trimmed) override {
    trimmed = 0;
#if defined(__linux__) && defined(FITRIM)
    if (!readable_.valid())
      return Errno(EACCES);  // the ioctl needs the folder open for reading
    struct fstrim_range range {};
    range.start = start;
    range.len = length;
    range.minlen = 0;
    if (RetryAfterSignal(-1, ioctl, readable_.get(), FITRIM, &range) != 0)
      return LastError();
    trimmed = range.len;
    return {};
#else
    (void)start;
    (void)length;
    return Errno(EOPNOTSUPP);
#endif
  }

 private:
  int StatFd() const {
    return readable_.valid() ? readable_.get() : folder_.get();
  }

  UniqueFd folder_;    // O_PATH where the system has it
  UniqueFd readable_;  // the same folder open for reading, for FITRIM; may be missing
  uint32_t fs_type_ = 0;
  std::string device_;  // the block device's name, for ext4's and XFS's sysfs folders
};

}  // namespace

std::error_code posix::CreateFillFileIn(int folder, bool use_tmpfile,
                                        std::unique_ptr<FillFile>& out) {
  out.reset();
#if defined(__linux__) && defined(O_TMPFILE)
  if (use_tmpfile) {
    const int fd =
        RetryAfterSignal(-1, openat, folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
      out = std::make_unique<PosixFillFile>(UniqueFd(fd));
      return {};
    }
    // Kernels and file systems without O_TMPFILE answer with one of these;
    // anything else is the folder's own failure (ENOSPC among them).
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
      return LastError();
  }
#else
  (void)use_tmpfile;
#endif
  return CreateRemovedFile(folder, out);
}

FillLimit FillLimitOf(const std::error_code& ec) {
  if (ec.category() != std::system_category() && ec.category() != std::generic_category())
    return FillLimit::kNone;
  switch (ec.value()) {
    case ENOSPC:
      return FillLimit::kNoSpace;
#ifdef EDQUOT
    case EDQUOT:
      return FillLimit::kQuota;
#endif
    case EFBIG:
      return FillLimit::kFileTooLarge;
    default:
      return FillLimit::kNone;
  }
}

std::error_code OpenFreeSpaceVolume(const std::filesystem::path& folder,
                                    std::unique_ptr<FreeSpaceVolume>& out) {
  out.reset();
  int fd = -1;
  if (std::error_code ec = linux_support::OpenFolderNoFollow(folder.native(), fd))
    return ec;
  UniqueFd held(fd);
  // A link as the last component is refused too: OpenFolderNoFollow only
  // opens folders, and never through a link.
  UniqueFd readable(
      RetryAfterSignal(-1, openat, held.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  out = std::make_unique<PosixVolume>(std::move(held), std::move(readable));
  return {};
}

}  // namespace kv::platform
