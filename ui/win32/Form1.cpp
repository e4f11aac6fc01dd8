// The main window: the window itself, the caption bar, the pop-up menu and
// its painter, the keys, showing, hiding and closing.
#include "Form1.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "Application.h"
#include "Dialogs.h"
#include "Help.h"
#include "Text.h"
#include "resource.h"

using controls::Scale;

namespace {

constexpr wchar_t kWindowClass[] = L"KorvandelForm1";
// The client area, at 96 DPI.
constexpr int kWidth = 378;
// The page area starts at 20 and is 301 high, which gives the 321. The window is a WS_POPUP with
// no frame, so its client area and its outer size are the same and this can be passed straight to
// CreateWindowExW.
constexpr int kHeight = 321;

// Posted when the program has become the active application.
constexpr UINT kActivated = WM_APP + 2;

// The menu painter's font: the system's menu font, with Tahoma in place of
// "MS Sans Serif".
HFONT MenuFont(UINT dpi) {
  // One font is kept for the last DPI asked for, so measuring and drawing a menu reuse one handle
  // instead of creating one per item. The function owns the handle: callers select it and select
  // the old font back, but must not delete it or hold it across a DPI change.
  static HFONT font = nullptr;
  static UINT font_dpi = 0;
  if (font != nullptr && font_dpi == dpi)
    return font;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW spec = metrics.lfMenuFont;
  if (_wcsicmp(spec.lfFaceName, L"MS Sans Serif") == 0)
    wcscpy_s(spec.lfFaceName, L"Tahoma");
  // The height is multiplied by dpi / DpiOf(nullptr). If the reference is 96, a height of -12
  // becomes -18 at 144 DPI; the sign survives, so it still means character height rather than cell
  // height.
  spec.lfHeight = MulDiv(spec.lfHeight, static_cast<int>(dpi), controls::DpiOf(nullptr));
  if (font != nullptr)
    DeleteObject(font);
  font = CreateFontIndirectW(&spec);
  font_dpi = dpi;
  return font;
}

// Mixes channel by channel, with percent_a parts of a and the rest of b. With 30 percent, a
// channel of 0 over 255 gives (0 * 30 + 255 * 70) / 100 = 178, the fraction being dropped.
// percent_a must lie in 0 to 100, or a channel can leave its byte range.
COLORREF Blend(COLORREF a, COLORREF b, int percent_a) {
  auto mix = [percent_a](int x, int y) { return (x * percent_a + y * (100 - percent_a)) / 100; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

}  // namespace

Form1::Form1() = default;

// Covers a form whose window still exists; after a normal close WM_NCDESTROY has already set hwnd_
// to null and the first block is skipped.
Form1::~Form1() {
  if (hwnd_ != nullptr) {
    Application::RemoveDialogKeys(hwnd_);
    Application::SetKeyPreview(nullptr, nullptr);
    // Cuts the window loose from the form before destroying it. Proc then finds no form and hands
    // WM_DESTROY and what follows to DefWindowProcW, so no handler runs on a half-destroyed object
    // and no quit message is posted. This is why the keys are unhooked by hand just above.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  // The menu is only tracked, never attached to the window, so DestroyWindow does not free it.
  // DestroyMenu takes the submenus along with it.
  if (PopupMenu1 != nullptr)
    DestroyMenu(PopupMenu1);
  ReleaseMarkIcons();
}

// Builds the window in a fixed order: class, window, DPI, child controls, menu, key hooks and
// finally the logic. FormCreate comes last because the logic may reach for any control through
// this view. False means that the class or the window could not be made; nothing else in here is
// reported.
bool Form1::Create() {
  // The static initialiser registers the class once per process. Its result is remembered too, so
  // after a failed registration each later Create fails at once.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &Form1::Proc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hIcon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM),
                                      IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    window_class.hIconSm = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered)
    return false;
  // No frame and no system caption; the system menu and minimising stay,
  // so the taskbar entry can minimise, restore and close it. Files dropped
  // anywhere on it arrive as WM_DROPFILES.
  CreateWindowExW(WS_EX_APPWINDOW | WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT, kWindowClass,
                  Wide(kv::Tr("Varnholt Korvandel 2003")).c_str(),
                  WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                  nullptr, nullptr, GetModuleHandleW(nullptr), this);
  // Proc stores the handle in hwnd_ while CreateWindowExW is still running, so the member is
  // tested here instead of the return value.
  if (hwnd_ == nullptr)
    return false;
  // The DPI can be asked for only once the window exists, so the window is created at its 96 DPI
  // size and resized here. dpi_ must be set before any control is created, because they are all
  // scaled by it.
  dpi_ = controls::DpiOf(hwnd_);
  SetWindowPos(hwnd_, nullptr, 0, 0, Scale(kWidth, dpi_), Scale(kHeight, dpi_),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // The page area first, so the caption bar lies over its top two pixels.
  PageControl1 = CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
                                 Scale(20, dpi_), Scale(378, dpi_), Scale(301, dpi_), hwnd_,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
  // placement_ takes the unscaled 96 DPI numbers, not the scaled ones used for creation. ApplyDpi
  // starts again from these at each change, so rounding does not build up.
  placement_.Add(PageControl1, 0, 20, 378, 301);
  CreateWipePage();
  CreateOptionsPage();
  CreateAboutPage();
  CreateCaptionBar();
  // The bar is 22 high and the page area begins at 20, so rows 20 and 21 belong to both. With the
  // bar on top, WS_CLIPSIBLINGS on the page area keeps it from painting over those two rows.
  SetWindowPos(Panel4->hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  CreatePopupMenu();

  // Key preview: every key reaches FormKeyDown before the focused control.
  // Shift+F10 is not F10: it opens the pop-up menu (WM_CONTEXTMENU).
  Application::SetKeyPreview(hwnd_, [this](int key) {
    // GetKeyState is negative while the key is down, so the test reads "not F10, or Shift is up".
    // F10 alone reaches the logic; Shift+F10 is held back here and goes on to become
    // WM_CONTEXTMENU.
    if (key != VK_F10 || GetKeyState(VK_SHIFT) >= 0)
      Logic.FormKeyDown(key);
  });
  Application::AddDialogKeys(hwnd_);

  // Only the Wipe page shows at first; the logic's creation does the rest.
  ::ShowWindow(TabSheet2->hwnd(), SW_HIDE);
  ::ShowWindow(TabSheet4->hwnd(), SW_HIDE);
  Logic.FormCreate();
  return true;
}

// Centres and shows the window, then gives the list the focus. FormShow runs inside the ShowWindow
// call, through WM_SHOWWINDOW, and so before the focus is set. TryDelivery comes last, when the
// window is up and shown_once_ is set.
void Form1::ShowFirst() {
  // The centre of the desktop (the primary screen).
  RECT window;
  GetWindowRect(hwnd_, &window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  // On a 1920 by 1080 screen at 96 DPI this is (1920 - 378) / 2 = 771 across and (1080 - 321) / 2
  // = 379 down.
  SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetForegroundWindow(hwnd_);
  SetFocus(ListBox1);
  shown_once_ = true;
  TryDelivery();
}

// Creates one child control from 96 DPI coordinates relative to its parent, gives it the normal
// font and records it for later DPI changes. A control made without this, or without its own
// placement_.Add, would keep its old place and size when ApplyDpi runs.
HWND Form1::Control(const wchar_t* window_class, const std::wstring& text, DWORD style, int id,
                    HWND parent, int x, int y, int width, int height) {
  // For a child window the menu argument carries the control's identifier, the number that Command
  // later receives in WM_COMMAND.
  HWND control = CreateWindowExW(
      0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
      Scale(x, dpi_), Scale(y, dpi_), Scale(width, dpi_), Scale(height, dpi_), parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT,
               reinterpret_cast<WPARAM>(controls::GetFont(controls::Font::kNormal, dpi_)), FALSE);
  placement_.Add(control, x, y, width, height);
  return control;
}

void Form1::CreateCaptionBar() {
  using controls::Font;
  Panel4 = controls::Surface::Create(
      hwnd_, "Panel4", 0, 0, 378, 22, controls::ToColorRef(kv::colours::kCaptionBar.background),
      controls::Bevel::kNone, true, controls::ToColorRef(kv::colours::kCaptionBar.text));
  placement_.Add(Panel4->hwnd(), 0, 0, 378, 22);
  // clang-format off
  Panel4->AddImage({.name = "Image2", .x = 6, .y = 2, .width = 16, .height = 16, .picture = controls::Picture(L"program"), .double_click = [this] { Logic.Image2DblClick(); }, .right_click = [this](POINT screen) { ShowPopupMenu(screen); }});
  Panel4->AddLabel({.name = "Label37", .x = 26, .y = 4, .width = 93, .height = 13, .text = L"Korvandel 2003", .font = Font::kCaption, .moves_window = true});
  // clang-format on
  HWND bar = Panel4->hwnd();
  // Makes a button on the bar and records its unscaled rectangle. The id must also have an entry
  // in kSpeedButtons in Command, or a click on the button does nothing. The images, labels and
  // lines are drawn by the surface itself and follow a DPI change through its Relayout instead.
  auto button = [&](int id, const char* name, int x, int y, int w, int h, const wchar_t* glyph,
                    const std::wstring& hint) {
    HWND made = controls::CreateSpeedButton(bar, id, name, x, y, w, h, controls::Picture(glyph),
                                            hint, dpi_);
    placement_.Add(made, x, y, w, h);
    return made;
  };
  SpeedButton7 = button(kSpeedButton7, "SpeedButton7", 222, 1, 20, 20, L"about",
                        Wide(kv::Tr("About Korvandel")));
  SpeedButton12 = button(kSpeedButton12, "SpeedButton12", 264, 1, 20, 20, L"options",
                         Wide(kv::Tr("Configurations")));
  SpeedButton8 = button(kSpeedButton8, "SpeedButton8", 285, 1, 20, 20, L"wipe_page",
                        Wide(kv::Tr("Wiping Page")));
  Panel4->AddLine({307, 1, 2, 20, false});  // Bevel1
  SpeedButton10 = button(kSpeedButton10, "SpeedButton10", 314, 4, 18, 15, L"minimize",
                         Wide(kv::Tr("Minimize")));
  SpeedButton9 =
      button(kSpeedButton9, "SpeedButton9", 335, 4, 18, 15, L"help", Wide(kv::Tr("Help")));
  SpeedButton11 =
      button(kSpeedButton11, "SpeedButton11", 357, 4, 18, 15, L"close", Wide(kv::Tr("Close")));
}

// --- the pop-up menu and its painter -----------------------------------------

void Form1::CreatePopupMenu() {
  PopupMenu1 = ::CreatePopupMenu();
  AddMenuRows(PopupMenu1, kv::kPopupMenu1Rows);
}

// Appends the rows to the menu in order and calls itself for a submenu. A row without text is a
// separator, one with a submenu opens it, and the others get an identifier and a place in
// menu_clicks_.
void Form1::AddMenuRows(HMENU menu, std::span<const kv::MenuRow> rows) {
  for (const kv::MenuRow& row : rows) {
    // Each row travels with its item, for the painter.
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    // This is the address of the row, not a copy, and the painter reads it each time the menu is
    // drawn. The rows must therefore outlive the menu.
    item.dwItemData = reinterpret_cast<ULONG_PTR>(&row);
    // Kept in a named variable because dwTypeData only points at the characters; they have to stay
    // alive until InsertMenuItemW has been called.
    const std::wstring text = row.text != nullptr ? Wide(kv::Tr(row.text)) : std::wstring();
    if (row.text == nullptr) {
      item.fMask = MIIM_FTYPE | MIIM_DATA;
      item.fType = MFT_SEPARATOR;
    } else {
      item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_DATA;
      item.fType = MFT_STRING;
      item.dwTypeData = const_cast<wchar_t*>(text.c_str());
      if (!row.submenu.empty()) {
        item.fMask |= MIIM_SUBMENU;
        item.hSubMenu = ::CreatePopupMenu();
        AddMenuRows(item.hSubMenu, row.submenu);
      } else {
        // Identifiers and menu_clicks_ grow together, across submenus as well. For a row A, a
        // submenu holding B and C, then a row D, the offsets are A 0, B 1, C 2 and D 3; the
        // submenu's own row and separators use none. Command subtracts kPopupMenu1Items to get the
        // index back, so the list must not be reordered or shortened while the menu exists.
        item.wID = static_cast<UINT>(kPopupMenu1Items + menu_clicks_.size());
        menu_clicks_.push_back(row.click);
      }
    }
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item);
  }
}

// Turns the existing items into owner-drawn ones. From then on the window receives WM_MEASUREITEM
// and WM_DRAWITEM for them, which end in MeasureMenuItem and DrawMenuItem.
void Form1::SwitchMenuPainterOn() {
  menu_painter_ = true;
  // Every item, the submenu's too, is drawn by the window from now on.
  std::vector<HMENU> menus{PopupMenu1};
  // The vector is a work list that grows as submenus are found, so nesting of any depth is
  // reached. It is walked by index because push_back may move the elements and would invalidate
  // iterators.
  for (size_t m = 0; m < menus.size(); ++m) {
    for (int i = 0; i < GetMenuItemCount(menus[m]); ++i) {
      MENUITEMINFOW item{};
      item.cbSize = sizeof item;
      item.fMask = MIIM_FTYPE | MIIM_SUBMENU;
      GetMenuItemInfoW(menus[m], static_cast<UINT>(i), TRUE, &item);
      if (item.hSubMenu != nullptr)
        menus.push_back(item.hSubMenu);
      // The mask is narrowed to the type, so the submenu, identifier, text and row pointer stay as
      // they were. The flag is added to the type read back, which lets a separator remain a
      // separator.
      item.fMask = MIIM_FTYPE;
      item.fType |= MFT_OWNERDRAW;
      SetMenuItemInfoW(menus[m], static_cast<UINT>(i), TRUE, &item);
    }
  }
}

// Only sets a flag that DrawMenuItem reads at the next drawing, so it shows only on items the
// painter draws. MeasureMenuItem reserves the picture column either way and item widths do not
// change.
void Form1::GiveMenuPictures() {
  menu_pictures_ = true;
}

// Opens the menu at the lower left corner of the program picture. If the bar has no image of that
// name, the bar's own top left corner is used.
void Form1::ShowPopupMenuByKeyboard() {
  const controls::Image* image = Panel4->FindImage("Image2");
  POINT under{0, 0};
  if (image != nullptr)
    under = {image->bounds.left, image->bounds.bottom};
  ClientToScreen(Panel4->hwnd(), &under);
  ShowPopupMenu(under);
}

void Form1::ShowPopupMenu(POINT screen) {
  // As the platform asks: the window in front while its menu is open, and a
  // message after it so that the menu closes when the user clicks elsewhere.
  SetForegroundWindow(hwnd_);
  // Returns only after the menu has closed. TPM_RETURNCMD is not given, so the choice arrives as
  // WM_COMMAND and is carried out by Command, not here.
  TrackPopupMenuEx(PopupMenu1, TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN, screen.x, screen.y,
                   hwnd_, nullptr);
  PostMessageW(hwnd_, WM_NULL, 0, 0);
}

// Reports the size of an owner-drawn item. A separator, or an item without a row, is 5 units high
// and asks for no width, leaving the width to the other items.
void Form1::MeasureMenuItem(MEASUREITEMSTRUCT& item) {
  const auto* row = reinterpret_cast<const kv::MenuRow*>(item.itemData);
  if (row == nullptr || row->text == nullptr) {
    item.itemWidth = 0;
    item.itemHeight = static_cast<UINT>(Scale(5, dpi_));
    return;
  }
  HDC dc = GetDC(hwnd_);
  // Must be the font that DrawMenuItem uses, or the text would not fit the width reported here.
  // The old font goes back before the DC is released.
  HGDIOBJ old = SelectObject(dc, MenuFont(dpi_));
  RECT rect{};
  DrawTextW(dc, Wide(row->text).c_str(), -1, &rect, DT_SINGLELINE | DT_CALCRECT);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // The 24-pixel picture column, the text, and room for a submenu's arrow.
  item.itemWidth = static_cast<UINT>(Scale(24 + 8 + 24, dpi_) + rect.right);
  // The text height plus 6, but at least 22. At 96 DPI a text height of 15 gives 21 and is raised
  // to 22, while 19 gives 25.
  item.itemHeight =
      static_cast<UINT>(std::max<int>(metrics.tmHeight + Scale(6, dpi_), Scale(22, dpi_)));
}

// Paints in layers: picture column, background, then either the separator's line or the selection,
// picture and text. Each layer covers part of the one before, so their order matters.
void Form1::DrawMenuItem(const DRAWITEMSTRUCT& item) {
  const auto* row = reinterpret_cast<const kv::MenuRow*>(item.itemData);
  HDC dc = item.hDC;
  const RECT& rect = item.rcItem;
  const int column = Scale(24, dpi_);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // The picture column in the face colour, the rest a gradient from it
  // lightening to the right (on displays of more than 15 bits per pixel).
  RECT icon_column{rect.left, rect.top, rect.left + column, rect.bottom};
  HBRUSH face_brush = CreateSolidBrush(face);
  FillRect(dc, &icon_column, face_brush);
  DeleteObject(face_brush);
  RECT text_area{rect.left + column, rect.top, rect.right, rect.bottom};
  if (GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) > 15) {
    // Gradient colours have 16 bits per channel, so each 8-bit value is moved to the upper byte:
    // 240 becomes 61440. The two vertices are opposite corners, and the horizontal mode runs from
    // the left one's colour to the right one's.
    TRIVERTEX vertices[2] = {
        {text_area.left, text_area.top, static_cast<COLOR16>(GetRValue(face) << 8),
         static_cast<COLOR16>(GetGValue(face) << 8), static_cast<COLOR16>(GetBValue(face) << 8), 0},
        {text_area.right, text_area.bottom, static_cast<COLOR16>(GetRValue(window) << 8),
         static_cast<COLOR16>(GetGValue(window) << 8), static_cast<COLOR16>(GetBValue(window) << 8),
         0}};
    GRADIENT_RECT gradient{0, 1};
    GradientFill(dc, vertices, 2, &gradient, 1, GRADIENT_FILL_RECT_H);
  } else {
    HBRUSH brush = CreateSolidBrush(face);
    FillRect(dc, &text_area, brush);
    DeleteObject(brush);
  }
  if (row == nullptr || row->text == nullptr) {
    // A two pixel band around the middle of the row. For a row from 0 to 5 it runs from 1 to 3,
    // and its left end is set in past the picture column.
    RECT line{text_area.left + Scale(4, dpi_), (rect.top + rect.bottom) / 2 - 1, rect.right,
              (rect.top + rect.bottom) / 2 + 1};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
  // A disabled item gets no highlight even when the keyboard moves onto it. The fill covers the
  // whole row, the picture column included, so it has to come before the picture and the text.
  if (selected && !disabled) {
    // The selection: a light fill of the highlight colour and its border.
    HBRUSH fill = CreateSolidBrush(Blend(GetSysColor(COLOR_HIGHLIGHT), window, 30));
    FillRect(dc, &rect, fill);
    DeleteObject(fill);
    HBRUSH border = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    FrameRect(dc, &rect, border);
    DeleteObject(border);
  }
  if (menu_pictures_ && row->picture != nullptr) {
    const int size = Scale(16, dpi_);
    // Centred in the column and in the row: at 96 DPI, in a row 22 high, (24 - 16) / 2 = 4 from
    // the left and (22 - 16) / 2 = 3 from the top.
    controls::DrawPicture(dc, controls::Picture(Wide(row->picture).c_str()),
                          rect.left + (column - size) / 2, (rect.top + rect.bottom - size) / 2,
                          size, size);
  }
  HGDIOBJ old = SelectObject(dc, MenuFont(dpi_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
  // The 8 units after the 24 unit column are the same ones MeasureMenuItem counted; change them in
  // both places.
  RECT text{text_area.left + Scale(8, dpi_), rect.top, rect.right, rect.bottom};
  // ODS_NOACCEL is set while the system hides keyboard cues; the underlines of the access keys are
  // then left out.
  DrawTextW(dc, Wide(row->text).c_str(), -1, &text,
            DT_SINGLELINE | DT_VCENTER | DT_LEFT |
                ((item.itemState & ODS_NOACCEL) != 0 ? DT_HIDEPREFIX : 0));
  SelectObject(dc, old);
}

// --- the window ---------------------------------------------------------------

LRESULT CALLBACK Form1::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE carries the pointer that Create passed as the last argument. Storing the handle
  // here, before CreateWindowExW returns, lets the handlers use hwnd_ for the messages sent during
  // creation.
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Form1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // No form is attached before WM_NCCREATE, nor after the destructor or WM_NCDESTROY has cleared
  // the pointer; the default handling serves those messages.
  if (form == nullptr)
    return DefWindowProcW(hwnd, message, wparam, lparam);
  return form->Handle(message, wparam, lparam);
}

// Offers the message to the four parts in turn and stops at the first that returns a value. An
// optional holding 0 counts as an answer; only nullopt passes the message on, in the end to
// DefWindowProcW. A part must therefore return nullopt wherever the default handling is still
// wanted.
LRESULT Form1::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  for (auto part : {&Form1::HandleDrawing, &Form1::HandleInput, &Form1::HandleWindowState,
                    &Form1::HandleEnding}) {
    if (const std::optional<LRESULT> result = (this->*part)(message, wparam, lparam))
      return *result;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

std::optional<LRESULT> Form1::HandleDrawing(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item.CtlType == ODT_MENU)
        DrawMenuItem(item);
      else if (item.CtlType == ODT_LISTBOX)
        DrawListRow(item);
      return TRUE;
    }
    case WM_MEASUREITEM: {
      auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
      if (item.CtlType == ODT_MENU)
        MeasureMenuItem(item);
      else
        item.itemHeight = static_cast<UINT>(Scale(13, dpi_));  // ListBox1MeasureItem
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lparam);
      HDC dc = reinterpret_cast<HDC>(wparam);
      // A read-only edit control asks for its colours with this message, as static texts do. When
      // Edit1 is disabled it falls through and takes its surface's colours like a label.
      if (control == Edit1 && IsWindowEnabled(Edit1)) {
        // Read-only, but in a text box's colours, as a text box the user reads.
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      if (const controls::Surface* surface = controls::Surface::Of(GetParent(control))) {
        SetTextColor(dc, surface->text_colour());
        SetBkColor(dc, surface->background());
        return reinterpret_cast<LRESULT>(surface->background_brush());
      }
      return std::nullopt;
    }
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (header->hwndFrom == list_tip_ && header->code == TTN_GETDISPINFOW) {
        ListTipText(*reinterpret_cast<NMTTDISPINFOW*>(lparam));
        return 0;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<LRESULT> Form1::HandleInput(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      Command(LOWORD(wparam), HIWORD(wparam));
      return 0;
    case WM_SYSCOMMAND:
      // F10 and Alt alone would open a menu bar that this window does not
      // have; F10 is the key map's.
      if ((wparam & 0xFFF0) == SC_KEYMENU && lparam == 0)
        return 0;
      return std::nullopt;
    case WM_TIMER:
      if (wparam == kTimer1) {
        Logic.Timer1Timer();
      } else if (wparam == kDeliveryTimer) {
        // Makes the timer fire once. It is stopped before TryDelivery rather than after, so that a
        // timer started again during that call would not be cancelled.
        KillTimer(hwnd_, kDeliveryTimer);
        TryDelivery();
      }
      return 0;
    case kItemsHandedOver:
      // Another program's items; SingleInstance keeps them until taken.
      if (OnItemsHandedOver)
        DeliverItems(OnItemsHandedOver());
      return 0;
    case WM_DROPFILES:
      DropFiles(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_CONTEXTMENU:
      // Shift+F10 or the Menu key, wherever the focus is: the program
      // picture's menu, under the picture. A right click elsewhere opens
      // nothing.
      if (GET_X_LPARAM(lparam) == -1 && GET_Y_LPARAM(lparam) == -1) {
        ShowPopupMenuByKeyboard();
        return 0;
      }
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<LRESULT> Form1::HandleWindowState(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (wparam != FALSE)
        Logic.FormShow();
      return std::nullopt;
    case WM_ACTIVATEAPP:
      // The platform's notice that the program became the active
      // application arrives posted, as it does to the application object.
      if (wparam != FALSE)
        PostMessageW(hwnd_, kActivated, 0, 0);
      return std::nullopt;
    case kActivated:
      Logic.ApplicationEvents1Activate();
      return 0;
    case controls::kSurfaceFocused:
      // The null test covers a surface that takes the focus while the pages are still being
      // created.
      if (TabSheet4 != nullptr && reinterpret_cast<HWND>(lparam) == TabSheet4->hwnd())
        Logic.TabSheet4Enter();
      return 0;
    case WM_DPICHANGED: {
      // The contents are laid out for the new DPI first, and the window then takes the rectangle
      // the system suggests. dpi_ is changed inside, so painting caused by the resize already uses
      // the new scale.
      ApplyDpi(HIWORD(wparam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
  }
  return std::nullopt;
}

std::optional<LRESULT> Form1::HandleEnding(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_QUERYENDSESSION:
      // Returning FALSE holds the end of the session back, and the reason text is what the system
      // can show the user meanwhile. It is registered before EndSession is called. With no run in
      // progress the session may end at once.
      if (Logic.RunInProgress) {
        // The run stops as Stop stops it, its log written, and the program
        // then closes; the session waits for that rather than cut the
        // file in progress off.
        ShutdownBlockReasonCreate(
            hwnd_, Wide(kv::Tr("Korvandel is finishing the file it is wiping.")).c_str());
        Logic.EndSession();
        return FALSE;
      }
      return TRUE;
    case WM_ENDSESSION:
      // wparam is FALSE when the session is not ending after all, and then nothing is done.
      if (wparam != FALSE)
        Logic.EndSession();
      return 0;
    case WM_CLOSE:
      // Every close request: the Close button, F10, the menu, a double click
      // on the program picture, the taskbar's and the session's.
      if (Logic.WindowClosing())
        DestroyWindow(hwnd_);
      // Returned whether or not the logic agreed. Passing WM_CLOSE on to DefWindowProcW would
      // destroy the window even after a refusal.
      return 0;
    case WM_DESTROY:
      KillTimer(hwnd_, kTimer1);
      Application::RemoveDialogKeys(hwnd_);
      // The preview callback holds this form's pointer, so it must be gone before the form is.
      Application::SetKeyPreview(nullptr, nullptr);
      Help::Shutdown();
      PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY: {
      // The last message of the window. Clearing hwnd_ tells the destructor that nothing is left
      // to destroy, and the handle is kept in self because the default handling still needs it.
      HWND self = std::exchange(hwnd_, nullptr);
      SetWindowLongPtrW(self, GWLP_USERDATA, 0);
      return DefWindowProcW(self, message, wparam, lparam);
    }
  }
  return std::nullopt;
}

// Turns a WM_COMMAND identifier into a call on the logic, trying the speed buttons, then the
// pop-up menu, then the remaining controls.
void Form1::Command(int id, int code) {
  // The speed buttons: a click, whatever the notification.
  static constexpr std::pair<int, void (kv::Unit1::*)()> kSpeedButtons[] = {
      {kSpeedButton1, &kv::Unit1::SpeedButton1Click},
      {kSpeedButton2, &kv::Unit1::SpeedButton2Click},
      {kSpeedButton3, &kv::Unit1::SpeedButton3Click},
      {kSpeedButton4, &kv::Unit1::SpeedButton4Click},
      {kSpeedButton5, &kv::Unit1::SpeedButton5Click},
      {kSpeedButton7, &kv::Unit1::SpeedButton7Click},
      {kSpeedButton8, &kv::Unit1::SpeedButton8Click},
      {kSpeedButton9, &kv::Unit1::SpeedButton9Click},
      {kSpeedButton10, &kv::Unit1::SpeedButton10Click},
      {kSpeedButton11, &kv::Unit1::SpeedButton11Click},
      {kSpeedButton12, &kv::Unit1::SpeedButton12Click},
  };
  for (const auto& [button, click] : kSpeedButtons) {
    if (id == button) {
      (Logic.*click)();
      return;
    }
  }
  // The first comparison keeps the difference from being negative before it is made unsigned. An
  // identifier of kPopupMenu1Items + 2 calls menu_clicks_[2]. This range is tested before the
  // switch, so a control's identifier must not fall within it.
  if (id >= kPopupMenu1Items && static_cast<size_t>(id - kPopupMenu1Items) < menu_clicks_.size()) {
    (Logic.*menu_clicks_[static_cast<size_t>(id - kPopupMenu1Items)])();
    return;
  }
  switch (id) {
    // These controls send other notifications under the same identifier, so the code is checked as
    // well.
    case kBitBtn1:
      if (code == BN_CLICKED)
        Logic.BitBtn1Click();
      break;
    case kListBox1:
      if (code == LBN_DBLCLK)
        Logic.ListBox1DblClick();
      break;
    case kCheckBox1:
      if (code == BN_CLICKED)
        Logic.CheckBox1Click();
      break;
    default:
      // Enter and Escape of the dialog keys (IDOK, IDCANCEL) do nothing here.
      break;
  }
}

// Rescales everything inside the window; resizing the window itself is left to WM_DPICHANGED. dpi_
// is stored first because the painting code reads it.
void Form1::ApplyDpi(UINT dpi) {
  dpi_ = dpi;
  placement_.Apply(dpi);
  for (controls::Surface* surface : {Panel4, TabSheet1, TabSheet2, TabSheet4, Panel1, Panel2})
    surface->Relayout(dpi);
  // EnumChildWindows reaches nested children too, and returning TRUE keeps it going. The callback
  // cannot capture, so the font travels in its LPARAM.
  EnumChildWindows(
      hwnd_,
      [](HWND child, LPARAM font) {
        SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(controls::GetFont(controls::Font::kNormal, dpi)));
  // The list does not measure its rows again by itself after a DPI change, so the height given in
  // WM_MEASUREITEM is repeated here; the two 13s must agree.
  SendMessageW(ListBox1, LB_SETITEMHEIGHT, 0, Scale(13, dpi));
  FitCheckBoxes();
}

// --- MainView: boxes, the window, resources -------------------------------------

bool Form1::Ask(kv::QuestionKind kind, const std::string& text) {
  const Dialogs::Kind box =
      kind == kv::QuestionKind::kWarning ? Dialogs::Kind::kWarning : Dialogs::Kind::kConfirmation;
  return Dialogs::AskYesCancel(hwnd_, box, Wide(text));
}

void Form1::ShowErrorBox(const std::string& text) {
  Dialogs::Error(hwnd_, Wide(text));
}

void Form1::ShowNotice(const std::string& text) {
  Dialogs::Notice(hwnd_, Wide(text));
}

void Form1::ShowNoticeWithDetails(const std::string& text, const std::string& details) {
  Dialogs::Notice(hwnd_, Wide(text), Wide(details));
}

// Each open box returns as if cancelled, so an Ask that is waiting returns false to its caller.
void Form1::CancelQuestions() {
  Dialogs::CancelAll();
}

// Hides the other pages before showing the wanted one, so two are not visible together. A page
// that is neither kWipe nor kOptions is taken as TabSheet4.
void Form1::ShowPage(kv::Page page) {
  controls::Surface* shown = page == kv::Page::kWipe      ? TabSheet1
                             : page == kv::Page::kOptions ? TabSheet2
                                                          : TabSheet4;
  for (controls::Surface* sheet : {TabSheet1, TabSheet2, TabSheet4}) {
    if (sheet != shown)
      ::ShowWindow(sheet->hwnd(), SW_HIDE);
  }
  ::ShowWindow(shown->hwnd(), SW_SHOW);
  // The focus enters the new page once its show handler has run.
  HWND focus = page == kv::Page::kWipe      ? ListBox1
               : page == kv::Page::kOptions ? CheckBox1
                                            : shown->hwnd();
  PostMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(focus), TRUE);
}

void Form1::HideWindow() {
  RECT rect;
  GetWindowRect(hwnd_, &rect);
  // Remembers the upper left corner in screen coordinates for ShowWindow to put back; the size is
  // not kept.
  place_ = {rect.left, rect.top};
  ::ShowWindow(hwnd_, SW_HIDE);
}

void Form1::ShowWindow() {
  // Where it was, neither minimised nor behind other windows.
  SetWindowPos(hwnd_, nullptr, place_.x, place_.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ::ShowWindow(hwnd_, SW_SHOWNORMAL);
  SetForegroundWindow(hwnd_);
}

void Form1::MinimiseWindow() {
  ::ShowWindow(hwnd_, SW_MINIMIZE);
}

// Runs the whole WM_CLOSE handling before it returns, so the window may be gone and hwnd_ null
// afterwards.
void Form1::CloseWindow() {
  SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

// Only queues the request, so the caller finishes its work before the closing starts.
void Form1::CloseWindowLater() {
  PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

// Ends the message loop without WM_CLOSE, so WindowClosing is not asked and the window is not
// destroyed here.
void Form1::EndProgram() {
  PostQuitMessage(0);
}

void Form1::ProcessMessages() {
  Application::ProcessMessages();
}

void Form1::RepaintWindow() {
  // The page area, the three pages, the page area again and the caption
  // bar; a hidden page draws nothing.
  for (HWND part : {PageControl1, TabSheet1->hwnd(), TabSheet2->hwnd(), TabSheet4->hwnd(),
                    PageControl1, Panel4->hwnd()}) {
    RedrawWindow(part, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}

void Form1::CreateMarkIcons() {
  // Fresh bitmaps of the window's own, white around each shape.
  const wchar_t* names[3] = {L"KV_mark_failed", L"KV_mark_risky", L"KV_mark_normal"};
  for (size_t i = 0; i < MarkIcons.size(); ++i) {
    // Only empty slots are loaded, so calling this twice neither leaks nor replaces a bitmap. The
    // order of names must match the order of the slots: failed, risky, normal.
    if (MarkIcons[i] == nullptr)
      MarkIcons[i] = static_cast<HBITMAP>(
          LoadImageW(GetModuleHandleW(nullptr), names[i], IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  }
}

void Form1::ReleaseMarkIcons() {
  // kFailed, kRisky, kNormal.
  for (HBITMAP& icon : MarkIcons) {
    if (icon != nullptr)
      DeleteObject(icon);
    // Setting the slot to null prevents a second deletion and lets CreateMarkIcons load it again.
    // The list is invalidated afterwards so that its rows are drawn anew without the old bitmaps.
    icon = nullptr;
  }
  if (ListBox1 != nullptr)
    InvalidateRect(ListBox1, nullptr, TRUE);
}
