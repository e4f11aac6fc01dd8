#include "Dialogs.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "Text.h"
#include "translation.h"

namespace Dialogs {
namespace {

Answerer* answerer = nullptr;
int modal_depth = 0;
// The boxes and dialogs that are open, the innermost last.
std::vector<HWND> open_boxes;
HHOOK hook = nullptr;

// Notes every dialog box that the thread activates while a modal runs, so
// that CancelAll can reach it.
LRESULT CALLBACK NoteBoxes(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wparam);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (wcscmp(name, L"#32770") == 0 &&
        std::find(open_boxes.begin(), open_boxes.end(), window) == open_boxes.end())
      open_boxes.push_back(window);
  }
  return CallNextHookEx(hook, code, wparam, lparam);
}

// Keeps count of the modals that run and watches for their boxes.
class Modal {
 public:
  Modal() : boxes_before_(open_boxes.size()) {
    if (modal_depth++ == 0)
      hook = SetWindowsHookExW(WH_CBT, &NoteBoxes, nullptr, GetCurrentThreadId());
  }
  ~Modal() {
    open_boxes.resize(std::min(open_boxes.size(), boxes_before_));
    if (--modal_depth == 0 && hook != nullptr) {
      UnhookWindowsHookEx(hook);
      hook = nullptr;
    }
  }
  Modal(const Modal&) = delete;
  Modal& operator=(const Modal&) = delete;

 private:
  size_t boxes_before_;
};

std::wstring Caption(Kind kind) {
  switch (kind) {
    case Kind::kWarning:
      return Wide(kv::Tr("Warning"));
    case Kind::kConfirmation:
      return Wide(kv::Tr("Confirm"));
    case Kind::kInformation:
      return Wide(kv::Tr("Information"));
    case Kind::kError:
      break;
  }
  return Wide(kv::Tr("Varnholt Korvandel 2003"));
}

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

}  // namespace

void SetAnswerer(Answerer* a) {
  answerer = a;
}

bool AskYesCancel(HWND owner, Kind kind, const std::wstring& text) {
  if (answerer != nullptr)
    return answerer->Answer(kind, Caption(kind), text);
  Modal modal;
  // A task dialog has the pair Yes and Cancel that a message box lacks;
  // Escape and the close button are Cancel.
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = owner;
  config.dwFlags = TDF_USE_HICON_MAIN | TDF_ALLOW_DIALOG_CANCELLATION |
                   (owner != nullptr ? TDF_POSITION_RELATIVE_TO_WINDOW : 0);
  config.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_CANCEL_BUTTON;
  const std::wstring caption = Caption(kind);
  config.pszWindowTitle = caption.c_str();
  config.hMainIcon = LoadIconW(nullptr, kind == Kind::kWarning ? IDI_WARNING : IDI_QUESTION);
  config.pszContent = text.c_str();
  config.nDefaultButton = IDYES;
  int button = IDCANCEL;
  if (FAILED(TaskDialogIndirect(&config, &button, nullptr, nullptr)))
    return false;
  return button == IDYES;
}

void Notice(HWND owner, const std::wstring& text) {
  if (answerer != nullptr) {
    answerer->Answer(Kind::kInformation, Caption(Kind::kInformation), text);
    return;
  }
  Modal modal;
  MessageBoxW(owner, text.c_str(), Caption(Kind::kInformation).c_str(), MB_OK | MB_ICONINFORMATION);
}

void Notice(HWND owner, const std::wstring& text, const std::wstring& details) {
  if (answerer != nullptr) {
    answerer->Answer(Kind::kInformation, Caption(Kind::kInformation), text + L"\n\n" + details);
    return;
  }
  Modal modal;
  const std::wstring more = Wide(kv::Tr("More Details..."));
  const std::wstring fewer = Wide(kv::Tr("Fewer Details"));
  TASKDIALOGCONFIG config{};
  config.cbSize = sizeof config;
  config.hwndParent = owner;
  config.dwFlags = TDF_USE_HICON_MAIN | TDF_ALLOW_DIALOG_CANCELLATION |
                   (owner != nullptr ? TDF_POSITION_RELATIVE_TO_WINDOW : 0);
  config.dwCommonButtons = TDCBF_OK_BUTTON;
  const std::wstring caption = Caption(Kind::kInformation);
  config.pszWindowTitle = caption.c_str();
  config.hMainIcon = LoadIconW(nullptr, IDI_INFORMATION);
  config.pszContent = text.c_str();
  config.pszExpandedInformation = details.c_str();
  config.pszCollapsedControlText = more.c_str();
  config.pszExpandedControlText = fewer.c_str();
  int button = IDOK;
  // Where no task dialog can be made, the whole text in a message box.
  if (FAILED(TaskDialogIndirect(&config, &button, nullptr, nullptr)))
    MessageBoxW(owner, (text + L"\n\n" + details).c_str(), caption.c_str(),
                MB_OK | MB_ICONINFORMATION);
}

void Error(HWND owner, const std::wstring& text) {
  if (answerer != nullptr) {
    answerer->Answer(Kind::kError, Caption(Kind::kError), text);
    return;
  }
  Modal modal;
  MessageBoxW(owner, text.c_str(), Caption(Kind::kError).c_str(), MB_OK | MB_ICONERROR);
}

std::optional<std::filesystem::path> OpenFolder(HWND owner, const std::wstring& title) {
  if (answerer != nullptr)
    return answerer->ChooseFolder(title);
  Modal modal;
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.c_str();
  // Only folders of the file system: a virtual place has no free space.
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  if (chosen == nullptr)
    return std::nullopt;
  std::vector<wchar_t> path(32768, L'\0');
  const bool named = SHGetPathFromIDListEx(chosen, path.data(), static_cast<DWORD>(path.size()),
                                           GPFIDL_DEFAULT) != FALSE;
  CoTaskMemFree(chosen);
  if (!named || path[0] == L'\0')
    return std::nullopt;
  return std::filesystem::path(path.data());
}

std::optional<Files> OpenFiles(HWND owner, const std::wstring& title) {
  if (answerer != nullptr)
    return answerer->ChooseFiles(title);
  Modal modal;
  // Room for thousands of chosen names; the dialog fails rather than cut them.
  std::vector<wchar_t> buffer(1 << 20, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // The filter is its name, a zero, the pattern, and a zero that ends the list.
  std::wstring filter = Wide(kv::Tr("All Files"));
  filter.append(1, L'\0').append(L"*.*").append(1, L'\0');
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  dialog.lpstrTitle = title.c_str();
  // No check that a typed name exists; a shortcut is listed as itself, so
  // that the file it points to is never wiped in its place.
  dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING |
                 OFN_NOCHANGEDIR | OFN_NODEREFERENCELINKS;
  if (!GetOpenFileNameW(&dialog))
    return std::nullopt;
  // One file: its full path. Several: the folder, then each name, each ended
  // by a zero, the list by a second zero.
  Files files;
  const wchar_t* first = buffer.data();
  const std::wstring folder = first;
  const wchar_t* next = first + folder.size() + 1;
  if (*next == L'\0') {
    files.emplace_back(folder);
    return files;
  }
  for (; *next != L'\0'; next += wcslen(next) + 1) {
    const std::wstring name = next;
    const bool absolute = (name.size() >= 3 && name[1] == L':' && IsSeparator(name[2])) ||
                          (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]));
    if (absolute) {
      files.emplace_back(name);
    } else {
      std::wstring path = folder;
      if (!path.empty() && !IsSeparator(path.back()))
        path += L'\\';
      files.emplace_back(path + name);
    }
  }
  return files;
}

bool ModalOpen() {
  return modal_depth > 0;
}

void CancelAll() {
  for (HWND box : open_boxes) {
    if (IsWindow(box))
      PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
  }
}

}  // namespace Dialogs
