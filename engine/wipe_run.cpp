#include "wipe_run.h"

#include <vector>

#include "system_info.h"
#include "wipe_fs.h"

namespace kv {

std::filesystem::path::string_type FileNamePart(const std::filesystem::path& path) {
  const auto& text = path.native();
  for (size_t i = text.size(); i > 0; --i) {
    if (platform::IsNameSeparator(text[i - 1]))
      return text.substr(i);
  }
  return text;
}

void RunWipe(FileList& files, FileList& results, const TRunOptions& RunOptions,
             const StopFlag& StopRequested, RunObserver& observer, RunLog& log) {
  const size_t n = EntryCount(files);
  const bool save_log = RunOptions.SaveLog;
  const auto passes = static_cast<int16_t>(RunOptions.Passes);

  observer.RunStarted(n);
  // The log's own files are the program's, whatever the list says.
  std::vector<platform::FileIdentity> in_use;
  if (save_log) {
    log.OpenLastLog();
    in_use = log.FilesInUse();
  }

  size_t failed = 0;
  // The entries a stop left in place, in list order: each was handed to
  // the shredder and goes back to the list as not reached.
  std::vector<size_t> left;
  // Those of them written to before the stop: they are not what they were,
  // and must not come back looking untouched.
  std::vector<bool> partly(n, false);
  const auto done = [&](size_t i, const WipeOutcome& outcome) {
    const FileEntry& entry = files.entries[i];
    if (outcome.stopped) {
      left.push_back(i);
      partly[i] = outcome.proof.bytes_written > 0;
    } else if (outcome.code > 0 && !outcome.deleted) {
      // A file that was overwritten and whose name is gone is deleted, even
      // when its cut failed on the way: listing it would claim it survived.
      // The entry keeps the identity it was listed with: a later run must
      // still find that file.
      FileEntry kept = entry;
      kept.mark = EntryMark::emFailed;
      kept.reason = ReasonText(outcome);
      AddEntry(results, std::move(kept));
      ++failed;
      if (save_log)
        log.WriteLogPath(entry.path);
    }
    observer.FileDone(entry.path, i, outcome);
  };

  // The first entry not handed to the shredder.
  size_t next = 0;
  {
    // Files that other programs hold open for writing are left alone: what
    // such a program writes during the wipe would stay on the disk.
    platform::OpenWriters writers;
    {
      std::vector<platform::FileIdentity> listed;
      listed.reserve(n);
      for (const FileEntry& entry : files.entries)
        listed.push_back(entry.identity);
      writers.Find(listed);
    }
    Shredder shredder(passes, StopRequested, &observer, in_use, done, BatchLimits{},
                      RunOptions.Verify, &writers);
    bool stopped = false;
    for (; next < n; ++next) {
      if (StopRequested.Requested()) {
        stopped = true;
        break;
      }
      const FileEntry& entry = files.entries[next];
      observer.FileStarted(entry.path, next);
      if (StopRequested.Requested()) {
        // Stopped while the file was announced: it is not started.
        stopped = true;
        break;
      }
      if (!shredder.Wipe(next, entry.path, &entry.identity)) {
        ++next;
        stopped = true;
        break;
      }
    }
    // A stop leaves the files waiting for their batch's flush in place.
    if (stopped || StopRequested.Requested())
      shredder.Abandon();
    else
      shredder.Finish();
  }
  const size_t stop_index = !left.empty() ? left.front() : next;
  for (size_t j = next; j < n; ++j)
    left.push_back(j);

  if (save_log)
    log.WriteUserCancelHeading();
  for (size_t j : left) {
    FileEntry unreached = files.entries[j];
    if (save_log)
      log.WriteLogPath(unreached.path);
    RefreshMark(unreached);
    if (partly[j]) {
      unreached.mark = EntryMark::emRisky;
      unreached.reason = unreached.reason.empty()
                             ? std::string(kReasonPartlyOverwritten)
                             : std::string(kReasonPartlyOverwritten) + "; " + unreached.reason;
    }
    AddEntry(results, std::move(unreached));
  }
  if (save_log) {
    log.CloseLastLog(EntryCount(files), EntryCount(results), RunOptions.Overwrite,
                     RunOptions.Passes);
  }
  RunSummary summary;
  summary.total = n;
  summary.failed = failed;
  summary.not_deleted = EntryCount(results);
  summary.stop_index = stop_index;
  summary.stopped = stop_index < n;
  ClearEntries(files);
  ReplaceEntries(files, results);
  ClearEntries(results);
  observer.RunEnded(summary);
}

}  // namespace kv
