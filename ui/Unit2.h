// The progress window's logic: the Stop button, the close guard, and the
// window drawn from what a run tells (Form2 in every front end).
#ifndef KORVANDEL_UI_UNIT2_H_
#define KORVANDEL_UI_UNIT2_H_

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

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
  // The label names the file, its place in the run, and once the run has
  // gone on for a few seconds the time it has left, as its pace so far
  // tells: "Wiping report.pdf (14 of 2,016), about 20 s left".
  void RunStarted(size_t count) override;
  void FileStarted(const std::filesystem::path& path, size_t index) override;
  void FileProgress(int percent, int pass) override;
  void FileWaiting() override;
  void FileDone(const std::filesystem::path& path, size_t index,
                const WipeOutcome& outcome) override;
  void RunEnded(const RunSummary& summary) override;

  // How the last run ended; none before the first run ends.
  const std::optional<RunSummary>& LastRun() const { return last_run_; }

  // "about 20 s left", "about 3 min left", "about 1 h 5 min left": `left`
  // rounded up, to 5 s below a minute and to minutes above.
  static std::string TimeLeftText(std::chrono::seconds left);

  // The clock the time left is measured with; tests set their own.
  std::function<std::chrono::steady_clock::time_point()> Clock = std::chrono::steady_clock::now;

  ProgressView& View;
  // Set by Stop (and by the session's end); read by the run. Cleared when a
  // run starts and whenever the main window is shown.
  StopFlag StopRequested;
  // True from the start of a run to its end.
  bool RunInProgress = false;

 private:
  // Label1 for the file in hand, with the time left when it can be told.
  void ShowPlace();

  const TRunOptions& RunOptions_;
  std::optional<RunSummary> last_run_;
  size_t count_ = 0;  // entries in the run
  size_t index_ = 0;  // the file in hand
  std::filesystem::path::string_type name_;
  double file_done_ = 0;  // how much of the file in hand is written, 0 to 1
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point shown_;  // when Label1 was last set
};

}  // namespace kv

#endif  // KORVANDEL_UI_UNIT2_H_
