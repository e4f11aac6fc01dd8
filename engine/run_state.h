// The state that the wipe run, its windows and the options share.
#ifndef KORVANDEL_ENGINE_RUN_STATE_H_
#define KORVANDEL_ENGINE_RUN_STATE_H_

#include <atomic>
#include <cstdint>

namespace kv {

// The options a run and the confirmation questions read. Only the settings
// code writes it, when options are loaded, saved or reset to defaults; until
// then every flag is false and Passes is 0.
struct TRunOptions {
  bool Overwrite = false;
  bool SaveLog = false;
  bool ConfirmDelete = false;
  bool ConfirmClearList = false;
  bool ConfirmRemoveItems = false;
  bool ConfirmExit = false;
  bool ConfirmStop = false;
  int32_t Passes = 0;  // 0 when Overwrite is off, otherwise 1 to 3
};

extern TRunOptions RunOptions;

// Set by the Stop button (and, in the console front, by Ctrl+C); read by the
// shredder after every write request and by the run before every file.
// Lock-free, so a signal handler may set it.
extern std::atomic<bool> StopRequested;

}  // namespace kv

#endif  // KORVANDEL_ENGINE_RUN_STATE_H_
