// What the progress window's logic (Unit2) and the run ask of a front end's
// progress window: the small always-on-top window with an animation, two
// bars, a label and the Stop button.
#ifndef KORVANDEL_UI_PROGRESSVIEW_H_
#define KORVANDEL_UI_PROGRESSVIEW_H_

#include <filesystem>
#include <string>

namespace kv {

class ProgressView {
 public:
  virtual ~ProgressView() = default;

  // Shows the window (never modally), on top of other windows.
  virtual void Show() = 0;
  // Asks the platform to close the window, as its own close request does;
  // the close guard decides (Unit2::FormCloseQuery), and an admitted close
  // hides the window.
  virtual void Close() = 0;
  // The animation (Animate1): frames 1 to 24 repeated while it runs.
  virtual void SetAnimationActive(bool active) = 0;
  // The per-file bar (ProgressBar1) and the overall bar (ProgressBar2). A
  // position outside the range shows as the nearer end.
  virtual void SetFileBar(int minimum, int maximum, int position) = 0;
  virtual void SetFileBarPosition(int position) = 0;
  virtual void SetOverallBar(int minimum, int maximum, int position) = 0;
  virtual void SetOverallBarPosition(int position) = 0;
  // Label1's text, as a path so that a file name keeps its bytes until it is
  // drawn; cut at the label's right edge.
  virtual void SetLabel1(const std::filesystem::path& text) = 0;
  // The stop question, modal, over this window: true only for Yes.
  virtual bool AskStop(const std::string& text) = 0;
  // Handles every pending window message, then returns: the Stop button
  // and the close guard run inside it.
  virtual void ProcessMessages() = 0;
};

}  // namespace kv

#endif  // KORVANDEL_UI_PROGRESSVIEW_H_
