// The main window: the Options page. The settings code reads and sets its
// controls through kv::OptionsControls; every rule is the logic's.
#include "Form1.h"
// After windows.h, which it needs.
#include <commctrl.h>

#include "Text.h"

using controls::Scale;

void Form1::CreateOptionsPage() {
  using controls::Font;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  TabSheet2 = controls::Surface::Create(PageControl1, "TabSheet2", 0, 0, 378, 301, face,
                                        controls::Bevel::kNone, true);
  placement_.Add(TabSheet2->hwnd(), 0, 0, 378, 301);
  HWND page = TabSheet2->hwnd();

  Panel2 =
      controls::Surface::Create(page, "Panel2", 1, 2, 365, 48,
                                controls::ToColorRef(kv::colours::kInformationPanel.background),
                                controls::Bevel::kLoweredInner, false,
                                controls::ToColorRef(kv::colours::kInformationPanel.text));
  placement_.Add(Panel2->hwnd(), 1, 2, 365, 48);
  // clang-format off
  Panel2->AddLabel({.name = "Label23", .x = 8, .y = 8, .text = L"You can choose" + std::wstring(46, L' ') + L"or set" + std::wstring(18, L' ')});
  Panel2->AddLabel({.name = "Label25", .x = 90, .y = 8, .text = L"Confirmation Messages", .font = Font::kBold});
  Panel2->AddLabel({.name = "Label26", .x = 255, .y = 8, .text = L"Deleting Options", .font = Font::kBold});
  Panel2->AddLabel({.name = "Label24", .x = 8, .y = 28, .text = L"To increase the operation security."});
  Panel2->AddLabel({.name = "Label27", .x = 291, .y = 31, .text = L"More Details...", .colour = controls::ToColorRef(kv::colours::kPanelLink), .link = true, .click = [this] { Logic.Label27Click(); }});
  // clang-format on
  Panel2->PlaceInGap("Label23", L"You can choose", 46, "Label25");
  Panel2->PlaceInGap("Label23", L"You can choose" + std::wstring(46, L' ') + L"or set", 18,
                     "Label26");

  // GroupBox1 at (1, 55): its controls lie at its place plus their own.
  TabSheet2->AddLine({1, 55, 364, 109, false, L"[Deleting Options]"});
  auto check = [&](int id, const wchar_t* text, int x, int y, int w, int h) {
    return Control(L"BUTTON", text, WS_TABSTOP | BS_AUTOCHECKBOX, id, page, x, y, w, h);
  };
  CheckBox1 = check(kCheckBox1, L"&Clear Magnetic Data By Overwrite (Recommended)", 1 + 23, 55 + 20,
                    321, 17);
  TabSheet2->AddLabel({.name = "Label20", .x = 1 + 39, .y = 55 + 43, .text = L"Overwrite Times:"});
  // Stepping wraps (3 up gives 1, 1 down gives 3); the arrow keys in Edit1
  // step it too, and Edit1 shows its position.
  UpDown1 =
      Control(UPDOWN_CLASSW, L"", UDS_SETBUDDYINT | UDS_WRAP | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
              kUpDown1, page, 1 + 175, 55 + 40, 15, 21);
  Edit1 = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"1",
      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL,
      Scale(1 + 122, dpi_), Scale(55 + 40, dpi_), Scale(53, dpi_), Scale(21, dpi_), page,
      reinterpret_cast<HMENU>(kEdit1), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(Edit1, WM_SETFONT,
               reinterpret_cast<WPARAM>(controls::GetFont(controls::Font::kNormal, dpi_)), FALSE);
  placement_.Add(Edit1, 1 + 122, 55 + 40, 53, 21);
  SendMessageW(UpDown1, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Edit1), 0);
  SendMessageW(UpDown1, UDM_SETRANGE32, 1, 3);
  SendMessageW(UpDown1, UDM_SETPOS32, 0, 1);
  // The read-back, in the pass count's row: it checks what the passes wrote.
  CheckBox2 = check(kCheckBox2, L"&Verify By Reading Back", 1 + 205, 55 + 42, 150, 17);
  CheckBox7 = check(kCheckBox7, L"&Always Save Log File For Last Action", 1 + 23, 55 + 76, 210, 17);

  TabSheet2->AddLine({1, 174, 365, 87, false, L"[Confirmations]"});
  CheckBox3 = check(kCheckBox3, L"&Deleting Files", 1 + 20, 174 + 22, 160, 17);
  CheckBox4 = check(kCheckBox4, L"Clearing The &File List", 1 + 190, 174 + 22, 160, 17);
  CheckBox5 = check(kCheckBox5, L"&Remove Items From List", 1 + 20, 174 + 43, 160, 17);
  CheckBox6 = check(kCheckBox6, L"E&xit To Windows", 1 + 190, 174 + 43, 160, 17);
  CheckBox8 = check(kCheckBox8, L"&Operation Stop", 1 + 20, 174 + 63, 160, 17);
  // The design-time states are the defaults.
  for (HWND box : {CheckBox1, CheckBox3, CheckBox6, CheckBox7, CheckBox8})
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);

  // clang-format off
  TabSheet2->AddLabel({.name = "Label22", .x = 2, .y = 269, .text = L"Load Defaults", .font = Font::kUnderlined, .tone = kv::colours::Tone::kDanger, .link = true, .click = [this] { Logic.Label22Click(); }});
  TabSheet2->AddLabel({.name = "Label21", .x = 87, .y = 269, .text = L"Save Settings", .font = Font::kUnderlined, .tone = kv::colours::Tone::kSave, .link = true, .click = [this] { Logic.Label21Click(); }});
  // clang-format on

  SpeedButton5 =
      controls::CreateSpeedButton(page, kSpeedButton5, "SpeedButton5", 346, 268, 23, 22,
                                  controls::Picture(L"page_help"), L"Show Related Help.", dpi_);
  placement_.Add(SpeedButton5, 346, 268, 23, 22);
}

HWND Form1::OptionCheckBox(kv::OptionBox box) const {
  switch (box) {
    case kv::OptionBox::kCheckBox1:
      return CheckBox1;
    case kv::OptionBox::kCheckBox2:
      return CheckBox2;
    case kv::OptionBox::kCheckBox3:
      return CheckBox3;
    case kv::OptionBox::kCheckBox4:
      return CheckBox4;
    case kv::OptionBox::kCheckBox5:
      return CheckBox5;
    case kv::OptionBox::kCheckBox6:
      return CheckBox6;
    case kv::OptionBox::kCheckBox7:
      return CheckBox7;
    case kv::OptionBox::kCheckBox8:
      break;
  }
  return CheckBox8;
}

bool Form1::Checked(kv::OptionBox box) const {
  return SendMessageW(OptionCheckBox(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Form1::SetChecked(kv::OptionBox box, bool checked) {
  if (Checked(box) == checked)
    return;
  SendMessageW(OptionCheckBox(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // A change of CheckBox1's state runs its click handler, as a click does.
  if (box == kv::OptionBox::kCheckBox1)
    Logic.CheckBox1Click();
}

int16_t Form1::UpDown1Position() const {
  return static_cast<int16_t>(SendMessageW(UpDown1, UDM_GETPOS32, 0, 0));
}

void Form1::SetUpDown1Position(int16_t position) {
  // Edit1 follows: the up-down control sets its buddy's text.
  SendMessageW(UpDown1, UDM_SETPOS32, 0, position);
}

std::string Form1::Edit1Text() const {
  wchar_t text[32] = {};
  GetWindowTextW(Edit1, text, 32);
  return Utf8(text);
}

void Form1::SetPassControlsEnabled(bool enabled) {
  TabSheet2->SetLabelEnabled("Label20", enabled);
  EnableWindow(Edit1, enabled ? TRUE : FALSE);
  EnableWindow(UpDown1, enabled ? TRUE : FALSE);
  EnableWindow(CheckBox2, enabled ? TRUE : FALSE);
}
