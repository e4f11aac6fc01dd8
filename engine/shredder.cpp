#include "shredder.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "file_proof.h"
#include "flusher.h"
#include "name_hiding.h"
#include "translation.h"
#include "wipe_fs.h"

namespace kv {
namespace {

struct IdentityHash {
  size_t operator()(const platform::FileIdentity& id) const {
    return std::hash<uint64_t>()(id.inode * 0x9E3779B97F4A7C15ull ^ id.device);
  }
};

// Where a wipe reports its progress, and the flag it tests for a stop.
class Reporter {
 public:
  Reporter(FileObserver* observer, const StopFlag& stop) : observer_(observer), stop_(stop) {}

  // The pass being written, from 1; 0 outside the passes.
  void SetPass(int pass) { pass_ = pass; }
  void Progress(int percent) const {
    if (observer_)
      observer_->FileProgress(percent, pass_);
  }
  void Waiting() const {
    if (observer_)
      observer_->FileWaiting();
  }
  bool StopRequested() const { return stop_.Requested(); }
  // What a flush or a cut calls while the device catches up.
  platform::KeepAlive Between() const {
    return [this] { Waiting(); };
  }

 private:
  FileObserver* observer_;
  const StopFlag& stop_;
  int pass_ = 0;
};

// What one pass ended with.
struct PassResult {
  std::error_code error;  // why the pass failed; empty when it succeeded
  bool stopped = false;   // a stop ended it
};

// How often the new tail of a file that grows during its last pass is
// overwritten before the entry fails.
constexpr int kGrowthRounds = 4;

// Writes zeros over the allocated data of [from, to) of `file`, skipping
// holes, in requests of at most platform::kMaxWriteRequest, never past `to`.
// Adds the bytes written to `written_total`.
PassResult WriteRange(platform::WipeHandle& file, uint64_t from, uint64_t to, int64_t length,
                      const Reporter& report, uint64_t& written_total) {
  uint64_t offset = from;
  while (offset < to) {
    uint64_t start = 0, end = 0;
    if (std::error_code ec = file.NextDataRange(offset, to, start, end))
      return {ec};
    if (start >= to) {
      // Only holes remain: they hold nothing to destroy, and count as done.
      report.Progress(FileBarPosition(to, length));
      break;
    }
    for (offset = start; offset < end;) {
      const uint64_t count = std::min<uint64_t>(platform::kMaxWriteRequest, end - offset);
      size_t written = 0;
      std::error_code ec = file.WriteZerosAt(offset, static_cast<size_t>(count), written);
      written_total += written;
      if (written < count)
        return {ec ? ec : std::make_error_code(std::errc::io_error)};
      offset += count;
      report.Progress(FileBarPosition(offset, length));
      if (report.StopRequested())
        return {{}, true};
    }
  }
  return {};
}

}  // namespace

const char* WipeStepText(WipeStep step) {
  switch (step) {
    case WipeStep::kNone:
      return KV_TR_NOOP("done");
    case WipeStep::kFolder:
      return KV_TR_NOOP("cannot reach its folder");
    case WipeStep::kMissing:
      return KV_TR_NOOP("cannot wipe it");
    case WipeStep::kInspect:
      return KV_TR_NOOP("left alone");
    case WipeStep::kAttributes:
      return KV_TR_NOOP("cannot make it writable");
    case WipeStep::kLength:
      return KV_TR_NOOP("cannot open it");
    case WipeStep::kOverwrite:
      return KV_TR_NOOP("overwrite failed");
    case WipeStep::kTruncate:
      return KV_TR_NOOP("cannot cut it to zero length");
    case WipeStep::kDelete:
      return KV_TR_NOOP("cannot delete it");
  }
  return KV_TR_NOOP("failed");
}

std::string ReasonText(const WipeOutcome& outcome) {
  if (!outcome.detail.empty())
    return outcome.detail;
  return outcome.reason ? outcome.reason.message() : std::string();
}

std::string FailureText(const WipeOutcome& outcome) {
  const char* step = nullptr;
  switch (outcome.step) {
    case WipeStep::kNone:
      break;
    case WipeStep::kFolder:
      step = KV_TR_NOOP("could not reach its folder");
      break;
    case WipeStep::kMissing:
      step = KV_TR_NOOP("could not wipe it");
      break;
    case WipeStep::kInspect:
      step = KV_TR_NOOP("left alone");
      break;
    case WipeStep::kAttributes:
      step = KV_TR_NOOP("could not make it writable");
      break;
    case WipeStep::kLength:
      step = KV_TR_NOOP("could not open it");
      break;
    case WipeStep::kOverwrite:
      step = KV_TR_NOOP("could not overwrite it");
      break;
    case WipeStep::kTruncate:
      step = KV_TR_NOOP("could not cut it to zero length");
      break;
    case WipeStep::kDelete:
      step = KV_TR_NOOP("could not delete it");
      break;
  }
  const std::string reason = ReasonText(outcome);
  if (step == nullptr)
    return reason.empty() ? std::string(KV_TR_NOOP("failed")) : reason;
  return reason.empty() ? std::string(step) : std::string(step) + ": " + reason;
}

int FileBarPosition(uint64_t offset, int64_t length) {
  if (length <= 0)
    return 100;
  // Default rounding of nearbyint is to nearest with halves to even.
  const double percent =
      std::nearbyint(static_cast<double>(offset) / static_cast<double>(length) * 100.0);
  return static_cast<int>(std::min(percent, static_cast<double>(std::numeric_limits<int>::max())));
}

// One entry in hand, from the moment it is handed in until it is told.
struct Item {
  size_t index = 0;
  WipeOutcome outcome;
  bool settled = false;   // nothing more is done with it; it waits to be told
  bool in_batch = false;  // its last pass is written; it waits for the batch's flush
  // Its name goes with the batch's, where the file system keeps deleted
  // names: nothing was written, and a cut file has been cut already.
  bool to_remove = false;
  std::unique_ptr<platform::EntryRef> entry;
  platform::NodeInfo node;
  std::unique_ptr<platform::WipeHandle> file;
  int64_t length = 0;           // at the open
  uint64_t known = 0;           // every byte below this was overwritten by the last pass
  platform::ChangeStamp stamp;  // right after the program's own last write
  std::error_code flush_error;
  FileProof proof;

  void Fail(WipeResult code, WipeStep step, std::error_code reason) {
    outcome.code = code;
    outcome.step = step;
    outcome.reason = reason;
  }
  // Left in place as a stop leaves it.
  void Stop() {
    outcome.stopped = true;
    Fail(kPassFailed, WipeStep::kOverwrite, platform::WipeErrc::kStopped);
    Settle();
  }
  void Settle() {
    settled = true;
    in_batch = false;
    to_remove = false;
    file.reset();
  }
};

// One file of a durable batch whose cut runs on the flusher's thread while
// the next batch is written. The worker touches only the file's handle, the
// stamp it reads and these results; the item takes them once the cuts have
// ended (EndCuts).
struct PendingCut {
  Item* item = nullptr;
  std::error_code changed;  // the look right before the cut found it changed
  std::error_code cut;      // the cut failed
};

struct Shredder::State {
  State(int16_t pass_count, const StopFlag& stop_flag, FileObserver* observer,
        std::span<const platform::FileIdentity> program_files, WipeDoneFn told,
        BatchLimits batch_limits, bool read_back, const platform::OpenWriters* open_writers)
      : passes(pass_count),
        verify(read_back),
        writers(open_writers),
        stop(stop_flag),
        report(observer, stop_flag),
        in_use(program_files),
        done(std::move(told)),
        limits(batch_limits) {}

  const int16_t passes;
  const bool verify;                     // every file is read back before its cut
  const platform::OpenWriters* writers;  // may be null
  const StopFlag& stop;
  Reporter report;
  std::span<const platform::FileIdentity> in_use;
  WipeDoneFn done;
  BatchLimits limits;
  platform::FolderCache folders;
  platform::MappedFiles mapped;
  Flusher flusher;
  // Every file handed in so far, as listed: a later entry of the same file
  // is not wiped again.
  std::unordered_set<platform::FileIdentity, IdentityHash> seen;
  // Every entry not told yet, in the order handed in; the batch is those
  // of them not settled.
  std::deque<Item> items;
  size_t batch_files = 0;
  uint64_t batch_bytes = 0;
  // The last durable batch's cuts, running on the flusher while the next
  // batch is written (freeing a large file's blocks takes as long as
  // writing many small ones), and every name of that batch, which goes once
  // they have ended. Empty when nothing is in hand.
  std::vector<PendingCut> cutting;
  std::vector<Item*> cut_going;

  bool overwrite() const { return passes > 0; }

  // Cuts still running hold pointers into `items`: they end first.
  ~State() {
    if (!cutting.empty())
      (void)flusher.Wait({});
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Tells every settled entry at the front, in order.
  void Tell() {
    while (!items.empty() && items.front().settled) {
      Item item = std::move(items.front());
      items.pop_front();
      item.file.reset();
      item.entry.reset();
      if (done)
        done(item.index, item.outcome);
    }
  }

  // Every file of the batch stays where it is, stopped. Names waiting to go
  // with the batch's (nothing of them is left to write) go now.
  void LeaveBatch() {
    // Files past their flush and checked are cut and go, stop or not.
    EndCuts();
    std::vector<Item*> going;
    for (Item& item : items) {
      if (item.in_batch)
        item.Stop();
      else if (item.to_remove)
        going.push_back(&item);
    }
    RemoveAll(going);
    batch_files = 0;
    batch_bytes = 0;
  }

  // The name of `item` goes with the batch's where its file system keeps
  // deleted names, so that one flush and one fill serve the whole folder;
  // elsewhere it goes at once, and the item is settled.
  void RemoveNow(Item& item) {
    if (item.entry->DeletedNames() != platform::NameTrace::kNone) {
      item.to_remove = true;
      ++batch_files;
      return;
    }
    Delete(item);
  }

  // Removes the names of `going`, in order, and settles each. Where a file
  // system keeps deleted names, each is first renamed to a random name of
  // the same shape and its folder filled (NameHider), then removed; one
  // that could not be renamed goes under its own name, and says so.
  void RemoveAll(const std::vector<Item*>& going) {
    NameHider names(report.Between());
    try {
      for (Item* item : going) {
        names.Rename(*item->entry, item->node, item->outcome.name_left, item->outcome.name_reason);
      }
      names.Fill();
    } catch (...) {
      for (Item* item : going) {
        if (item->outcome.name_left == NameLeft::kGone &&
            item->entry->DeletedNames() != platform::NameTrace::kNone) {
          item->outcome.name_left = NameLeft::kNotCovered;
          item->outcome.name_reason = platform::WipeErrc::kInternal;
        }
      }
    }
    for (Item* item : going) {
      try {
        Delete(*item);
      } catch (...) {
        item->Fail(kDeleteFailed, WipeStep::kDelete, platform::WipeErrc::kInternal);
        item->Settle();
      }
    }
    try {
      names.Release();
    } catch (...) {
      // The fillers left are empty files of random names.
    }
  }

  // Brings every byte written through `item`'s handle to the device, on the
  // flusher, with the windows kept alive.
  std::error_code FlushOne(Item& item) {
    if (std::error_code ec = item.file->FinishWriteBack(report.Between()))
      return ec;
    platform::WipeHandle* file = item.file.get();
    return flusher.Run([file] { return file->Sync(); }, report.Between());
  }

  // The entry's folder, what its name is now, and whether it may be
  // written: true when it goes on to be overwritten or cut as a regular
  // file, false when it is settled already (refused, failed, or a link
  // whose name went).
  bool OpenAndCheck(Item& item, const std::filesystem::path& path,
                    const platform::FileIdentity* listed) {
    // An entry refused before anything was written fails at the step that
    // would have destroyed it: the overwrite, or the deletion without one.
    const WipeResult refused = overwrite() ? kPassFailed : kDeleteFailed;
    const auto settle = [&](WipeResult code, WipeStep step, std::error_code reason) {
      report.Progress(100);
      item.Fail(code, step, reason);
      item.settled = true;
      return false;
    };

    if (std::error_code ec = platform::EntryRef::Open(path, item.entry, &folders))
      return settle(kDeleteFailed, WipeStep::kFolder, ec);
    platform::NodeInfo& node = item.node;
    if (std::error_code ec = item.entry->Inspect(node))
      return settle(refused, WipeStep::kInspect, ec);

    if (node.kind == platform::NodeKind::kMissing) {
      // Nothing to destroy, and nothing is created.
      return settle(overwrite() ? kPassFailed : kLengthFailed, WipeStep::kMissing,
                    std::make_error_code(std::errc::no_such_file_or_directory));
    }

    // Whatever the name leads to now must be what was listed. A mount point,
    // or a name that may be one, is named as such first: what sits there is
    // not the name's own file, and its identity is not the listed one.
    {
      std::error_code refusal;
      if (node.mount_root)
        refusal = platform::WipeErrc::kMountPoint;
      else if (node.mount_unknown)
        refusal = platform::WipeErrc::kMountUnknown;
      else if (listed != nullptr && !platform::IsIdentified(node, *listed))
        refusal = platform::WipeErrc::kReplaced;
      if (refusal) {
        return settle(node.kind == platform::NodeKind::kRegular ? refused : kDeleteFailed,
                      WipeStep::kInspect, refusal);
      }
    }

    switch (node.kind) {
      case platform::NodeKind::kFolder:
        return settle(kDeleteFailed, WipeStep::kInspect, platform::WipeErrc::kNotAFile);
      case platform::NodeKind::kDevice:
        // Not a file: neither opened nor removed.
        return settle(refused, WipeStep::kInspect, platform::WipeErrc::kDevice);
      case platform::NodeKind::kLink:
      case platform::NodeKind::kOther:
        // A link, FIFO or socket: its content is not the listed file's, or
        // not a file at all. Only the name goes.
        report.Progress(100);
        RemoveNow(item);
        return false;
      case platform::NodeKind::kMissing:  // answered above
      case platform::NodeKind::kUnknown:
      case platform::NodeKind::kRegular:
        break;
    }

    // Content that is not the listed file's alone, or not data on a disk.
    std::error_code refusal;
    if (node.pseudo_fs)
      refusal = platform::WipeErrc::kPseudoFile;
    else if (node.fs_unknown)
      refusal = platform::WipeErrc::kFileSystemUnknown;
    else if (node.links > 1)
      refusal = platform::WipeErrc::kHardLinked;
    else if (std::find(in_use.begin(), in_use.end(), platform::IdentityOf(node)) != in_use.end() ||
             mapped.Contains(node))
      refusal = platform::WipeErrc::kInUseByProgram;
    if (refusal)
      return settle(refused, WipeStep::kInspect, refusal);
    if (writers != nullptr) {
      if (const platform::FileHolder* holder = writers->Holder(platform::IdentityOf(node))) {
        item.outcome.detail = platform::HolderText(*holder);
        return settle(refused, WipeStep::kInspect, platform::WipeErrc::kInUseByOther);
      }
    }
    return true;
  }

  // Every pass over the open file, each but the last brought to the device
  // before the next begins; the last waits for its batch's flush.
  PassResult OverwritePasses(Item& item) {
    const uint64_t length = static_cast<uint64_t>(item.length);
    PassResult failed;
    for (int pass = 1; pass <= passes; ++pass) {
      report.SetPass(pass);
      PassResult result =
          WriteRange(*item.file, 0, length, item.length, report, item.outcome.proof.bytes_written);
      if (result.stopped)
        return result;
      if (!result.error && pass < passes) {
        result.error = FlushOne(item);
        if (!result.error)
          ++item.outcome.proof.passes;
        if (!result.error && report.StopRequested())
          return {{}, true};
      }
      // A failed pass does not end the others: as much as can be is
      // overwritten, and the file is left in place all the same.
      if (result.error && !failed.error)
        failed = result;
    }
    item.known = length;
    return failed;
  }

  // Makes every file of the batch durable: the write-back each started is
  // waited for here, then the flushes run on the flusher, one per file
  // system where one covers every file on it, one per file otherwise.
  // False when a stop came meanwhile.
  bool MakeDurable() {
    std::vector<Item*> batch;
    for (Item& item : items) {
      if (item.in_batch)
        batch.push_back(&item);
    }
    if (report.StopRequested())
      return false;
    for (Item* item : batch)
      item->flush_error = item->file->FinishWriteBack(report.Between());
    const auto job = [&batch]() -> std::error_code {
      // Each file system's flush goes through the handle opened first, which
      // was opened before any file of the batch was written, so that a
      // failure to write back any of them is reported to it.
      std::vector<std::pair<uint64_t, Item*>> file_systems;
      std::vector<std::pair<Item*, Item*>> covered;  // (item, the one flushed for it)
      for (Item* item : batch) {
        uint64_t key = 0;
        if (!item->file->SyncsWithFileSystem(key)) {
          const std::error_code ec = item->file->Sync();
          if (!item->flush_error)
            item->flush_error = ec;
          continue;
        }
        auto found = std::find_if(file_systems.begin(), file_systems.end(),
                                  [key](const auto& fs) { return fs.first == key; });
        if (found == file_systems.end()) {
          file_systems.emplace_back(key, item);
          found = file_systems.end() - 1;
        }
        covered.emplace_back(item, found->second);
      }
      std::vector<std::pair<Item*, std::error_code>> results;
      for (const auto& [key, first] : file_systems)
        results.emplace_back(first, first->file->SyncFileSystem());
      for (const auto& [item, first] : covered) {
        for (const auto& [flushed, ec] : results) {
          if (flushed == first && ec && !item->flush_error)
            item->flush_error = ec;
        }
      }
      return {};
    };
    (void)flusher.Run(job, report.Between());
    return !report.StopRequested();
  }

  // The new tail of a file that grew during its last pass is overwritten
  // too, for a few rounds; then the file is sealed (WipeHandle::Seal), right
  // after the program's own last write. False when the file must stay in
  // place: it kept growing, a stop came, or a write or a look failed; the
  // item is then settled.
  bool OverwriteGrowth(Item& item) {
    for (int round = 0;; ++round) {
      int64_t now = 0;
      if (std::error_code ec = item.file->CurrentLength(now))
        return FailOverwrite(item, ec);
      if (static_cast<uint64_t>(now) <= item.known)
        break;
      if (round >= kGrowthRounds)
        return FailOverwrite(item, platform::WipeErrc::kKeptGrowing);
      // Data appended by another process while the pass ran.
      const PassResult result = WriteRange(*item.file, item.known, static_cast<uint64_t>(now),
                                           item.length, report, item.outcome.proof.bytes_written);
      if (result.stopped) {
        item.Stop();
        return false;
      }
      if (result.error)
        return FailOverwrite(item, result.error);
      item.known = static_cast<uint64_t>(now);
    }
    if (std::error_code ec = item.file->Seal(item.stamp))
      return FailOverwrite(item, ec);
    return true;
  }

  // Leaves the file in place, failed at its overwrite with `reason`.
  static bool FailOverwrite(Item& item, std::error_code reason) {
    item.Fail(kPassFailed, WipeStep::kOverwrite, reason);
    item.Settle();
    return false;
  }

  // Once the batch is durable: the file must be exactly as the program's
  // own last write left it. Another program that wrote to it, cut it or gave
  // it another name meanwhile put data on the disk that no pass covered (or
  // a name that the cut would empty), so the file stays in place. This look
  // comes right before the cut, the first step that cannot be undone.
  bool Unchanged(Item& item) {
    platform::ChangeStamp now;
    if (std::error_code ec = item.file->Stamp(now))
      return FailOverwrite(item, ec);
    if (now.links > 1)
      return FailOverwrite(item, platform::WipeErrc::kHardLinked);
    if (now != item.stamp)
      return FailOverwrite(item, platform::WipeErrc::kWrittenMeanwhile);
    return true;
  }

  // The looks before the cut. True when the file goes on to be cut and its
  // name removed; false when it stays, settled. The last look comes right
  // before the cut itself (StartCuts).
  bool ReadyForCut(Item& item) {
    report.SetPass(passes);
    // A change is named as such before the proof, which would see it only
    // as moved data; the proof's reads take time, so the look comes again
    // right before the cut.
    return Unchanged(item) && Proven(item);
  }

  // Cuts `cuts` on the flusher's thread, each right after a last look that
  // finds the file as the program's own last write left it; `going` (the
  // batch's names, those of `cuts` among them) go once EndCuts has taken
  // the results. The calling thread meanwhile touches none of these items.
  void StartCuts(std::vector<PendingCut> cuts, std::vector<Item*> going) {
    if (cuts.empty()) {
      RemoveAll(going);
      return;
    }
    cutting = std::move(cuts);
    cut_going = std::move(going);
    for (PendingCut& cut : cutting)
      cut.item->in_batch = false;  // its flush is done: the next batch's is not its
    flusher.Start([this]() -> std::error_code {
      for (PendingCut& cut : cutting) {
        platform::ChangeStamp now;
        platform::WipeHandle& file = *cut.item->file;
        if (std::error_code ec = file.Stamp(now))
          cut.changed = ec;
        else if (now.links > 1)
          cut.changed = platform::WipeErrc::kHardLinked;
        else if (now != cut.item->stamp)
          cut.changed = platform::WipeErrc::kWrittenMeanwhile;
        else
          cut.cut = file.CutToZero({});
      }
      return {};
    });
  }

  // Waits for the cuts in hand, gives each item its result, and removes the
  // names that go (RemoveAll). A file found changed at the last look stays,
  // failed, as it would have before its cut.
  void EndCuts() {
    if (cutting.empty())
      return;
    (void)flusher.Wait(report.Between());
    std::vector<Item*> going;
    for (Item* item : cut_going) {
      const auto cut = std::find_if(cutting.begin(), cutting.end(),
                                    [item](const PendingCut& c) { return c.item == item; });
      if (cut != cutting.end() && cut->changed) {
        FailOverwrite(*item, cut->changed);
        continue;
      }
      if (cut != cutting.end()) {
        if (cut->cut)
          item->Fail(kTruncateFailed, WipeStep::kTruncate, cut->cut);
        item->file.reset();
      }
      going.push_back(item);
    }
    cutting.clear();
    cut_going.clear();
    RemoveAll(going);
  }

  // Once every pass over the file is on the device and before its cut: the
  // extent map again, compared with the one read at the open, and the
  // read-back when asked for. False when the file must stay in place: its
  // old data moved (the zeros missed it), it did not read back as zeros, or
  // a stop came during the read-back; the item is then settled.
  bool Proven(Item& item) {
    if (!item.proof.Wanted())
      return true;
    bool stopped = false;
    const std::error_code ec =
        item.proof.AfterLastPass(*item.file, static_cast<uint64_t>(item.length), stop,
                                 report.Between(), item.outcome.proof, stopped);
    if (stopped) {
      item.Stop();
      return false;
    }
    if (ec) {
      item.Fail(kPassFailed, WipeStep::kOverwrite, ec);
      item.Settle();
      return false;
    }
    return true;
  }

  void Cut(Item& item) {
    std::error_code ec;
    if (!item.file)
      ec = item.entry->OpenFile(item.node, item.file);
    if (!ec)
      ec = item.file->CutToZero(report.Between());
    if (ec)
      item.Fail(kTruncateFailed, WipeStep::kTruncate, ec);
    item.file.reset();
  }

  // Removes the name and settles the item. A file renamed for its removal
  // that stays gets its own name back, so that it is found where it was
  // listed; where even that fails, the reason tells the name it has now.
  void Delete(Item& item) {
    if (std::error_code ec = item.entry->Remove(item.node)) {
      item.Fail(kDeleteFailed, WipeStep::kDelete, ec);
      item.outcome.name_left = NameLeft::kGone;
      item.outcome.name_reason.clear();
      if (std::error_code back = item.entry->RestoreName(item.node)) {
        item.outcome.detail = ec.message() + "; it is left under the name " +
                              item.entry->Name().string() +
                              " (its own could not be given back: " + back.message() + ")";
      }
    } else {
      item.outcome.deleted = true;
    }
    item.Settle();
  }

  // The batch: durable first, then every file cut, then every name removed
  // (RemoveAll).
  bool FinishBatch() {
    EndCuts();
    bool durable = true;
    std::vector<Item*> going;
    std::vector<PendingCut> cuts;
    if (batch_files > 0) {
      bool broke = false;
      try {
        durable = MakeDurable();
      } catch (...) {
        broke = true;
      }
      for (Item& item : items) {
        if (item.to_remove)
          going.push_back(&item);
        if (!item.in_batch)
          continue;
        if (broke) {
          // Whether the batch reached the device is not known: it stays.
          item.Fail(kPassFailed, WipeStep::kNone, platform::WipeErrc::kInternal);
          item.Settle();
        } else if (!durable) {
          item.Stop();
        } else if (item.flush_error) {
          // Not on the device: the file stays, at its length.
          item.Fail(kPassFailed, WipeStep::kOverwrite, item.flush_error);
          item.Settle();
        } else {
          // Every pass over the file has reached the device here; nothing
          // of it has been cut yet.
          ++item.outcome.proof.passes;
          try {
            if (ReadyForCut(item)) {
              cuts.push_back({&item, {}, {}});
              going.push_back(&item);
              continue;
            }
          } catch (...) {
            item.Fail(kPassFailed, WipeStep::kNone, platform::WipeErrc::kInternal);
          }
          item.Settle();
        }
      }
    }
    StartCuts(std::move(cuts), std::move(going));
    batch_files = 0;
    batch_bytes = 0;
    Tell();
    return durable;
  }

  // One entry, handed in; false when a stop came.
  bool Wipe(Item& item, const std::filesystem::path& path, const platform::FileIdentity* listed) {
    if (listed != nullptr && listed->known && !seen.insert(*listed).second) {
      // The same file as an earlier entry: that entry wipes it, or says why
      // it could not. This one finds nothing more to do and is left as a
      // name that named nothing would be.
      report.Progress(100);
      item.outcome.duplicate = true;
      item.Fail(overwrite() ? kPassFailed : kLengthFailed, WipeStep::kMissing,
                platform::WipeErrc::kAlreadyWiped);
      item.settled = true;
      return true;
    }
    if (!OpenAndCheck(item, path, listed))
      return true;

    // A stop that is already set when an overwrite would begin: nothing is
    // changed, not even the file's mode.
    if (overwrite() && report.StopRequested()) {
      item.Stop();
      return false;
    }

    if (std::error_code ec = item.entry->MakeWritable(item.node))
      item.Fail(kAttributesFailed, WipeStep::kAttributes, ec);

    if (std::error_code ec = item.entry->OpenFile(item.node, item.file)) {
      item.Fail(kLengthFailed, WipeStep::kLength, ec);
      if (overwrite()) {
        item.Fail(kPassFailed, WipeStep::kOverwrite, ec);
        item.Settle();
        return true;
      }
    } else {
      item.length = std::max<int64_t>(item.file->Length(), 0);
      item.outcome.proof.size = item.length;
    }
    report.Progress(100);

    if (!overwrite()) {
      Cut(item);
      RemoveNow(item);
      return true;
    }

    // Before the first write: blocks that another file or a snapshot shares
    // would keep the content whatever is written here, so the file is left
    // alone.
    item.proof = FileProof(verify);
    if (std::error_code refusal = item.proof.BeforeFirstWrite(*item.file, item.outcome.proof)) {
      item.Fail(kPassFailed, WipeStep::kInspect, refusal);
      item.Settle();
      return true;
    }

    // The batch in hand is finished first when this file would take it past
    // its bytes: a long write keeps no finished file waiting.
    const uint64_t bytes = static_cast<uint64_t>(item.length);
    if (batch_files > 0 && batch_bytes + bytes > limits.bytes) {
      if (!FinishBatch()) {
        item.Stop();  // not written to yet
        return false;
      }
    }

    // The file is open and checked, and nothing has been written to it yet.
    const PassResult result = OverwritePasses(item);
    if (result.stopped) {
      item.Stop();
      LeaveBatch();
      return false;
    }
    if (result.error) {
      // A file whose overwrite did not complete is never cut or deleted:
      // its data would stay on the disk while the user believed it
      // destroyed.
      item.Fail(kPassFailed, WipeStep::kOverwrite, result.error);
      item.Settle();
      return true;
    }
    if (!OverwriteGrowth(item)) {
      if (item.outcome.stopped) {
        LeaveBatch();
        return false;
      }
      return true;
    }
    item.in_batch = true;
    ++batch_files;
    batch_bytes += bytes;
    return true;
  }
};

Shredder::Shredder(int16_t passes, const StopFlag& stop, FileObserver* observer,
                   std::span<const platform::FileIdentity> in_use, WipeDoneFn done,
                   BatchLimits limits, bool verify, const platform::OpenWriters* writers)
    : state_(std::make_unique<State>(passes, stop, observer, in_use, std::move(done), limits,
                                     verify, writers)) {}

Shredder::~Shredder() = default;

bool Shredder::Wipe(size_t index, const std::filesystem::path& path,
                    const platform::FileIdentity* listed) {
  State& s = *state_;
  s.items.emplace_back();
  Item& item = s.items.back();
  item.index = index;
  s.report.SetPass(0);
  bool go = true;
  try {
    go = s.Wipe(item, path, listed);
  } catch (...) {
    // Whatever was written stays; nothing is cut.
    item.Fail(kPassFailed, WipeStep::kNone, platform::WipeErrc::kInternal);
    item.Settle();
  }
  if (!go) {
    s.LeaveBatch();
    s.Tell();
    return false;
  }
  if (s.batch_files >= s.limits.files || s.batch_bytes >= s.limits.bytes)
    return s.FinishBatch();
  s.Tell();
  return true;
}

bool Shredder::Finish() {
  State& s = *state_;
  const bool durable = s.FinishBatch();
  s.EndCuts();
  s.Tell();
  return durable;
}

void Shredder::Abandon() {
  state_->LeaveBatch();
  state_->Tell();
}

namespace {

WipeOutcome WipeOne(const std::filesystem::path& path, const platform::FileIdentity* listed,
                    int16_t passes, const StopFlag& stop, FileObserver* observer,
                    std::span<const platform::FileIdentity> in_use, bool verify) {
  WipeOutcome outcome;
  try {
    Shredder shredder(
        passes, stop, observer, in_use,
        [&outcome](size_t, const WipeOutcome& told) { outcome = told; }, BatchLimits{}, verify);
    if (shredder.Wipe(0, path, listed))
      shredder.Finish();
  } catch (...) {
    outcome = WipeOutcome{};
    outcome.code = kPassFailed;
    outcome.reason = platform::WipeErrc::kInternal;
  }
  return outcome;
}

}  // namespace

WipeOutcome WipeFileOutcome(const std::filesystem::path& path, const platform::FileIdentity& listed,
                            int16_t passes, const StopFlag& stop, FileObserver* observer,
                            std::span<const platform::FileIdentity> in_use, bool verify) {
  return WipeOne(path, &listed, passes, stop, observer, in_use, verify);
}

WipeOutcome WipeFileOutcome(const std::filesystem::path& path, int16_t passes, const StopFlag& stop,
                            FileObserver* observer) {
  return WipeOne(path, nullptr, passes, stop, observer, {}, false);
}

WipeOutcome WipeFileOutcome(const std::filesystem::path& path, int16_t passes,
                            FileObserver* observer) {
  const StopFlag never;
  return WipeOne(path, nullptr, passes, never, observer, {}, false);
}

WipeResult WipeFile(const std::filesystem::path& path, int16_t passes, FileObserver* observer) {
  return WipeFileOutcome(path, passes, observer).code;
}

}  // namespace kv
