// The main window: the About page with its memory figures, help and the
// shell's links.
#include <cstdlib>

#include "Form1.h"
#include "Help.h"
#include "Text.h"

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

  controls::Image Image1;
  Image1.name = "Image1";
  Image1.x = 14;
  Image1.y = 16;
  Image1.width = 135;
  Image1.height = 70;
  Image1.picture = controls::Picture(L"logo");
  Image1.double_click = [this] { Logic.Image1DblClick(); };
  TabSheet4->AddImage(std::move(Image1));
  controls::Image Image3;
  Image3.name = "Image3";
  Image3.x = 335;
  Image3.y = 255;
  Image3.width = 32;
  Image3.height = 32;
  Image3.picture = controls::Picture(L"about_icon");
  Image3.double_click = [this] { Logic.Image3DblClick(); };
  TabSheet4->AddImage(std::move(Image3));

  auto label = [this](const char* name, int x, int y, std::wstring text) -> controls::Label& {
    controls::Label made;
    made.name = name;
    made.x = x;
    made.y = y;
    made.text = std::move(text);
    return TabSheet4->AddLabel(std::move(made));
  };
  controls::Label Label7;
  Label7.name = "Label7";
  Label7.x = 175;
  Label7.y = 6;
  Label7.width = 160;
  Label7.height = 40;
  Label7.text = L"Korvandel";
  Label7.font = Font::kTitle;
  Label7.colour = RGB(255, 0, 0);
  Label7.double_click = [this] { Logic.Label7DblClick(); };
  TabSheet4->AddLabel(std::move(Label7));
  label("Label8", 166, 50, L"Version: 2003 Released XX.XX.XXXX");
  label("Label9", 167, 70, L"For Win 95/98/SE/ME/NT/2000/XP");
  TabSheet4->AddLine({49, 99, 281, 2, false});  // Bevel4
  label("Label15", 15, 112, L"Web site:");
  auto link = [&](const char* name, int x, int y, const std::string& text,
                  std::function<void()> click) {
    controls::Label& made = label(name, x, y, Wide(text));
    made.font = Font::kUnderlined;
    made.colour = RGB(0, 0, 255);
    made.link = true;
    made.click = std::move(click);
    TabSheet4->Relayout(dpi_);
  };
  link("Label10", 66, 112, kv::Unit1::WebSiteAddress(), [this] { Logic.Label10Click(); });
  label("Label13", 15, 134, L"Updates:");
  link("Label14", 66, 134, kv::Unit1::UpdatePageAddress(), [this] { Logic.Label14Click(); });
  label("Label11", 15, 157, L"E-mail:");
  link("Label12", 66, 156, kv::Unit1::ContactAddress(), [this] { Logic.Label12Click(); });
  TabSheet4->AddLine({49, 184, 281, 2, false});  // Bevel6
  label("Label16", 48, 201, L"Physical Memory:");
  label("Label17", 48, 222, L"Momory Available To Windows:");
  label("Label18", 48, 243, L"Used Memory:");
  label("Label19", 48, 265, L"Memory Usage:");
}

void Form1::ShowVersionLine(const std::string& text) {
  TabSheet4->SetLabelText("Label8", Wide(text));
}

void Form1::ShowMemoryLines(const std::array<std::string, 4>& lines) {
  const char* names[4] = {"Label16", "Label17", "Label18", "Label19"};
  for (size_t i = 0; i < lines.size(); ++i)
    TabSheet4->SetLabelText(names[i], Wide(lines[i]));
}

void Form1::SetTimer1Enabled(bool enabled) {
  // Enabling a running timer changes nothing.
  if (enabled == timer1_)
    return;
  timer1_ = enabled;
  if (enabled)
    SetTimer(hwnd_, kTimer1, 10, nullptr);
  else
    KillTimer(hwnd_, kTimer1);
}

void Form1::ShowHelpTopic(const std::string& id) {
  Help::ShowTopic(hwnd_, std::atoi(id.c_str()));
}

void Form1::ShowHelpFinder() {
  Help::ShowFinder(hwnd_);
}

void Form1::OpenAddress(const std::string& address, kv::OpenAs how) {
  const bool maximised = how == kv::OpenAs::kMaximised;
  ShellExecuteW(maximised ? hwnd_ : nullptr, L"open", Wide(address).c_str(), nullptr, nullptr,
                maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}
