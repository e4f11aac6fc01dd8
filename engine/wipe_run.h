// The wipe run: every entry of the file list, in order, through the shredder.
#ifndef KORVANDEL_ENGINE_WIPE_RUN_H_
#define KORVANDEL_ENGINE_WIPE_RUN_H_

#include <filesystem>

#include "file_list.h"
#include "last_action_log.h"
#include "shredder.h"

namespace kv {

// The window operations a run performs; the user interface implements them
// (and the console front, with nothing to hide or show).
class RunHost : public ShredHost {
 public:
  virtual void HideMainWindow() = 0;
  // Shows the main window; its show behaviour clears StopRequested and stops
  // the progress animation.
  virtual void ShowMainWindow() = 0;
  virtual void ShowProgressWindow() = 0;
  virtual void CloseProgressWindow() = 0;
  virtual void StartAnimation() = 0;
  virtual void SetFileBarRange(int minimum, int maximum) = 0;
  virtual void SetOverallBarRange(int minimum, int maximum) = 0;
  virtual void SetOverallBarPosition(int position) = 0;
  virtual void SetLabelText(const std::filesystem::path::string_type& text) = 0;
  // Refreshes the Wipe page's status text from the file list.
  virtual void UpdateSelectionLabel() = 0;
  // Told what became of each entry handed to the shredder, right after it,
  // with the failed step and its reason. The windows have no use for it;
  // the console front reports from it.
  virtual void EntryDone(const std::filesystem::path& path, const WipeOutcome& outcome) {
    (void)path;
    (void)outcome;
  }
};

// The part of `path` after its last name separator ("/" on POSIX; "\" or ":"
// on Windows); the whole path when it has none.
std::filesystem::path::string_type FileNamePart(const std::filesystem::path& path);

// Runs the whole list. Reads RunOptions (SaveLog, Overwrite, Passes), clears
// StopRequested at the start and tests it before every file. Each entry is
// wiped only while its path leads to the file it was listed with (its
// identity), and never when that file is one of the log's (FilesInUse). An
// entry
// counts as not deleted when the shredder reports a failure and the name is
// still on disk (a completed overwrite whose cut failed but whose name went
// counts as deleted). A file during
// which a stop arrived is left in place and counts as not reached. Nothing
// thrown while an entry is wiped escapes: that entry fails and the run goes
// on. At the end
// `files` holds the entries that were not deleted, marked emFailed with the
// reason, followed after a stop by the entries never reached, with fresh
// marks (RefreshMark); every entry keeps the identity it was listed with.
// `results` is empty again. `log` is used only while SaveLog is on.
void RunWipe(FileList& files, FileList& results, RunHost& host, RunLog& log);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_WIPE_RUN_H_
