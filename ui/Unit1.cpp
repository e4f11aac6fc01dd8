// The main window's logic: start-up, the caption bar, the menu, the keys and
// closing.
#include "Unit1.h"

#include <algorithm>

namespace kv {

// Every command has one implementation, a button's click or a link
// operation; a key invokes it as a click on the button would.
const std::array<Unit1::KeyCommand, 10> Unit1::kKeyMap = {{
    {vk::kF2, "F2", &Unit1::SpeedButton8Click, false},
    {vk::kF3, "F3", &Unit1::SpeedButton12Click, false},
    {vk::kF5, "F5", &Unit1::SpeedButton7Click, false},
    {vk::kF6, "F6", &Unit1::SpeedButton10Click, false},
    {vk::kF1, "F1", &Unit1::SpeedButton9Click, false},
    {vk::kF10, "F10", &Unit1::SpeedButton11Click, false},
    {vk::kF7, "F7", &Unit1::OpenWebSite, false},
    {vk::kF8, "F8", &Unit1::MailContact, false},
    {vk::kInsert, "Insert", &Unit1::SpeedButton1Click, true},
    {vk::kDelete, "Delete", &Unit1::SpeedButton2Click, true},
}};

Unit1::Unit1(MainView& view) : View(view) {}

void Unit1::FormCreate() {
  // 1. The help file is the front end's to find, beside the program.
  // 2. The three mark pictures.
  View.CreateMarkIcons();
  // 3. The Wipe page first.
  SetActivePage(Page::kWipe);
  // 4. The result list starts empty.
  ClearEntries(ListBox2);
  // 5. The options; an error here ends the creation.
  if (!TakeSettings(LoadSettings(View.OptionsPage())))
    return;
  // 6. The menu painter.
  View.SwitchMenuPainterOn();
  // 7. The menu pictures.
  View.GiveMenuPictures();
}

void Unit1::FormShow() {
  if (Form2 != nullptr) {
    Form2->StopRequested.Clear();
    Form2->StopAnimation();
  }
}

void Unit1::FormCloseQuery(bool& CanClose) {
  CanClose = false;
  if (!RunOptions.ConfirmExit)
    CanClose = true;
  else
    CanClose = View.Ask(QuestionKind::kExit, kv::Tr(kExitQuestion));
}

void Unit1::FormClose() {
  View.ReleaseMarkIcons();
}

bool Unit1::WindowClosing() {
  if (RunInProgress) {
    // Only the platform can ask while the window is hidden for a run.
    close_after_run_ = true;
    return false;
  }
  bool can_close = ending_;
  if (!can_close)
    FormCloseQuery(can_close);
  if (!can_close)
    return false;
  FormClose();
  if (ending_)
    View.EndProgram();
  return true;
}

void Unit1::EndSession() {
  ending_ = true;
  // An open question would hold the run or the close.
  View.CancelQuestions();
  if (RunInProgress) {
    // As Stop stops the run, without its question; RunWipe closes the
    // window when the run has ended.
    if (Form2 != nullptr)
      Form2->StopRequested.Request();
    close_after_run_ = true;
    return;
  }
  // Once the cancelled questions have returned.
  View.CloseWindowLater();
}

void Unit1::FormKeyDown(int key) {
  const auto found = std::find_if(kKeyMap.begin(), kKeyMap.end(),
                                  [key](const KeyCommand& row) { return row.key == key; });
  if (found == kKeyMap.end())
    return;
  if (found->wipe_page_only && ActivePage != Page::kWipe)
    return;
  (this->*found->command)();
}

void Unit1::Image2DblClick() {
  View.CloseWindow();
}

void Unit1::SetActivePage(Page page) {
  if (ActivePage == page)
    return;
  ActivePage = page;
  View.ShowPage(page);
  switch (page) {
    case Page::kWipe:
      TabSheet1Show();
      break;
    case Page::kOptions:
      TabSheet2Show();
      break;
    case Page::kAbout:
      TabSheet4Show();
      break;
  }
}

void Unit1::SpeedButton7Click() {
  SetActivePage(Page::kAbout);
}
void Unit1::SpeedButton8Click() {
  SetActivePage(Page::kWipe);
}
void Unit1::SpeedButton10Click() {
  View.MinimiseWindow();
}
void Unit1::SpeedButton11Click() {
  View.CloseWindow();
}
void Unit1::SpeedButton12Click() {
  SetActivePage(Page::kOptions);
}

void Unit1::Close1Click() {
  SpeedButton11Click();
}
void Unit1::Help1Click() {
  SpeedButton9Click();
}
void Unit1::About1Click() {
  SpeedButton7Click();
}
void Unit1::Website1Click() {
  OpenWebSite();
}
void Unit1::UpdatePage1Click() {
  OpenUpdatePage();
}
void Unit1::cont1Click() {
  MailContact();
}
void Unit1::Configurations1Click() {
  SpeedButton12Click();
}

void Unit1::ApplicationEvents1Activate() {
  View.RepaintWindow();
  View.ProcessMessages();
}

}  // namespace kv
