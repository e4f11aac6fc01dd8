// The progress window's logic: the Stop button, the close guard, and the
// window drawn from what a run tells (Form2 in every front end).
#ifndef KORVANDEL_UI_UNIT2_H_
#define KORVANDEL_UI_UNIT2_H_

#include <cstddef>
#include <filesystem>

#include "ProgressView.h"
#include "run_state.h"
#include "settings.h"
#include "translation.h"
#include "wipe_run.h"

namespace kv {

class Unit2 : public RunObserver {
 public:
  static constexpr const char* kStopQuestion =
      KV_TR_NOOP("Are You Sure To Abort The Wipe Operation?");

  // `RunOptions` is the main window's, read when Stop is pressed.
  Unit2(ProgressView& view, const TRunOptions& RunOptions);

  // Stop: asks first when the stop confirmation is on, and any answer but
  // Yes changes nothing; then sets StopRequested and closes the window.
  void BitBtn1Click();
  // Admits a close only while StopRequested is set, so a run cannot be cut
  // off by closing its window. Outside a run (the window is hidden then) a
  // close, such as the session's log-off, is admitted.
  void FormCloseQuery(bool& CanClose) const;

  // What a run does with the window.
  void Show() { View.Show(); }
  void Close() { View.Close(); }
  void StartAnimation() { View.SetAnimationActive(true); }
  void StopAnimation() { View.SetAnimationActive(false); }

  // The bars and the label follow the run, and the message loop turns
  // around every file and after every write, so that Stop can be pressed.
  void RunStarted(size_t count) override;
  void FileStarted(const std::filesystem::path& path, size_t index) override;
  void FileProgress(int percent, int pass) override;
  void FileWaiting() override;
  void FileDone(const std::filesystem::path& path, size_t index,
                const WipeOutcome& outcome) override;

  ProgressView& View;
  // Set by Stop (and by the session's end); read by the run. Cleared when a
  // run starts and whenever the main window is shown.
  StopFlag StopRequested;
  // True from the start of a run to its end.
  bool RunInProgress = false;

 private:
  const TRunOptions& RunOptions_;
};

}  // namespace kv

#endif  // KORVANDEL_UI_UNIT2_H_
