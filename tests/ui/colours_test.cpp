/*
 * Checks the colour arithmetic first, then the colours chosen with it. ContrastRatio is pinned to
 * known values, because the later tests use it to measure fixed colour pairs, the shades from
 * ToneOn and the logo's plate. A wrong ratio would therefore make their results meaningless too.
 */
#include "Colours.h"

#include <gtest/gtest.h>

namespace kv::colours {
namespace {

TEST(Colours, ContrastRatioMatchesWcagReferenceValues) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
  // #777777 on white is the well-known grey just below 4.5:1.
  EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);
  // Pure blue has a relative luminance of 0.0722, so white on it gives 1.05 / 0.1222, about 8.59.
  EXPECT_NEAR(ContrastRatio({0, 0, 255}, {255, 255, 255}), 8.59, 0.01);
  // Swapping text and background must not change the ratio, so callers may pass the two in either
  // order.
  EXPECT_DOUBLE_EQ(ContrastRatio({255, 0, 0}, {20, 30, 40}),
                   ContrastRatio({20, 30, 40}, {255, 0, 0}));
}

TEST(Colours, FixedPairsKeepTheMinimumContrast) {
  EXPECT_GE(ContrastRatio(kCaptionBar.text, kCaptionBar.background), kMinimumContrast);
  EXPECT_GE(ContrastRatio(kInformationPanel.text, kInformationPanel.background), kMinimumContrast);
  EXPECT_GE(ContrastRatio(kPanelLink, kInformationPanel.background), kMinimumContrast);
}

// The window backgrounds of light, dark and high-contrast desktops, and the
// mid greys where neither shade of a tone is enough.
TEST(Colours, EveryToneIsReadableOnEveryBackground) {
  // On {119, 119, 119} white reaches only about 4.48:1 and black about 4.69:1, which leaves a
  // coloured shade very little room.
  const Rgb backgrounds[] = {
      {255, 255, 255}, {240, 240, 240}, {246, 245, 244}, {220, 220, 220},
      {53, 53, 53},    {36, 36, 36},    {64, 64, 64},    {0, 0, 0},
      {119, 119, 119}, {128, 128, 128}, {0, 0, 128},     {255, 255, 0},
  };
  for (const Tone tone : {Tone::kLink, Tone::kDanger, Tone::kSave}) {
    for (const Rgb& background : backgrounds) {
      const Rgb shade = ToneOn(tone, background);
      EXPECT_GE(ContrastRatio(shade, background), kMinimumContrast)
          << "tone " << static_cast<int>(tone) << " on " << int{background.r} << ","
          << int{background.g} << "," << int{background.b};
    }
  }
}

TEST(Colours, TheLogoTakesAPlateOnlyOnDarkPages) {
  EXPECT_FALSE(NeedsPlate(kLogoInk, {240, 240, 240}));
  EXPECT_FALSE(NeedsPlate(kLogoInk, {255, 255, 255}));
  EXPECT_TRUE(NeedsPlate(kLogoInk, {53, 53, 53}));
  EXPECT_TRUE(NeedsPlate(kLogoInk, {0, 0, 0}));
  // The plate is held to the minimum for graphics, not the one the text pairs above must meet.
  EXPECT_GE(ContrastRatio(kLogoInk, kPicturePlate), kMinimumGraphicContrast);
}

TEST(Colours, ToneKeepsItsHueOnLightAndDarkDesktops) {
  for (const Rgb background : {Rgb{240, 240, 240}, Rgb{36, 36, 36}}) {
    const Rgb danger = ToneOn(Tone::kDanger, background);
    // Only the order of two channels is compared, so a shade may be retuned as long as its leading
    // channel stays ahead.
    EXPECT_GT(danger.r, danger.g);
    const Rgb save = ToneOn(Tone::kSave, background);
    EXPECT_GT(save.g, save.r);
    const Rgb link = ToneOn(Tone::kLink, background);
    EXPECT_GT(link.b, link.r);
  }
  // The light shade on a dark desktop, the dark one on a light desktop.
  EXPECT_GT(RelativeLuminance(ToneOn(Tone::kDanger, {36, 36, 36})),
            RelativeLuminance(ToneOn(Tone::kDanger, {240, 240, 240})));
}

}  // namespace
}  // namespace kv::colours
