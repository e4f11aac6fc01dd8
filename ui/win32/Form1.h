// The main window in Win32: the view of the main window's logic (kv::Unit1,
// held as Logic). Its handlers forward to the logic's entry points of the
// same names, and it draws what the logic says (kv::MainView). The controls
// keep their designer names. Its code is split by page:
//   Form1.cpp          the window, caption bar, menu, keys and closing
//   Form1_wipe.cpp     the Wipe page: the file list, drops and the dialog
//   Form1_options.cpp  the Options page
//   Form1_about.cpp    the About page, help and the shell's links
#ifndef KORVANDEL_UI_WIN32_FORM1_H_
#define KORVANDEL_UI_WIN32_FORM1_H_

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shellapi.h>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Controls.h"
#include "HandOver.h"
#include "MainView.h"
#include "PopupMenu.h"
#include "Unit1.h"
#include "settings.h"

class Form1 final : public kv::MainView, public kv::OptionsControls {
 public:
  // The controls' identifiers: the window's commands come with them.
  enum Id : int {
    kSpeedButton1 = 101,  // add
    kSpeedButton2,        // remove
    kSpeedButton3,        // clear
    kSpeedButton4,        // Wipe page help
    kSpeedButton5,        // Options page help
    kSpeedButton7,        // About page
    kSpeedButton8,        // Wipe page
    kSpeedButton9,        // help finder
    kSpeedButton10,       // minimise
    kSpeedButton11,       // close
    kSpeedButton12,       // Options page
    kBitBtn1,             // Start Wiping
    kListBox1,
    kCheckBox1,
    kCheckBox3,
    kCheckBox4,
    kCheckBox5,
    kCheckBox6,
    kCheckBox7,
    kCheckBox8,
    kEdit1,
    kUpDown1,
    kCheckBox2,
    // The pop-up menu's items, numbered from here in the order they are
    // built from kv::kPopupMenu1Rows.
    kPopupMenu1Items = 201,
  };
  // Posted to the window when another program has handed items over.
  static constexpr UINT kItemsHandedOver = WM_APP + 1;
  // Its timers: the About page's memory timer, and the retry of a delivery
  // of items that had to wait.
  static constexpr UINT_PTR kTimer1 = 1;
  static constexpr UINT_PTR kDeliveryTimer = 2;

  Form1();
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Creates the window, hidden, and its controls, then runs the logic's
  // FormCreate. False when the window could not be made.
  bool Create();
  // Shows the window for the first time, at the centre of the desktop.
  void ShowFirst();
  HWND hwnd() const { return hwnd_; }

  // Items for the list from the command line or another program: added as a
  // drop adds them (on the Wipe page), once no box is open and no run works.
  void DeliverItems(std::vector<std::filesystem::path> items);
  // The items another program has handed over since the last call, taken
  // when kItemsHandedOver arrives.
  std::function<std::vector<std::filesystem::path>()> OnItemsHandedOver;

  // The main window's logic: its lists, options and handlers.
  kv::Unit1 Logic{*this};

  // The controls, by their designer names.
  controls::Surface* Panel4 = nullptr;  // the caption bar
  HWND PageControl1 = nullptr;
  controls::Surface* TabSheet1 = nullptr;  // Wipe
  controls::Surface* TabSheet2 = nullptr;  // Options
  controls::Surface* TabSheet4 = nullptr;  // About
  controls::Surface* Panel1 = nullptr;
  controls::Surface* Panel2 = nullptr;
  HWND ListBox1 = nullptr;
  HWND BitBtn1 = nullptr;
  HWND SpeedButton1 = nullptr, SpeedButton2 = nullptr, SpeedButton3 = nullptr,
       SpeedButton4 = nullptr, SpeedButton5 = nullptr, SpeedButton7 = nullptr,
       SpeedButton8 = nullptr, SpeedButton9 = nullptr, SpeedButton10 = nullptr,
       SpeedButton11 = nullptr, SpeedButton12 = nullptr;
  HWND CheckBox1 = nullptr, CheckBox2 = nullptr, CheckBox3 = nullptr, CheckBox4 = nullptr,
       CheckBox5 = nullptr, CheckBox6 = nullptr, CheckBox7 = nullptr, CheckBox8 = nullptr;
  HWND Edit1 = nullptr, UpDown1 = nullptr;
  HMENU PopupMenu1 = nullptr;
  // The three mark pictures, by EntryMark; null once released.
  std::array<HBITMAP, 3> MarkIcons{};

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

  // The status text (Label1) as it is shown.
  std::wstring StatusText() const;
  // The window's DPI.
  UINT dpi() const { return dpi_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  // The window's messages by kind, each the result of a message it handles
  // and nothing for one the platform's default handling gets: owner-drawn
  // items, colours and tips; commands, keys, timers, handed-over and dropped
  // items; showing, activation, focus and DPI; the session's end, closing
  // and destruction.
  std::optional<LRESULT> HandleDrawing(UINT message, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> HandleInput(UINT message, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> HandleWindowState(UINT message, WPARAM wparam, LPARAM lparam);
  std::optional<LRESULT> HandleEnding(UINT message, WPARAM wparam, LPARAM lparam);
  void Command(int id, int code);
  void CreateCaptionBar();
  void CreateWipePage();
  void CreateOptionsPage();
  // Narrows the check boxes' captions that are longer than their boxes (a
  // translation), so that none is cut.
  void FitCheckBoxes();
  void CreateAboutPage();
  void CreatePopupMenu();
  // Adds `rows` to `menu`, their submenus with them; each item gets the next
  // command number from kPopupMenu1Items on, and its row as its data.
  void AddMenuRows(HMENU menu, std::span<const kv::MenuRow> rows);
  void ShowPopupMenu(POINT screen);
  // The pop-up menu as Shift+F10 and the Menu key open it: under the
  // program picture.
  void ShowPopupMenuByKeyboard();
  void MeasureMenuItem(MEASUREITEMSTRUCT& item);
  void DrawMenuItem(const DRAWITEMSTRUCT& item);
  void DrawListRow(const DRAWITEMSTRUCT& item);
  void DropFiles(HDROP drop);
  void TryDelivery();
  void ApplyDpi(UINT dpi);
  HWND Control(const wchar_t* window_class, const std::wstring& text, DWORD style, int id,
               HWND parent, int x, int y, int width, int height);
  HWND OptionCheckBox(kv::OptionBox box) const;

  HWND hwnd_ = nullptr;
  UINT dpi_ = 96;
  controls::Placement placement_;
  // The tip that tells why a row carries its mark, for the row under the
  // mouse.
  static LRESULT CALLBACK ListBox1Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                       UINT_PTR id, DWORD_PTR form);
  void CreateListTip();
  void ListTipText(NMTTDISPINFOW& info);
  // The row at `client` (in ListBox1's client area), or -1.
  int ListRowAt(POINT client) const;
  HWND list_tip_ = nullptr;
  int list_tip_row_ = -1;
  std::wstring list_tip_text_;
  // The menu items' handlers, by command number from kPopupMenu1Items.
  std::vector<void (kv::Unit1::*)()> menu_clicks_;
  bool menu_painter_ = false;
  bool menu_pictures_ = false;
  bool shown_once_ = false;
  bool timer1_ = false;
  kv::hand_over::Delivery delivery_;
  POINT place_{};  // where the window was when it was hidden
};

#endif  // KORVANDEL_UI_WIN32_FORM1_H_
