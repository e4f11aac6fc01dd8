// The main window: the About page with its memory figures, help and the
// shell's links.
#include <cstdlib>

#include "Form1.h"
#include "Help.h"
#include "Text.h"

// Builds the About page as one drawn surface whose labels are known by name, and later changes
// their texts through those names. The page must therefore exist before the version or memory
// lines are shown, as both go straight to TabSheet4. Control runs both ways: clicks and double
// clicks on the page call the logic's handlers, and the logic comes back through kv::MainView to
// set texts, switch the timer, show help or open an address. The timer's on/off state is kept in
// timer1_, so repeated requests do no harm.
void Form1::CreateAboutPage() {
  using controls::Font;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // No move here: the About page has no mouse-down handler. Bevel3 frames it.
  TabSheet4 = controls::Surface::Create(PageControl1, "TabSheet4", 0, 0, 378, 301, face,
                                        controls::Bevel::kRaisedFrame, false);
  placement_.Add(TabSheet4->hwnd(), 0, 0, 378, 301);
  // It takes the focus when it is shown (TabSheet4Enter).
  SetWindowLongPtrW(TabSheet4->hwnd(), GWL_STYLE,
                    GetWindowLongPtrW(TabSheet4->hwnd(), GWL_STYLE) | WS_TABSTOP);

  // clang-format off
  TabSheet4->AddImage({.name = "Image1", .x = 14, .y = 16, .width = 135, .height = 70, .picture = controls::Picture(L"logo"), .ink = kv::colours::kLogoInk, .double_click = [this] { Logic.Image1DblClick(); }});
  TabSheet4->AddImage({.name = "Image3", .x = 335, .y = 255, .width = 32, .height = 32, .picture = controls::Picture(L"about_icon"), .double_click = [this] { Logic.Image3DblClick(); }});
  TabSheet4->AddLabel({.name = "Label7", .x = 175, .y = 6, .width = 160, .height = 40, .text = L"Korvandel", .font = Font::kTitle, .tone = kv::colours::Tone::kDanger, .double_click = [this] { Logic.Label7DblClick(); }});
  // Only a placeholder until ShowVersionLine replaces it under the same name.
  TabSheet4->AddLabel({.name = "Label8", .x = 166, .y = 50, .text = L"Version: 2003 Released XX.XX.XXXX"});
  TabSheet4->AddLabel({.name = "Label9", .x = 167, .y = 70, .text = Wide(kv::Tr("For Win 95/98/SE/ME/NT/2000/XP"))});
  TabSheet4->AddLine({49, 99, 281, 2, false});  // Bevel4
  TabSheet4->AddLabel({.name = "Label15", .x = 15, .y = 112, .text = Wide(kv::Tr("Web site:"))});
  // x = 66 is also the limit used for the names at x = 15 below, which get 66 - 15 - 2 = 49
  // pixels. Moving the addresses means changing that sum too.
  TabSheet4->AddLabel({.name = "Label10", .x = 66, .y = 112, .text = Wide(kv::Unit1::WebSiteAddress()), .font = Font::kUnderlined, .tone = kv::colours::Tone::kLink, .link = true, .click = [this] { Logic.Label10Click(); }});
  TabSheet4->AddLabel({.name = "Label13", .x = 15, .y = 134, .text = Wide(kv::Tr("Updates:"))});
  TabSheet4->AddLabel({.name = "Label14", .x = 66, .y = 134, .text = Wide(kv::Unit1::UpdatePageAddress()), .font = Font::kUnderlined, .tone = kv::colours::Tone::kLink, .link = true, .click = [this] { Logic.Label14Click(); }});
  TabSheet4->AddLabel({.name = "Label11", .x = 15, .y = 157, .text = Wide(kv::Tr("E-mail:"))});
  TabSheet4->AddLabel({.name = "Label12", .x = 66, .y = 156, .text = Wide(kv::Unit1::ContactAddress()), .font = Font::kUnderlined, .tone = kv::colours::Tone::kLink, .link = true, .click = [this] { Logic.Label12Click(); }});
  TabSheet4->AddLine({49, 184, 281, 2, false});  // Bevel6
  // ShowMemoryLines finds these four labels by name, so a renamed label must be renamed there as
  // well.
  TabSheet4->AddLabel({.name = "Label16", .x = 48, .y = 201, .text = Wide(kv::Tr("Physical Memory:"))});
  TabSheet4->AddLabel({.name = "Label17", .x = 48, .y = 222, .text = Wide(kv::Tr("Momory Available To Windows:"))});
  TabSheet4->AddLabel({.name = "Label18", .x = 48, .y = 243, .text = Wide(kv::Tr("Used Memory:"))});
  TabSheet4->AddLabel({.name = "Label19", .x = 48, .y = 265, .text = Wide(kv::Tr("Memory Usage:"))});
  // clang-format on
  // The names end where their addresses start.
  for (const char* name : {"Label15", "Label13", "Label11"})
    TabSheet4->FitLabel(name, 66 - 15 - 2);
  // From x = 167 to the page's right edge at 378, less a margin of 4: 207 pixels.
  TabSheet4->FitLabel("Label9", 378 - 167 - 4);
}

void Form1::ShowVersionLine(const std::string& text) {
  TabSheet4->SetLabelText("Label8", Wide(text));
  // Fitted again after each change, since the new text may be longer than the last: 378 - 166 - 4
  // = 208 pixels.
  TabSheet4->FitLabel("Label8", 378 - 166 - 4);
}

void Form1::ShowMemoryLines(const std::array<std::string, 4>& lines) {
  // In the order of `lines`: the first goes to Label16, the last to Label19. The loop runs over
  // `lines`, so a longer array needs more names here.
  const char* names[4] = {"Label16", "Label17", "Label18", "Label19"};
  for (size_t i = 0; i < lines.size(); ++i)
    TabSheet4->SetLabelText(names[i], Wide(lines[i]));
}

void Form1::SetTimer1Enabled(bool enabled) {
  // Enabling a running timer changes nothing.
  if (enabled == timer1_)
    return;
  timer1_ = enabled;
  // With no callback given, each tick reaches the window as WM_TIMER carrying kTimer1, which tells
  // it from kDeliveryTimer. The interval is 10 milliseconds.
  if (enabled)
    SetTimer(hwnd_, kTimer1, 10, nullptr);
  else
    KillTimer(hwnd_, kTimer1);
}

void Form1::ShowHelpTopic(const std::string& id) {
  // Text that doesn't start with a number becomes topic 0.
  Help::ShowTopic(hwnd_, std::atoi(id.c_str()));
}

void Form1::ShowHelpFinder() {
  Help::ShowFinder(hwnd_);
}

bool Form1::OpenAddress(const std::string& address, kv::OpenAs how) {
  const bool maximised = how == kv::OpenAs::kMaximised;
  // Above 32 is success; below, the reason (no program associated, none
  // found, out of memory).
  const HINSTANCE done =
      ShellExecuteW(maximised ? hwnd_ : nullptr, L"open", Wide(address).c_str(), nullptr, nullptr,
                    maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  // The returned HINSTANCE is just a number in a handle's type, hence the cast before comparing.
  // Exactly 32 counts as a failure.
  return reinterpret_cast<INT_PTR>(done) > 32;
}
