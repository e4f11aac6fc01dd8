#include "wipe_run.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "run_state.h"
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

void RunWipe(FileList& files, FileList& results, RunHost& host, RunLog& log) {
  const size_t n = EntryCount(files);
  const bool save_log = RunOptions.SaveLog;
  const auto passes = static_cast<int16_t>(RunOptions.Passes);
  const auto clamp = [](size_t value) {
    return static_cast<int>(std::min<size_t>(value, INT_MAX));
  };

  host.HideMainWindow();
  host.ShowProgressWindow();
  StopRequested = false;
  host.StartAnimation();
  host.SetFileBarRange(0, 100);
  host.SetFileBarPosition(0);
  host.SetOverallBarRange(0, clamp(n));
  host.SetOverallBarPosition(0);
  host.SetLabelText({});
  // The log's own files are the program's, whatever the list says.
  std::vector<platform::FileIdentity> in_use;
  if (save_log) {
    log.OpenLastLog();
    in_use = log.FilesInUse();
  }

  const auto wiping = std::filesystem::path("Wiping ").native();
  size_t stop_index = n;
  for (size_t i = 0; i < n; ++i) {
    if (StopRequested) {
      stop_index = i;
      break;
    }
    host.ProcessMessages();
    if (StopRequested) {
      // Stopped while messages were processed: this file is not started.
      stop_index = i;
      break;
    }
    host.SetOverallBarPosition(clamp(i));
    const FileEntry& entry = files.entries[i];
    const std::filesystem::path& path = entry.path;
    host.SetLabelText(wiping + FileNamePart(path));
    WipeOutcome outcome;
    try {
      outcome = WipeFileEx(path, entry.identity, passes, &host, in_use);
    } catch (...) {
      outcome.code = kPassFailed;
      outcome.step = WipeStep::kNone;
      outcome.reason = platform::WipeErrc::kInternal;
    }
    host.EntryDone(path, outcome);
    if (outcome.stopped) {
      // The file was left as it was when the stop came: it goes back with
      // the entries not reached.
      stop_index = i;
      break;
    }
    // A file that was overwritten and whose name is gone is deleted, even
    // when its cut failed on the way: listing it would claim it survived.
    if (outcome.code > 0 && !outcome.deleted) {
      // The entry keeps the identity it was listed with: a later run must
      // still find that file.
      FileEntry failed = entry;
      failed.mark = EntryMark::emFailed;
      failed.reason = outcome.reason.message();
      AddEntry(results, std::move(failed));
      if (save_log)
        log.WriteLogPath(path);
    }
    host.ProcessMessages();
  }

  StopRequested = true;
  host.CloseProgressWindow();
  host.ShowMainWindow();
  host.ProcessMessages();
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
  ClearEntries(files);
  ReplaceEntries(files, results);
  host.UpdateSelectionLabel();
  ClearEntries(results);
}

}  // namespace kv
