// The inputs of a wipe run, as values that its caller owns and passes in: the
// options, and the flag that asks the run to stop.
#ifndef KORVANDEL_ENGINE_RUN_STATE_H_
#define KORVANDEL_ENGINE_RUN_STATE_H_

#include <atomic>
#include <cstdint>

namespace kv {

// The options a run and the confirmation questions read. The settings code
// takes them from the Options page when options are loaded, saved or reset to
// defaults; until the first snapshot every flag is false and Passes is 0.
struct RunOptions {
  bool Overwrite = false;
  bool SaveLog = false;
  bool ConfirmDelete = false;
  bool ConfirmClearList = false;
  bool ConfirmRemoveItems = false;
  bool ConfirmExit = false;
  bool ConfirmStop = false;
  int32_t Passes = 0;  // 0 when Overwrite is off, otherwise 1 to 3
  // After the last pass, read every file back past the system's cache and
  // keep any that does not read as zeros.
  bool Verify = false;

  friend bool operator==(const RunOptions&, const RunOptions&) = default;
};

// Asks a run to stop. Set by the progress window's Stop button (and by the
// console front's Ctrl+C); read by the shredder after every write request
// and by the run before every file. The engine only reads it: whoever owns
// it clears it before a run. Lock-free, so a signal handler may set it.
class StopFlag {
 public:
  StopFlag() = default;
  StopFlag(const StopFlag&) = delete;
  StopFlag& operator=(const StopFlag&) = delete;

  void Request() noexcept { requested_.store(true); }
  void Clear() noexcept { requested_.store(false); }
  bool Requested() const noexcept { return requested_.load(); }

 private:
  static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");
  std::atomic<bool> requested_{false};
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_RUN_STATE_H_
