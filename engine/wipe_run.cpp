#include "wipe_run.h"

#include <vector>

#include "system_info.h"
#include "wipe_fs.h"

namespace kv {

namespace {

std::vector<platform::FileIdentity> ListedIdentities(const FileList& files) {
  std::vector<platform::FileIdentity> listed;
  listed.reserve(files.entries.size());
  for (const FileEntry& entry : files.entries)
    listed.push_back(entry.identity);
  return listed;
}

// One run of the list (see RunWipe): what the shredder told of its entries,
// and what goes back to the list.
class WipeRun {
 public:
  WipeRun(FileList& files, FileList& results, const RunOptions& options, const StopFlag& stop,
          RunObserver& observer, RunLog& log)
      : files_(files),
        results_(results),
        options_(options),
        stop_(stop),
        observer_(observer),
        log_(log),
        n_(EntryCount(files)),
        save_log_(options.SaveLog),
        partly_(n_, false) {}

  void Go();

 private:
  void Done(size_t i, const WipeOutcome& outcome);
  size_t Shred(const std::vector<platform::FileIdentity>& in_use);
  bool HandOver(Shredder& shredder, size_t& next);
  void GiveBackUnreached();
  void End(size_t stop_index);

  FileList& files_;
  FileList& results_;
  const RunOptions& options_;
  const StopFlag& stop_;
  RunObserver& observer_;
  RunLog& log_;
  const size_t n_;
  const bool save_log_;
  size_t failed_ = 0;
  // The entries a stop left in place, in list order: each was handed to
  // the shredder and goes back to the list as not reached.
  std::vector<size_t> left_;
  // Those of them written to before the stop: they are not what they were,
  // and must not come back looking untouched.
  std::vector<bool> partly_;
};

void WipeRun::Go() {
  observer_.RunStarted(n_);
  // The log's own files are the program's, whatever the list says.
  std::vector<platform::FileIdentity> in_use;
  if (save_log_) {
    log_.OpenLastLog();
    in_use = log_.FilesInUse();
  }
  const size_t next = Shred(in_use);
  const size_t stop_index = !left_.empty() ? left_.front() : next;
  for (size_t j = next; j < n_; ++j)
    left_.push_back(j);
  GiveBackUnreached();
  if (save_log_) {
    log_.CloseLastLog(EntryCount(files_), EntryCount(results_), options_.Overwrite,
                      options_.Passes);
  }
  End(stop_index);
}

// What became of the entry at `i`, as the shredder tells it.
void WipeRun::Done(size_t i, const WipeOutcome& outcome) {
  const FileEntry& entry = files_.entries[i];
  if (outcome.stopped) {
    left_.push_back(i);
    partly_[i] = outcome.proof.bytes_written > 0;
  } else if (outcome.code > 0 && !outcome.deleted) {
    // A file that was overwritten and whose name is gone is deleted, even
    // when its cut failed on the way: listing it would claim it survived.
    // The entry keeps the identity it was listed with: a later run must
    // still find that file.
    FileEntry kept = entry;
    kept.mark = EntryMark::kFailed;
    kept.reason = FailureText(outcome);
    if (save_log_)
      log_.WriteFailedPath(entry.path, kept.reason);
    AddEntry(results_, std::move(kept));
    ++failed_;
  }
  observer_.FileDone(entry.path, i, outcome);
}

// Wipes the entries in list order until the end of the list or a stop, and
// returns the first entry not handed to the shredder. Files that other
// programs hold open for writing are left alone: what such a program writes
// during the wipe would stay on the disk.
size_t WipeRun::Shred(const std::vector<platform::FileIdentity>& in_use) {
  platform::OpenWriters writers;
  writers.Find(ListedIdentities(files_));
  Shredder shredder(
      static_cast<int16_t>(options_.Passes), stop_, &observer_, in_use,
      [this](size_t i, const WipeOutcome& outcome) { Done(i, outcome); }, BatchLimits{},
      options_.Verify, &writers);
  size_t next = 0;
  const bool stopped = HandOver(shredder, next);
  // A stop leaves the files waiting for their batch's flush in place.
  if (stopped || stop_.Requested())
    shredder.Abandon();
  else
    shredder.Finish();
  return next;
}

// Hands the entries to `shredder` from `next` on; `next` ends at the first
// entry not handed to it. True when a stop ended the list early.
bool WipeRun::HandOver(Shredder& shredder, size_t& next) {
  for (; next < n_; ++next) {
    if (stop_.Requested())
      return true;
    const FileEntry& entry = files_.entries[next];
    observer_.FileStarted(entry.path, next);
    // Stopped while the file was announced: it is not started.
    if (stop_.Requested())
      return true;
    if (!shredder.Wipe(next, entry.path, &entry.identity)) {
      ++next;
      return true;
    }
  }
  return false;
}

// The entries not reached go back to the list (and the log) with fresh
// marks; one a stop left partly overwritten is marked risky.
void WipeRun::GiveBackUnreached() {
  if (save_log_)
    log_.WriteUserCancelHeading();
  for (size_t j : left_) {
    FileEntry unreached = files_.entries[j];
    if (save_log_)
      log_.WriteLogPath(unreached.path);
    RefreshMark(unreached);
    if (partly_[j]) {
      unreached.mark = EntryMark::kRisky;
      unreached.reason = unreached.reason.empty()
                             ? std::string(kReasonPartlyOverwritten)
                             : std::string(kReasonPartlyOverwritten) + "; " + unreached.reason;
    }
    AddEntry(results_, std::move(unreached));
  }
}

// The list becomes the entries not deleted, and the observer hears the end.
void WipeRun::End(size_t stop_index) {
  RunSummary summary;
  summary.total = n_;
  summary.failed = failed_;
  summary.not_deleted = EntryCount(results_);
  summary.stop_index = stop_index;
  summary.stopped = stop_index < n_;
  ClearEntries(files_);
  ReplaceEntries(files_, results_);
  ClearEntries(results_);
  observer_.RunEnded(summary);
}

}  // namespace

std::filesystem::path::string_type FileNamePart(const std::filesystem::path& path) {
  const auto& text = path.native();
  for (size_t i = text.size(); i > 0; --i) {
    if (platform::IsNameSeparator(text[i - 1]))
      return text.substr(i);
  }
  return text;
}

void RunWipe(FileList& files, FileList& results, const RunOptions& options, const StopFlag& stop,
             RunObserver& observer, RunLog& log) {
  WipeRun(files, results, options, stop, observer, log).Go();
}

}  // namespace kv
