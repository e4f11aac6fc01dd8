#include "settings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "convert.h"
#include "registry.h"

namespace kv {
namespace {

// The leading backslash makes the path absolute below HKEY_CURRENT_USER.
constexpr char kKey[] = "\\Software\\Varnholt";

// One of the nine values in load order: its name, and the check box it sets
// with its default, or no box for the pass count.
struct StoredValue {
  const char* name;
  std::optional<OptionBox> box;
  bool default_checked;
};

// Looked up as "Conf-Operstop", saved as "Conf-operstop": names match
// without regard to case.
constexpr StoredValue kLoadOrder[] = {
    {"Overwrite", OptionBox::kCheckBox1, true},
    {"OVTimes", std::nullopt, false},
    {"LogSave", OptionBox::kCheckBox7, true},
    {"Conf-Delete", OptionBox::kCheckBox3, true},
    {"Conf-ListClear", OptionBox::kCheckBox4, false},
    {"Conf-RemoveItems", OptionBox::kCheckBox5, false},
    {"Conf-Exit", OptionBox::kCheckBox6, true},
    {"Conf-Operstop", OptionBox::kCheckBox8, true},
    // Added after the others: a store saved without it loads them all and
    // leaves the read-back off.
    {"Verify", OptionBox::kCheckBox2, false},
};

// Sets the value's control from the store, or to its default when the value
// is missing or `registry` is null. A stored pass count is converted to 32
// bits, narrowed to the control's signed 16 bits, and brought into 1..3.
// Raises, leaving the control as it was, when the value cannot be read.
void LoadValue(const platform::Registry* registry, OptionsControls& page,
               const StoredValue& value) {
  const bool stored = registry != nullptr && registry->ValueExists(value.name);
  if (value.box) {
    page.SetChecked(*value.box, stored ? registry->ReadBool(value.name) : value.default_checked);
    return;
  }
  int16_t position = 1;
  if (stored) {
    const int32_t number = StrToInt(registry->ReadString(value.name));
    position = std::clamp<int16_t>(static_cast<int16_t>(number), 1, 3);
  }
  page.SetUpDown1Position(position);
}

// Runs `steps`; a registry or conversion error that ends them comes back as
// the error the user is shown.
template <typename Steps>
std::optional<SettingsError> Attempt(Steps&& steps) {
  try {
    steps();
  } catch (const platform::RegistryError& error) {
    return SettingsError{error.what(), {}};
  } catch (const ConvertError& error) {
    return SettingsError{error.what(), {}};
  }
  return std::nullopt;
}

}  // namespace

void CheckBox1Click(OptionsControls& page) {
  page.SetPassControlsEnabled(page.Checked(OptionBox::kCheckBox1));
}

SettingsResult LoadSettings(OptionsControls& page) {
  bool key_missing;
  size_t loaded = 0;
  std::optional<SettingsError> failure;
  {
    platform::Registry registry;
    key_missing = !registry.KeyExists(kKey);
    if (!key_missing) {
      // Not checked: a key that cannot be opened answers every value as
      // missing, so the page takes the defaults and nothing is written.
      registry.OpenKey(kKey, false);
      failure = Attempt([&] {
        for (; loaded < std::size(kLoadOrder); ++loaded)
          LoadValue(&registry, page, kLoadOrder[loaded]);
      });
      registry.CloseKey();
    }
  }
  if (key_missing)
    return LoadDefaultSettings(page);
  if (failure) {
    // The value that failed and those after it show their defaults, and runs
    // take exactly what the page shows: a store that cannot be read never
    // leaves a wipe without overwriting or a prompt switched off.
    for (size_t rest = loaded; rest < std::size(kLoadOrder); ++rest)
      LoadValue(nullptr, page, kLoadOrder[rest]);
  }
  return {TakeRunOptions(page), failure};
}

SettingsResult SaveSettings(OptionsControls& page) {
  std::optional<SettingsError> failure;
  {
    platform::Registry registry;
    failure = Attempt([&] {
      // Not checked: when the key cannot be opened, the first write fails
      // and names "Overwrite".
      registry.OpenKey(kKey, true);
      registry.WriteBool("Overwrite", page.Checked(OptionBox::kCheckBox1));
      // Written even when overwriting is off, so the count comes back when
      // it is switched on again.
      registry.WriteString("OVTimes", page.Edit1Text());
      registry.WriteBool("LogSave", page.Checked(OptionBox::kCheckBox7));
      registry.WriteBool("Conf-Delete", page.Checked(OptionBox::kCheckBox3));
      registry.WriteBool("Conf-ListClear", page.Checked(OptionBox::kCheckBox4));
      registry.WriteBool("Conf-RemoveItems", page.Checked(OptionBox::kCheckBox5));
      registry.WriteBool("Conf-Exit", page.Checked(OptionBox::kCheckBox6));
      registry.WriteBool("Conf-operstop", page.Checked(OptionBox::kCheckBox8));
      registry.WriteBool("Verify", page.Checked(OptionBox::kCheckBox2));
      registry.CloseKey();
    });
  }
  return {TakeRunOptions(page), failure};
}

SettingsResult LoadDefaultSettings(OptionsControls& page) {
  page.SetChecked(OptionBox::kCheckBox1, true);
  page.SetPassControlsEnabled(true);
  page.SetUpDown1Position(1);
  page.SetChecked(OptionBox::kCheckBox3, true);
  page.SetChecked(OptionBox::kCheckBox4, false);
  page.SetChecked(OptionBox::kCheckBox5, false);
  page.SetChecked(OptionBox::kCheckBox6, true);
  page.SetChecked(OptionBox::kCheckBox7, true);
  page.SetChecked(OptionBox::kCheckBox8, true);
  page.SetChecked(OptionBox::kCheckBox2, false);
  return SaveSettings(page);
}

TRunOptions TakeRunOptions(const OptionsControls& page) {
  TRunOptions RunOptions;
  ResetRunOptions(RunOptions);
  RunOptions.Overwrite = page.Checked(OptionBox::kCheckBox1);
  RunOptions.SaveLog = page.Checked(OptionBox::kCheckBox7);
  RunOptions.ConfirmDelete = page.Checked(OptionBox::kCheckBox3);
  RunOptions.ConfirmClearList = page.Checked(OptionBox::kCheckBox4);
  RunOptions.ConfirmRemoveItems = page.Checked(OptionBox::kCheckBox5);
  RunOptions.ConfirmExit = page.Checked(OptionBox::kCheckBox6);
  RunOptions.Passes = page.Checked(OptionBox::kCheckBox1) ? page.UpDown1Position() : 0;
  RunOptions.ConfirmStop = page.Checked(OptionBox::kCheckBox8);
  RunOptions.Verify = page.Checked(OptionBox::kCheckBox1) && page.Checked(OptionBox::kCheckBox2);
  return RunOptions;
}

void ResetRunOptions(TRunOptions& RunOptions) {
  RunOptions.Overwrite = false;
  RunOptions.SaveLog = false;
  RunOptions.ConfirmDelete = false;
  RunOptions.ConfirmClearList = false;
  RunOptions.ConfirmRemoveItems = false;
  RunOptions.ConfirmExit = false;
  RunOptions.ConfirmStop = false;
  RunOptions.Verify = false;
  RunOptions.Passes = 1;
}

}  // namespace kv
