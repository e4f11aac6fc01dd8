// Every text of the Win32 windows fits its control, in English, in every
// language of the catalog and in the pseudo-translation (40% longer than
// English). Each text is measured in the font it is drawn with: a control's
// own (WM_GETFONT), a painted label's font at its surface's DPI.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"
#include "Text.h"
#include "translation.h"

namespace {

// The size of `text` drawn on one line in `font`; `prefix` reads "&" as the
// mark of a shortcut letter, as a control's caption does.
SIZE Extent(HWND window, HFONT font, const std::wstring& text, bool prefix) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  RECT rect{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | (prefix ? 0 : DT_NOPREFIX));
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::string Name(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return Utf8(ClassOf(window)) + " \"" + Utf8(text) + "\"";
}

class Misfits {
 public:
  void Report(const std::string& what, const std::wstring& text, SIZE need, SIZE room) {
    if (need.cx <= room.cx && need.cy <= room.cy)
      return;
    lines_ += "\n  " + what + " \"" + Utf8(text) + "\": needs " + std::to_string(need.cx) + "x" +
              std::to_string(need.cy) + ", has " + std::to_string(room.cx) + "x" +
              std::to_string(room.cy);
  }

  // The painted labels and group captions of `surface`, in the font and
  // width they are drawn with. A label is drawn without clipping, so it
  // must lie inside its surface, which clips it.
  void Surface(const controls::Surface& surface) {
    RECT client{};
    GetClientRect(surface.hwnd(), &client);
    for (const auto& label : surface.labels()) {
      if (label->text.empty())
        continue;
      const HFONT font = controls::GetFont(label->font, surface.dpi(), label->stretch);
      const SIZE text = Extent(surface.hwnd(), font, label->text, false);
      const RECT& b = label->bounds;
      Report(surface.name() + "/" + label->name, label->text, {b.left + text.cx, b.top + text.cy},
             {client.right, client.bottom});
      // No two texts of one line run into each other (blanks at the end are
      // no ink). A word laid over a gap of a sentence lies within the
      // sentence's extent, and is left out.
      const auto ink = [&](const controls::Label& l) {
        const std::wstring inked = l.text.substr(0, l.text.find_last_not_of(L' ') + 1);
        return Extent(surface.hwnd(), controls::GetFont(l.font, surface.dpi(), l.stretch), inked,
                      false);
      };
      const LONG right = b.left + ink(*label).cx;
      for (const auto& other : surface.labels()) {
        if (other == label || other->text.empty())
          continue;
        const RECT& o = other->bounds;
        const SIZE other_ink = ink(*other);
        const LONG other_right = o.left + other_ink.cx;
        const bool within = (o.left >= b.left && other_right <= right) ||
                            (b.left >= o.left && right <= other_right);
        const bool same_line = b.top < o.top + other_ink.cy && o.top < b.top + text.cy;
        if (b.left < o.left && right > o.left && same_line && !within)
          Report(surface.name() + "/" + label->name + " runs into " + other->name, label->text,
                 {right, 0}, {o.left, 0});
      }
    }
    for (const controls::Line& line : surface.lines()) {
      if (line.group_caption.empty())
        continue;
      const SIZE text =
          Extent(surface.hwnd(), controls::GetFont(controls::Font::kNormal, surface.dpi()),
                 line.group_caption, false);
      // The caption starts 8 pixels into the frame and must end before its
      // right edge.
      Report(surface.name() + "/group", line.group_caption,
             {text.cx + controls::Scale(16, surface.dpi()), text.cy},
             {controls::Scale(line.width, surface.dpi()),
              controls::Scale(line.height, surface.dpi())});
    }
  }

  // A button, check box or edit's caption in its own font, beside its check
  // mark or glyph; and the control inside its parent.
  void Control(HWND control) {
    wchar_t buffer[512] = {};
    GetWindowTextW(control, buffer, 512);
    const std::wstring text = buffer;
    if (text.empty() || ClassOf(control) != L"Button")
      return;
    RECT rect{};
    GetClientRect(control, &rect);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const SIZE size = Extent(control, font, text, true);
    const LONG style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    LONG beside = 0;
    if (style == BS_AUTOCHECKBOX || style == BS_CHECKBOX || style == BS_AUTORADIOBUTTON) {
      beside = GetSystemMetrics(SM_CXMENUCHECK) + GetSystemMetrics(SM_CXEDGE) * 2;
    } else {
      BUTTON_IMAGELIST images{};
      if (SendMessageW(control, BCM_GETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images)) &&
          images.himl != nullptr) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(images.himl, &cx, &cy);
        beside += cx + images.margin.left + images.margin.right;
      }
      beside += GetSystemMetrics(SM_CXEDGE) * 4;  // the raised edge and the focus frame
    }
    Report(Name(control), text, {size.cx + beside, size.cy}, {rect.right, rect.bottom});
    // The whole control lies inside its parent, which would cut it.
    RECT in_parent{};
    GetWindowRect(control, &in_parent);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&in_parent), 2);
    RECT parent{};
    GetClientRect(GetParent(control), &parent);
    Report(Name(control) + " in its parent", text, {in_parent.right, in_parent.bottom},
           {parent.right, parent.bottom});
  }

  const std::string& text() const { return lines_; }

 private:
  std::string lines_;
};

BOOL CALLBACK EachControl(HWND control, LPARAM misfits) {
  reinterpret_cast<Misfits*>(misfits)->Control(control);
  return TRUE;
}

class FitTest : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { kv::UseLanguage("C"); }
};

TEST_P(FitTest, EveryTextFitsItsControl) {
  const std::string language = GetParam();
  ASSERT_EQ(kv::UseLanguage(language), language == "en" ? "" : language);
  auto main = std::make_unique<Form1>();
  ASSERT_TRUE(main->Create());
  auto progress = std::make_unique<Form2>(*main);
  ASSERT_TRUE(progress->Create());
  main->ShowFirst();
  Application::ProcessMessages();
  // The longest status the Wipe page shows.
  main->ShowStatusText(kv::Unit1::SelectionText(2016));
  Misfits misfits;
  for (const controls::Surface* surface : {main->Panel4, main->TabSheet1, main->Panel1,
                                           main->TabSheet2, main->Panel2, main->TabSheet4})
    misfits.Surface(*surface);
  EnumChildWindows(main->hwnd(), EachControl, reinterpret_cast<LPARAM>(&misfits));
  EnumChildWindows(progress->hwnd(), EachControl, reinterpret_cast<LPARAM>(&misfits));
  progress.reset();
  main.reset();
  EXPECT_TRUE(misfits.text().empty()) << language << ":" << misfits.text();
}

std::vector<std::string> Languages() {
  std::vector<std::string> languages{"en"};
  for (const std::string& language : kv::CatalogLanguages())
    languages.push_back(language);
  return languages;
}

// The test's name is the language's.
std::string LanguageName(const ::testing::TestParamInfo<std::string>& language) {
  return language.param;
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(Languages()), LanguageName);

}  // namespace
