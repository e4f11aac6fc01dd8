// What the main window's logic (Unit1) asks of a front end's main window.
// The front end draws and asks; every decision is the logic's. Texts are
// UTF-8; paths keep their exact bytes until they are drawn.
#ifndef KORVANDEL_UI_MAINVIEW_H_
#define KORVANDEL_UI_MAINVIEW_H_

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "settings.h"

namespace kv {

// The pages of the page control, in their order.
enum class Page {
  kWipe,     // TabSheet1, "Del/Wipe"
  kOptions,  // TabSheet2, "Config"
  kAbout,    // TabSheet4, "About"
};

// The kinds of a question with the buttons Yes and Cancel.
enum class QuestionKind {
  kWarning,       // caption "Warning", warning icon
  kConfirmation,  // caption "Confirm", question icon
  kExit,          // the exit question: caption "Confirm", question icon
};

// How the shell is asked to show what it opens.
enum class OpenAs {
  kMaximised,  // the main window as parent, the window maximised
  kNormal,     // no parent, a normal window
};

class MainView {
 public:
  virtual ~MainView() = default;

  // --- questions and boxes, all modal ---
  // True only for Yes; any other answer (Cancel, closing the box) is false.
  virtual bool Ask(QuestionKind kind, const std::string& text) = 0;
  // The platform's error display: a box titled "Varnholt Korvandel 2003"
  // with an error icon and one OK button, showing `text` as it stands.
  virtual void ShowErrorBox(const std::string& text) = 0;
  // An information notice with one OK button.
  virtual void ShowNotice(const std::string& text) = 0;
  // The same notice with a "More Details..." button that shows `details`
  // below `text` in the same box (and hides them again).
  virtual void ShowNoticeWithDetails(const std::string& text, const std::string& details) = 0;
  // The open dialog titled `title`: several files at once, names typed into
  // it taken whether or not they exist. Every chosen file as a full path, in
  // the dialog's order; nothing on Cancel.
  virtual std::optional<std::vector<std::filesystem::path>> ChooseFiles(
      const std::string& title) = 0;
  // A dialog titled `title` that picks one existing folder; nothing on
  // Cancel.
  virtual std::optional<std::filesystem::path> ChooseFolder(const std::string& title) = 0;
  // Cancels every question and dialog that is open: each returns as if
  // Cancel had been chosen.
  virtual void CancelQuestions() = 0;

  // --- the file list (ListBox1) and the status text (Label1) ---
  // Rows [first, first + count) were appended to the list; the others keep
  // their selection and the list does not scroll.
  virtual void ListRowsAppended(size_t first, size_t count) = 0;
  // The list changed as a whole: every row is read again and drawn anew,
  // and none is selected.
  virtual void ListRowsChanged() = 0;
  virtual bool AnyRowSelected() const = 0;
  // The selected rows, ascending.
  virtual std::vector<size_t> SelectedRows() const = 0;
  // The row with the keyboard focus; none for an empty list.
  virtual std::optional<size_t> FocusedRow() const = 0;
  virtual void ClearSelection() = 0;
  virtual void ScrollToTop() = 0;
  virtual void ShowStatusText(const std::string& text) = 0;

  // --- the window ---
  // Makes `page` the page shown. Its show handler is the logic's.
  virtual void ShowPage(Page page) = 0;
  virtual void HideWindow() = 0;
  // Shows the window again where it was when it was hidden, neither
  // minimised nor behind other windows. Becoming visible runs FormShow.
  virtual void ShowWindow() = 0;
  // Minimises the whole program to its taskbar entry.
  virtual void MinimiseWindow() = 0;
  // Asks the platform to close the window, as its own close request does;
  // the logic's close sequence decides (Unit1::WindowClosing).
  virtual void CloseWindow() = 0;
  // The same, once the message loop runs again (after open questions have
  // returned).
  virtual void CloseWindowLater() = 0;
  // Ends the program: the window has closed at the session's request, and
  // other windows must not keep it running.
  virtual void EndProgram() = 0;
  // Handles every pending window message, then returns.
  virtual void ProcessMessages() = 0;
  // Repaints at once the page area, the three pages, the page area again
  // and the caption bar.
  virtual void RepaintWindow() = 0;

  // --- resources of the window ---
  // The three mark pictures that the rows are drawn with.
  virtual void CreateMarkIcons() = 0;
  virtual void ReleaseMarkIcons() = 0;
  // Switches the menu painter on.
  virtual void SwitchMenuPainterOn() = 0;
  // Gives the pop-up menu's items their pictures.
  virtual void GiveMenuPictures() = 0;

  // --- the Options page ---
  virtual OptionsControls& OptionsPage() = 0;

  // --- the About page and its memory timer (Timer1, every 10 ms) ---
  virtual void ShowVersionLine(const std::string& text) = 0;
  // Label16 to Label19.
  virtual void ShowMemoryLines(const std::array<std::string, 4>& lines) = 0;
  virtual void SetTimer1Enabled(bool enabled) = 0;

  // --- help and the shell ---
  // The help page of the topic identifier `id` ("2" the Wipe page, "3" the
  // Options page).
  virtual void ShowHelpTopic(const std::string& id) = 0;
  // The Help Topics window: contents, index and search.
  virtual void ShowHelpFinder() = 0;
  // Hands `address` (a web address or a "mailto:" link) to the desktop.
  // False when the desktop has no program to open it with (no browser or
  // mail program set up), as far as the desktop tells.
  virtual bool OpenAddress(const std::string& address, OpenAs how) = 0;
  // Shows `folder` in the file manager. `folder` is handed over as one item,
  // never as a command line.
  virtual void OpenFolder(const std::filesystem::path& folder) = 0;
};

}  // namespace kv

#endif  // KORVANDEL_UI_MAINVIEW_H_
