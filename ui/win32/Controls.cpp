/*
 * Draws and runs the window's own controls on plain Win32: surfaces that paint labels, pictures
 * and lines themselves, child windows over clickable link labels, and glyph buttons with tooltips.
 * Positions are kept in 96-dpi design units and turned into pixels for the current dpi, so a dpi
 * change needs a new layout and no new objects. Input goes from the window procedures to callbacks
 * stored on labels and pictures, or as WM_COMMAND to the top-level window, which also gets the
 * notifications that a surface's child controls send. Fonts and pictures come from caches shared
 * by the whole process, so their handles must not be deleted by whoever gets them. Surface objects
 * and button states belong to their windows and are freed on WM_NCDESTROY.
 */
#include "Controls.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "Accessible.h"

namespace controls {
namespace {

// Surface::Of recognises a surface by this class name, so no other kind of window may be
// registered under it.
constexpr wchar_t kSurfaceClass[] = L"KorvandelSurface";
constexpr wchar_t kSpeedButtonClass[] = L"KorvandelSpeedButton";
constexpr wchar_t kLinkClass[] = L"KorvandelLink";

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

// The renderings of each picture, 100% first, by the 100% one.
std::map<HBITMAP, std::vector<HBITMAP>>& Renderings() {
  // Filled by Picture and read by PictureForWidth. Each list begins with its own key, so a list
  // that is found has at least one entry.
  static std::map<HBITMAP, std::vector<HBITMAP>> renderings;
  return renderings;
}

HBITMAP LoadPicture(const std::wstring& resource) {
  // LR_CREATEDIBSECTION keeps the pixels as they are in the resource, alpha included, where a
  // plain load would convert them to the screen's format. DrawPicture blends by that alpha.
  return static_cast<HBITMAP>(
      LoadImageW(Instance(), resource.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Enter belongs to the button or link with the focus, not to the window's
// default button.
LRESULT ButtonDialogCode(LPARAM lparam) {
  // For WM_GETDLGCODE, lparam points to the message the dialog keys are deciding about, or is null
  // when the question is just what kind of control this is. DLGC_WANTMESSAGE makes Enter arrive as
  // an ordinary WM_KEYDOWN.
  const auto* key = reinterpret_cast<const MSG*>(lparam);
  if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
    return DLGC_BUTTON | DLGC_WANTMESSAGE;
  return DLGC_BUTTON;
}

bool Inside(HWND hwnd, LPARAM lparam) {
  RECT client;
  GetClientRect(hwnd, &client);
  // The signed macros matter: while the mouse is captured, a point left of or above the window has
  // negative coordinates. PtInRect leaves out the right and bottom edges, so in a client area 20
  // wide x runs from 0 to 19.
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  return PtInRect(&client, point) != 0;
}

// A link label's window: it shows the surface under it, the label included,
// and the focus rectangle while it has the focus; a click, Space, Enter and
// a screen reader's default action run the label's click.
LRESULT CALLBACK LinkProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Surface* surface = Surface::Of(GetParent(hwnd));
  // Null while the window is being created, since AddLabel stores the handle after CreateWindowExW
  // has returned. Every use of the label below therefore allows for null.
  const Label* label = surface != nullptr ? surface->LabelOfWindow(hwnd) : nullptr;
  const auto activate = [label] {
    if (label != nullptr && label->enabled && label->click)
      label->click();
  };
  switch (message) {
    case WM_ERASEBKGND:
      // Reports the background as erased; WM_PAINT covers the whole window with the surface's own
      // picture, and an erase before it would flicker.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      if (surface != nullptr)
        surface->PaintUnder(hwnd, dc);
      if (GetFocus() == hwnd) {
        RECT client;
        GetClientRect(hwnd, &client);
        DrawFocusRect(dc, &client);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_GETDLGCODE:
      return ButtonDialogCode(lparam);
    case WM_KEYDOWN:
      if (wparam != VK_SPACE && wparam != VK_RETURN)
        break;
      activate();
      return 0;
    case WM_LBUTTONDOWN:
      // With the capture the release arrives here even if the mouse has left the link, so a press
      // can be taken back by dragging off it.
      SetCapture(hwnd);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() != hwnd)
        return 0;
      ReleaseCapture();
      if (Inside(hwnd, lparam))
        activate();
      return 0;
    case WM_LBUTTONDBLCLK:  // the second click of a double click is a click too
    case BM_CLICK:
      activate();
      return 0;
    case WM_GETOBJECT:
      // A label with `acts` set is announced as a push button, another one as a link. An answer of
      // 0 leaves the request to DefWindowProcW.
      if (const LRESULT answer =
              accessible::AnswerButton(hwnd, wparam, lparam, label != nullptr && !label->acts))
        return answer;
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// Expects `label.bounds` to be measured already, since they are used as pixels without scaling. If
// it returns null the label still works by mouse, because the surface then gets the clicks itself,
// but it has no tab stop.
HWND CreateLinkWindow(HWND surface, const Label& label) {
  // Registration runs once, at the first link; the result is kept, so a failure holds for all
  // later calls too.
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &LinkProc;
    window_class.hInstance = Instance();
    window_class.lpszClassName = kLinkClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered)
    return nullptr;
  const RECT& at = label.bounds;
  return CreateWindowExW(0, kLinkClass, label.text.c_str(),
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, at.left, at.top,
                         at.right - at.left, at.bottom - at.top, surface, nullptr, Instance(),
                         nullptr);
}

// The link window over `label`, moved to where the label lies now, with its
// text.
void PlaceLinkWindow(const Label& label) {
  if (label.window == nullptr)
    return;
  const RECT& at = label.bounds;
  SetWindowTextW(label.window, label.text.c_str());
  SetWindowPos(label.window, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// The function is looked up at run time so that the program also starts on a Windows without it.
// Without it, without a window, or when it answers 0, the screen's dpi is used, and 96 if that is
// not positive either.
UINT DpiOf(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto get_dpi = reinterpret_cast<GetDpiForWindowFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (get_dpi != nullptr && window != nullptr) {
    const UINT dpi = get_dpi(window);
    if (dpi != 0)
      return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

// Each combination of font, dpi and stretch is created once and then lives as long as the process.
// Windows and device contexts may therefore keep the handle, and nobody may delete it.
HFONT GetFont(Font font, UINT dpi, int stretch) {
  static std::map<std::tuple<int, UINT, int>, HFONT> cache;
  const auto key = std::make_tuple(static_cast<int>(font), dpi, stretch);
  if (const auto found = cache.find(key); found != cache.end())
    return found->second;
  LOGFONTW spec{};
  spec.lfCharSet = DEFAULT_CHARSET;
  spec.lfQuality = DEFAULT_QUALITY;
  // Where the face is missing, the family picks its stand-in.
  spec.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  wcscpy_s(spec.lfFaceName, L"MS Sans Serif");
  int pixels = 11;
  switch (font) {
    case Font::kNormal:
      break;
    case Font::kBold:
      spec.lfWeight = FW_BOLD;
      break;
    case Font::kBold13:
      spec.lfWeight = FW_BOLD;
      pixels = 13;
      break;
    case Font::kPlus:
      spec.lfWeight = FW_BOLD;
      pixels = 24;
      break;
    case Font::kCaption:
      spec.lfWeight = FW_BOLD;
      break;
    case Font::kTitle:
      spec.lfWeight = FW_BOLD;
      pixels = 35;
      spec.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
      wcscpy_s(spec.lfFaceName, L"Times New Roman");
      break;
    case Font::kUnderlined:
      spec.lfUnderline = TRUE;
      break;
  }
  // A negative height is the height of the characters themselves.
  spec.lfHeight = -Scale(pixels, dpi);
  if (stretch != 100) {
    // A width of its own for each letter: the font's average, narrowed.
    HDC dc = GetDC(nullptr);
    // The recursive call asks for the same font unstretched, which skips this branch, so it goes
    // one level deep.
    HGDIOBJ old = SelectObject(dc, GetFont(font, dpi));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    // Widths are whole pixels, so a step may change nothing: an average of 6 stays 6 at 95 percent
    // (5.7) and becomes 5 at 90 (5.4). At least 1 is kept because a width of 0 tells GDI to choose
    // the font's normal width.
    spec.lfWidth = std::max(1, MulDiv(metrics.tmAveCharWidth, stretch, 100));
  }
  HFONT handle = CreateFontIndirectW(&spec);
  cache.emplace(key, handle);
  return handle;
}

// Narrows the control's font in steps of 5 percent until its text and `beside`, the design width
// needed next to the text, fit the client area. The font is set before the test, so if nothing
// fits the control is left with the 70 percent one.
void FitControl(HWND control, int beside, UINT dpi) {
  wchar_t buffer[512] = {};
  GetWindowTextW(control, buffer, 512);
  RECT client{};
  GetClientRect(control, &client);
  HDC dc = GetDC(control);
  for (int stretch = 100; stretch >= 70; stretch -= 5) {
    HFONT font = GetFont(Font::kNormal, dpi, stretch);
    HGDIOBJ old = SelectObject(dc, font);
    RECT text{};
    DrawTextW(dc, buffer, -1, &text, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (text.right + Scale(beside, dpi) <= client.right)
      break;
  }
  ReleaseDC(control, dc);
}

// Returns a shared bitmap, or null if there is no such resource; the null is cached as well, so a
// missing picture is looked up once. The handle returned is the 100% rendering, which is the key
// by which the larger ones are found again.
HBITMAP Picture(const wchar_t* name) {
  static std::map<std::wstring, HBITMAP> cache;
  if (const auto found = cache.find(name); found != cache.end())
    return found->second;
  // The resources are named "KV_" and the artwork's name; names are looked
  // up without regard to case.
  const std::wstring resource = std::wstring(L"KV_") + name;
  HBITMAP bitmap = LoadPicture(resource);
  cache.emplace(name, bitmap);
  if (bitmap != nullptr) {
    std::vector<HBITMAP>& renderings = Renderings()[bitmap];
    renderings.push_back(bitmap);
    // Ascending order is needed here, because PictureForWidth takes the first rendering that is
    // wide enough. A missing size just makes the list shorter.
    for (const wchar_t* scale : {L"_150", L"_200"}) {
      if (HBITMAP larger = LoadPicture(resource + scale))
        renderings.push_back(larger);
    }
  }
  return bitmap;
}

// Takes the smallest rendering at least `width` wide, so that drawing shrinks a picture rather
// than enlarging it. With renderings 16, 24 and 32 wide, a width of 20 gives the 24 one, and 40
// gives the 32 one, the widest there is. A bitmap that is not a key, null included, comes back
// unchanged.
HBITMAP PictureForWidth(HBITMAP picture, int width) {
  const auto found = Renderings().find(picture);
  if (found == Renderings().end())
    return picture;
  for (HBITMAP rendering : found->second) {
    if (PictureSize(rendering).cx >= width)
      return rendering;
  }
  return found->second.back();
}

HBITMAP PictureAt(HBITMAP picture, UINT dpi) {
  return PictureForWidth(picture, Scale(PictureSize(picture).cx, dpi));
}

// Null or an unreadable handle gives 0 by 0, so layout code can measure a missing picture without
// a check of its own.
SIZE PictureSize(HBITMAP picture) {
  BITMAP info{};
  if (picture == nullptr || GetObjectW(picture, sizeof info, &info) == 0)
    return {0, 0};
  return {info.bmWidth, std::abs(info.bmHeight)};
}

void DrawPicture(HDC dc, HBITMAP picture, int x, int y, int width, int height) {
  if (picture == nullptr)
    return;
  // A width or height of 0 means the bitmap's own size; the rendering is chosen by the width
  // alone.
  if (width > 0)
    picture = PictureForWidth(picture, width);
  const SIZE size = PictureSize(picture);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  // The constant alpha of 255 leaves the blending to each pixel's own alpha. AC_SRC_ALPHA expects
  // colours already multiplied by that alpha.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(dc, x, y, width > 0 ? width : size.cx, height > 0 ? height : size.cy, source, 0, 0,
             size.cx, size.cy, blend);
  // A bitmap can be selected into one device context at a time, so the shared picture has to be
  // let go before it can be drawn again.
  SelectObject(source, old);
  DeleteDC(source);
}

void MoveWindowByMouse(HWND window) {
  // The mouse must be free before the system command is sent, so that the system can take it over
  // for the drag.
  ReleaseCapture();
  SendMessageW(window, WM_SYSCOMMAND, 0xF012, 0);
}

// `paint` gets a memory context with the same coordinates as the client area. It has to cover
// every pixel, because a new bitmap's contents are undefined and the whole of it is copied to the
// window.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& client)>& paint) {
  PAINTSTRUCT paint_info;
  HDC dc = BeginPaint(window, &paint_info);
  RECT client;
  GetClientRect(window, &client);
  HDC buffer = CreateCompatibleDC(dc);
  // Made compatible with the window's context, not with `buffer`: a fresh memory context holds a
  // monochrome bitmap, and one made to match it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ old = SelectObject(buffer, bitmap);
  paint(buffer, client);
  BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  // The old bitmap goes back first, since GDI does not delete a bitmap that is still selected.
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(window, &paint_info);
}

// --- Surface ------------------------------------------------------------------

Surface* Surface::Create(HWND parent, const std::string& name, int x, int y, int width, int height,
                         COLORREF background, Bevel bevel, bool moves_window, COLORREF text) {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &Surface::Proc;
    window_class.hInstance = Instance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kSurfaceClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered)
    return nullptr;
  // From WM_NCCREATE on the object belongs to its window, which deletes it on WM_NCDESTROY;
  // callers keep the pointer no longer than the window lives.
  auto* surface = new Surface();
  surface->name_ = name;
  surface->background_ = background;
  surface->text_ = text;
  surface->brush_ = CreateSolidBrush(background);
  surface->bevel_ = bevel;
  surface->moves_window_ = moves_window;
  surface->design = {x, y, x + width, y + height};
  // The parent's dpi, since the surface's own window does not exist yet and its first size already
  // depends on it.
  surface->dpi_ = DpiOf(parent);
  const UINT dpi = surface->dpi_;
  // Tab and the dialog keys reach the controls on it.
  CreateWindowExW(WS_EX_CONTROLPARENT, kSurfaceClass, nullptr,
                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, Scale(x, dpi),
                  Scale(y, dpi), Scale(width, dpi), Scale(height, dpi), parent, nullptr, Instance(),
                  surface);
  return surface;
}

// The class is checked before the user data is read, because in a window of another class that
// value could be anything. A null window gives null, so the result of GetParent can be passed
// straight in.
Surface* Surface::Of(HWND window) {
  wchar_t name[64] = {};
  if (window == nullptr || GetClassNameW(window, name, 64) == 0 || wcscmp(name, kSurfaceClass) != 0)
    return nullptr;
  return reinterpret_cast<Surface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK Surface::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Ties object and window together at the start of creation, so that the messages that follow,
  // still inside CreateWindowExW, already reach Handle with `hwnd_` set.
  if (message == WM_NCCREATE) {
    auto* surface = static_cast<Surface*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    surface->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(surface));
  }
  auto* surface = reinterpret_cast<Surface*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (surface == nullptr)
    return DefWindowProcW(hwnd, message, wparam, lparam);
  // The last message a window gets. Its child windows are gone by now, so no link or button can
  // still ask for this surface.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    DeleteObject(surface->brush_);
    delete surface;
    return DefWindowProcW(hwnd, message, wparam, lparam);
  }
  return surface->Handle(message, wparam, lparam);
}

LRESULT Surface::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  // Has meaning for the mouse messages alone; for the others these are just the bits of lparam,
  // and the point goes unused.
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      // Drawn off screen first, so the labels never flicker.
      PaintBuffered(hwnd_, [this](HDC dc, const RECT&) { Paint(dc); });
      return 0;
    case WM_SETCURSOR:
      // Child windows pass WM_SETCURSOR up to their parent, with their own handle in wparam. The
      // test keeps a label from setting the cursor over a control that lies on it.
      if (reinterpret_cast<HWND>(wparam) == hwnd_ && SetLinkCursor())
        return TRUE;
      break;
    case WM_LBUTTONDOWN:
      LeftButtonDown(point);
      return 0;
    case WM_LBUTTONUP:
      LeftButtonUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      // Whoever takes the mouse away ends the press, so a later release does not count as a click.
      pressed_label_ = nullptr;
      return 0;
    case WM_LBUTTONDBLCLK:
      DoubleClick(point);
      return 0;
    case WM_RBUTTONUP:
      if (RightButtonUp(point))
        return 0;
      break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_VSCROLL:
    case WM_HSCROLL:
      // The top-level window owns every control's behaviour.
      return SendMessageW(GetAncestor(hwnd_, GA_ROOT), message, wparam, lparam);
    case WM_SETFOCUS:
      SendMessageW(GetAncestor(hwnd_, GA_ROOT), kSurfaceFocused, 0,
                   reinterpret_cast<LPARAM>(hwnd_));
      return 0;
  }
  return DefWindowProcW(hwnd_, message, wparam, lparam);
}

// The position is asked for because WM_SETCURSOR carries none. False lets DefWindowProcW set the
// arrow of the window class.
bool Surface::SetLinkCursor() {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(hwnd_, &point);
  const Label* label = LabelAt(point);
  if (label == nullptr || !label->link)
    return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void Surface::LeftButtonDown(POINT point) {
  Label* label = LabelAt(point);
  if (label != nullptr && label->moves_window) {
    MoveWindowByMouse(GetAncestor(hwnd_, GA_ROOT));
    return;
  }
  // Over a picture without a label `pressed_label_` becomes null: the press is swallowed and its
  // release runs nothing.
  if (label != nullptr || ImageAt(point) != nullptr) {
    // A press on a label or a picture is the label's, never a move.
    pressed_label_ = label;
    SetCapture(hwnd_);
    return;
  }
  if (moves_window_)
    MoveWindowByMouse(GetAncestor(hwnd_, GA_ROOT));
}

void Surface::LeftButtonUp(POINT point) {
  // The press is taken out first, because ReleaseCapture sends WM_CAPTURECHANGED at once and that
  // handler clears `pressed_label_`.
  Label* pressed = std::exchange(pressed_label_, nullptr);
  if (GetCapture() == hwnd_)
    ReleaseCapture();
  // A click needs press and release on the same label. It runs after the capture is released, so a
  // handler that opens a modal box does not hold the mouse.
  if (pressed != nullptr && pressed == LabelAt(point) && pressed->enabled && pressed->click)
    pressed->click();
}

// The class has CS_DBLCLKS, so a second quick press comes here instead of to LeftButtonDown. A
// label with just `click` thus runs it on the first release and again here; the second release
// finds no pressed label and adds nothing.
void Surface::DoubleClick(POINT point) {
  if (Label* label = LabelAt(point)) {
    if (label->moves_window) {
      MoveWindowByMouse(GetAncestor(hwnd_, GA_ROOT));
    } else if (label->double_click) {
      label->double_click();
    } else if (label->click) {
      label->click();  // the second click of a double click is a click too
    }
    return;
  }
  if (Image* image = ImageAt(point)) {
    if (image->double_click)
      image->double_click();
    return;
  }
  if (moves_window_)
    MoveWindowByMouse(GetAncestor(hwnd_, GA_ROOT));
}

bool Surface::RightButtonUp(POINT point) {
  Image* image = ImageAt(point);
  // False passes the message on to DefWindowProcW, which makes a WM_CONTEXTMENU of it.
  if (image == nullptr || !image->right_click)
    return false;
  POINT screen = point;
  ClientToScreen(hwnd_, &screen);
  image->right_click(screen);
  return true;
}

// Paints from back to front: background, bevel, lines, pictures, labels. Everything is placed from
// the origin of `dc`, which lets PaintUnder reuse it with a shifted origin.
void Surface::Paint(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  FillRect(dc, &client, brush_);
  switch (bevel_) {
    case Bevel::kNone:
      break;
    case Bevel::kPanel:
      DrawEdge(dc, &client, BDR_RAISEDOUTER | BDR_SUNKENINNER, BF_RECT);
      break;
    case Bevel::kLoweredInner:
      DrawEdge(dc, &client, BDR_SUNKENINNER, BF_RECT);
      break;
    case Bevel::kRaisedFrame:
      DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
      break;
  }
  for (const Line& line : lines_) {
    RECT rect{Scale(line.x, dpi_), Scale(line.y, dpi_), Scale(line.x + line.width, dpi_),
              Scale(line.y + line.height, dpi_)};
    if (!line.group_caption.empty()) {
      // The frame starts half a line down, the caption cuts into it.
      HGDIOBJ old = SelectObject(dc, GetFont(Font::kNormal, dpi_));
      SIZE size{};
      GetTextExtentPoint32W(dc, line.group_caption.c_str(),
                            static_cast<int>(line.group_caption.size()), &size);
      RECT frame = rect;
      // With a caption 13 pixels high the frame starts 6 pixels down. The fill below then wipes
      // the piece of frame behind the caption, so the frame must be drawn first.
      frame.top += size.cy / 2;
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      RECT caption{rect.left + Scale(8, dpi_), rect.top, rect.left + Scale(8, dpi_) + size.cx,
                   rect.top + size.cy};
      FillRect(dc, &caption, brush_);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, text_colour());
      DrawTextW(dc, line.group_caption.c_str(), -1, &caption, DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(dc, old);
    } else if (line.frame)
      DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
    else if (line.width >= line.height)
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_TOP);
    else
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_LEFT);
  }
  for (const auto& image : images_) {
    // A plate goes behind a picture whose declared ink NeedsPlate finds wanting on this
    // background; a picture without ink gets none.
    if (image->ink && kv::colours::NeedsPlate(*image->ink, ToRgb(background_))) {
      HBRUSH plate = CreateSolidBrush(ToColorRef(kv::colours::kPicturePlate));
      FillRect(dc, &image->bounds, plate);
      DeleteObject(plate);
    }
    DrawPicture(dc, image->picture, image->bounds.left, image->bounds.top,
                image->bounds.right - image->bounds.left, image->bounds.bottom - image->bounds.top);
  }
  SetBkMode(dc, TRANSPARENT);
  for (const auto& label : labels_) {
    HGDIOBJ old = SelectObject(dc, GetFont(label->font, dpi_, label->stretch));
    SetTextColor(dc, LabelColour(*label));
    RECT rect = label->bounds;
    DrawTextW(dc, label->text.c_str(), static_cast<int>(label->text.size()), &rect,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, old);
  }
}

COLORREF Surface::text_colour() const {
  // CLR_INVALID stands for the system's text colour, which is asked for at each use, so a changed
  // colour scheme shows at the next paint.
  return text_ == CLR_INVALID ? GetSysColor(COLOR_WINDOWTEXT) : text_;
}

// Being disabled outranks a tone, a tone outranks the label's own colour, and the surface's text
// colour is the last resort.
COLORREF Surface::LabelColour(const Label& label) const {
  if (!label.enabled)
    return GetSysColor(COLOR_GRAYTEXT);
  if (label.tone)
    return ToColorRef(kv::colours::ToneOn(*label.tone, ToRgb(background_)));
  return label.colour == CLR_INVALID ? text_colour() : label.colour;
}

// Sets `bounds`, in pixels, from the design position, where a width or height of 0 means "as large
// as the text". It has to run again after any change to text, font, stretch, position or dpi,
// since painting, hit tests and link windows all go by `bounds`.
void Surface::MeasureLabel(Label& label) {
  const int left = Scale(label.x, dpi_);
  const int top = Scale(label.y, dpi_);
  int width = Scale(label.width, dpi_);
  int height = Scale(label.height, dpi_);
  if (label.width == 0 || label.height == 0) {
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, GetFont(label.font, dpi_, label.stretch));
    SIZE size{};
    GetTextExtentPoint32W(dc, label.text.c_str(), static_cast<int>(label.text.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    if (label.width == 0)
      width = size.cx;
    if (label.height == 0)
      height = metrics.tmHeight;
  }
  label.bounds = {left, top, left + width, top + height};
}

Label& Surface::AddLabel(Label label) {
  // Each label is allocated on its own, so the reference returned, and pointers such as
  // `pressed_label_`, stay valid when later labels make the vector grow.
  labels_.push_back(std::make_unique<Label>(std::move(label)));
  Label& added = *labels_.back();
  MeasureLabel(added);
  // A label must have `link` and `click` set when it is added to get a window and with it the
  // keyboard; setting them later creates none.
  if (added.link && added.click)
    added.window = CreateLinkWindow(hwnd_, added);
  InvalidateRect(hwnd_, nullptr, FALSE);
  return added;
}

// `window` must not be null: labels without a window hold null, and the first of them would match.
Label* Surface::LabelOfWindow(HWND window) {
  for (const auto& label : labels_) {
    if (label->window == window)
      return label.get();
  }
  return nullptr;
}

void Surface::PaintUnder(HWND child, HDC dc) {
  POINT origin{0, 0};
  MapWindowPoints(child, hwnd_, &origin, 1);
  POINT old{};
  // For a child at (40, 12) the origin moves to (-40, -12), so what the surface draws at (40, 12)
  // lands in the child's top left corner. The old origin is put back for what the caller draws
  // next.
  SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  Paint(dc);
  SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

Image& Surface::AddImage(Image image) {
  const SIZE size = PictureSize(image.picture);
  // A missing size is filled in from the 100% rendering and kept in design units, so Relayout can
  // scale it without measuring the picture again.
  if (image.width == 0)
    image.width = size.cx;
  if (image.height == 0)
    image.height = size.cy;
  image.bounds = {Scale(image.x, dpi_), Scale(image.y, dpi_), Scale(image.x + image.width, dpi_),
                  Scale(image.y + image.height, dpi_)};
  images_.push_back(std::make_unique<Image>(std::move(image)));
  InvalidateRect(hwnd_, nullptr, FALSE);
  return *images_.back();
}

void Surface::AddLine(Line line) {
  lines_.push_back(line);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

Label* Surface::FindLabel(const std::string& name) {
  for (const auto& label : labels_) {
    if (label->name == name)
      return label.get();
  }
  return nullptr;
}

Image* Surface::FindImage(const std::string& name) {
  for (const auto& image : images_) {
    if (image->name == name)
      return image.get();
  }
  return nullptr;
}

void Surface::SetLabelText(const std::string& name, const std::wstring& text) {
  Label* label = FindLabel(name);
  if (label == nullptr || label->text == text)
    return;
  // Both the old and the new rectangle are repainted: a shorter text would otherwise leave the end
  // of the longer one standing.
  RECT before = label->bounds;
  label->text = text;
  MeasureLabel(*label);
  PlaceLinkWindow(*label);
  InvalidateRect(hwnd_, &before, FALSE);
  InvalidateRect(hwnd_, &label->bounds, FALSE);
}

void Surface::SetLabelEnabled(const std::string& name, bool enabled) {
  Label* label = FindLabel(name);
  if (label == nullptr || label->enabled == enabled)
    return;
  label->enabled = enabled;
  // A disabled window is passed over by Tab and gets no keys, in step with the grey label.
  if (label->window != nullptr)
    EnableWindow(label->window, enabled);
  InvalidateRect(hwnd_, &label->bounds, FALSE);
}

// Labels are measured afresh because text does not grow exactly with the dpi; lines need nothing
// here, since Paint scales them each time. The surface's own window is not moved.
void Surface::Relayout(UINT dpi) {
  dpi_ = dpi;
  for (const auto& label : labels_) {
    MeasureLabel(*label);
    PlaceLinkWindow(*label);
  }
  for (const auto& image : images_) {
    image->bounds = {Scale(image->x, dpi), Scale(image->y, dpi),
                     Scale(image->x + image->width, dpi), Scale(image->y + image->height, dpi)};
  }
  InvalidateRect(hwnd_, nullptr, FALSE);
}

// Lays each overlay label over a gap of three or more blanks in the base label's text, the first
// name over the first gap and so on. A missing overlay or gap ends the work, and later overlays
// stay where they were. It may lengthen the base text for good, and it needs the overlays'
// `bounds` to be current.
void Surface::PlaceInGaps(const std::string& base, std::initializer_list<const char*> overlays) {
  Label* text = FindLabel(base);
  if (text == nullptr)
    return;
  HDC dc = GetDC(hwnd_);
  HGDIOBJ old = SelectObject(dc, GetFont(text->font, dpi_, text->stretch));
  // The width of the first `length` characters in the sentence's own font; a gap's width is the
  // difference between two of these.
  const auto advance = [&](size_t length) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text->text.c_str(), static_cast<int>(length), &size);
    return static_cast<int>(size.cx);
  };
  size_t from = 0;
  for (const char* name : overlays) {
    Label* overlay = FindLabel(name);
    const size_t start = text->text.find(L"   ", from);
    if (overlay == nullptr || start == std::wstring::npos)
      break;
    size_t end = text->text.find_first_not_of(L' ', start);
    end = end == std::wstring::npos ? text->text.size() : end;
    // A gap narrower than its word grows by blanks, so that the word covers
    // none of the sentence.
    const int width = overlay->bounds.right - overlay->bounds.left;
    // A word 40 wide with a margin of 8 needs 48, so a gap of 18 grows by ten blanks of 3 pixels.
    // The limit of 400 characters ends the loop even if measuring fails and the width never grows.
    while (advance(end) - advance(start) < width + Scale(8, dpi_) && end - start < 400)
      text->text.insert(end++, 1, L' ');
    const int centre = text->bounds.left + (advance(start) + advance(end)) / 2;
    // Turned back into design units, because MeasureLabel scales `x` again. At 144 dpi, with the
    // text at 30 and the gap from 100 to 160, the centre is 160; a word 40 wide starts at 140,
    // which is stored as 93.
    overlay->x = MulDiv(centre - width / 2, 96, static_cast<int>(dpi_));
    from = end;
  }
  SelectObject(dc, old);
  ReleaseDC(hwnd_, dc);
  // Measures everything again, as the sentence may have grown and the overlays have a new `x`.
  Relayout(dpi_);
}

// Works on labels whose design width is 0; a fixed width would come out the same at every stretch.
void Surface::FitLabel(const std::string& name, int width) {
  Label* label = FindLabel(name);
  if (label == nullptr)
    return;
  for (label->stretch = 100; label->stretch > 70; label->stretch -= 5) {
    MeasureLabel(*label);
    if (label->bounds.right - label->bounds.left <= Scale(width, dpi_))
      break;
  }
  // The loop ends at 70 without measuring it, so this brings `bounds` up to date for that case.
  MeasureLabel(*label);
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Surface::FitSentence(const std::string& base, std::initializer_list<const char*> overlays,
                          int width, bool place) {
  Label* text = FindLabel(base);
  if (text == nullptr)
    return;
  const std::wstring sentence = text->text;
  for (int stretch = 100; stretch >= 55; stretch -= 5) {
    text->stretch = stretch;
    // PlaceInGaps adds blanks to the text, so each round starts from the original sentence;
    // otherwise the blanks would pile up and a narrower font would gain little.
    text->text = sentence;
    MeasureLabel(*text);
    for (const char* name : overlays) {
      if (Label* overlay = FindLabel(name)) {
        // The overlays narrow with the sentence, so that they look like part of it and need
        // smaller gaps.
        overlay->stretch = stretch;
        MeasureLabel(*overlay);
      }
    }
    if (place)
      PlaceInGaps(base, overlays);
    // An overlay may reach beyond the end of the sentence, so the rightmost edge of them all
    // decides. If no step fits, the 55 percent one stays.
    LONG right = text->bounds.right;
    for (const char* name : overlays) {
      if (const Label* overlay = FindLabel(name))
        right = std::max(right, overlay->bounds.right);
    }
    if (right - text->bounds.left <= Scale(width, dpi_))
      break;
  }
  InvalidateRect(hwnd_, nullptr, FALSE);
}

Label* Surface::LabelAt(POINT point) {
  // The label laid over another (the big "+") wins: the last one added.
  for (auto it = labels_.rbegin(); it != labels_.rend(); ++it) {
    if (PtInRect(&(*it)->bounds, point))
      return it->get();
  }
  return nullptr;
}

// The last picture added wins, in keeping with Paint, which draws it on top. Mouse handlers for
// the left button ask LabelAt first, because labels are painted over pictures.
Image* Surface::ImageAt(POINT point) {
  for (auto it = images_.rbegin(); it != images_.rend(); ++it) {
    if (PtInRect(&(*it)->bounds, point))
      return it->get();
  }
  return nullptr;
}

// --- speed buttons ------------------------------------------------------------

namespace {

// Attached after CreateWindowExW has returned, so the procedure finds null during creation and has
// to allow for it.
struct SpeedButtonState {
  HBITMAP glyph = nullptr;
  bool hot = false;
  bool pressed = false;  // the button is down and the mouse is on it
  // A request for WM_MOUSELEAVE is pending. Each request serves once, so the flag is cleared on
  // leaving and the next move asks again.
  bool tracking = false;
};

SpeedButtonState* StateOf(HWND hwnd) {
  return reinterpret_cast<SpeedButtonState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK SpeedButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  SpeedButtonState* state = StateOf(hwnd);
  switch (message) {
    case WM_NCDESTROY:
      delete state;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      break;
    case WM_ERASEBKGND:
      return 1;
    case WM_GETOBJECT:
      // A push button named by its window text, the hint.
      if (const LRESULT answer = accessible::AnswerButton(hwnd, wparam, lparam))
        return answer;
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      RECT client;
      GetClientRect(hwnd, &client);
      // The surface's colour behind the glyph.
      const Surface* surface = Surface::Of(GetParent(hwnd));
      FillRect(dc, &client,
               surface != nullptr ? surface->background_brush() : GetSysColorBrush(COLOR_BTNFACE));
      if (state != nullptr) {
        if (state->pressed)
          DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
        else if (state->hot)
          DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        const SIZE size = PictureSize(state->glyph);
        const UINT dpi = DpiOf(hwnd);
        // The size comes from the 100% glyph and is scaled, and DrawPicture then picks the
        // rendering that suits it.
        const int width = Scale(size.cx, dpi);
        const int height = Scale(size.cy, dpi);
        const int shift = state->pressed ? 1 : 0;
        DrawPicture(dc, state->glyph, (client.right - width) / 2 + shift,
                    (client.bottom - height) / 2 + shift, width, height);
      }
      if (GetFocus() == hwnd) {
        RECT focus = client;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(dc, &focus);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (state != nullptr) {
        if (!state->tracking) {
          TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
          state->tracking = TrackMouseEvent(&track) != 0;
        }
        const bool inside = Inside(hwnd, lparam);
        // While the button holds the mouse it springs up when the pointer is dragged off it and
        // goes down again when it returns; without the capture a move does not press it.
        const bool pressed = GetCapture() == hwnd && inside;
        if (state->hot != inside || state->pressed != pressed) {
          state->hot = inside;
          state->pressed = pressed;
          InvalidateRect(hwnd, nullptr, FALSE);
        }
      }
      return 0;
    case WM_MOUSELEAVE:
      if (state != nullptr) {
        state->tracking = false;
        state->hot = false;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONDOWN:
    // The second press of a quick double click counts as a press like any other, so two fast
    // clicks send two commands.
    case WM_LBUTTONDBLCLK:
      if (state != nullptr) {
        SetCapture(hwnd);
        state->pressed = true;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP: {
      // Decided before the capture is released, because ReleaseCapture sends WM_CAPTURECHANGED at
      // once, which clears `pressed` and repaints the button as up.
      const bool click = state != nullptr && state->pressed && Inside(hwnd, lparam);
      if (GetCapture() == hwnd)
        ReleaseCapture();
      if (click) {
        // The same notification a standard button sends, but straight to the top-level window
        // instead of the parent.
        SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
      }
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      return ButtonDialogCode(lparam);
    case BM_CLICK:
      SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_COMMAND,
                   MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE || wparam == VK_RETURN) {
        SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      if (state != nullptr && state->pressed) {
        state->pressed = false;
        InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

// One tooltip window per top-level window, for its speed buttons.
HWND TooltipFor(HWND top) {
  static std::map<HWND, HWND> tooltips;
  // A tooltip is owned by its top-level window and destroyed with it, so a stored handle may be
  // dead, or the window handle used again for a new window; IsWindow then leads to a new tooltip.
  // A failed creation is tried again in the same way.
  if (const auto found = tooltips.find(top); found != tooltips.end() && IsWindow(found->second))
    return found->second;
  HWND tooltip =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                      WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, top, nullptr, Instance(), nullptr);
  tooltips[top] = tooltip;
  return tooltip;
}

}  // namespace

HWND CreateSpeedButton(HWND parent, int id, const std::string& name, int x, int y, int width,
                       int height, HBITMAP glyph, const std::wstring& hint, UINT dpi) {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &SpeedButtonProc;
    window_class.hInstance = Instance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kSpeedButtonClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  if (!registered)
    return nullptr;
  // The window text is what screen readers read: the hint, which says what
  // the glyph means.
  const std::wstring text = hint.empty() ? std::wstring(name.begin(), name.end()) : hint;
  HWND button =
      CreateWindowExW(0, kSpeedButtonClass, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                      Scale(x, dpi), Scale(y, dpi), Scale(width, dpi), Scale(height, dpi), parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
  if (button == nullptr)
    return nullptr;
  auto* state = new SpeedButtonState();
  state->glyph = glyph;
  SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  if (!hint.empty())
    AddHint(button, hint);
  return button;
}

// Speed buttons are created without WS_TABSTOP, so Tab passes over them until this is called.
void MakeTabStop(HWND button) {
  SetWindowLongPtrW(button, GWL_STYLE, GetWindowLongPtrW(button, GWL_STYLE) | WS_TABSTOP);
}

void AddHint(HWND control, const std::wstring& hint) {
  // The control must already stand in its final top-level window, since that window decides which
  // tooltip it is registered with.
  HWND tooltip = TooltipFor(GetAncestor(control, GA_ROOT));
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND says that `uId` is a window, the control itself. TTF_SUBCLASS lets the tooltip
  // watch that window's mouse messages, so the button procedure need not pass them on.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<wchar_t*>(hint.c_str());
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// --- placement ------------------------------------------------------------------

void Placement::Add(HWND window, int x, int y, int width, int height) {
  places_.push_back({window, {x, y, x + width, y + height}});
}

void Placement::Apply(UINT dpi) const {
  for (const Place& place : places_) {
    // Width and height are scaled on their own rather than as the difference of scaled edges, so
    // controls of equal design size come out equal in pixels wherever they stand. Stacking order
    // and activation stay as they are.
    SetWindowPos(place.window, nullptr, Scale(place.rect.left, dpi), Scale(place.rect.top, dpi),
                 Scale(place.rect.right - place.rect.left, dpi),
                 Scale(place.rect.bottom - place.rect.top, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace controls
