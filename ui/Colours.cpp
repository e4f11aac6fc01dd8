#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace kv::colours {
namespace {

// The dark and the light shade of each tone. The dark shades keep the
// contrast on the light greys desktops use for windows (down to #dcdcdc), the
// light ones on the dark greys (up to #404040).
struct Shades {
  Rgb dark;
  Rgb light;
};

Shades ShadesOf(Tone tone) {
  switch (tone) {
    case Tone::kLink:
      return {{0, 0, 255}, {140, 180, 255}};
    case Tone::kDanger:
      return {{192, 0, 0}, {255, 140, 140}};
    case Tone::kSave:
      return {{0, 112, 0}, {110, 220, 110}};
  }
  return {{0, 0, 0}, {255, 255, 255}};
}

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Of `a` and `b`, the one that contrasts more with `background`.
Rgb MoreContrasting(Rgb a, Rgb b, Rgb background) {
  return ContrastRatio(a, background) >= ContrastRatio(b, background) ? a : b;
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ToneOn(Tone tone, Rgb background) {
  const Shades shades = ShadesOf(tone);
  const Rgb shade = MoreContrasting(shades.dark, shades.light, background);
  if (ContrastRatio(shade, background) >= kMinimumContrast)
    return shade;
  return MoreContrasting(Rgb{0, 0, 0}, Rgb{255, 255, 255}, background);
}

bool NeedsPlate(Rgb ink, Rgb background) {
  return ContrastRatio(ink, background) < kMinimumGraphicContrast;
}

}  // namespace kv::colours
