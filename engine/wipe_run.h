// The wipe run: every entry of the file list, in order, through the shredder.
#ifndef KORVANDEL_ENGINE_WIPE_RUN_H_
#define KORVANDEL_ENGINE_WIPE_RUN_H_

#include <filesystem>

#include "file_list.h"
#include "last_action_log.h"
#include "run_state.h"
#include "shredder.h"

namespace kv {

// How a run ended.
struct RunSummary {
  size_t total = 0;        // entries in the run
  size_t failed = 0;       // entries handed to the shredder and not deleted
  size_t not_deleted = 0;  // failed plus not reached: the new list's length
  // The first entry given back as not reached, or total when the run went
  // through the list: a file that a stop left in place (in its overwrite,
  // or waiting for its batch to reach the device) counts as not reached, as
  // does every entry not handed to the shredder.
  size_t stop_index = 0;
  bool stopped = false;  // a stop ended the run before the end of the list
};

// What a run tells its caller, in the order it happens. A window front
// draws its progress window from these calls and turns its message loop
// inside them (the file calls come after every write request and around
// every file), which is how its Stop button reaches the StopFlag while the
// run works; the run tests the flag right after them. The console front
// reports from them. Every call does nothing unless overridden, apart from
// FileProgress (FileObserver).
class RunObserver : public FileObserver {
 public:
  // Once, before anything else: the number of entries in the run.
  virtual void RunStarted(size_t count) { (void)count; }
  // Before the entry at `index` is handed to the shredder. When a stop is
  // requested during this call, the entry is not started.
  virtual void FileStarted(const std::filesystem::path& path, size_t index) {
    (void)path;
    (void)index;
  }
  // What became of the entry at `index`, with the failed step and its reason,
  // once the run has recorded it (and, with the log on, logged it). Entries
  // are told in list order, but not each before the next is started: files
  // are wiped in batches, and a file is done only once its batch has reached
  // the device and it is cut and deleted.
  virtual void FileDone(const std::filesystem::path& path, size_t index,
                        const WipeOutcome& outcome) {
    (void)path;
    (void)index;
    (void)outcome;
  }
  // Once, last: the file list holds the entries not deleted, the log (if on)
  // is closed.
  virtual void RunEnded(const RunSummary& summary) { (void)summary; }
};

// The part of `path` after its last name separator ("/" on POSIX; "\" or ":"
// on Windows); the whole path when it has none.
std::filesystem::path::string_type FileNamePart(const std::filesystem::path& path);

// Runs the whole list with `options` (SaveLog, Overwrite, Passes, Verify).
//
// Tests `stop` before every file and, through the shredder, after
// every write request; never changes it. The caller clears it before the
// run, so a stop requested earlier (an early Ctrl+C) stops the run at once.
//
// The entries go through one Shredder, in batches. Each entry is wiped only
// while its path leads to the file it was listed with (its identity), and
// never when that file is one of the log's (FilesInUse). An entry counts as
// not deleted when the shredder reports a failure and the name is still on
// disk (a completed overwrite whose cut failed but whose name went counts as
// deleted). A stop leaves the file being overwritten and every file waiting
// for its batch to reach the device in place, and they count as not
// reached. Nothing thrown while an entry is wiped escapes: that entry fails
// and the run goes on.
//
// At the end `files` holds the entries that were not deleted, marked
// kFailed with the reason, followed after a stop by the entries not
// reached (those left in place first, all in list order), with fresh marks
// (RefreshMark), except that a file a stop left partly overwritten is marked
// kRisky, "partly overwritten by a stopped run"; every entry keeps the
// identity it was listed with. `results` is empty again. `log` is used only
// while SaveLog is on, its four operations in their order. `observer` hears
// of the run as it goes (RunObserver), RunEnded last. With Verify on, each
// file is read back after its last pass (WipeFileOutcome).
void RunWipe(FileList& files, FileList& results, const RunOptions& options, const StopFlag& stop,
             RunObserver& observer, RunLog& log);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_WIPE_RUN_H_
