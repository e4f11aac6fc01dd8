// Cleaning the free space of a file system: what earlier deletions left in
// its free blocks, by the method that works on its medium.
//
//   - A spinning disk, or a medium the system cannot name, under a file
//     system that writes in place (ext2/3/4, XFS, FAT, exFAT; NTFS on
//     Windows): the free space is filled with zeros through files that
//     cannot outlive the process, flushed as they grow, until the file
//     system reports itself full; then all of them are released at once.
//   - Flash, or a loop or device-mapper device that passes discards down:
//     the file system is asked to discard its free blocks (FITRIM). That
//     drops the drive's mapping of those blocks; it is no sanitize, and the
//     cells the drive hides are not reached. Filling flash with zeros only
//     wears it, and is done only on request (`fill_flash`).
//   - Copy-on-write, log-structured, network and memory file systems are
//     refused, with the reason: filling them does not reach the old blocks.
//
// While a fill runs, the file system is nearly or wholly full: other
// programs may meet a full disk until the run ends. Its end, a stop, a crash
// or a kill gives every block back at once.
//
// At the end of a complete run, the journal (XFS: the log), which still
// holds names and metadata of deleted files, is cleared: root's run on ext4
// has the file system write it home and zero it (or discard it, where the
// run discarded); everywhere else the run creates and removes files of its
// own with long names in a private folder until the file system has written
// more than the whole journal with them, so that nothing older is left there.
//
// Free-space cleaning does not reach names and metadata in folders that
// still exist, blocks that snapshots still hold, or cells a flash drive
// hides.
//
// Its results in words, and its record in the last-action log:
// free_space_text.h.
#ifndef KORVANDEL_ENGINE_FREE_SPACE_H_
#define KORVANDEL_ENGINE_FREE_SPACE_H_

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "free_space_fs.h"
#include "media_info.h"
#include "run_state.h"

namespace kv {

enum class FreeSpaceMethod {
  kNone,  // no method ran: the run was refused or failed before it began
  kFill,  // filled with zeros, then released
  kTrim,  // the file system discarded its free blocks
};

enum class FreeSpaceStatus {
  kComplete,  // the method ran to its end
  kRefused,   // not cleaned, nothing written: `refusal` says why
  kFailed,    // a step failed: `step` and `error` say which and why
  kStopped,   // the stop flag was raised; everything written was released
};

// Failures the engine finds itself, besides the operating system's.
enum class FreeSpaceErrc {
  // More zeros went in than the file system can hold: it stores them without
  // taking space for them (compression, deduplication), so a fill never
  // reaches its free blocks.
  kNotStored = 1,
  // The file system's count of what it wrote to its journal stood still
  // while files were made and removed: going round the journal cannot be
  // shown.
  kJournalNotCounted,
};

const std::error_category& FreeSpaceCategory();
std::error_code make_error_code(FreeSpaceErrc e);

// The step a failure refers to.
enum class FreeSpaceStep {
  kNone,
  kFolder,          // reaching the folder
  kInspect,         // reading the file system's space or medium
  kCreate,          // creating a fill file
  kWrite,           // a fill request
  kFlush,           // bringing the zeros to the device
  kTrim,            // the discard request
  kSync,            // making the file system durable before the run
  kLowerReserve,    // lowering the file system's own reserve for the fill
  kRestoreReserve,  // putting that reserve back as it was
  kJournal,         // clearing the journal (removing the folder made for it)
};

// Why free space was left as it was.
enum class Unreached {
  kReservedForRoot,   // ext4's reserved blocks: only root may take them
  kQuota,             // beyond this user's quota
  kKeptByFileSystem,  // kept for the file system's own structures: no file can take it
  kReserveNeedsRoot,  // the file system's own reserve, which only a run as root lowers
  kUnconfirmed,       // taken during the run without zeros known to be on the device
  kLeftFree,          // still free at the end: freed by other programs after the
                      // fill ended, or held back by the file system
  kStopped,           // not reached because the run was stopped
  kNotCovered,        // a fill that ended early (failure or bound) left it
};

struct UnreachedSpace {
  Unreached why = Unreached::kLeftFree;
  uint64_t bytes = 0;
};

// What the run did to the file system's journal (XFS: its log).
enum class JournalAction {
  kNone,               // nothing: the run did not complete, or the file system keeps none
  kCheckpointZeroOut,  // written home, then zeroed whole (ext4, root)
  kCheckpointDiscard,  // written home, then discarded whole (ext4, root, a discarding run)
  kOverwritten,        // the program's own metadata went round all of it
  kNotCleared,         // left as it was: `error` says why
};

struct JournalResult {
  JournalAction action = JournalAction::kNone;
  uint64_t size = 0;  // bytes, at least the journal's size; 0 where the system does not tell
  // Bytes of the program's own metadata the file system wrote to it, as
  // far as it counts them.
  uint64_t written = 0;
  // kNotCleared: why (operation_canceled for a stop, operation_not_supported
  // where the system tells too little of the journal).
  std::error_code error;
  std::chrono::steady_clock::duration elapsed{};
};

struct FreeSpaceOptions {
  // Fill with zeros even where the medium calls for a discard (flash, a
  // loop or thin device that passes discards).
  bool fill_flash = false;
  // The run's stop flag, owned by the caller: checked after every write
  // request, between discard requests and after every file made or removed
  // for the journal; a raised flag releases everything at once. May be
  // null.
  const StopFlag* StopRequested = nullptr;
  // Stops the fill after this many bytes as though the file system were
  // full; 0 for no bound. A bound for tests and measurements, never set by
  // the program itself.
  uint64_t fill_bound = 0;
};

struct FreeSpaceProgress {
  FreeSpaceMethod method = FreeSpaceMethod::kFill;
  uint64_t done = 0;           // bytes written (fill) or of the file system covered (discard)
  uint64_t expected = 0;       // bytes in all, as far as the file system last said
  double seconds_left = -1.0;  // an estimate; negative while there is none
  // The file system has nothing left for ordinary users: other programs
  // may meet a full disk until the run ends.
  bool others_may_find_disk_full = false;
  // The journal is being overwritten: `done` and `expected` count bytes
  // written to it.
  bool journal = false;
};

// Told how a run goes. Progress is called after every write request, every
// discard request and every few files made or removed for the journal, so
// a window can keep its messages turning and its Stop button alive from
// there.
class FreeSpaceObserver {
 public:
  virtual ~FreeSpaceObserver() = default;
  virtual void Progress(const FreeSpaceProgress& progress) = 0;
};

struct FreeSpaceResult {
  FreeSpaceStatus status = FreeSpaceStatus::kFailed;
  FreeSpaceMethod method = FreeSpaceMethod::kNone;
  platform::MediaInfo media;
  std::string refusal;  // kRefused: why, as a sentence
  FreeSpaceStep step = FreeSpaceStep::kNone;
  std::error_code error;       // kFailed: the operating system's reason
  bool privileged = false;     // the run could take the blocks reserved for root
  uint64_t free_at_start = 0;  // bytes free when the run began (all of them, reserved included)
  // Fill: bytes of zeros known to have reached the device. Discard: bytes
  // the file system passed on to the device as discards.
  uint64_t reached = 0;
  uint64_t written = 0;  // fill: bytes written, whether or not they reached the device
  std::vector<UnreachedSpace> unreached;
  size_t files = 0;  // fill files used
  std::chrono::steady_clock::duration elapsed{};
  // From the last write (or discard) request to the method's result: the
  // final flush and the release of every block. The journal comes after.
  std::chrono::steady_clock::duration end_time{};
  JournalResult journal;
};

// The method `media` calls for, or kNone with `refusal` set when its file
// system or medium is not cleaned. `can_trim` says whether the platform can
// ask for a discard at all.
FreeSpaceMethod ChooseFreeSpaceMethod(const platform::MediaInfo& media, bool fill_flash,
                                      bool can_trim, std::string& refusal);

// Cleans the free space of the file system that holds `folder`, then its
// journal (see the top of this file). The file system is made durable
// first, so that files deleted just before are reached; a fill as root
// lowers the file system's own reserve for its length and puts it back
// exactly as it was, however the run ends. The folder is reached without
// following a link; the fill files and the journal's private folder are
// created in it, so the user needs write access to it. Nothing is thrown;
// nothing stays allocated or created on return.
FreeSpaceResult CleanFreeSpace(const std::filesystem::path& folder, const FreeSpaceOptions& options,
                               FreeSpaceObserver* observer);

// The same on a volume that is already open: the seam for tests.
FreeSpaceResult CleanFreeSpace(platform::FreeSpaceVolume& volume, const FreeSpaceOptions& options,
                               FreeSpaceObserver* observer);

}  // namespace kv

namespace std {
template <>
struct is_error_code_enum<kv::FreeSpaceErrc> : true_type {};
}  // namespace std

#endif  // KORVANDEL_ENGINE_FREE_SPACE_H_
