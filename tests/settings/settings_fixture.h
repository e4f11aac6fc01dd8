// A private settings store per test and an in-memory Options page.
#ifndef KORVANDEL_TESTS_SETTINGS_SETTINGS_FIXTURE_H_
#define KORVANDEL_TESTS_SETTINGS_SETTINGS_FIXTURE_H_

#include <gtest/gtest.h>
#include <stdlib.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "registry_format.h"
#include "run_state.h"
#include "settings.h"
#include "test_util.h"

namespace kv::test {

// The Options page without a window. Like the real check box, a change of
// CheckBox1's state runs CheckBox1Click.
class FakePage : public OptionsControls {
 public:
  bool Checked(OptionBox box) const override { return checked_[Index(box)]; }
  void SetChecked(OptionBox box, bool checked) override {
    if (checked_[Index(box)] == checked)
      return;
    checked_[Index(box)] = checked;
    if (box == OptionBox::kCheckBox1)
      CheckBox1Click(*this);
  }
  int16_t UpDown1Position() const override { return position_; }
  void SetUpDown1Position(int16_t position) override {
    position_ = position;
    edit1_ = std::to_string(position);
  }
  std::string Edit1Text() const override { return edit1_; }
  void SetPassControlsEnabled(bool enabled) override { pass_controls_enabled_ = enabled; }

  bool pass_controls_enabled() const { return pass_controls_enabled_; }

 private:
  static size_t Index(OptionBox box) { return static_cast<size_t>(box); }

  // The design-time states.
  std::array<bool, 8> checked_{true, false, true, false, false, true, true, true};
  int16_t position_ = 1;
  std::string edit1_ = "1";
  bool pass_controls_enabled_ = true;
};

// The nine options in load order, as a page shows them.
struct Options {
  bool overwrite;       // CheckBox1, "Overwrite"
  int16_t passes;       // UpDown1, "OVTimes"
  bool save_log;        // CheckBox7, "LogSave"
  bool confirm_delete;  // CheckBox3, "Conf-Delete"
  bool confirm_clear;   // CheckBox4, "Conf-ListClear"
  bool confirm_remove;  // CheckBox5, "Conf-RemoveItems"
  bool confirm_exit;    // CheckBox6, "Conf-Exit"
  bool confirm_stop;    // CheckBox8, "Conf-operstop"
  bool verify;          // CheckBox2, "Verify"
  bool operator==(const Options&) const = default;
};

inline void PrintTo(const Options& o, std::ostream* out) {
  *out << "{overwrite " << o.overwrite << ", passes " << o.passes << ", log " << o.save_log
       << ", confirm delete " << o.confirm_delete << " clear " << o.confirm_clear << " remove "
       << o.confirm_remove << " exit " << o.confirm_exit << " stop " << o.confirm_stop
       << ", verify " << o.verify << "}";
}

inline constexpr Options kDefaults{true, 1, true, true, false, false, true, true, false};
// Every option differs from its default.
inline constexpr Options kNonDefaults{false, 3, false, false, true, true, false, false, true};

// The first `count` options in load order from `first`, the others from
// `rest`.
inline Options Mix(const Options& first, size_t count, const Options& rest) {
  return {count > 0 ? first.overwrite : rest.overwrite,
          count > 1 ? first.passes : rest.passes,
          count > 2 ? first.save_log : rest.save_log,
          count > 3 ? first.confirm_delete : rest.confirm_delete,
          count > 4 ? first.confirm_clear : rest.confirm_clear,
          count > 5 ? first.confirm_remove : rest.confirm_remove,
          count > 6 ? first.confirm_exit : rest.confirm_exit,
          count > 7 ? first.confirm_stop : rest.confirm_stop,
          count > 8 ? first.verify : rest.verify};
}

inline Options Shown(const FakePage& page) {
  return {page.Checked(OptionBox::kCheckBox1), page.UpDown1Position(),
          page.Checked(OptionBox::kCheckBox7), page.Checked(OptionBox::kCheckBox3),
          page.Checked(OptionBox::kCheckBox4), page.Checked(OptionBox::kCheckBox5),
          page.Checked(OptionBox::kCheckBox6), page.Checked(OptionBox::kCheckBox8),
          page.Checked(OptionBox::kCheckBox2)};
}

// Sets the page as a user would, without touching the store or a snapshot.
inline void Show(FakePage& page, const Options& o) {
  page.SetChecked(OptionBox::kCheckBox1, o.overwrite);
  page.SetUpDown1Position(o.passes);
  page.SetChecked(OptionBox::kCheckBox7, o.save_log);
  page.SetChecked(OptionBox::kCheckBox3, o.confirm_delete);
  page.SetChecked(OptionBox::kCheckBox4, o.confirm_clear);
  page.SetChecked(OptionBox::kCheckBox5, o.confirm_remove);
  page.SetChecked(OptionBox::kCheckBox6, o.confirm_exit);
  page.SetChecked(OptionBox::kCheckBox8, o.confirm_stop);
  page.SetChecked(OptionBox::kCheckBox2, o.verify);
}

// The snapshot that taking `o` from a page gives.
inline TRunOptions Snapshot(const Options& o) {
  TRunOptions r;
  r.Overwrite = o.overwrite;
  r.SaveLog = o.save_log;
  r.ConfirmDelete = o.confirm_delete;
  r.ConfirmClearList = o.confirm_clear;
  r.ConfirmRemoveItems = o.confirm_remove;
  r.ConfirmExit = o.confirm_exit;
  r.ConfirmStop = o.confirm_stop;
  r.Passes = o.overwrite ? o.passes : 0;
  r.Verify = o.overwrite && o.verify;
  return r;
}

// A snapshot no operation produces, to see that one was not taken.
inline TRunOptions Untouched() {
  TRunOptions r;
  r.Overwrite = r.SaveLog = r.ConfirmDelete = r.ConfirmClearList = true;
  r.ConfirmRemoveItems = r.ConfirmExit = r.ConfirmStop = r.Verify = true;
  r.Passes = 77;
  return r;
}

inline bool SameSnapshot(const TRunOptions& a, const TRunOptions& b) {
  return a.Overwrite == b.Overwrite && a.SaveLog == b.SaveLog &&
         a.ConfirmDelete == b.ConfirmDelete && a.ConfirmClearList == b.ConfirmClearList &&
         a.ConfirmRemoveItems == b.ConfirmRemoveItems && a.ConfirmExit == b.ConfirmExit &&
         a.ConfirmStop == b.ConfirmStop && a.Passes == b.Passes && a.Verify == b.Verify;
}

inline constexpr char kExportHeader[] = "Windows Registry Editor Version 5.00\r\n";
inline constexpr char kSection[] = "[HKEY_CURRENT_USER\\Software\\Varnholt]\r\n";

// The nine value lines, without line ends, as a save writes them.
inline std::vector<std::string> ValueLines(const Options& o) {
  auto flag = [](const char* name, bool on) {
    return std::string("\"") + name + "\"=dword:0000000" + (on ? "1" : "0");
  };
  return {flag("Overwrite", o.overwrite),
          "\"OVTimes\"=\"" + std::to_string(o.passes) + "\"",
          flag("LogSave", o.save_log),
          flag("Conf-Delete", o.confirm_delete),
          flag("Conf-ListClear", o.confirm_clear),
          flag("Conf-RemoveItems", o.confirm_remove),
          flag("Conf-Exit", o.confirm_exit),
          flag("Conf-operstop", o.confirm_stop),
          flag("Verify", o.verify)};
}

// A whole settings file: the header, the key, and `lines`, each with CR LF.
inline std::string StoreText(const std::vector<std::string>& lines) {
  std::string text = std::string(kExportHeader) + "\r\n" + kSection;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

#ifdef _WIN32
// The key "\Software\Varnholt" of the current user's registry (the test's
// Wine prefix, or the real registry), emptied before and after every test.
// The store is read and written in the text of a registry export, through
// the program's own parser and writer of that text, so that the same cases
// state what the store holds on both platforms:
//   - WriteStore replaces the key by the values of the export's Varnholt
//     section (no section: no key); lines that are not values are skipped;
//   - ReadStore renders the key as such an export: the nine options in load
//     order, then any other values; "" when there is no key.
class SettingsStoreTest : public ::testing::Test {
 protected:
  static constexpr const wchar_t* kKeyPath = L"Software\\Varnholt";

  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath); }

  // Keeps the snapshot an operation took, as the window logic does, and
  // gives the text of the error that ended it ("" when none).
  std::string Take(const SettingsResult& result) {
    RunOptions = result.RunOptions;
    return result.error ? result.error->message : std::string();
  }

  // The snapshot the last operation took; all zero before the first.
  TRunOptions RunOptions;

  void WriteStore(const std::string& text) {
    namespace regfile = platform::regfile;
    RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
    const regfile::Document doc = regfile::Parse(text);
    const std::string section = regfile::SectionName("\\Software\\Varnholt");
    HKEY key = nullptr;
    bool inside = false;
    for (const regfile::Entry& entry : doc.entries) {
      if (entry.type == regfile::Entry::Type::kSection) {
        inside = regfile::SameName(entry.section, section);
        if (inside && key == nullptr) {
          ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &key, nullptr),
                    ERROR_SUCCESS);
        }
      } else if (inside && entry.type == regfile::Entry::Type::kValue) {
        const std::wstring name = Wide(regfile::TextData(entry.name));
        const std::string& data = entry.value.data;
        ASSERT_EQ(RegSetValueExW(key, name.c_str(), 0, entry.value.kind,
                                 reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
      }
    }
    if (key != nullptr)
      RegCloseKey(key);
  }

  std::string ReadStore() const {
    namespace regfile = platform::regfile;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return {};
    std::vector<std::pair<size_t, std::string>> values;  // load-order rank, line
    for (DWORD index = 0;; ++index) {
      wchar_t name[16384];
      DWORD name_size = 16384;
      DWORD type = REG_NONE;
      BYTE data[4096];
      DWORD data_size = sizeof data;
      if (RegEnumValueW(key, index, name, &name_size, nullptr, &type, data, &data_size) !=
          ERROR_SUCCESS) {
        break;
      }
      const std::string utf8_name = regfile::DataText(
          std::string(reinterpret_cast<const char*>(name), name_size * sizeof(wchar_t)));
      const regfile::Value value{type, std::string(reinterpret_cast<const char*>(data), data_size)};
      values.emplace_back(LoadRank(utf8_name), regfile::FormatLine(utf8_name, value));
    }
    RegCloseKey(key);
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (const auto& value : values)
      lines.push_back(value.second);
    return StoreText(lines);
  }

 private:
  // UTF-16LE bytes, up to their terminating zero, as a wide string.
  static std::wstring Wide(const std::string& utf16) {
    std::wstring wide(utf16.size() / sizeof(wchar_t), L'\0');
    std::memcpy(wide.data(), utf16.data(), wide.size() * sizeof(wchar_t));
    return wide.substr(0, wide.find(L'\0'));
  }

  // Where a value stands in the options' load order; others come after.
  static size_t LoadRank(const std::string& name) {
    const char* const order[] = {"Overwrite",   "OVTimes",        "LogSave",
                                 "Conf-Delete", "Conf-ListClear", "Conf-RemoveItems",
                                 "Conf-Exit",   "Conf-operstop",  "Verify"};
    for (size_t i = 0; i < std::size(order); ++i) {
      if (platform::regfile::SameName(name, order[i]))
        return i;
    }
    return std::size(order);
  }
};
#else
// Points XDG_CONFIG_HOME at a fresh folder for the test.
class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = getenv("XDG_CONFIG_HOME"))
      saved_xdg_ = old;
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1), 0);
  }
  void TearDown() override {
    if (saved_xdg_)
      setenv("XDG_CONFIG_HOME", saved_xdg_->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }

  // Keeps the snapshot an operation took, as the window logic does, and
  // gives the text of the error that ended it ("" when none).
  std::string Take(const SettingsResult& result) {
    RunOptions = result.RunOptions;
    return result.error ? result.error->message : std::string();
  }

  // The snapshot the last operation took; all zero before the first.
  TRunOptions RunOptions;

  std::filesystem::path folder() const { return dir_ / "Varnholt"; }
  std::filesystem::path file() const { return folder() / "settings.reg"; }

  void WriteStore(const std::string& bytes) {
    std::filesystem::create_directories(folder());
    WriteBytes(file(), bytes);
  }
  std::string ReadStore() const { return ReadBytes(file()); }

  TempDir dir_;

 private:
  std::optional<std::string> saved_xdg_;
};

#endif

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_SETTINGS_SETTINGS_FIXTURE_H_
