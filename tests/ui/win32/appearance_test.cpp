// The Win32 main window under the system colours of a classic, a dark and a
// high-contrast scheme, and its pictures for 100%, 150% and 200%. Every
// colour checked is one the window itself answers or draws with.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Colours.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"

namespace {

using kv::colours::ContrastRatio;
using kv::colours::kMinimumContrast;

class NoAnswers : public Dialogs::Answerer {
 public:
  bool Answer(Dialogs::Kind, const std::wstring&, const std::wstring&) override { return false; }
  std::optional<Dialogs::Files> ChooseFiles(const std::wstring&) override { return std::nullopt; }
};

// The system colours a scheme sets, in the order of kElements.
constexpr std::array<int, 9> kElements = {COLOR_BTNFACE,       COLOR_WINDOW,   COLOR_WINDOWTEXT,
                                          COLOR_BTNTEXT,       COLOR_GRAYTEXT, COLOR_HIGHLIGHT,
                                          COLOR_HIGHLIGHTTEXT, COLOR_MENU,     COLOR_MENUTEXT};
struct Scheme {
  const char* name;
  std::array<COLORREF, 9> colours;
};
const Scheme kSchemes[] = {
    {"classic",
     {RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(128, 128, 128),
      RGB(10, 36, 106), RGB(255, 255, 255), RGB(212, 208, 200), RGB(0, 0, 0)}},
    {"dark",
     {RGB(53, 53, 53), RGB(45, 45, 45), RGB(238, 238, 236), RGB(238, 238, 236), RGB(146, 146, 146),
      RGB(21, 83, 158), RGB(255, 255, 255), RGB(53, 53, 53), RGB(238, 238, 236)}},
    {"high contrast black",
     {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255), RGB(63, 242, 63),
      RGB(26, 235, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)}},
    {"high contrast white",
     {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(96, 0, 0),
      RGB(55, 0, 110), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)}},
};

// What the DC holds before the window answers: a colour no scheme uses.
constexpr COLORREF kUnset = RGB(1, 2, 3);

double Contrast(COLORREF a, COLORREF b) {
  return ContrastRatio(controls::ToRgb(a), controls::ToRgb(b));
}

class AppearanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Varnholt");
    Dialogs::SetAnswerer(&answers_);
    for (size_t i = 0; i < kElements.size(); ++i)
      saved_[i] = GetSysColor(kElements[i]);
  }

  void TearDown() override {
    progress_.reset();
    main_.reset();
    SetSysColors(static_cast<int>(kElements.size()), kElements.data(), saved_.data());
    Dialogs::SetAnswerer(nullptr);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Varnholt");
  }

  // The windows made and shown under `scheme`, as the program starts under it.
  void OpenUnder(const Scheme& scheme) {
    SetSysColors(static_cast<int>(kElements.size()), kElements.data(), scheme.colours.data());
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), scheme.colours[0]);
    main_ = std::make_unique<Form1>();
    ASSERT_TRUE(main_->Create());
    progress_ = std::make_unique<Form2>(*main_);
    ASSERT_TRUE(progress_->Create());
    main_->ShowFirst();
    Application::ProcessMessages();
  }

  // What the main window answers WM_CTLCOLORSTATIC for `control`: (text,
  // background).
  std::pair<COLORREF, COLORREF> StaticColours(HWND control) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, kUnset);
    SetBkColor(dc, kUnset);
    SendMessageW(main_->hwnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(control));
    const std::pair<COLORREF, COLORREF> colours{GetTextColor(dc), GetBkColor(dc)};
    DeleteDC(dc);
    return colours;
  }

  NoAnswers answers_;
  std::array<COLORREF, 9> saved_{};
  std::unique_ptr<Form1> main_;
  std::unique_ptr<Form2> progress_;
};

// Under each scheme every enabled label of every surface, and every check box
// and the text box that the window colours, reaches 4.5:1 against the surface it stands on: the
// caption bar and the information panels keep their own text colour, the
// coloured texts of the pages take the shade for the page's colour.
TEST_F(AppearanceTest, EveryTextKeepsItsContrastUnderEachScheme) {
  for (const Scheme& scheme : kSchemes) {
    SCOPED_TRACE(scheme.name);
    OpenUnder(scheme);
    // The least contrast on the fixed surfaces and on the scheme's colours.
    double least[2] = {21, 21};
    std::string least_name[2];
    size_t checked = 0;
    for (controls::Surface* surface : {main_->Panel4, main_->TabSheet1, main_->TabSheet2,
                                       main_->TabSheet4, main_->Panel1, main_->Panel2}) {
      ASSERT_NE(surface, nullptr);
      for (const auto& label : surface->labels()) {
        if (!label->enabled || label->text.find_first_not_of(L' ') == std::wstring::npos)
          continue;
        const double ratio = Contrast(surface->LabelColour(*label), surface->background());
        EXPECT_GE(ratio, kMinimumContrast) << surface->name() << "/" << label->name;
        const int own = surface->background() == GetSysColor(COLOR_BTNFACE);
        if (ratio < least[own]) {
          least[own] = ratio;
          least_name[own] = label->name;
        }
        ++checked;
      }
    }
    for (HWND box : {main_->Edit1, main_->CheckBox1, main_->CheckBox3, main_->CheckBox4,
                     main_->CheckBox5, main_->CheckBox6, main_->CheckBox7, main_->CheckBox8}) {
      const auto [text, background] = StaticColours(box);
      wchar_t caption[64] = {};
      GetWindowTextW(box, caption, 64);
      EXPECT_NE(text, kUnset) << "no text colour answered for \"" << caption << "\"";
      EXPECT_NE(background, kUnset) << "no background answered for \"" << caption << "\"";
      const double ratio = Contrast(text, background);
      EXPECT_GE(ratio, kMinimumContrast) << "\"" << caption << "\"";
      if (ratio < least[1]) {
        least[1] = ratio;
        least_name[1] = "a control";
      }
      ++checked;
    }
    EXPECT_GT(checked, 30u);
    std::printf(
        "%s: %zu texts; least contrast on the fixed surfaces %.2f (%s), on the scheme's "
        "colours %.2f (%s)\n",
        scheme.name, checked, least[0], least_name[0].c_str(), least[1], least_name[1].c_str());
    progress_.reset();
    main_.reset();
  }
}

// Each picture is in the resources at 100%, 150% and 200%, each rendered for
// its scale; a window at 144 or 192 DPI draws the one made for it.
TEST_F(AppearanceTest, EveryPictureHasARenderingForEachScale) {
  const wchar_t* const names[] = {
      L"about",       L"options",      L"wipe_page",    L"minimize",    L"help",
      L"close",       L"program",      L"page_help",    L"add",         L"remove",
      L"clear",       L"start_wipe",   L"menu_exit",    L"menu_help",   L"menu_about",
      L"menu_online", L"menu_options", L"menu_contact", L"menu_update", L"menu_free_space",
      L"menu_trash",  L"logo",         L"about_icon",   L"anim_00",     L"anim_23"};
  for (const wchar_t* name : names) {
    HBITMAP picture = controls::Picture(name);
    ASSERT_NE(picture, nullptr);
    const SIZE base = controls::PictureSize(picture);
    EXPECT_EQ(controls::PictureAt(picture, 96), picture);
    for (const UINT dpi : {144u, 192u}) {
      HBITMAP scaled = controls::PictureAt(picture, dpi);
      const SIZE size = controls::PictureSize(scaled);
      EXPECT_NE(scaled, picture);
      // rsvg-convert rounds a half pixel up: at most one pixel more.
      EXPECT_GE(size.cx, controls::Scale(base.cx, dpi));
      EXPECT_LE(size.cx, controls::Scale(base.cx, dpi) + 1);
      EXPECT_GE(size.cy, controls::Scale(base.cy, dpi));
      EXPECT_LE(size.cy, controls::Scale(base.cy, dpi) + 1);
    }
  }
  // The logo at 200% is twice its 135 x 70.
  const SIZE logo = controls::PictureSize(controls::PictureAt(controls::Picture(L"logo"), 192));
  EXPECT_EQ(logo.cx, 270);
  EXPECT_EQ(logo.cy, 140);
}

}  // namespace
