// Primitives for cleaning the free space of a file system, one
// implementation per platform.
//
// The free space is filled through files that cannot outlive the process:
// on Linux an O_TMPFILE file (no name at any moment) or, where the file
// system has none (FAT, exFAT), a file removed right after its creation; on
// Windows a file opened with FILE_FLAG_DELETE_ON_CLOSE. Whatever ends the
// process (its return, a crash, kill -9, Ctrl+C), the system closes its
// files and every block they held is free again at once: no run can leave
// the disk full.
//
// Every function reports its outcome as a std::error_code (empty on success)
// carrying the operating system's reason. None of them throws.
#ifndef KORVANDEL_PLATFORM_FREE_SPACE_FS_H_
#define KORVANDEL_PLATFORM_FREE_SPACE_FS_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "media_info.h"

namespace kv::platform {

// The largest single fill request: large enough for the device to stream,
// small enough that a stop is answered within a fraction of a second.
inline constexpr size_t kMaxFillRequest = size_t{1} << 20;

// The space of a file system, in bytes.
struct VolumeSpace {
  uint64_t block_size = 0;  // the unit the file system allocates in
  uint64_t total = 0;
  uint64_t free = 0;       // free, blocks reserved for the administrator included
  uint64_t available = 0;  // of that, what an ordinary user may take
  // Free blocks the file system keeps for its own structures, which no file
  // can take, not even root's: a part of `free` (ext4's reserved clusters),
  // and blocks counted in neither `free` nor `available` (XFS's reserve
  // pool and per-group reservations). Old data in them stays until the file
  // system uses them; root may lower the reserves (see LowerReserve). 0
  // where the file system does not tell.
  uint64_t kept_in_free = 0;
  uint64_t kept_hidden = 0;
};

// Why a fill request could not go on, as the engine tells the cases apart.
enum class FillLimit {
  kNone,         // another failure: a real error
  kNoSpace,      // the file system is full (ENOSPC, ERROR_DISK_FULL)
  kQuota,        // this user's quota is used up (EDQUOT, ERROR_DISK_QUOTA_EXCEEDED)
  kFileTooLarge  // this file can grow no further (EFBIG, ERROR_FILE_TOO_LARGE): take another
};

// What a fill request's error means.
FillLimit FillLimitOf(const std::error_code& ec);

// One file of zeros that grows at its end. Its blocks go back to the file
// system when the object is destroyed, and when the process ends however it
// ends.
class FillFile {
 public:
  virtual ~FillFile() = default;

  // Appends `count` zero bytes (count <= kMaxFillRequest). `written` is less
  // than `count` only with an error, which FillLimitOf classifies.
  virtual std::error_code Append(size_t count, size_t& written) = 0;

  // Starts the write-back of what was appended since the last call and waits
  // for what was appended a few megabytes before, so that little data waits
  // for the device and little of it sits in the page cache; ranges that have
  // reached the device are dropped from the cache. `on_device` is the number
  // of bytes from the start known to be on the device. An error is a
  // write-back failure: on file systems that allocate blocks only at write-
  // back (XFS, ext4), a full disk shows here rather than at Append.
  virtual std::error_code Settle(uint64_t& on_device) = 0;

  // Brings everything appended to the device and the device's cache to its
  // medium (fdatasync, FlushFileBuffers). On file systems with delayed
  // allocation a full disk may show here. Afterwards, on success,
  // Settle reports every byte as on the device.
  virtual std::error_code Flush() = 0;
};

// A file system's own reserve, lowered for a fill (see
// FreeSpaceVolume::LowerReserve). A watchdog process holds the value it had
// and puts it back when this object is destroyed, or when this process ends
// however it ends (kill -9 included).
class LoweredReserve {
 public:
  // Puts the reserve back, unless Restore already has.
  virtual ~LoweredReserve() = default;

  // Puts the reserve back exactly as it was and waits until it is; the
  // error is the operating system's reason when that failed. Only the first
  // call does anything.
  virtual std::error_code Restore() = 0;
};

// A file system's journal (XFS: its log): every change of metadata is
// written there before it is written in place, and stays there until the
// file system has gone round the journal once more. Names and metadata of
// deleted files outlive them there.
struct JournalState {
  bool present = false;  // the file system keeps one
  uint64_t size = 0;     // its size in bytes; 0 where the system does not tell
  // Bytes written to it since the file system was mounted: at least
  // `written_min` and at most `written_max`. `counted` is false where the
  // system does not tell.
  bool counted = false;
  uint64_t written_min = 0;
  uint64_t written_max = 0;
};

// A folder of the program's own inside the folder being cleaned, for empty
// files that exist only so that the file system logs their creation and
// removal. It is made fresh (".kv-" followed by 16 hexadecimal digits,
// reachable only by its owner), holds nothing but the files made through it,
// and goes with them: when Close succeeds, or when the object is destroyed.
class ScratchFolder {
 public:
  // Removes every file made through this object that is still there, then
  // the folder, unless Close already has.
  virtual ~ScratchFolder() = default;

  // Creates the empty file `name` (one name, no separator) in the folder;
  // never opens or changes an existing file (EEXIST).
  virtual std::error_code Create(const std::string& name) = 0;

  // Removes the file `name`, which Create made.
  virtual std::error_code Remove(const std::string& name) = 0;

  // Makes the whole file system durable (syncfs), so that what was done
  // so far is written to its journal.
  virtual std::error_code Sync() = 0;

  // Removes the files still there and then the folder, while it is still
  // the folder this object made. Afterwards the object does nothing.
  virtual std::error_code Close() = 0;
};

// The file system that holds one folder, reached without following a link,
// and held open for the whole run.
class FreeSpaceVolume {
 public:
  virtual ~FreeSpaceVolume() = default;

  virtual std::error_code Space(VolumeSpace& out) = 0;

  // The file system and the medium under the folder.
  virtual std::error_code Media(MediaInfo& out) = 0;

  // True when this process may take the blocks that the file system keeps
  // for the administrator (ext4's reserved blocks): root on Linux.
  virtual bool MayUseReserved() const = 0;

  // Creates a fill file in the folder (see the top of this file). Fails
  // with FillLimit::kNoSpace when the file system cannot hold another file.
  virtual std::error_code CreateFillFile(std::unique_ptr<FillFile>& out) = 0;

  // Makes the whole file system durable (syncfs). Until its journal commits
  // a deletion, a file system neither gives the freed blocks to a new file
  // nor discards them, so a run that starts right after a deletion syncs
  // first. The default, for volumes that stand in for a real one in tests,
  // has nothing to sync.
  virtual std::error_code Sync() { return {}; }

  // Lowers to none the free blocks the file system keeps back from every
  // file, root's included (ext4's reserved clusters, XFS's reserve pool), so
  // that a fill also reaches the small free fragments the allocator leaves
  // for last. `out` puts the reserve back (see LoweredReserve). Needs root
  // (EPERM, EACCES otherwise); EBUSY while another run holds it lowered;
  // operation_not_supported where the file system has no such reserve or
  // the platform cannot lower it, which the default answers.
  virtual std::error_code LowerReserve(std::unique_ptr<LoweredReserve>& out) {
    out.reset();
    return std::make_error_code(std::errc::operation_not_supported);
  }

  // Writes the file system's journal to the places its blocks belong
  // (ext4's EXT4_IOC_CHECKPOINT, root only), so that the block lists of
  // fill files reach the blocks they took before those files are released:
  // a block freed while only the journal holds it is never written. Best
  // effort; the default, and file systems without such a request, do
  // nothing.
  virtual void Checkpoint() {}

  // What the file system tells any user of its journal (see JournalState).
  // The default, for file systems without one and platforms that cannot
  // tell: none present.
  virtual std::error_code Journal(JournalState& out) {
    out = JournalState{};
    return {};
  }

  // Writes every transaction of the journal to its place and then zeroes
  // the whole journal, or with `discard` discards it, so that nothing it
  // held before remains there (ext4's EXT4_IOC_CHECKPOINT with its ZEROOUT
  // or DISCARD flag: Linux 5.13 and later, root only). EPERM without the
  // right; operation_not_supported where the file system, the kernel or,
  // for a discard, the device has no such request, which the default
  // answers.
  virtual std::error_code ClearJournal(bool discard) {
    (void)discard;
    return std::make_error_code(std::errc::operation_not_supported);
  }

  // Makes a scratch folder in the folder (see ScratchFolder). The default:
  // operation_not_supported.
  virtual std::error_code MakeScratchFolder(std::unique_ptr<ScratchFolder>& out) {
    out.reset();
    return std::make_error_code(std::errc::operation_not_supported);
  }

  // Whether this platform can ask the file system to discard its free
  // blocks (Linux's FITRIM). False on Windows, which trims by itself.
  virtual bool CanTrim() const = 0;

  // Asks the file system to discard the free blocks in [start, start +
  // length) of its space (FITRIM); `trimmed` is the number of bytes it
  // passed on to the device. Needs root on Linux (EPERM otherwise); a file
  // system or device without discard gives EOPNOTSUPP.
  virtual std::error_code Trim(uint64_t start, uint64_t length, uint64_t& trimmed) = 0;
};

// Opens the folder `folder` without following a link in any component
// (WipeErrc::kLinkInPath) and holds it for the free-space primitives above.
std::error_code OpenFreeSpaceVolume(const std::filesystem::path& folder,
                                    std::unique_ptr<FreeSpaceVolume>& out);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_FREE_SPACE_FS_H_
