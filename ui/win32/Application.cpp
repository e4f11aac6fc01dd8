#include "Application.h"

#include <algorithm>
#include <vector>

#include "Help.h"

namespace Application {
namespace {

HWND preview_window = nullptr;
std::function<void(int)> preview;
std::vector<HWND> dialog_windows;

void Dispatch(MSG& msg) {
  if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && preview &&
      preview_window != nullptr &&
      (msg.hwnd == preview_window || IsChild(preview_window, msg.hwnd))) {
    // The key preview may open a modal box; the key goes on afterwards all
    // the same, to the window it was for, if that window is still there.
    preview(static_cast<int>(msg.wParam));
    if (!IsWindow(msg.hwnd))
      return;
  }
  if (Help::PreTranslate(msg))
    return;
  const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (root != nullptr &&
      std::find(dialog_windows.begin(), dialog_windows.end(), root) != dialog_windows.end() &&
      IsDialogMessageW(root, &msg))
    return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

}  // namespace

void SetKeyPreview(HWND window, std::function<void(int key)> handler) {
  preview_window = window;
  preview = std::move(handler);
}

void AddDialogKeys(HWND window) {
  dialog_windows.push_back(window);
}

void RemoveDialogKeys(HWND window) {
  dialog_windows.erase(std::remove(dialog_windows.begin(), dialog_windows.end(), window),
                       dialog_windows.end());
}

void ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Left for the main loop, which ends on it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

int Run() {
  MSG msg;
  for (;;) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0)
      return static_cast<int>(msg.wParam);
    if (got == -1)
      return 1;
    Dispatch(msg);
  }
}

}  // namespace Application
