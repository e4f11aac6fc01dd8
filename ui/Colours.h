// The colours the windows fix themselves, in one place for every front end,
// and the contrast rule they keep: wherever a window fixes a background it
// fixes the text on it too, and a coloured text that stands on the desktop's
// own background (a link on a page) takes the shade of its colour that stays
// readable on that background. Contrast is measured as WCAG 2 defines it.
#ifndef KORVANDEL_UI_COLOURS_H_
#define KORVANDEL_UI_COLOURS_H_

#include <cstdint>

namespace kv::colours {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The least contrast any text of the windows has with its background.
inline constexpr double kMinimumContrast = 4.5;

// A fixed background with the text fixed with it.
struct Pair {
  Rgb background;
  Rgb text;
};

// The caption bar (Panel4) and its title (Label37).
inline constexpr Pair kCaptionBar{{174, 174, 255}, {0, 0, 128}};
// The information panels of the Wipe and Options pages (Panel1, Panel2).
inline constexpr Pair kInformationPanel{{193, 193, 225}, {0, 0, 0}};
// A link on an information panel ("More Details...": Label2, Label27).
inline constexpr Rgb kPanelLink{0, 0, 255};

// A picture drawn in a dark ink (the logo's wordmark, #1c2d64 in logo.svg)
// stands on a plate of its own where the page is too dark for it: WCAG asks
// 3:1 of a drawing against what it stands on.
inline constexpr double kMinimumGraphicContrast = 3.0;
inline constexpr Rgb kLogoInk{0x1c, 0x2d, 0x64};
inline constexpr Rgb kPicturePlate{255, 255, 255};

// The colours of the texts that stand on the page's own background.
enum class Tone {
  kLink,    // blue: the addresses on the About page
  kDanger,  // red: "Load Defaults", the About page's title
  kSave,    // green: "Save Settings"
};

// WCAG 2 relative luminance, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);
// WCAG 2 contrast ratio of two colours, 1 to 21; the order does not matter.
double ContrastRatio(Rgb a, Rgb b);

// The shade of `tone` to draw on `background`: the tone's dark shade on a
// light background and its light shade on a dark one, whichever contrasts
// more. Always at least kMinimumContrast: where neither shade reaches it (a
// mid-grey background), black or white, whichever contrasts more.
Rgb ToneOn(Tone tone, Rgb background);

// Whether a picture in `ink` needs kPicturePlate behind it on `background`.
bool NeedsPlate(Rgb ink, Rgb background);

}  // namespace kv::colours

#endif  // KORVANDEL_UI_COLOURS_H_
