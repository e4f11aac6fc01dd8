// The progress window in Win32: the view of the progress window's logic
// (kv::Unit2, held as Logic), which draws what a run tells and whose Stop
// button and close guard are the logic's.
#ifndef KORVANDEL_UI_WIN32_FORM2_H_
#define KORVANDEL_UI_WIN32_FORM2_H_

#include <windows.h>

#include <string>

#include "ProgressView.h"
#include "Unit2.h"

class Form1;

class Form2 final : public kv::ProgressView {
 public:
  // Created at start-up after the main window, whose options it reads.
  explicit Form2(Form1& main);
  ~Form2() override;
  Form2(const Form2&) = delete;
  Form2& operator=(const Form2&) = delete;

  // Creates the window, hidden, at the centre of the desktop.
  bool Create();
  HWND hwnd() const { return hwnd_; }

  // The progress window's logic: StopRequested, Stop and the close guard.
  kv::Unit2 Logic;

  // The controls, by their designer names. Animate1 draws the program's own
  // frames; BitBtn1 is the window's cancel button (IDCANCEL), so Escape
  // presses it, and "&Stop" gives it Alt+S.
  HWND Animate1 = nullptr;
  HWND ProgressBar1 = nullptr;
  HWND ProgressBar2 = nullptr;
  HWND BitBtn1 = nullptr;
  // Label1's text as it is shown.
  const std::wstring& Label1Text() const { return label1_; }
  // The frame the animation shows (0 to 23).
  int AnimationFrame() const { return frame_; }
  bool AnimationActive() const { return animating_; }

  // kv::ProgressView.
  void Show() override;
  void Close() override;
  void SetAnimationActive(bool active) override;
  void SetFileBar(int minimum, int maximum, int position) override;
  void SetFileBarPosition(int position) override;
  void SetOverallBar(int minimum, int maximum, int position) override;
  void SetOverallBarPosition(int position) override;
  void SetLabel1(const std::filesystem::path& text) override;
  bool AskStop(const std::string& text) override;
  void ProcessMessages() override;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK AnimateProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HDC dc);

  Form1& main_;
  HWND hwnd_ = nullptr;
  UINT dpi_ = 96;
  std::wstring label1_;
  int frame_ = 0;
  bool animating_ = false;
};

#endif  // KORVANDEL_UI_WIN32_FORM2_H_
