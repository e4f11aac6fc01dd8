// The Win32 windows' modal boxes and the open dialog, behind one seam: a test
// installs an Answerer and every box and dialog is answered by it instead of
// being shown.
#ifndef KORVANDEL_UI_WIN32_DIALOGS_H_
#define KORVANDEL_UI_WIN32_DIALOGS_H_

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Dialogs {

enum class Kind {
  kWarning,       // caption "Warning", warning icon, Yes and Cancel
  kConfirmation,  // caption "Confirm", question icon, Yes and Cancel
  kInformation,   // caption "Information", information icon, OK
  kError,         // caption "Varnholt Korvandel 2003", error icon, OK
};

using Files = std::vector<std::filesystem::path>;

// Answers in place of the user. Every box that would have been shown comes
// here first, with its kind, caption and text.
class Answerer {
 public:
  virtual ~Answerer() = default;
  // True for Yes (or OK).
  virtual bool Answer(Kind kind, const std::wstring& caption, const std::wstring& text) = 0;
  // The files the open dialog returns; nothing for Cancel.
  virtual std::optional<Files> ChooseFiles(const std::wstring& title) = 0;
  // The folder the folder dialog returns; nothing for Cancel, which is what
  // an answerer that does not say otherwise gives.
  virtual std::optional<std::filesystem::path> ChooseFolder(const std::wstring& title) {
    (void)title;
    return std::nullopt;
  }
};

// Installs `answerer` (null: the boxes are shown again).
void SetAnswerer(Answerer* answerer);

// A question with the buttons Yes and Cancel, modal over `owner`; true only
// for Yes. Escape and closing the box are Cancel.
bool AskYesCancel(HWND owner, Kind kind, const std::wstring& text);
// An information notice with one OK button.
void Notice(HWND owner, const std::wstring& text);
// The same notice with a "More Details..." button that shows `details`
// below the text.
void Notice(HWND owner, const std::wstring& text, const std::wstring& details);
// The platform's error display: titled "Varnholt Korvandel 2003", an error
// icon and one OK button.
void Error(HWND owner, const std::wstring& text);
// The open dialog titled `title`: several files at once, every file shown,
// names typed into it taken whether or not they exist, a shortcut (.lnk)
// taken as itself rather than as the file it points to. Every chosen file
// as a full path, in the dialog's order; nothing on Cancel or when the
// names do not fit its buffer.
std::optional<Files> OpenFiles(HWND owner, const std::wstring& title);
// The folder dialog titled `title`: one folder of the file system, its full
// path; nothing on Cancel or for a place that is not a folder on disk.
std::optional<std::filesystem::path> OpenFolder(HWND owner, const std::wstring& title);

// True while a box or the open dialog is open.
bool ModalOpen();
// Cancels every box and dialog that is open: each returns as if Cancel had
// been chosen.
void CancelAll();

}  // namespace Dialogs

#endif  // KORVANDEL_UI_WIN32_DIALOGS_H_
