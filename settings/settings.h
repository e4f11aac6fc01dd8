// The nine options: their store in the current user's registry key
// "\Software\Varnholt", the Options page that edits them, and the RunOptions
// snapshot that runs and prompts read, which the window logic keeps.
//
// Values travel store -> page -> snapshot (LoadSettings), page -> store ->
// snapshot (SaveSettings) and defaults -> page -> store -> snapshot
// (LoadDefaultSettings). The snapshot is taken at the end of these three and
// at no other time, so edits on the page that were not saved never reach a
// run or a prompt.
//
// Each operation returns the snapshot it took, which the caller keeps as its
// RunOptions, and the error that ended it, if one did: a registry read or
// write that failed, or a stored pass count that is not an integer. The
// snapshot is taken even then (see each operation), and the caller shows
// ErrorDisplayText(error.message) in the platform's error box.
#ifndef KORVANDEL_SETTINGS_SETTINGS_H_
#define KORVANDEL_SETTINGS_SETTINGS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "run_state.h"

namespace kv {

// The run's options under the name the window side and the Options page
// give them; the engine calls the type RunOptions.
using TRunOptions = RunOptions;

// The check boxes of the Options page, by their designer names.
enum class OptionBox {
  kCheckBox1,  // overwrite before deleting      <-> "Overwrite"
  kCheckBox2,  // read back after the last pass  <-> "Verify"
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

  // Enables or disables Label20, Edit1 and UpDown1 together, and CheckBox2,
  // the read-back, which there is nothing for without an overwrite.
  virtual void SetPassControlsEnabled(bool enabled) = 0;
};

// Why an operation on the settings ended early.
struct SettingsError {
  // The text the error box shows (before ErrorDisplayText): "Invalid data
  // type for '%s'", "Failed to get data for '%s'", "Failed to set data for
  // '%s'" with the value's name, or "'%s' is not a valid integer value"
  // with the stored text.
  std::string message;
  // The operating system's reason, where one lies behind it (a store that
  // could not be opened, read or written); empty otherwise.
  std::error_code reason;
};

// What a load, save or reset took, and the error that ended it early.
struct SettingsResult {
  TRunOptions RunOptions;
  std::optional<SettingsError> error;
};

// The handler of CheckBox1's state change: Label20, Edit1, UpDown1 and
// CheckBox2 are enabled exactly when CheckBox1 is checked.
void CheckBox1Click(OptionsControls& page);

// Store -> page, then TakeRunOptions. Each value sets its control, or its
// default when the value is missing. When the key is missing, runs
// LoadDefaultSettings instead (which creates it). A value that cannot be
// read or converted stops the reading there: earlier controls hold their
// stored values, that value's control and the later ones take their
// defaults, TakeRunOptions runs, and the error comes with its snapshot. So
// the snapshot always equals what the page shows, and a store that cannot be
// read never leaves runs weaker than the defaults.
SettingsResult LoadSettings(OptionsControls& page);

// Page -> store, creating the key when missing, then TakeRunOptions. The
// snapshot is taken even when a write fails; the error names the first value
// that could not be written ("Overwrite" when the key could not be opened),
// and the later values are not written.
SettingsResult SaveSettings(OptionsControls& page);

// Defaults -> page (CheckBox1, 3, 6, 7 and 8 checked, 2, 4 and 5 unchecked,
// pass count 1, pass controls enabled), then SaveSettings.
SettingsResult LoadDefaultSettings(OptionsControls& page);

// Page -> snapshot: every flag from its box, and Passes from UpDown1 when
// CheckBox1 is checked, 0 otherwise; Verify only when CheckBox1 is checked
// too.
TRunOptions TakeRunOptions(const OptionsControls& page);

// Every flag false and Passes 1: the first step of TakeRunOptions, which
// then sets every field.
void ResetRunOptions(TRunOptions& RunOptions);

}  // namespace kv

#endif  // KORVANDEL_SETTINGS_SETTINGS_H_
