// The file shredder: destroys one listed file.
#ifndef KORVANDEL_ENGINE_SHREDDER_H_
#define KORVANDEL_ENGINE_SHREDDER_H_

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "file_proof.h"
#include "name_hiding.h"
#include "open_files.h"
#include "run_state.h"
#include "wipe_fs.h"

namespace kv {

// 0 when every step succeeded, otherwise the code of the last step that
// failed. Callers only test it for greater than 0.
using WipeResult = int32_t;

inline constexpr WipeResult kWipeOk = 0;
inline constexpr WipeResult kAttributesFailed = 10;
inline constexpr WipeResult kLengthFailed = 5;
inline constexpr WipeResult kPassFailed = 15;
inline constexpr WipeResult kTruncateFailed = 20;
inline constexpr WipeResult kDeleteFailed = 25;

// What the shredder tells about the file in hand. A window front turns its
// message loop inside these calls, which is how its Stop button reaches the
// StopFlag while a file is being written; the shredder tests the flag right
// after each call that follows a write.
class FileObserver {
 public:
  virtual ~FileObserver() = default;
  // After every write request: how far the file is, in per cent of its
  // length (FileBarPosition; above 100 once a file grew), and the pass,
  // from 1. With pass 0 and 100 per cent before anything is
  // written: once before the first pass, and for an entry that is refused or
  // has nothing to overwrite; no stop is tested then.
  virtual void FileProgress(int percent, int pass) = 0;
  // While the device catches up with a flush or a cut, about every 10 ms:
  // nothing has moved, but time passes. Does nothing unless overridden.
  virtual void FileWaiting() {}
};

// The per-file bar for `offset` bytes written of a file of `length` bytes:
// offset / length * 100 rounded to nearest, halves to even (62.5 gives 62),
// or 100 for an empty file.
int FileBarPosition(uint64_t offset, int64_t length);

// The step of WipeFile that an outcome refers to.
enum class WipeStep {
  kNone,
  kFolder,      // reaching the entry's folder
  kMissing,     // finding the file: nothing of that name is there
  kInspect,     // looking at what the name is
  kAttributes,  // making the file writable
  kLength,      // opening the file to read its length
  kOverwrite,   // an overwrite pass, its flush (or its batch's), or a grown tail
  kTruncate,    // cutting the file to zero length
  kDelete,      // removing the name
};

// A short text for `step`, as diagnostics name it ("overwriting", ...).
const char* WipeStepText(WipeStep step);

// What WipeFile did with one entry.
struct WipeOutcome {
  WipeResult code = kWipeOk;        // as WipeFile returns it
  WipeStep step = WipeStep::kNone;  // the step that failed last (kNone on success)
  std::error_code reason;           // the operating system's reason, or a refusal
  // A stop ended the overwrite, or came before the file's batch reached the
  // device: the file was left in place at its length, perhaps partly
  // overwritten, neither cut nor deleted. The run treats it as not reached.
  bool stopped = false;
  bool deleted = false;  // the name is gone from disk
  // The same file came earlier in the run: that entry wipes it, or says why
  // not, and this one was not touched (WipeErrc::kAlreadyWiped).
  bool duplicate = false;
  // Words that say more than the reason's own message, for the user
  // ("in use by rsyslogd (PID 612)"); empty otherwise.
  std::string detail;
  WipeProof proof;  // what was written and what was seen of the file
  // What may remain on the disk of the file's old name once it is deleted,
  // on a file system that keeps deleted names (name_hiding.h), and the
  // system's reason where a step of hiding it failed; kGone otherwise.
  NameLeft name_left = NameLeft::kGone;
  std::error_code name_reason;
};

// The reason of `outcome` in words: its detail where it has one, otherwise
// the reason's message; empty on success.
std::string ReasonText(const WipeOutcome& outcome);

// What a person reads of a failed `outcome`: the step that failed, then its
// reason ("could not delete it: Operation not permitted"). In English, as
// the list and the log keep it; the window shows it through TrReasons.
// WipeStepText stays the fixed word that scripts match.
std::string FailureText(const WipeOutcome& outcome);

// Destroys the file at `path`. The entry's folder is reached without
// following a link in any component, and every step works relative to it.
//   1. makes it writable by its owner (code 10 on failure);
//   2. opens it and reads its length once (code 5 when it cannot be opened);
//   3. overwrites its allocated data from byte 0 to its length with zeros
//      `passes` times (none when passes <= 0), never a byte past its end;
//      holes of a sparse file are skipped and count as done on the bar; each
//      pass reaches the device before the next begins, and the last one
//      before the cut. When the file grew meanwhile, the new tail is
//      overwritten too, for a few rounds. A pass whose write or flush fails
//      gives code 15 and LEAVES THE FILE IN PLACE, at its length: a file is
//      cut and deleted only after every pass asked for has reached the
//      device;
//      Right after the program's own last write the file is sealed
//      (WipeHandle::Seal), and right before the cut its stamp must be
//      unchanged: a file that another program wrote to, cut or linked
//      meanwhile is left in place, code 15 (WipeErrc::kWrittenMeanwhile, or
//      kHardLinked for a new name). A file that another program held open
//      for writing when the run began is refused before anything is
//      written (WipeErrc::kInUseByOther, its holder in `detail`);
//      Before the first write, the file's extent map is read: blocks shared
//      with another file or a snapshot (a reflinked copy) would keep the
//      content, so such a file is refused as a hard-linked one is
//      (WipeErrc::kSharedBlocks). Once the last pass is on the device, the
//      map is read again: data that moved to other blocks means the old ones
//      were never overwritten (WipeErrc::kMoved), and with `verify` every
//      data range is read back past the cache and must be zeros
//      (WipeErrc::kNotOnStorage). Either leaves the file in place, code 15;
//   4. cuts it to zero length (code 20); a large file is cut in steps, with
//      messages processed after each;
//   5. deletes the name (code 25).
// After each write request `observer` hears of the progress, and then
// `stop` is tested: a stop ends the overwrite at once and leaves the
// file in place (outcome `stopped`, code 15). A stop already requested when
// the overwrite would begin changes nothing at all.
//
// Only what the user listed is touched. A symbolic link, FIFO or socket is
// not opened: only its name is removed. These fail without being opened for
// writing or removed: a block or character device, a regular file with more
// than one hard link, a mount point, a file on a kernel pseudo file system,
// a file the program itself has mapped or has in use (`in_use`, its log), a
// folder, and a name whose folder path contains a link. Where the system
// cannot tell whether the name is a mount point, or whether it lies on a
// pseudo file system, it fails as well. A missing file gives 15 (5 without
// passes) and is not created.
//
// `listed` is the identity the entry recorded when it was listed: the name
// must still lead to that very file, link or FIFO, or the entry fails as
// WipeErrc::kReplaced, untouched. A name that named nothing when it was
// listed (an unknown identity) fails the same way if it names anything now.
//
// Nothing is left open on return; nothing is thrown. `observer` may be null.
WipeOutcome WipeFileOutcome(const std::filesystem::path& path, const platform::FileIdentity& listed,
                            int16_t passes, const StopFlag& stop, FileObserver* observer = nullptr,
                            std::span<const platform::FileIdentity> in_use = {},
                            bool verify = false);

// The same for a caller that recorded no identity: whatever the path names
// when the call comes is taken as the listed file.
WipeOutcome WipeFileOutcome(const std::filesystem::path& path, int16_t passes, const StopFlag& stop,
                            FileObserver* observer = nullptr);

// The same for a caller that never stops a wipe.
WipeOutcome WipeFileOutcome(const std::filesystem::path& path, int16_t passes,
                            FileObserver* observer = nullptr);

// WipeFileOutcome's code alone, without an identity, for a caller that never
// stops a wipe.
WipeResult WipeFile(const std::filesystem::path& path, int16_t passes,
                    FileObserver* observer = nullptr);

// How much one batch holds: the files whose last pass is written and that
// wait for one flush of them all before any of them is cut.
struct BatchLimits {
  size_t files = 256;
  uint64_t bytes = uint64_t{64} << 20;  // written by their last passes
};

// Told what became of each entry handed to a Shredder, once it is settled,
// in the order the entries were handed in.
using WipeDoneFn = std::function<void(size_t index, const WipeOutcome& outcome)>;

// Destroys a run's entries as WipeFileOutcome does one, in batches: every file
// of a batch is opened, checked and overwritten, then the batch is made
// durable at once (one flush of the file system where that flush covers the
// writes and reports their failures, otherwise each file's own flush, on one
// flusher thread for the run), and only then is each file cut and deleted.
// A file is therefore never cut before every pass over it has reached the
// device. The extent map of each file is read at its open, before its first
// write, and again once its batch is durable, before its cut; a file whose
// blocks are shared, whose data moved, or (with `verify`) that does not
// read back as zeros is left in place with its reason, and the rest of its
// batch goes on. A stop, or a flush that fails, leaves every file of the unflushed
// batch in place at its length: stopped, or failed at the overwrite with the
// flush's reason. The entries of one folder share its handle and the
// answers about its file system; the program's mapped files are read once.
class Shredder {
 public:
  // As for WipeFileOutcome. `done` hears of every entry, in order.
  // `writers`, where given, names the files that other programs held open
  // for writing when the run began: each is refused with its holder.
  Shredder(int16_t passes, const StopFlag& stop, FileObserver* observer,
           std::span<const platform::FileIdentity> in_use, WipeDoneFn done, BatchLimits limits = {},
           bool verify = false, const platform::OpenWriters* writers = nullptr);
  // Leaves whatever is still in hand as Abandon does, without telling.
  ~Shredder();
  Shredder(const Shredder&) = delete;
  Shredder& operator=(const Shredder&) = delete;

  // Hands in the entry `index` at `path`, listed as `listed` (null: whatever
  // the path names now). An entry listed as the same file as an earlier one
  // of this shredder's is not touched again: it fails at once, marked
  // `duplicate`, as a name that named nothing would (code 15, or 5 without
  // passes). Entries that need no flush are settled at once, a
  // file whose last pass was written joins the batch, and a full batch is
  // finished. False when a stop came: every entry in hand, this one
  // included, is then settled and told (a file being overwritten or waiting
  // for the batch's flush as stopped).
  bool Wipe(size_t index, const std::filesystem::path& path, const platform::FileIdentity* listed);

  // Finishes the batch in hand and tells every entry in hand. False when a
  // stop came during its flush: its files are then left in place, stopped.
  bool Finish();

  // Leaves every file of the batch in hand in place, stopped, and tells
  // every entry in hand.
  void Abandon();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_SHREDDER_H_
