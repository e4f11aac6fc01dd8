// The pieces the Win32 windows are built from, where the platform has no
// control of that kind: surfaces (panels, pages, the caption bar) that draw
// their own labels, pictures and bevels as the designer's graphic controls
// did, and flat speed buttons. The pictures come from the program's
// resources (32-bit bitmaps with premultiplied alpha).
//
// Geometry is given in pixels at 96 DPI and scaled to the window's DPI.
#ifndef KORVANDEL_UI_WIN32_CONTROLS_H_
#define KORVANDEL_UI_WIN32_CONTROLS_H_

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Colours.h"

namespace controls {

// --- DPI --------------------------------------------------------------------

// `value` pixels at 96 DPI, at `dpi`.
inline int Scale(int value, UINT dpi) {
  return MulDiv(value, static_cast<int>(dpi), 96);
}
// The DPI of `window` (of the system when the platform cannot say per window).
UINT DpiOf(HWND window);

// --- colours ------------------------------------------------------------------

inline COLORREF ToColorRef(kv::colours::Rgb colour) {
  return RGB(colour.r, colour.g, colour.b);
}
inline kv::colours::Rgb ToRgb(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// --- fonts --------------------------------------------------------------------

enum class Font {
  kNormal,      // "MS Sans Serif", 11 pixels: the windows' font
  kBold,        // the same, bold
  kBold13,      // bold, 13 pixels ("Start Wiping" in the Wipe page's panel)
  kPlus,        // bold, 24 pixels (the big "+")
  kCaption,     // "MS Sans Serif" 8 points bold (the caption bar's title)
  kTitle,       // "Times New Roman", 35 pixels, bold (the About page's title)
  kUnderlined,  // kNormal, underlined (link labels)
};
// The font at `dpi`, its letters `stretch` percent as wide as the font's
// own (a long translation is narrowed to fit); kept until the program ends.
HFONT GetFont(Font font, UINT dpi, int stretch = 100);

// Narrows the font of the button, check box or static `control` until its
// caption and `beside` more pixels (a check mark, a glyph) fit its width,
// down to 70%: the texts are the program's own and are never cut.
void FitControl(HWND control, int beside, UINT dpi);

// --- pictures -----------------------------------------------------------------

// The picture named `name` (the artwork's file name, "add", "anim_07") from
// the program's resources (as "KV_" and the name), at 100% (96 DPI); null
// when there is none. The resources hold each picture rendered from its SVG
// at 100%, 150% and 200% too ("KV_ADD_150", "KV_ADD_200"). Kept until the
// program ends.
HBITMAP Picture(const wchar_t* name);
// Of the renderings of `picture` (as Picture returned it), the one to draw
// `width` device pixels wide: the smallest at least that wide, else the
// largest. Another bitmap comes back as it is.
HBITMAP PictureForWidth(HBITMAP picture, int width);
// The rendering of `picture` for `dpi`: at 144 DPI the 150% one, at 192 DPI
// the 200% one.
HBITMAP PictureAt(HBITMAP picture, UINT dpi);
// Draws `picture` at (x, y), `width` x `height` (its own size when 0), with
// its alpha, from the rendering made for that size.
void DrawPicture(HDC dc, HBITMAP picture, int x, int y, int width = 0, int height = 0);
SIZE PictureSize(HBITMAP picture);

// --- painting -----------------------------------------------------------------

// Answers WM_PAINT for `window` through an off-screen buffer of its client
// area's size, so that nothing flickers: `paint` draws into the buffer.
void PaintBuffered(HWND window, const std::function<void(HDC dc, const RECT& client)>& paint);

// --- surfaces -----------------------------------------------------------------

enum class Bevel {
  kNone,
  kPanel,         // a raised outer and a lowered inner edge (Panel1)
  kLoweredInner,  // a lowered inner edge (Panel2)
  kRaisedFrame,   // a raised frame along the edges (Bevel3)
};

// A label as the designer's TLabel: drawn by its surface, not a window.
// Every member has a default, so that a label is made with designated
// initializers naming only what differs.
struct Label {
  std::string name = {};  // the designer's name, "Label2"
  int x = 0, y = 0;
  int width = 0, height = 0;  // 0: sized to the text
  std::wstring text = {};
  Font font = Font::kNormal;
  int stretch = 100;  // the width of the font's letters in percent (FitLabel)
  // CLR_INVALID: the surface's text colour. A tone wins over the colour: its
  // shade is picked for the surface's background (kv::colours::ToneOn).
  COLORREF colour = CLR_INVALID;
  std::optional<kv::colours::Tone> tone = std::nullopt;
  bool link = false;          // hand cursor
  bool enabled = true;        // grey when not
  bool moves_window = false;  // a left press moves the window (Label37)
  std::function<void()> click = {};
  std::function<void()> double_click = {};
  bool acts = false;  // a link that does something rather than leads somewhere
  RECT bounds{};      // where it lies, at the surface's DPI
  // A link with a click: the window over it that Tab reaches, which answers
  // Space, Enter, the mouse and screen readers (as a link, or a push button
  // when it acts).
  HWND window = nullptr;
};

// A picture as the designer's TImage; made as a label is.
struct Image {
  std::string name = {};
  int x = 0, y = 0, width = 0, height = 0;
  HBITMAP picture = nullptr;
  // The picture's dark ink, when it has one: on a background too dark for
  // it, the picture stands on kv::colours::kPicturePlate.
  std::optional<kv::colours::Rgb> ink = std::nullopt;
  std::function<void()> double_click = {};
  std::function<void(POINT screen)> right_click = {};  // on the button's release
  RECT bounds{};
};

// A line or frame as the designer's TBevel, or a group box's frame.
struct Line {
  int x = 0, y = 0, width = 0, height = 0;
  bool frame = false;  // a raised frame; otherwise a sunken line
  // A group box: an etched frame with this caption in its top edge.
  std::wstring group_caption = {};
};

// Sent to the top-level window when a surface takes the keyboard focus
// (lparam: the surface's window).
constexpr UINT kSurfaceFocused = WM_APP + 100;

// A child window with a background colour that draws its labels, pictures and
// bevels (in `text` colour, or the window-text colour when CLR_INVALID), and moves the main window
// when the left button is pressed on its bare background (when `moves_window`). The messages of the
// controls on it (commands, notifications, drawing requests, colours) go on to its top-level
// window.
class Surface {
 public:
  static Surface* Create(HWND parent, const std::string& name, int x, int y, int width, int height,
                         COLORREF background, Bevel bevel, bool moves_window,
                         COLORREF text = CLR_INVALID);
  // The surface of `window`, or null.
  static Surface* Of(HWND window);

  HWND hwnd() const { return hwnd_; }
  const std::string& name() const { return name_; }
  COLORREF background() const { return background_; }
  HBRUSH background_brush() const { return brush_; }
  // The colour of its plain texts: its fixed one, or the window-text colour.
  COLORREF text_colour() const;
  // The colour `label` is drawn in (grey when disabled).
  COLORREF LabelColour(const Label& label) const;
  bool moves_window() const { return moves_window_; }

  Label& AddLabel(Label label);
  Image& AddImage(Image image);
  void AddLine(Line line);
  Label* FindLabel(const std::string& name);
  // The label whose link window is `window`, or null.
  Label* LabelOfWindow(HWND window);
  // Draws the surface under its child `child` into `dc`, the child's.
  void PaintUnder(HWND child, HDC dc);
  const std::vector<std::unique_ptr<Label>>& labels() const { return labels_; }
  Image* FindImage(const std::string& name);
  // Changes a label's text (or state) and draws it again.
  void SetLabelText(const std::string& name, const std::wstring& text);
  void SetLabelEnabled(const std::string& name, bool enabled);
  // Lays the items out again at `dpi` (after a DPI change).
  void Relayout(UINT dpi);
  // Moves each label of `overlays` into the middle of the next run of three
  // blanks or more in the text of the label `base`, where a translation has
  // put it, the run lengthened by blanks where the overlay is wider; an
  // overlay without a run stays where it is.
  void PlaceInGaps(const std::string& base, std::initializer_list<const char*> overlays);
  // Narrows the label `name` until its text ends within `width` pixels (at
  // 96 DPI) from its left edge, down to 70%.
  void FitLabel(const std::string& name, int width);
  // Narrows the sentence of the label `base` and the `overlays` laid over
  // its gaps together, down to 55%, until the line ends within `width`
  // pixels (at 96 DPI) from the sentence's left edge; with `place` the
  // overlays are moved into the gaps (PlaceInGaps) at each step.
  void FitSentence(const std::string& base, std::initializer_list<const char*> overlays, int width,
                   bool place);
  // The labels and frames as laid out, and the DPI they are laid out at:
  // for the tests that check that every text fits.
  const std::vector<Line>& lines() const { return lines_; }
  UINT dpi() const { return dpi_; }

  // Where the surface lies in its parent, at 96 DPI.
  RECT design{};

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Paint(HDC dc);
  // The hand over a link label; false when the cursor is over none.
  bool SetLinkCursor();
  // The mouse at `point` (client coordinates): a press moves the window or
  // is kept for the label under it, a release clicks the pressed label, a
  // double click goes to the label or picture under it, and a right release
  // to the picture under it (false where there is none).
  void LeftButtonDown(POINT point);
  void LeftButtonUp(POINT point);
  void DoubleClick(POINT point);
  bool RightButtonUp(POINT point);
  void MeasureLabel(Label& label);
  Label* LabelAt(POINT point);
  Image* ImageAt(POINT point);

  HWND hwnd_ = nullptr;
  std::string name_;
  COLORREF background_ = 0;
  COLORREF text_ = CLR_INVALID;
  HBRUSH brush_ = nullptr;
  Bevel bevel_ = Bevel::kNone;
  bool moves_window_ = false;
  UINT dpi_ = 96;
  std::vector<std::unique_ptr<Label>> labels_;
  std::vector<std::unique_ptr<Image>> images_;
  std::vector<Line> lines_;
  Label* pressed_label_ = nullptr;
};

// Hands the main window to the platform's move, as dragging its caption
// would: releases the capture and sends WM_SYSCOMMAND 0xF012 (SC_MOVE +
// HTCAPTION). Returns once the button is released.
void MoveWindowByMouse(HWND window);

// --- flat speed buttons -------------------------------------------------------

// A flat button with a glyph, as the designer's TSpeedButton: drawn flat,
// raised under the mouse and sunken while pressed; takes no keyboard focus
// unless made a tab stop (MakeTabStop). A click sends WM_COMMAND (id, BN_CLICKED) to the top-level
// window. `hint` shows as a tooltip and is the window text, which screen readers read as the name
// of a push button whose default action clicks it.
HWND CreateSpeedButton(HWND parent, int id, const std::string& name, int x, int y, int width,
                       int height, HBITMAP glyph, const std::wstring& hint, UINT dpi);

// Lets Tab reach the speed button `button`, which otherwise takes no focus:
// with the focus it shows the dotted focus rectangle, and Space or Enter
// clicks it as the mouse does.
void MakeTabStop(HWND button);

// Shows `hint` as a tooltip when the mouse rests on `control`.
void AddHint(HWND control, const std::wstring& hint);

// --- placing children -----------------------------------------------------------

// Each child window with its place at 96 DPI, so that a DPI change can lay
// them out again.
class Placement {
 public:
  void Add(HWND window, int x, int y, int width, int height);
  void Apply(UINT dpi) const;

 private:
  struct Place {
    HWND window;
    RECT rect;
  };
  std::vector<Place> places_;
};

}  // namespace controls

#endif  // KORVANDEL_UI_WIN32_CONTROLS_H_
