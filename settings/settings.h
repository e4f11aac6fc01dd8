// The eight options: their store in the current user's registry key
// "\Software\Varnholt", the Options page that edits them, and the RunOptions
// snapshot that runs and prompts read.
//
// Values travel store -> page -> snapshot (LoadSettings), page -> store ->
// snapshot (SaveSettings) and defaults -> page -> store -> snapshot
// (LoadDefaultSettings). The snapshot is taken at the end of these three and
// at no other time, so edits on the page that were not saved never reach a
// run or a prompt.
//
// Errors reach the caller: a failing registry read or write raises
// platform::RegistryError and a stored pass count that is not an integer
// raises ConvertError. Both end the operation at that step (a load first
// completes the page with defaults and takes the snapshot, see LoadSettings);
// the caller shows ErrorDisplayText(e.what()) in the platform's error box.
#ifndef KORVANDEL_SETTINGS_SETTINGS_H_
#define KORVANDEL_SETTINGS_SETTINGS_H_

#include <cstdint>
#include <string>

namespace kv {

// The check boxes of the Options page, by their designer names.
enum class OptionBox {
  kCheckBox1,  // overwrite before deleting      <-> "Overwrite"
  kCheckBox3,  // confirm deleting files         <-> "Conf-Delete"
  kCheckBox4,  // confirm clearing the list      <-> "Conf-ListClear"
  kCheckBox5,  // confirm removing items         <-> "Conf-RemoveItems"
  kCheckBox6,  // confirm exit                   <-> "Conf-Exit"
  kCheckBox7,  // always save the log            <-> "LogSave"
  kCheckBox8,  // confirm stopping an operation  <-> "Conf-operstop"
};

// The option controls of the Options page as the settings code reads and
// sets them. The window implements it over its widgets.
class OptionsControls {
 public:
  virtual ~OptionsControls() = default;

  virtual bool Checked(OptionBox box) const = 0;
  // Sets a box's check state. A change of CheckBox1's state must run
  // CheckBox1Click(*this), as a click does; setting the state a box already
  // has runs nothing.
  virtual void SetChecked(OptionBox box, bool checked) = 0;

  // The pass count: the position of UpDown1, a signed 16-bit value that the
  // control keeps in 1..3 (stepping wraps: 3 up gives 1, 1 down gives 3).
  virtual int16_t UpDown1Position() const = 0;
  // Sets UpDown1's position; Edit1 then shows it as decimal text. The
  // settings code only passes 1..3.
  virtual void SetUpDown1Position(int16_t position) = 0;
  // The text Edit1 shows.
  virtual std::string Edit1Text() const = 0;

  // Enables or disables Label20, Edit1 and UpDown1 together.
  virtual void SetPassControlsEnabled(bool enabled) = 0;
};

// The handler of CheckBox1's state change: Label20, Edit1 and UpDown1 are
// enabled exactly when CheckBox1 is checked.
void CheckBox1Click(OptionsControls& page);

// Store -> page, then TakeRunOptions. Each value sets its control, or its
// default when the value is missing. When the key is missing, runs
// LoadDefaultSettings instead (which creates it). A value that cannot be
// read or converted stops the reading there: earlier controls hold their
// stored values, that value's control and the later ones take their
// defaults, TakeRunOptions runs, and then the error is raised. So RunOptions
// always equals what the page shows, and a store that cannot be read never
// leaves runs weaker than the defaults.
void LoadSettings(OptionsControls& page);

// Page -> store, creating the key when missing, then TakeRunOptions. The
// snapshot is taken even when a write fails; the error, naming the first
// value that could not be written ("Overwrite" when the key could not be
// opened), is raised after it and the later values are not written.
void SaveSettings(OptionsControls& page);

// Defaults -> page (CheckBox1, 3, 6, 7 and 8 checked, 4 and 5 unchecked, pass
// count 1, pass controls enabled), then SaveSettings.
void LoadDefaultSettings(OptionsControls& page);

// Page -> RunOptions: every flag from its box, and Passes from UpDown1 when
// CheckBox1 is checked, 0 otherwise.
void TakeRunOptions(const OptionsControls& page);

// Every RunOptions flag false and Passes 1: the first step of
// TakeRunOptions, which then sets every field.
void ResetRunOptions();

}  // namespace kv

#endif  // KORVANDEL_SETTINGS_SETTINGS_H_
