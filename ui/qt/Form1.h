// The main window in Qt: the view of the main window's logic (kv::Unit1,
// held as Logic). Its handlers forward to the logic's entry points of the
// same names, and it draws what the logic says (kv::MainView). Its code is
// split by page:
//   Form1.cpp          the window, caption bar, menu, keys and closing
//   Form1_wipe.cpp     the Wipe page: the file list and drops
//   Form1_options.cpp  the Options page
//   Form1_about.cpp    the About page, help and the shell's links
#ifndef KORVANDEL_UI_QT_FORM1_H_
#define KORVANDEL_UI_QT_FORM1_H_

#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "MainView.h"
#include "PopupMenu.h"
#include "Unit1.h"
#include "settings.h"
#include "ui_Form1.h"

class FileListModel;
class XPMenuStyle;

class TForm1 : public QWidget, public Ui::TForm1, public kv::MainView, public kv::OptionsControls {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The main window's logic: its lists, options and handlers.
  kv::Unit1 Logic{*this};

  FileListModel* ListBox1Model = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QTimer* Timer1 = nullptr;
  // The three mark pictures, by EntryMark; null once released.
  std::array<QPixmap*, 3> MarkIcons{};

  // kv::MainView (Form1.cpp, and the page units).
  bool Ask(kv::QuestionKind kind, const std::string& text) override;
  void ShowErrorBox(const std::string& text) override;
  void ShowNotice(const std::string& text) override;
  void ShowNoticeWithDetails(const std::string& text, const std::string& details) override;
  std::optional<std::vector<std::filesystem::path>> ChooseFiles(const std::string& title) override;
  std::optional<std::filesystem::path> ChooseFolder(const std::string& title) override;
  void CancelQuestions() override;
  void ListRowsAppended(size_t first, size_t count) override;
  void ListRowsChanged() override;
  bool AnyRowSelected() const override;
  std::vector<size_t> SelectedRows() const override;
  std::optional<size_t> FocusedRow() const override;
  void ClearSelection() override;
  void ScrollToTop() override;
  void ShowStatusText(const std::string& text) override;
  void ShowPage(kv::Page page) override;
  void HideWindow() override;
  void ShowWindow() override;
  void MinimiseWindow() override;
  void CloseWindow() override;
  void CloseWindowLater() override;
  void EndProgram() override;
  void ProcessMessages() override;
  void RepaintWindow() override;
  void CreateMarkIcons() override;
  void ReleaseMarkIcons() override;
  void SwitchMenuPainterOn() override;
  void GiveMenuPictures() override;
  kv::OptionsControls& OptionsPage() override { return *this; }
  void ShowVersionLine(const std::string& text) override;
  void ShowMemoryLines(const std::array<std::string, 4>& lines) override;
  void SetTimer1Enabled(bool enabled) override;
  void ShowHelpTopic(const std::string& id) override;
  void ShowHelpFinder() override;
  bool OpenAddress(const std::string& address, kv::OpenAs how) override;
  void OpenFolder(const std::filesystem::path& folder) override;

  // kv::OptionsControls: the Options page as the settings code sees it
  // (Form1_options.cpp).
  bool Checked(kv::OptionBox box) const override;
  void SetChecked(kv::OptionBox box, bool checked) override;
  int16_t UpDown1Position() const override;
  void SetUpDown1Position(int16_t position) override;
  std::string Edit1Text() const override;
  void SetPassControlsEnabled(bool enabled) override;

  // Moves the window (Panel4MouseDown, Label37MouseDown, TabSheet1MouseDown,
  // TabSheet2MouseDown): hands it to the window system's move, as dragging a
  // caption bar does, until the button is released.
  void MoveWindow();
  // Opens the program picture's menu under the picture, its first row
  // active, as the Menu key, Shift+F10 and a screen reader's press do.
  void OpenPopupMenu1();

 signals:
  // A press has handed the window to the window system's move.
  void MoveStarted();
  // The window has closed at the session's request: the program ends,
  // whatever other windows are open.
  void SessionEnded();

 private:
  void ApplyDesign();
  void ApplyWindowDesign();
  void ApplyColoursAndFonts();
  // The coloured texts on the pages, in shades readable on the pages' colour,
  // and the logo's plate where the page is too dark for it.
  void ApplyTones();
  void ApplyPictures();
  // Fits the texts into the room the design gives them, and lays the
  // overlays over the gaps left for them.
  void FitTexts();
  // Narrows the font of `widget` until its text fits `width` pixels: the
  // texts are the program's own and are never cut, whatever font the desktop
  // has and however long the translation.
  static void FitWidth(QWidget* widget, int width);
  // Adds `rows` to `menu`, their submenus with them, each action named as
  // its row and triggering its row's handler.
  void AddMenuRows(QMenu* menu, std::span<const kv::MenuRow> rows);
  void BindControls();
  void BindWipePage();
  void BindOptionsPage();
  void BindAboutPage();

  std::unique_ptr<XPMenuStyle> XPMenu1;
  // The menu's actions that have a picture, with its name.
  std::vector<std::pair<QAction*, const char*>> menu_pictures_;
  QObject* key_preview_ = nullptr;
  QPoint place_;  // where the window was when it was hidden
};

// The one main window. Assigned before its creation code runs.
extern TForm1* Form1;

#endif  // KORVANDEL_UI_QT_FORM1_H_
