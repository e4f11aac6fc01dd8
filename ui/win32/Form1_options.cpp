// The main window: the Options page. The settings code reads and sets its
// controls through kv::OptionsControls; every rule is the logic's.
#include "Form1.h"
// After windows.h, which it needs.
#include <commctrl.h>

#include "Accessible.h"
#include "Text.h"
#include "translation.h"

using controls::Scale;

namespace {
// The panel's first line, with gaps of blanks for its two bold words.
constexpr const char* kPanel2Line1 = KV_TR_NOOP(
    "You can choose                                              or set                  ");
}  // namespace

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
  Panel2->AddLabel({.name = "Label23", .x = 8, .y = 8, .text = Wide(kv::Tr(kPanel2Line1))});
  Panel2->AddLabel({.name = "Label25", .x = 90, .y = 8, .text = Wide(kv::Tr("Confirmation Messages")), .font = Font::kBold});
  Panel2->AddLabel({.name = "Label26", .x = 255, .y = 8, .text = Wide(kv::Tr("Deleting Options")), .font = Font::kBold});
  Panel2->AddLabel({.name = "Label24", .x = 8, .y = 28, .text = Wide(kv::Tr("To increase the operation security."))});
  Panel2->AddLabel({.name = "Label27", .x = 291, .y = 31, .text = Wide(kv::Tr("More Details...")), .colour = controls::ToColorRef(kv::colours::kPanelLink), .link = true, .click = [this] { Logic.Label27Click(); }});
  // clang-format on
  // A translation moves the gaps; in English the designer's places stay.
  // A longer translation narrows, never cut: the panel is 365 pixels wide.
  Panel2->FitSentence("Label23", {"Label25", "Label26"}, 365 - 8 - 4,
                      kv::Tr(kPanel2Line1) != kPanel2Line1);
  Panel2->FitLabel("Label24", 291 - 8 - 4);  // before the link beside it
  Panel2->FitLabel("Label27", 365 - 291 - 2);

  // GroupBox1 at (1, 55): its controls lie at its place plus their own.
  TabSheet2->AddLine({1, 55, 364, 109, false, Wide(kv::Tr("[Deleting Options]"))});
  auto check = [&](int id, const std::wstring& text, int x, int y, int w, int h) {
    return Control(L"BUTTON", text, WS_TABSTOP | BS_AUTOCHECKBOX, id, page, x, y, w, h);
  };
  CheckBox1 = check(kCheckBox1, Wide(kv::Tr("&Clear Magnetic Data By Overwrite (Recommended)")),
                    1 + 23, 55 + 20, 321, 17);
  TabSheet2->AddLabel(
      {.name = "Label20", .x = 1 + 39, .y = 55 + 43, .text = Wide(kv::Tr("Overwrite Times:"))});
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
  // Label20 is drawn, not a window: a screen reader would find no name.
  for (HWND pass_count : {Edit1, UpDown1})
    accessible::NameControl(pass_count, Wide(kv::Tr("Overwrite Times:")));
  SendMessageW(UpDown1, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Edit1), 0);
  SendMessageW(UpDown1, UDM_SETRANGE32, 1, 3);
  SendMessageW(UpDown1, UDM_SETPOS32, 0, 1);
  // The read-back, in the pass count's row: it checks what the passes wrote.
  CheckBox2 = check(kCheckBox2, Wide(kv::Tr("&Verify By Reading Back")), 1 + 205, 55 + 42, 150, 17);
  CheckBox7 = check(kCheckBox7, Wide(kv::Tr("&Always Save Log File For Last Action")), 1 + 23,
                    55 + 76, 210, 17);

  TabSheet2->AddLine({1, 174, 365, 87, false, Wide(kv::Tr("[Confirmations]"))});
  CheckBox3 = check(kCheckBox3, Wide(kv::Tr("&Deleting Files")), 1 + 20, 174 + 22, 160, 17);
  CheckBox4 =
      check(kCheckBox4, Wide(kv::Tr("Clearing The &File List")), 1 + 190, 174 + 22, 160, 17);
  CheckBox5 = check(kCheckBox5, Wide(kv::Tr("&Remove Items From List")), 1 + 20, 174 + 43, 160, 17);
  CheckBox6 = check(kCheckBox6, Wide(kv::Tr("E&xit To Windows")), 1 + 190, 174 + 43, 160, 17);
  CheckBox8 = check(kCheckBox8, Wide(kv::Tr("&Operation Stop")), 1 + 20, 174 + 63, 160, 17);
  FitCheckBoxes();
  // The design-time states are the defaults.
  for (HWND box : {CheckBox1, CheckBox3, CheckBox6, CheckBox7, CheckBox8})
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);

  // clang-format off
  TabSheet2->AddLabel({.name = "Label22", .x = 2, .y = 269, .text = Wide(kv::Tr("Load Defaults")), .font = Font::kUnderlined, .tone = kv::colours::Tone::kDanger, .link = true, .click = [this] { Logic.Label22Click(); }, .acts = true});
  TabSheet2->AddLabel({.name = "Label21", .x = 87, .y = 269, .text = Wide(kv::Tr("Save Settings")), .font = Font::kUnderlined, .tone = kv::colours::Tone::kSave, .link = true, .click = [this] { Logic.Label21Click(); }, .acts = true});
  // clang-format on
  // Each link ends where the next thing on its line starts.
  TabSheet2->FitLabel("Label22", 87 - 2 - 4);
  TabSheet2->FitLabel("Label21", 346 - 87 - 4);

  SpeedButton5 = controls::CreateSpeedButton(page, kSpeedButton5, "SpeedButton5", 346, 268, 23, 22,
                                             controls::Picture(L"page_help"),
                                             Wide(kv::Tr("Show Related Help.")), dpi_);
  controls::MakeTabStop(SpeedButton5);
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

void Form1::FitCheckBoxes() {
  // The check mark and its gap beside the caption.
  const int mark = 13 + 6;
  for (HWND box :
       {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8})
    controls::FitControl(box, mark, dpi_);
}
