// The Win32 windows themselves, created for real and driven with the
// messages the platform sends: a drop as a real HDROP, keys through the
// program's message loop, clicks on the painted controls, and the boxes and
// the open dialog answered through the dialogs' seam. The options live in
// the current user's registry (the test's Wine prefix), emptied around each
// test.
#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <ole2.h>
#include <oleacc.h>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"
#include "last_action_log.h"
#include "risk_reasons.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;

// Answers every box and the open dialog, and notes what was asked.
class Answers : public Dialogs::Answerer {
 public:
  struct Asked {
    Dialogs::Kind kind;
    std::wstring caption;
    std::wstring text;
  };

  bool Answer(Dialogs::Kind kind, const std::wstring& caption, const std::wstring& text) override {
    asked.push_back({kind, caption, text});
    if (yes.empty())
      return kind == Dialogs::Kind::kInformation || kind == Dialogs::Kind::kError;
    const bool answer = yes.front();
    yes.pop_front();
    return answer;
  }
  std::optional<Dialogs::Files> ChooseFiles(const std::wstring& title) override {
    dialog_titles.push_back(title);
    return chosen;
  }

  std::deque<bool> yes;  // the answers to the next questions; Cancel when none is left
  std::optional<Dialogs::Files> chosen;
  std::vector<Asked> asked;
  std::vector<std::wstring> dialog_titles;
};

// A drop as the shell delivers it: DROPFILES and the wide names, each ended
// by a zero, the list by a second one, in movable global memory.
HDROP MakeDrop(const std::vector<fs::path>& items) {
  size_t chars = 1;
  for (const fs::path& item : items)
    chars += item.native().size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(drop) + sizeof(DROPFILES));
  for (const fs::path& item : items) {
    std::copy(item.native().begin(), item.native().end(), names);
    names += item.native().size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class WindowsTest : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kKeyPath = L"Software\\Varnholt";

  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
    Dialogs::SetAnswerer(&answers_);
  }

  void TearDown() override {
    progress_.reset();
    main_.reset();
    Dialogs::SetAnswerer(nullptr);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
  }

  // The windows as the program makes them, the main one shown.
  void Open() {
    main_ = std::make_unique<Form1>();
    ASSERT_TRUE(main_->Create());
    progress_ = std::make_unique<Form2>(*main_);
    ASSERT_TRUE(progress_->Create());
    main_->ShowFirst();
    Application::ProcessMessages();
  }

  // A key pressed in `window`, through the program's message loop: the key
  // preview, the dialog keys and the control.
  void Key(HWND window, WPARAM key, bool system = false) {
    PostMessageW(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1);
    PostMessageW(window, system ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001);
    Application::ProcessMessages();
  }

  // A press and release of the left button at (x, y) of `window`, or a
  // double click.
  void Click(HWND window, int x, int y, bool twice = false) {
    const LPARAM at = MAKELPARAM(x, y);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
    if (twice) {
      SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      SendMessageW(window, WM_LBUTTONUP, 0, at);
    }
    Application::ProcessMessages();
  }

  void ClickLabel(controls::Surface* surface, const char* name) {
    const controls::Label* label = surface->FindLabel(name);
    ASSERT_NE(label, nullptr) << name;
    Click(surface->hwnd(), (label->bounds.left + label->bounds.right) / 2,
          (label->bounds.top + label->bounds.bottom) / 2);
  }

  void Command(int id) {
    SendMessageW(main_->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    Application::ProcessMessages();
  }

  std::vector<fs::path> Listed() const {
    std::vector<fs::path> paths;
    for (const kv::FileEntry& entry : main_->Logic.ListBox1.entries)
      paths.push_back(entry.path);
    return paths;
  }

  LRESULT Rows() const { return SendMessageW(main_->ListBox1, LB_GETCOUNT, 0, 0); }

  std::wstring Asked(size_t i) const {
    return i < answers_.asked.size() ? answers_.asked[i].caption + L": " + answers_.asked[i].text
                                     : L"(nothing asked)";
  }

  DWORD StoredFlag(const wchar_t* name) const {
    DWORD value = 99, size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, kKeyPath, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
  }
  std::wstring StoredText(const wchar_t* name) const {
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CURRENT_USER, kKeyPath, name, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
  }

  Answers answers_;
  std::unique_ptr<Form1> main_;
  std::unique_ptr<Form2> progress_;
  kv::test::TempDir dir_;
};

TEST_F(WindowsTest, DropOfAnHdropAddsFilesAndTheFilesBelowFoldersOnTheWipePageOnly) {
  const fs::path folder = dir_.path() / "dropped";
  fs::create_directories(folder / "sub");
  for (const fs::path& file : {folder / "a.txt", folder / "sub" / "b.txt", folder / "z.txt",
                               dir_.path() / L"c \u0444.txt"})
    std::ofstream(file) << "data";
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(main_->StatusText(), L"There Is No Selected File.");

  SendMessageW(main_->hwnd(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({dir_.path() / L"c \u0444.txt", folder})), 0);
  const std::vector<fs::path> listed = Listed();
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0], dir_.path() / L"c \u0444.txt");
  // The folder's files in the order the file system gives them, no folder.
  EXPECT_EQ(std::set<fs::path>(listed.begin() + 1, listed.end()),
            (std::set<fs::path>{folder / "a.txt", folder / "sub" / "b.txt", folder / "z.txt"}));
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(main_->StatusText(), L"4 Selected File(s).");

  // On the Options page a drop changes nothing.
  Command(Form1::kSpeedButton12);
  EXPECT_TRUE(IsWindowVisible(main_->TabSheet2->hwnd()));
  SendMessageW(main_->hwnd(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({dir_.path() / L"c \u0444.txt"})), 0);
  EXPECT_EQ(Listed().size(), 4u);
  EXPECT_EQ(main_->StatusText(), L"4 Selected File(s).");
}

// A row's tooltip is its entry's reason, asked for with the mouse over the
// row; a row without one shows nothing.
TEST_F(WindowsTest, ARowsTooltipIsItsReason) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::vector<std::string> reasons = {
      kv::kReasonThroughLink, "", std::string(kv::kReasonSharedBlocks) + "; " + kv::kReasonFlash};
  for (size_t i = 0; i < reasons.size(); ++i) {
    kv::FileEntry entry;
    entry.path = dir_.path() / ("file" + std::to_string(i));
    entry.mark = reasons[i].empty() ? kv::EntryMark::kNormal : kv::EntryMark::kRisky;
    entry.reason = reasons[i];
    kv::AddEntry(main_->Logic.ListBox1, std::move(entry));
  }
  main_->ListRowsAppended(0, reasons.size());
  Application::ProcessMessages();
  HWND list = main_->ListBox1;

  // The list's tooltip window: the one that has the list as its tool.
  struct Search {
    HWND list;
    HWND tip = nullptr;
  } search{list};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* found = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = GetParent(found->list);
        tool.uId = reinterpret_cast<UINT_PTR>(found->list);
        if (std::wstring(name) == TOOLTIPS_CLASSW &&
            SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
          found->tip = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.tip, nullptr);

  const LRESULT height = SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
  ASSERT_GT(height, 0);
  for (size_t row = 0; row < reasons.size(); ++row) {
    SCOPED_TRACE(row);
    POINT over{10, static_cast<LONG>(row * height + height / 2)};
    ClientToScreen(list, &over);
    ASSERT_TRUE(SetCursorPos(over.x, over.y));
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = search.tip;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(list);
    info.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(main_->hwnd(), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    const std::wstring shown = info.lpszText != nullptr ? info.lpszText : L"";
    EXPECT_EQ(shown, std::wstring(reasons[row].begin(), reasons[row].end()));
  }
}

TEST_F(WindowsTest, KeysReachTheKeyMapBeforeTheFocusedControl) {
  ASSERT_NO_FATAL_FAILURE(Open());
  HWND list = main_->ListBox1;
  // Insert: the open dialog, answered with a file that exists and a typed
  // name that does not; both are listed.
  const fs::path real = dir_.path() / "real.txt";
  std::ofstream(real) << "x";
  answers_.chosen = Dialogs::Files{real, dir_.path() / "typed, not there.txt"};
  Key(list, VK_INSERT);
  ASSERT_EQ(answers_.dialog_titles.size(), 1u);
  EXPECT_EQ(answers_.dialog_titles[0], L"Select File(s)");
  EXPECT_EQ(Listed(), (std::vector<fs::path>{real, dir_.path() / "typed, not there.txt"}));
  EXPECT_EQ(main_->StatusText(), L"2 Selected File(s).");

  // Delete removes the selected entries (no question by default).
  SendMessageW(list, LB_SETSEL, TRUE, 0);
  Key(list, VK_DELETE);
  EXPECT_EQ(Listed(), (std::vector<fs::path>{dir_.path() / "typed, not there.txt"}));
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(main_->StatusText(), L"1 Selected File(s).");

  // F3 and F5 change pages; Insert does nothing off the Wipe page; F2 back.
  Key(list, VK_F3);
  EXPECT_TRUE(IsWindowVisible(main_->TabSheet2->hwnd()));
  EXPECT_FALSE(IsWindowVisible(main_->TabSheet1->hwnd()));
  Key(main_->CheckBox1, VK_INSERT);
  EXPECT_EQ(answers_.dialog_titles.size(), 1u);
  Key(main_->CheckBox1, VK_F5);
  EXPECT_TRUE(IsWindowVisible(main_->TabSheet4->hwnd()));
  Key(main_->hwnd(), VK_F2);
  EXPECT_TRUE(IsWindowVisible(main_->TabSheet1->hwnd()));

  // F10 comes as a system key; it asks the exit question, and Cancel keeps
  // the window.
  answers_.yes = {false};
  Key(list, VK_F10, true);
  ASSERT_EQ(answers_.asked.size(), 1u);
  EXPECT_EQ(Asked(0), L"Confirm: Are You Sure To Exit From Varnholt Korvandel 2003?");
  EXPECT_TRUE(IsWindow(main_->hwnd()));
}

// What a screen reader reads through Active Accessibility: each speed
// button as a push button named by its hint, whose default action clicks it,
// and each row of the owner-drawn list as its path, mark and reason.
TEST_F(WindowsTest, ScreenReadersReadTheButtonsAndEachRowWithItsMark) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  ASSERT_NO_FATAL_FAILURE(Open());
  const auto object = [](HWND window) {
    IAccessible* found = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&found));
    return found;
  };
  const auto name = [](IAccessible* of, LONG child) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    BSTR text = nullptr;
    std::wstring read = of->get_accName(id, &text) == S_OK && text ? text : L"(none)";
    SysFreeString(text);
    return read;
  };
  const auto number = [](IAccessible* of, LONG child, bool state) {
    VARIANT id{}, out{};
    id.vt = VT_I4;
    id.lVal = child;
    const HRESULT got = state ? of->get_accState(id, &out) : of->get_accRole(id, &out);
    return SUCCEEDED(got) && out.vt == VT_I4 ? out.lVal : -1;
  };

  const struct {
    HWND button;
    const wchar_t* name;
  } buttons[] = {
      {main_->SpeedButton1, L"Add File(s) To List."},
      {main_->SpeedButton2, L"Remove Selected File(s) From List."},
      {main_->SpeedButton3, L"Clear File(s) List."},
      {main_->SpeedButton4, L"Show Related Help."},
      {main_->SpeedButton7, L"About Korvandel"},
      {main_->SpeedButton12, L"Configurations"},
      {main_->SpeedButton8, L"Wiping Page"},
      {main_->SpeedButton10, L"Minimize"},
      {main_->SpeedButton9, L"Help"},
      {main_->SpeedButton11, L"Close"},
  };
  for (const auto& row : buttons) {
    IAccessible* button = object(row.button);
    ASSERT_NE(button, nullptr) << row.name;
    EXPECT_EQ(name(button, CHILDID_SELF), row.name);
    EXPECT_EQ(number(button, CHILDID_SELF, false), ROLE_SYSTEM_PUSHBUTTON) << row.name;
    button->Release();
  }
  IAccessible* options = object(main_->SpeedButton12);
  ASSERT_NE(options, nullptr);
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  EXPECT_EQ(options->accDoDefaultAction(self), S_OK);
  options->Release();
  Application::ProcessMessages();
  EXPECT_EQ(main_->Logic.ActivePage, kv::Page::kOptions);
  // The pass count, whose label is drawn, by the label's text; an edit box
  // still.
  IAccessible* passes = object(main_->Edit1);
  ASSERT_NE(passes, nullptr);
  EXPECT_EQ(name(passes, CHILDID_SELF), L"Overwrite Times:");
  EXPECT_EQ(number(passes, CHILDID_SELF, false), ROLE_SYSTEM_TEXT);
  passes->Release();
  Command(Form1::kSpeedButton8);
  // The progress window's bars, by what they count.
  for (const auto& [bar, read] : {std::pair{progress_->ProgressBar1, L"File Progress"},
                                  std::pair{progress_->ProgressBar2, L"Total Progress"}}) {
    IAccessible* counted = object(bar);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(name(counted, CHILDID_SELF), read);
    EXPECT_EQ(number(counted, CHILDID_SELF, false), ROLE_SYSTEM_PROGRESSBAR);
    counted->Release();
  }

  const struct {
    kv::EntryMark mark;
    std::string reason;
    std::wstring read;  // after the path
  } rows[] = {
      {kv::EntryMark::kRisky, kv::kReasonThroughLink, L", Risky: reached through a symbolic link"},
      {kv::EntryMark::kNormal, "", L", Normal"},
      {kv::EntryMark::kFailed, "in use", L", Failed: in use"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    kv::FileEntry entry;
    entry.path = dir_.path() / (L"file \u0444" + std::to_wstring(i));
    entry.mark = rows[i].mark;
    entry.reason = rows[i].reason;
    kv::AddEntry(main_->Logic.ListBox1, std::move(entry));
  }
  main_->ListRowsAppended(0, std::size(rows));
  SendMessageW(main_->ListBox1, LB_SETSEL, TRUE, 1);
  Application::ProcessMessages();
  IAccessible* list = object(main_->ListBox1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(name(list, CHILDID_SELF), L"File List");
  EXPECT_EQ(number(list, CHILDID_SELF, false), ROLE_SYSTEM_LIST);
  LONG count = 0;
  EXPECT_EQ(list->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  for (LONG i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(name(list, i + 1),
              (dir_.path() / (L"file \u0444" + std::to_wstring(i))).native() + rows[i].read);
    EXPECT_EQ(number(list, i + 1, false), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ((number(list, i + 1, true) & STATE_SYSTEM_SELECTED) != 0, i == 1);
  }
  EXPECT_EQ(name(list, 4), L"(none)");
  list->Release();
  CoUninitialize();
}

// Tab reaches the Wipe page's buttons after the list, and Space or Enter on
// a button clicks it: Clear, which has no key of its own, empties the list.
TEST_F(WindowsTest, TabReachesThePagesButtonsAndSpaceOrEnterClicksThem) {
  ASSERT_NO_FATAL_FAILURE(Open());
  kv::AddEntry(main_->Logic.ListBox1,
               kv::FileEntry{dir_.path() / "a", kv::EntryMark::kNormal, {}, ""});
  main_->ListRowsAppended(0, 1);
  SetFocus(main_->ListBox1);
  const HWND order[] = {main_->Panel1->FindLabel("Label2")->window,
                        main_->SpeedButton1,
                        main_->SpeedButton2,
                        main_->SpeedButton3,
                        main_->BitBtn1,
                        main_->SpeedButton4,
                        main_->ListBox1};
  for (HWND next : order) {
    Key(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), next) << GetDlgCtrlID(next);
  }
  for (const WPARAM key : {VK_SPACE, VK_RETURN}) {
    kv::AddEntry(main_->Logic.ListBox1,
                 kv::FileEntry{dir_.path() / "b", kv::EntryMark::kNormal, {}, ""});
    main_->ListRowsAppended(0, kv::EntryCount(main_->Logic.ListBox1));
    SetFocus(main_->SpeedButton3);
    Key(main_->SpeedButton3, key);
    EXPECT_EQ(Rows(), 0) << key;
  }
}

// The link labels are windows that Tab reaches, that Space and Enter press,
// and that screen readers read as links, or as push buttons where they act:
// Save Settings stores the options without the mouse.
TEST_F(WindowsTest, LinkLabelsAnswerTheKeyboardAndScreenReaders) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  ASSERT_NO_FATAL_FAILURE(Open());
  const struct {
    controls::Surface* surface;
    const char* name;
    const wchar_t* text;  // null: the label's own
    LONG role;
  } links[] = {
      {main_->Panel1, "Label2", L"More Details...", ROLE_SYSTEM_LINK},
      {main_->Panel2, "Label27", L"More Details...", ROLE_SYSTEM_LINK},
      {main_->TabSheet2, "Label21", L"Save Settings", ROLE_SYSTEM_PUSHBUTTON},
      {main_->TabSheet2, "Label22", L"Load Defaults", ROLE_SYSTEM_PUSHBUTTON},
      {main_->TabSheet4, "Label10", nullptr, ROLE_SYSTEM_LINK},
      {main_->TabSheet4, "Label14", nullptr, ROLE_SYSTEM_LINK},
      {main_->TabSheet4, "Label12", nullptr, ROLE_SYSTEM_LINK},
  };
  for (const auto& link : links) {
    SCOPED_TRACE(link.name);
    const controls::Label* label = link.surface->FindLabel(link.name);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->window, nullptr);
    EXPECT_NE(GetWindowLongPtrW(label->window, GWL_STYLE) & WS_TABSTOP, 0);
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(label->window, static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
              S_OK);
    VARIANT self{}, role{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(self, &name), S_OK);
    EXPECT_EQ(std::wstring(name != nullptr ? name : L""),
              link.text != nullptr ? std::wstring(link.text) : label->text);
    SysFreeString(name);
    EXPECT_EQ(object->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, link.role);
    object->Release();
  }

  // Save Settings by the keyboard: F3, then Tab until it has the focus, Space.
  Key(main_->ListBox1, VK_F3);
  HWND save = main_->TabSheet2->FindLabel("Label21")->window;
  for (int i = 0; i < 30 && GetFocus() != save; ++i)
    Key(GetFocus() != nullptr ? GetFocus() : main_->hwnd(), VK_TAB);
  ASSERT_EQ(GetFocus(), save);
  SendMessageW(main_->CheckBox6, BM_SETCHECK, BST_UNCHECKED, 0);
  Key(save, VK_SPACE);
  EXPECT_EQ(Asked(0), L"Information: Configuration Saved Successfully.");
  EXPECT_EQ(StoredFlag(L"Conf-Exit"), 0u);
  CoUninitialize();
}

// Shift+F10 and the Menu key come to the window as WM_CONTEXTMENU from the
// keyboard, wherever the focus is: the program picture's menu opens. Shift+F10
// is not F10: no exit question.
TEST_F(WindowsTest, MenuKeysOpenThePopupMenu) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The window is told each time its menu opens; the menu's own loop runs
  // the timer, which ends the menu.
  static int opened;
  opened = 0;
  const auto note = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                       DWORD_PTR) -> LRESULT {
    if (message == WM_INITMENUPOPUP)
      ++opened;
    return DefSubclassProc(window, message, wparam, lparam);
  };
  SetWindowSubclass(main_->hwnd(), note, 7, 0);
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });

  // The Menu key, as the list's default handling passes it up.
  SendMessageW(main_->ListBox1, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main_->ListBox1),
               MAKELPARAM(-1, -1));
  EXPECT_EQ(opened, 1);
  // Shift+F10.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  Key(main_->ListBox1, VK_F10, true);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(answers_.asked.empty()) << Asked(0);

  KillTimer(nullptr, timer);
  RemoveWindowSubclass(main_->hwnd(), note, 7);
}

TEST_F(WindowsTest, DoubleClickOnTheProgramPictureAsksAndYesCloses) {
  ASSERT_NO_FATAL_FAILURE(Open());
  answers_.yes = {false, true};
  Click(main_->Panel4->hwnd(), 10, 10, true);  // Image2
  ASSERT_EQ(answers_.asked.size(), 1u);
  EXPECT_EQ(Asked(0), L"Confirm: Are You Sure To Exit From Varnholt Korvandel 2003?");
  EXPECT_TRUE(IsWindow(main_->hwnd()));
  Click(main_->Panel4->hwnd(), 10, 10, true);
  ASSERT_EQ(answers_.asked.size(), 2u);
  EXPECT_EQ(main_->hwnd(), nullptr);  // destroyed
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the program ends";
}

// The program picture's menu holds the window logic's rows, in order, each
// item carrying its row for the painter, and an item's command reaches its
// row's handler.
TEST_F(WindowsTest, PopupMenuHoldsTheLogicsRowsAndItsCommandsReachTheirHandlers) {
  ASSERT_NO_FATAL_FAILURE(Open());
  std::vector<std::pair<HMENU, std::span<const kv::MenuRow>>> menus{
      {main_->PopupMenu1, kv::kPopupMenu1Rows}};
  std::map<std::string, UINT> commands;
  for (size_t m = 0; m < menus.size(); ++m) {
    const auto [menu, rows] = menus[m];
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      MENUITEMINFOW item{};
      item.cbSize = sizeof item;
      item.fMask = MIIM_DATA | MIIM_ID | MIIM_SUBMENU;
      ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item));
      EXPECT_EQ(reinterpret_cast<const kv::MenuRow*>(item.dwItemData), &rows[i]) << rows[i].name;
      EXPECT_EQ(item.hSubMenu != nullptr, !rows[i].submenu.empty()) << rows[i].name;
      if (item.hSubMenu != nullptr)
        menus.emplace_back(item.hSubMenu, rows[i].submenu);
      else if (rows[i].click != nullptr)
        commands[rows[i].name] = item.wID;
    }
  }
  Command(static_cast<int>(commands.at("About1")));
  EXPECT_EQ(main_->Logic.ActivePage, kv::Page::kAbout);
  Command(static_cast<int>(commands.at("Configurations1")));
  EXPECT_EQ(main_->Logic.ActivePage, kv::Page::kOptions);
  answers_.yes = {false};
  Command(static_cast<int>(commands.at("Close1")));
  EXPECT_EQ(Asked(0), L"Confirm: Are You Sure To Exit From Varnholt Korvandel 2003?");
}

TEST_F(WindowsTest, WipeFromTheWindowRemovesTheFilesWritesTheLogAndOptionsAreStoredAsSaved) {
  const fs::path folder = dir_.path() / "to wipe";
  fs::create_directories(folder);
  std::vector<fs::path> files;
  for (const char* name : {"one.txt", "two.bin", "three.dat"}) {
    files.push_back(folder / name);
    std::ofstream(files.back(), std::ios::binary) << std::string(5000, 'k');
  }
  ASSERT_NO_FATAL_FAILURE(Open());
  const fs::path log_file = dir_.path() / "KV_LastLog.Txt";
  kv::LastActionLog log(log_file, [] { return std::string("12:00:00"); });
  main_->Logic.SetRunLog(&log);
  SendMessageW(main_->hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({folder})), 0);
  ASSERT_EQ(Listed().size(), 3u);

  // Start Wiping asks first; Cancel leaves everything.
  answers_.yes = {false};
  Command(Form1::kBitBtn1);
  ASSERT_EQ(answers_.asked.size(), 1u);
  EXPECT_EQ(Asked(0), L"Warning: Are You Sure To Wipe Selected Files From Disk?");
  EXPECT_TRUE(
      std::all_of(files.begin(), files.end(), [](const fs::path& f) { return fs::exists(f); }));

  // Escape in the progress window, pressed before the first file: the stop
  // question, Yes, and nothing is touched; the entries come back.
  answers_.yes = {true, true};
  PostMessageW(progress_->BitBtn1, WM_KEYDOWN, VK_ESCAPE, 1);
  Command(Form1::kBitBtn1);
  ASSERT_EQ(answers_.asked.size(), 3u);
  EXPECT_EQ(Asked(2), L"Confirm: Are You Sure To Abort The Wipe Operation?");
  EXPECT_TRUE(
      std::all_of(files.begin(), files.end(), [](const fs::path& f) { return fs::exists(f); }));
  EXPECT_EQ(Listed().size(), 3u);
  EXPECT_FALSE(IsWindowVisible(progress_->hwnd()));
  EXPECT_TRUE(IsWindowVisible(main_->hwnd()));

  // The whole run: every file goes, the list empties, the log tells.
  answers_.yes = {true};
  Command(Form1::kBitBtn1);
  EXPECT_TRUE(
      std::none_of(files.begin(), files.end(), [](const fs::path& f) { return fs::exists(f); }));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(main_->StatusText(), L"All 3 Files Wiped.");
  std::ifstream in(log_file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\r\n[Canceled By Error]\r\n\r\n[Canceled By User]\r\n\r\n12:00:00\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Total Selected Files = 3\r\nNot Deleted Files    = 0\r\n"
                      "Overwrite Times      = 1\r\n"),
            std::string::npos)
      << text;

  // Options changed on the page and saved with "Save Settings" are in the
  // registry as saved; the notice says so.
  Command(Form1::kSpeedButton12);
  SendMessageW(main_->CheckBox4, BM_CLICK, 0, 0);
  EXPECT_EQ(StoredFlag(L"Verify"), 0u);
  SendMessageW(main_->CheckBox2, BM_CLICK, 0, 0);
  SendMessageW(main_->CheckBox1, BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindowEnabled(main_->Edit1));
  EXPECT_FALSE(IsWindowEnabled(main_->CheckBox2)) << "the read-back goes with the overwrite";
  SendMessageW(main_->CheckBox1, BM_CLICK, 0, 0);
  EXPECT_TRUE(IsWindowEnabled(main_->Edit1));
  EXPECT_TRUE(IsWindowEnabled(main_->CheckBox2));
  // Up from 1 twice gives 3; the arrow keys in Edit1 step it.
  Key(main_->Edit1, VK_UP);
  Key(main_->Edit1, VK_UP);
  EXPECT_EQ(main_->Edit1Text(), "3");
  ClickLabel(main_->TabSheet2, "Label21");
  EXPECT_EQ(Asked(answers_.asked.size() - 1), L"Information: Configuration Saved Successfully.");
  EXPECT_EQ(StoredFlag(L"Conf-ListClear"), 1u);
  EXPECT_EQ(StoredFlag(L"Overwrite"), 1u);
  EXPECT_EQ(StoredText(L"OVTimes"), L"3");
  EXPECT_EQ(StoredFlag(L"Verify"), 1u);
  EXPECT_EQ(main_->Logic.RunOptions.Passes, 3);
  EXPECT_TRUE(main_->Logic.RunOptions.ConfirmClearList);
  EXPECT_TRUE(main_->Logic.RunOptions.Verify);
}

}  // namespace
