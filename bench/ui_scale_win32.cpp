// The Win32 file list window at scale: adds 100,000 entries through the Wipe
// page's add button (the open dialog answered through the dialogs' seam),
// then removes every other one (50,000 selected) through its remove button,
// and prints the time of each, the list's drawing included.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"

namespace {

constexpr size_t kEntries = 100000;

// Answers the open dialog with the bench's names, and every box with Yes.
class Chooser : public Dialogs::Answerer {
 public:
  explicit Chooser(Dialogs::Files files) : files_(std::move(files)) {}
  bool Answer(Dialogs::Kind, const std::wstring&, const std::wstring&) override { return true; }
  std::optional<Dialogs::Files> ChooseFiles(const std::wstring&) override { return files_; }

 private:
  Dialogs::Files files_;
};

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

// Presses a button of `form` as a click does, then lets the list draw.
void Press(Form1& form, int id) {
  SendMessageW(form.hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  RedrawWindow(form.ListBox1, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

int main() {
  Dialogs::Files names;
  names.reserve(kEntries);
  for (size_t i = 0; i < kEntries; ++i) {
    names.push_back(L"C:\\Users\\ann\\Data\\folder-" + std::to_wstring(i / 1000) + L"\\file-" +
                    std::to_wstring(i) + L".txt");
  }
  Chooser chooser(std::move(names));
  Dialogs::SetAnswerer(&chooser);

  auto form = std::make_unique<Form1>();
  if (!form->Create()) {
    std::fprintf(stderr, "ui (Win32): the window could not be made\n");
    return 1;
  }
  auto progress = std::make_unique<Form2>(*form);
  if (!progress->Create()) {
    std::fprintf(stderr, "ui (Win32): the progress window could not be made\n");
    return 1;
  }
  form->ShowFirst();
  Application::ProcessMessages();

  auto start = std::chrono::steady_clock::now();
  Press(*form, Form1::kSpeedButton1);
  std::printf("ui (Win32): add %zu entries: %lld ms\n", kEntries, MillisecondsSince(start));

  // Each row on its own range, which (unlike LB_SETSEL) leaves the caret
  // and the scrolling where they are.
  for (size_t row = 0; row < kEntries; row += 2) {
    SendMessageW(form->ListBox1, LB_SELITEMRANGEEX, static_cast<WPARAM>(row),
                 static_cast<LPARAM>(row));
  }
  form->Logic.RunOptions.ConfirmRemoveItems = false;
  start = std::chrono::steady_clock::now();
  Press(*form, Form1::kSpeedButton2);
  std::printf("ui (Win32): remove %zu selected of %zu: %lld ms, %zu left\n", kEntries / 2, kEntries,
              MillisecondsSince(start), kv::EntryCount(form->Logic.ListBox1));

  progress.reset();
  form.reset();
  Dialogs::SetAnswerer(nullptr);
  return 0;
}
