// The program's message loop, shared by the main loop and by every place that
// processes pending messages inside a handler (a run, the About page): each
// message meets the main window's key preview, the help viewer's keys and the
// dialog keys (Tab, Escape, mnemonics) of its window before it is
// dispatched.
#ifndef KORVANDEL_UI_WIN32_APPLICATION_H_
#define KORVANDEL_UI_WIN32_APPLICATION_H_

#include <windows.h>

#include <functional>

namespace Application {

// `preview` sees every key pressed (WM_KEYDOWN and WM_SYSKEYDOWN: F10 comes
// as the latter) in `window` or any window inside it, before the window
// with the focus does; it never consumes the key.
void SetKeyPreview(HWND window, std::function<void(int key)> preview);
// Tab, Escape, Enter and Alt+letter inside `window` move between and press
// its controls, as in a dialog.
void AddDialogKeys(HWND window);
void RemoveDialogKeys(HWND window);

// Handles every pending message, then returns. The quit message is left for
// the main loop.
void ProcessMessages();
// The main loop: runs until the quit message; returns its code.
int Run();

}  // namespace Application

#endif  // KORVANDEL_UI_WIN32_APPLICATION_H_
