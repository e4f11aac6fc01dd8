// The main window's logic: the Options page. Edits change only the page
// until they are saved; the snapshot is taken by each load and save.
#include "Unit1.h"
#include "error_display.h"

namespace kv {

bool Unit1::TakeSettings(const SettingsResult& result) {
  RunOptions = result.RunOptions;
  if (!result.error)
    return true;
  // The platform's error display ends the handler that met the error.
  View.ShowErrorBox(ErrorDisplayText(result.error->message));
  return false;
}

void Unit1::TabSheet2Show() {
  View.SetTimer1Enabled(false);
  TakeSettings(LoadSettings(View.OptionsPage()));
}

void Unit1::CheckBox1Click() {
  kv::CheckBox1Click(View.OptionsPage());
}

void Unit1::Label21Click() {
  if (TakeSettings(SaveSettings(View.OptionsPage())))
    View.ShowNotice(kv::Tr(kSavedNotice));
}

void Unit1::Label22Click() {
  if (TakeSettings(LoadDefaultSettings(View.OptionsPage())))
    View.ShowNotice(kv::Tr(kSavedNotice));
}

}  // namespace kv
