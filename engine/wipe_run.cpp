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

  size_t stop_index = n;
  size_t failed = 0;
  for (size_t i = 0; i < n; ++i) {
    if (StopRequested.Requested()) {
      stop_index = i;
      break;
    }
    const FileEntry& entry = files.entries[i];
    const std::filesystem::path& path = entry.path;
    observer.FileStarted(path, i);
    if (StopRequested.Requested()) {
      // Stopped while the file was announced: it is not started.
      stop_index = i;
      break;
    }
    WipeOutcome outcome;
    try {
      outcome = WipeFileEx(path, entry.identity, passes, StopRequested, &observer, in_use);
    } catch (...) {
      outcome.code = kPassFailed;
      outcome.step = WipeStep::kNone;
      outcome.reason = platform::WipeErrc::kInternal;
    }
    if (outcome.stopped) {
      // The file was left as it was when the stop came: it goes back with
      // the entries not reached.
      observer.FileDone(path, i, outcome);
      stop_index = i;
      break;
    }
    // A file that was overwritten and whose name is gone is deleted, even
    // when its cut failed on the way: listing it would claim it survived.
    if (outcome.code > 0 && !outcome.deleted) {
      // The entry keeps the identity it was listed with: a later run must
      // still find that file.
      FileEntry kept = entry;
      kept.mark = EntryMark::emFailed;
      kept.reason = outcome.reason.message();
      AddEntry(results, std::move(kept));
      ++failed;
      if (save_log)
        log.WriteLogPath(path);
    }
    observer.FileDone(path, i, outcome);
  }

  if (save_log)
    log.WriteUserCancelHeading();
  for (size_t j = stop_index; j < n; ++j) {
    FileEntry unreached = files.entries[j];
    if (save_log)
      log.WriteLogPath(unreached.path);
    RefreshMark(unreached);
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
