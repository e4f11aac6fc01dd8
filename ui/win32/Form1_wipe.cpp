// The main window: the Wipe page, its file list (an owner-drawn list box
// without data of its own: the rows are drawn from the logic's list, so a
// list of any length costs the control nothing), drops and the open dialog.
#include <algorithm>

#include "Form1.h"
// After windows.h, which they need.
#include <commctrl.h>
#include <windowsx.h>

#include "Accessible.h"
#include "Dialogs.h"
#include "Text.h"
#include "translation.h"

using controls::Scale;

namespace {
// The panel's sentence, with gaps of blanks for the "+" and "Start Wiping".
constexpr const char* kPanel1Line1 =
    KV_TR_NOOP("You can press       or drag and drop files or folders to the following list and");
constexpr const char* kPanel1Line2 =
    KV_TR_NOOP("Press                              to wipe them from disk.");
}  // namespace

void Form1::CreateWipePage() {
  using controls::Font;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Pressing on the page's bare background moves the window.
  TabSheet1 = controls::Surface::Create(PageControl1, "TabSheet1", 0, 0, 378, 301, face,
                                        controls::Bevel::kNone, true);
  placement_.Add(TabSheet1->hwnd(), 0, 0, 378, 301);
  HWND page = TabSheet1->hwnd();

  // First in the page's tab order.
  ListBox1 = Control(L"LISTBOX", L"",
                     WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_NODATA |
                         LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                     kListBox1, page, 0, 56, 369, 171);

  CreateListTip();

  Panel1 = controls::Surface::Create(
      page, "Panel1", 2, 2, 365, 48,
      controls::ToColorRef(kv::colours::kInformationPanel.background), controls::Bevel::kPanel,
      false, controls::ToColorRef(kv::colours::kInformationPanel.text));
  placement_.Add(Panel1->hwnd(), 2, 2, 365, 48);
  // Two lines of one sentence, the big "+" and the bold "Start Wiping" laid
  // over the gaps of blanks.
  // clang-format off
  Panel1->AddLabel({.name = "Label3", .x = 8, .y = 8, .text = Wide(kv::Tr(kPanel1Line1))});
  Panel1->AddLabel({.name = "Label4", .x = 7, .y = 28, .text = Wide(kv::Tr(kPanel1Line2))});
  Panel1->AddLabel({.name = "Label5", .x = 79, .y = 2, .width = 16, .height = 29, .text = L"+", .font = Font::kPlus});
  Panel1->AddLabel({.name = "Label6", .x = 37, .y = 26, .width = 85, .height = 16, .text = Wide(kv::Tr("Start Wiping")), .font = Font::kBold13});
  Panel1->AddLabel({.name = "Label2", .x = 291, .y = 31, .text = Wide(kv::Tr("More Details...")), .colour = controls::ToColorRef(kv::colours::kPanelLink), .link = true, .click = [this] { Logic.Label2Click(); }});
  // clang-format on
  // A translation moves the gaps; in English the designer's places stay.
  // A longer translation narrows, never cut: the panel is 365 pixels wide.
  Panel1->FitSentence("Label3", {"Label5"}, 365 - 8 - 4, kv::Tr(kPanel1Line1) != kPanel1Line1);
  // The second line ends before the link beside it.
  Panel1->FitSentence("Label4", {"Label6"}, 291 - 7 - 4, kv::Tr(kPanel1Line2) != kPanel1Line2);
  Panel1->FitLabel("Label2", 365 - 291 - 2);

  auto button = [&](int id, const char* name, int x, int y, const wchar_t* glyph,
                    const std::wstring& hint) {
    HWND made = controls::CreateSpeedButton(page, id, name, x, y, 23, 22, controls::Picture(glyph),
                                            hint, dpi_);
    controls::MakeTabStop(made);
    placement_.Add(made, x, y, 23, 22);
    return made;
  };
  SpeedButton1 =
      button(kSpeedButton1, "SpeedButton1", 290, 229, L"add", Wide(kv::Tr("Add File(s) To List.")));
  SpeedButton2 = button(kSpeedButton2, "SpeedButton2", 317, 229, L"remove",
                        Wide(kv::Tr("Remove Selected File(s) From List.")));
  SpeedButton3 = button(kSpeedButton3, "SpeedButton3", 344, 229, L"clear",
                        Wide(kv::Tr("Clear File(s) List.")));

  TabSheet1->AddLabel(
      {.name = "Label1", .x = 1, .y = 233, .text = Wide(kv::Tr("There Is No Selected File."))});
  TabSheet1->AddLine({1, 253, 367, 2, false});  // Bevel2

  BitBtn1 = Control(L"BUTTON", Wide(kv::Tr("Start Wiping")), WS_TABSTOP | BS_PUSHBUTTON, kBitBtn1,
                    page, 132, 261, 114, 25);
  // The glyph beside the caption, 8 pixels apart.
  HIMAGELIST glyph = ImageList_Create(Scale(16, dpi_), Scale(16, dpi_), ILC_COLOR32, 1, 0);
  ImageList_Add(glyph, controls::PictureAt(controls::Picture(L"start_wipe"), dpi_), nullptr);
  BUTTON_IMAGELIST images{glyph, {0, 0, Scale(8, dpi_), 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
  SendMessageW(BitBtn1, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
  controls::AddHint(BitBtn1, Wide(kv::Tr("Start To Delete Files.")));

  SpeedButton4 = button(kSpeedButton4, "SpeedButton4", 346, 268, L"page_help",
                        Wide(kv::Tr("Show Related Help.")));
}

void Form1::CreateListTip() {
  // The designer's list has no hint; the tip here says why a row is risky or
  // failed ("reached through a symbolic link"), and a row with nothing to
  // say shows none.
  list_tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(ListBox1);
  tool.uId = reinterpret_cast<UINT_PTR>(ListBox1);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(list_tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(list_tip_, TTM_SETMAXTIPWIDTH, 0, Scale(400, dpi_));
  SetWindowSubclass(ListBox1, &Form1::ListBox1Proc, 1, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK Form1::ListBox1Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                     UINT_PTR, DWORD_PTR data) {
  auto* form = reinterpret_cast<Form1*>(data);
  if (message == WM_MOUSEMOVE) {
    // Another row under the mouse: the tip closes and asks for its text anew.
    const int row = form->ListRowAt({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    if (row != form->list_tip_row_) {
      form->list_tip_row_ = row;
      SendMessageW(form->list_tip_, TTM_POP, 0, 0);
    }
  } else if (message == WM_GETOBJECT) {
    // The rows have no text of their own: a screen reader reads each as its
    // path, its mark and the mark's reason.
    const LRESULT answer =
        accessible::AnswerList(hwnd, wparam, lparam, Wide(kv::Tr("File List")), [form](size_t row) {
          if (row >= kv::EntryCount(form->Logic.ListBox1))
            return std::wstring();
          const kv::FileEntry& entry = form->Logic.ListBox1.entries[row];
          return Wide(kv::Unit1::RowSpeech(Utf8(entry.path.native()), entry));
        });
    if (answer != 0)
      return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, &Form1::ListBox1Proc, 1);
  }
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

void Form1::ListTipText(NMTTDISPINFOW& info) {
  list_tip_text_.clear();
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(ListBox1, &point);
  const int row = ListRowAt(point);
  if (row >= 0)
    list_tip_text_ = Wide(kv::TrReasons(Logic.ListBox1.entries[static_cast<size_t>(row)].reason));
  info.lpszText = list_tip_text_.data();
}

int Form1::ListRowAt(POINT client) const {
  // From the top row and the row height: LB_ITEMFROMPOINT counts in 16 bits
  // only, and the list may be longer.
  RECT area;
  GetClientRect(ListBox1, &area);
  const LRESULT height = SendMessageW(ListBox1, LB_GETITEMHEIGHT, 0, 0);
  if (!PtInRect(&area, client) || height <= 0)
    return -1;
  const LRESULT row = SendMessageW(ListBox1, LB_GETTOPINDEX, 0, 0) + client.y / height;
  return row < static_cast<LRESULT>(kv::EntryCount(Logic.ListBox1)) ? static_cast<int>(row) : -1;
}

std::wstring Form1::StatusText() const {
  const controls::Label* label = TabSheet1->FindLabel("Label1");
  return label != nullptr ? label->text : std::wstring();
}

void Form1::ShowStatusText(const std::string& text) {
  TabSheet1->SetLabelText("Label1", Wide(text));
}

std::optional<std::vector<std::filesystem::path>> Form1::ChooseFiles(const std::string& title) {
  return Dialogs::OpenFiles(hwnd_, Wide(title));
}

std::optional<std::filesystem::path> Form1::ChooseFolder(const std::string& title) {
  return Dialogs::OpenFolder(hwnd_, Wide(title));
}

void Form1::ListRowsAppended(size_t, size_t) {
  // The list box keeps the rows it had, their selection and its scrolling.
  SendMessageW(ListBox1, LB_SETCOUNT, kv::EntryCount(Logic.ListBox1), 0);
}

void Form1::ListRowsChanged() {
  // Every row anew, none selected.
  SendMessageW(ListBox1, LB_SETCOUNT, 0, 0);
  SendMessageW(ListBox1, LB_SETCOUNT, kv::EntryCount(Logic.ListBox1), 0);
  InvalidateRect(ListBox1, nullptr, TRUE);
}

bool Form1::AnyRowSelected() const {
  return SendMessageW(ListBox1, LB_GETSELCOUNT, 0, 0) > 0;
}

std::vector<size_t> Form1::SelectedRows() const {
  const LRESULT count = SendMessageW(ListBox1, LB_GETSELCOUNT, 0, 0);
  if (count <= 0)
    return {};
  std::vector<int> rows(static_cast<size_t>(count));
  const LRESULT got = SendMessageW(ListBox1, LB_GETSELITEMS, static_cast<WPARAM>(count),
                                   reinterpret_cast<LPARAM>(rows.data()));
  std::vector<size_t> selected;
  for (LRESULT i = 0; i < got; ++i)
    selected.push_back(static_cast<size_t>(rows[static_cast<size_t>(i)]));
  std::sort(selected.begin(), selected.end());
  return selected;
}

std::optional<size_t> Form1::FocusedRow() const {
  if (SendMessageW(ListBox1, LB_GETCOUNT, 0, 0) <= 0)
    return std::nullopt;
  const LRESULT row = SendMessageW(ListBox1, LB_GETCARETINDEX, 0, 0);
  if (row < 0)
    return std::nullopt;
  return static_cast<size_t>(row);
}

void Form1::ClearSelection() {
  SendMessageW(ListBox1, LB_SETSEL, FALSE, -1);
}

void Form1::ScrollToTop() {
  SendMessageW(ListBox1, LB_SETTOPINDEX, 0, 0);
}

void Form1::DrawListRow(const DRAWITEMSTRUCT& item) {
  // ListBox1DrawItem: the row in the list's colours, the mark at (2, 2) with
  // its white in the row's colour, the path 16 pixels from the left.
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF back = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  const COLORREF fore = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  if (item.itemID != static_cast<UINT>(-1) && item.itemID < kv::EntryCount(Logic.ListBox1)) {
    if (item.itemAction == ODA_FOCUS) {
      DrawFocusRect(dc, &rect);
      return;
    }
    HBRUSH brush = CreateSolidBrush(back);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    const kv::FileEntry& entry = Logic.ListBox1.entries[item.itemID];
    const HBITMAP icon = MarkIcons[static_cast<size_t>(entry.mark)];
    int text_left = 0;
    if (icon != nullptr) {
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(source, icon);
      const SIZE size = controls::PictureSize(icon);
      TransparentBlt(dc, rect.left + Scale(2, dpi_), rect.top + Scale(2, dpi_),
                     Scale(size.cx, dpi_), Scale(size.cy, dpi_), source, 0, 0, size.cx, size.cy,
                     RGB(255, 255, 255));
      SelectObject(source, old);
      DeleteDC(source);
      text_left = Scale(size.cx + 8, dpi_);
    }
    HGDIOBJ old_font = SelectObject(dc, controls::GetFont(controls::Font::kNormal, dpi_));
    SetBkColor(dc, back);
    SetTextColor(dc, fore);
    const std::wstring& path = entry.path.native();
    RECT text = rect;
    text.left += text_left;
    ExtTextOutW(dc, text.left, text.top, ETO_OPAQUE | ETO_CLIPPED, &text, path.c_str(),
                static_cast<UINT>(path.size()), nullptr);
    SelectObject(dc, old_font);
  }
  // The focused row gets the dotted rectangle; an empty list has no row.
  if ((item.itemState & ODS_FOCUS) != 0 && item.itemAction != ODA_SELECT &&
      item.itemID != static_cast<UINT>(-1))
    DrawFocusRect(dc, &rect);
}

void Form1::DropFiles(HDROP drop) {
  // dragDropFiles: the items in the order the shell lists them; the logic
  // walks the folders with the core's walk, and only on the Wipe page.
  std::vector<std::filesystem::path> items;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring name(length, L'\0');
    DragQueryFileW(drop, i, name.data(), length + 1);
    items.emplace_back(std::move(name));
  }
  DragFinish(drop);
  Logic.dragDropFiles(items);
}

void Form1::OpenFolder(const std::filesystem::path& folder) {
  // Handed to the shell as a folder, never as a command line: whatever the
  // text, nothing but a folder window can start from it.
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_CLASSNAME | SEE_MASK_FLAG_NO_UI;
  execute.hwnd = hwnd_;
  execute.lpVerb = L"open";
  execute.lpFile = folder.c_str();
  execute.lpClass = L"Folder";
  execute.nShow = SW_SHOWNORMAL;
  ShellExecuteExW(&execute);
}

void Form1::DeliverItems(std::vector<std::filesystem::path> items) {
  delivery_.Add(std::move(items));
  TryDelivery();
}

void Form1::TryDelivery() {
  if (!delivery_.Waiting() || hwnd_ == nullptr)
    return;
  const bool free = shown_once_ && !Dialogs::ModalOpen() && IsWindowVisible(hwnd_);
  // The window comes to the front before a Wipe Trash request asks.
  const auto to_front = [this] {
    if (IsIconic(hwnd_))
      ::ShowWindow(hwnd_, SW_RESTORE);
    SetForegroundWindow(hwnd_);
  };
  if (!delivery_.DeliverTo(Logic, free, to_front))
    SetTimer(hwnd_, kDeliveryTimer, 200, nullptr);
}
