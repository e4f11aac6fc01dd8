/*
 * Shows a run's progress in a topmost window and passes its Stop button and closing to the logic
 * it holds. Create registers two window classes, one for the frame and one for the animated strip,
 * and both window procedures find their Form2 through GWLP_USERDATA, filled from the creation
 * parameter at WM_NCCREATE. The kv::ProgressView methods either send messages to the controls or
 * change label1_ or frame_ and invalidate the area, which a later WM_PAINT draws from those
 * fields. Create must succeed first, since the rest works on the handles it fills in.
 */
#include "Form2.h"

#include <commctrl.h>
#include <ole2.h>
#include <oleacc.h>

#include <algorithm>

#include "Accessible.h"
#include "Application.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Text.h"
#include "resource.h"
#include "translation.h"

using controls::Scale;

namespace {

constexpr wchar_t kWindowClass[] = L"KorvandelForm2";
constexpr wchar_t kAnimateClass[] = L"KorvandelAnimate";
// frame_ wraps at this count, so the pictures run from anim_00 to anim_23; at 70 ms each, a full
// turn takes 24 x 70 = 1680 ms.
constexpr int kFrames = 24;
constexpr UINT kFrameMs = 70;
constexpr UINT_PTR kFrameTimer = 1;
// Label1: fixed size, the text cut at its right edge.
constexpr RECT kLabel1{7, 120, 7 + 212, 120 + 13};

// Position and size are unscaled; Scale fits them to `dpi` here. For a child window the HMENU
// argument carries the control's id, which comes back in the low word of WM_COMMAND.
HWND Child(const wchar_t* window_class, const wchar_t* text, DWORD style, int id, HWND parent,
           int x, int y, int width, int height, UINT dpi) {
  HWND child = CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, Scale(x, dpi),
                               Scale(y, dpi), Scale(width, dpi), Scale(height, dpi), parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  // A new control draws in the system font until it is given another.
  SendMessageW(child, WM_SETFONT,
               reinterpret_cast<WPARAM>(controls::GetFont(controls::Font::kNormal, dpi)), FALSE);
  return child;
}

}  // namespace

// Logic is declared before hwnd_, label1_ and the other private fields, so it receives *this
// before they are initialised: its constructor may keep the reference but must not call the view.
// `main` has to outlive this object, whose destructor still reads it.
Form2::Form2(Form1& main) : Logic(*this, main.Logic.RunOptions), main_(main) {
  main_.Logic.Form2 = &Logic;
}

Form2::~Form2() {
  // Cleared only while it still points here, so another Form2 registered since then keeps its
  // place.
  if (main_.Logic.Form2 == &Logic)
    main_.Logic.Form2 = nullptr;
  if (hwnd_ != nullptr) {
    Application::RemoveDialogKeys(hwnd_);
    // With the pointer cleared, the messages that DestroyWindow sends go to DefWindowProcW and not
    // to Handle of an object being destroyed.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

bool Form2::Create() {
  // Runs once per process and keeps its result, as registering the same class name again would
  // fail. A failure is kept too: later calls of Create then return false.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &Form2::Proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM));
    window_class.lpszClassName = kWindowClass;
    WNDCLASSEXW animate{};
    animate.cbSize = sizeof animate;
    animate.lpfnWndProc = &Form2::AnimateProc;
    animate.hInstance = GetModuleHandleW(nullptr);
    animate.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    animate.lpszClassName = kAnimateClass;
    return RegisterClassExW(&window_class) != 0 && RegisterClassExW(&animate) != 0;
  }();
  if (!registered)
    return false;
  // A caption and none of its buttons, a single fixed border, always on
  // top. While a run hides the main window, its taskbar entry is the
  // program's.
  const DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
  const DWORD ex_style =
      WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
  // The result is not needed: Proc sets hwnd_ at WM_NCCREATE and Handle clears it at WM_NCDESTROY,
  // so hwnd_ tells whether the window stands. The size is zero for now because the DPI is read
  // from the finished window.
  CreateWindowExW(ex_style, kWindowClass, Wide(kv::Tr("Wiping...")).c_str(), style, 0, 0, 0, 0,
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (hwnd_ == nullptr)
    return false;
  dpi_ = controls::DpiOf(hwnd_);
  // Client area 306 x 144, at the centre of the desktop.
  RECT frame{0, 0, Scale(306, dpi_), Scale(144, dpi_)};
  // Grows the client area by caption and borders, so it needs the same styles as the window. Left
  // and top turn negative: with borders of 3, 0..306 becomes -3..309, a width of 312.
  AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(hwnd_, HWND_TOPMOST, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOACTIVATE);

  // BitBtn1 first in the tab order.
  BitBtn1 = Child(L"BUTTON", Wide(kv::Tr("&Stop")).c_str(), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
                  hwnd_, 227, 116, 75, 25, dpi_);
  // Not made through Child, which passes no creation parameter: AnimateProc needs `this`.
  Animate1 = CreateWindowExW(0, kAnimateClass, nullptr, WS_CHILD | WS_VISIBLE, Scale(2, dpi_),
                             Scale(-1, dpi_), Scale(304, dpi_), Scale(60, dpi_), hwnd_, nullptr,
                             GetModuleHandleW(nullptr), this);
  ProgressBar1 = Child(PROGRESS_CLASSW, nullptr, 0, 0, hwnd_, 7, 69, 294, 16, dpi_);
  ProgressBar2 = Child(PROGRESS_CLASSW, nullptr, 0, 0, hwnd_, 7, 90, 294, 16, dpi_);
  // No label stands before the bars to name them for a screen reader.
  accessible::NameControl(ProgressBar1, Wide(kv::Tr("File Progress")), ROLE_SYSTEM_PROGRESSBAR);
  accessible::NameControl(ProgressBar2, Wide(kv::Tr("Total Progress")), ROLE_SYSTEM_PROGRESSBAR);
  Application::AddDialogKeys(hwnd_);
  return true;
}

LRESULT CALLBACK Form2::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form2*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    // Set before Handle first runs, which is before CreateWindowExW returns, because Handle passes
    // hwnd_ on to DefWindowProcW.
    form->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form2*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Windows can send messages before WM_NCCREATE, and the pointer is null again once the
  // destructor or WM_NCDESTROY has cleared it.
  if (form == nullptr)
    return DefWindowProcW(hwnd, message, wparam, lparam);
  return form->Handle(message, wparam, lparam);
}

LRESULT Form2::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      // The Stop button, and Escape, which presses the cancel button.
      if (LOWORD(wparam) == IDCANCEL)
        Logic.BitBtn1Click();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd_, &paint);
      Paint(dc);
      EndPaint(hwnd_, &paint);
      return 0;
    }
    case WM_CLOSE: {
      // The close guard: every way of closing (Alt+F4, the session's, the
      // run's own) is admitted only while StopRequested is set; an admitted
      // close hides the window.
      bool can_close = true;
      Logic.FormCloseQuery(can_close);
      if (can_close)
        ::ShowWindow(hwnd_, SW_HIDE);
      // DefWindowProcW would destroy the window here; returning instead keeps it and its controls
      // for the next Show.
      return 0;
    }
    case WM_QUERYENDSESSION:
      // The main window answers for the program.
      return TRUE;
    case WM_NCDESTROY: {
      // The handle is copied because the default handling still needs it after hwnd_ is cleared.
      // The destructor then finds null and does not destroy the window twice.
      HWND self = hwnd_;
      hwnd_ = nullptr;
      SetWindowLongPtrW(self, GWLP_USERDATA, 0);
      return DefWindowProcW(self, message, wparam, lparam);
    }
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

void Form2::Paint(HDC dc) {
  RECT label{Scale(kLabel1.left, dpi_), Scale(kLabel1.top, dpi_), Scale(kLabel1.right, dpi_),
             Scale(kLabel1.bottom, dpi_)};
  // SetLabel1 invalidates without erasing, so the old text has to be painted over here, or a
  // shorter one would leave its end showing.
  FillRect(dc, &label, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ old = SelectObject(dc, controls::GetFont(controls::Font::kNormal, dpi_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // DT_NOPREFIX keeps an ampersand in a name: "a&b.txt" would otherwise show as "ab.txt" with the
  // b underlined.
  DrawTextW(dc, label1_.c_str(), static_cast<int>(label1_.size()), &label,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

LRESULT CALLBACK Form2::AnimateProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(
        hwnd, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
  }
  auto* form = reinterpret_cast<Form2*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    // Claims the erasing as done, since WM_PAINT fills the whole client area itself; a separate
    // erase would flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      if (form != nullptr && wparam == kFrameTimer) {
        // After frame 23 comes (23 + 1) % 24 = 0.
        form->frame_ = (form->frame_ + 1) % kFrames;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_PAINT:
      controls::PaintBuffered(hwnd, [form](HDC dc, const RECT& client) {
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        wchar_t name[16];
        // Two digits with a leading zero, so frame 5 asks for anim_05.
        swprintf(name, 16, L"anim_%02d", form != nullptr ? form->frame_ : 0);
        controls::DrawPicture(dc, controls::Picture(name), 0, 0, client.right, client.bottom);
      });
      return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void Form2::Show() {
  // Never modal, on top of other windows.
  ::ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(hwnd_);
  SetFocus(BitBtn1);
}

// Sent, not posted: the close guard has decided by the time this returns. A refused close leaves
// the window showing, and the caller gets no result.
void Form2::Close() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

// A call that changes nothing returns early, so a running animation is not thrown back to its
// first frame. The timer has no callback, so its ticks reach AnimateProc as WM_TIMER.
void Form2::SetAnimationActive(bool active) {
  // Frames 1 to 24 again and again while it runs; the first one at rest.
  if (active == animating_)
    return;
  animating_ = active;
  frame_ = 0;
  if (active)
    SetTimer(Animate1, kFrameTimer, kFrameMs, nullptr);
  else
    KillTimer(Animate1, kFrameTimer);
  InvalidateRect(Animate1, nullptr, FALSE);
}

// The range goes first because the position is clamped to the range read back from the control:
// with an old range of 0..10, a position of 50 meant for 0..100 would end at 10. `minimum` must
// not exceed `maximum`, as std::clamp requires.
void Form2::SetFileBar(int minimum, int maximum, int position) {
  SendMessageW(ProgressBar1, PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  SetFileBarPosition(position);
}

void Form2::SetFileBarPosition(int position) {
  // A position past either end shows as that end.
  PBRANGE range{};
  SendMessageW(ProgressBar1, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  SendMessageW(ProgressBar1, PBM_SETPOS, std::clamp(position, range.iLow, range.iHigh), 0);
}

// Keeps the order of SetFileBar, for the same reason.
void Form2::SetOverallBar(int minimum, int maximum, int position) {
  SendMessageW(ProgressBar2, PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  SetOverallBarPosition(position);
}

// With a range of 0..100, 150 shows as 100 and -5 as 0.
void Form2::SetOverallBarPosition(int position) {
  PBRANGE range{};
  SendMessageW(ProgressBar2, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  SendMessageW(ProgressBar2, PBM_SETPOS, std::clamp(position, range.iLow, range.iHigh), 0);
}

// The same text again causes no repaint. A new one is only stored and its area invalidated; it
// appears when the window next handles WM_PAINT.
void Form2::SetLabel1(const std::filesystem::path& text) {
  if (label1_ == text.native())
    return;
  label1_ = text.native();
  RECT label{Scale(kLabel1.left, dpi_), Scale(kLabel1.top, dpi_), Scale(kLabel1.right, dpi_),
             Scale(kLabel1.bottom, dpi_)};
  InvalidateRect(hwnd_, &label, FALSE);
}

bool Form2::AskStop(const std::string& text) {
  return Dialogs::AskYesCancel(hwnd_, Dialogs::Kind::kConfirmation, Wide(text));
}

// Work that keeps this thread busy has to call this for the label, the animation and the Stop
// button to respond. Handlers run inside the call, so Logic's state may have changed when it
// returns.
void Form2::ProcessMessages() {
  Application::ProcessMessages();
}
