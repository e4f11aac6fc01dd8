// The options logic over a real settings store: a file in a temporary
// XDG_CONFIG_HOME on POSIX, the current user's registry on Windows. Cases
// about the file itself (its modes, its atomic replacement, lines it keeps)
// are POSIX only.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#endif

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "error_display.h"
#include "registry.h"
#include "settings.h"
#include "settings_fixture.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::FakePage;
using test::kDefaults;
using test::kNonDefaults;
using test::Options;
using test::SameSnapshot;
using test::Shown;
using test::Snapshot;
using test::StoreText;
using test::Untouched;
using test::ValueLines;

using Settings = test::SettingsStoreTest;

#ifndef _WIN32
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
#endif

TEST_F(Settings, NoKeyGivesDefaultsEverywhereAndCreatesTheKey) {
  FakePage page;
  test::Show(page, kNonDefaults);
  page.SetChecked(OptionBox::kCheckBox1, true);
  page.SetPassControlsEnabled(false);  // only the explicit enable can fix this

  ASSERT_EQ(Take(LoadSettings(page)), "");

  EXPECT_EQ(Shown(page), kDefaults);
  EXPECT_EQ(page.Edit1Text(), "1");
  EXPECT_TRUE(page.pass_controls_enabled());
  EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(kDefaults)));
  EXPECT_EQ(RunOptions.Passes, 1);
  EXPECT_EQ(ReadStore(),
            "Windows Registry Editor Version 5.00\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Varnholt]\r\n"
            "\"Overwrite\"=dword:00000001\r\n"
            "\"OVTimes\"=\"1\"\r\n"
            "\"LogSave\"=dword:00000001\r\n"
            "\"Conf-Delete\"=dword:00000001\r\n"
            "\"Conf-ListClear\"=dword:00000000\r\n"
            "\"Conf-RemoveItems\"=dword:00000000\r\n"
            "\"Conf-Exit\"=dword:00000001\r\n"
            "\"Conf-operstop\"=dword:00000001\r\n"
            "\"Verify\"=dword:00000000\r\n");
#ifndef _WIN32
  EXPECT_EQ(ModeOf(folder()), 0700u);
  EXPECT_EQ(ModeOf(file()), 0600u);
  // No temporary file left; the lock file that serializes saves stays.
  EXPECT_EQ(FolderEntries(folder()),
            (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
#endif
}

TEST_F(Settings, MissingValuesTakeTheirDefaultsAndNothingIsWritten) {
  // An empty key, and a file that is not an export at all (a key that exists
  // but cannot be opened): both show the defaults and stay as they are.
  std::vector<std::string> stores = {StoreText({})};
#ifndef _WIN32
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise)
    c = static_cast<char>(random());
  stores.push_back(noise);
#endif
  for (const std::string& stored : stores) {
    WriteStore(stored);
    FakePage page;
    test::Show(page, kNonDefaults);
    RunOptions = Untouched();

    ASSERT_EQ(Take(LoadSettings(page)), "");

    EXPECT_EQ(Shown(page), kDefaults);
    EXPECT_TRUE(page.pass_controls_enabled());
    EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(kDefaults)));
    EXPECT_EQ(ReadStore(), stored);
  }
}

// A store saved before the read-back option existed holds the eight other
// values: they load as they were, the read-back is off whatever the page
// held, nothing is written by the load, and the next save adds the value.
TEST_F(Settings, StoreWithoutTheReadBackValueLoadsWithItOff) {
  const Options stored{true, 3, false, false, true, true, false, false, true};
  std::vector<std::string> lines = ValueLines(stored);
  lines.pop_back();
  WriteStore(StoreText(lines));
  FakePage page;
  test::Show(page, kNonDefaults);  // the box checked

  ASSERT_EQ(Take(LoadSettings(page)), "");

  const Options expected = test::Mix(stored, 8, kDefaults);
  EXPECT_FALSE(expected.verify);
  EXPECT_EQ(Shown(page), expected);
  EXPECT_FALSE(RunOptions.Verify);
  EXPECT_EQ(RunOptions.Passes, 3);
  EXPECT_EQ(ReadStore(), StoreText(lines));

  ASSERT_EQ(Take(SaveSettings(page)), "");
  EXPECT_EQ(ReadStore(), StoreText(ValueLines(expected)));
}

TEST_F(Settings, StoredValuesReachThePageAndTheSnapshot) {
  // The read-back reaches the snapshot only with the overwrite it checks.
  const Options stored_states[] = {kNonDefaults,
                                   {true, 2, false, true, true, false, false, true, true}};
  for (const Options& stored : stored_states) {
    WriteStore(StoreText(ValueLines(stored)));
    FakePage page;
    test::Show(page, {!stored.overwrite, 1, true, true, false, false, true, true, !stored.verify});

    ASSERT_EQ(Take(LoadSettings(page)), "");

    EXPECT_EQ(Shown(page), stored);
    EXPECT_EQ(page.Edit1Text(), std::to_string(stored.passes));
    // CheckBox1's change ran its click, which set the pass controls.
    EXPECT_EQ(page.pass_controls_enabled(), stored.overwrite);
    EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(stored)));
    EXPECT_EQ(RunOptions.Passes, stored.overwrite ? stored.passes : 0);
  }
}

TEST_F(Settings, PassCountTextIsConvertedNarrowedAndClamped) {
  const struct {
    std::string line;
    int16_t position;
  } cases[] = {
      {"\"OVTimes\"=\"7\"", 3},
      {"\"OVTimes\"=\"0\"", 1},
      {"\"OVTimes\"=\"-2\"", 1},
      {"\"OVTimes\"=\" 2\"", 2},
      {"\"OVTimes\"=\"$3\"", 3},
      {"\"OVTimes\"=\"0x2\"", 2},
      {"\"OVTimes\"=\"65538\"", 2},                       // low 16 bits: 2
      {"\"OVTimes\"=\"32770\"", 1},                       // low 16 bits as signed: -32766
      {"\"OVTimes\"=hex(2):32,00,00,00", 2},              // REG_EXPAND_SZ is text too
      {"\"OVTimes\"=hex(1):33,00,00,00,39,00,00,00", 3},  // text ends at the first zero
  };
  for (const auto& c : cases) {
    WriteStore(StoreText({c.line}));
    FakePage page;
    page.SetUpDown1Position(2);

    ASSERT_EQ(Take(LoadSettings(page)), "");

    EXPECT_EQ(page.UpDown1Position(), c.position) << c.line;
    EXPECT_EQ(page.Edit1Text(), std::to_string(c.position)) << c.line;
    EXPECT_EQ(RunOptions.Passes, c.position) << c.line;
  }
}

// One row per failure of a load. The values before the bad one are loaded,
// the bad one and the rest show their defaults whatever the page held, the
// snapshot is taken from the page all the same, and nothing is written.
TEST_F(Settings, UnreadableValueStopsTheLoadAndTheRestTakeTheirDefaults) {
  const struct {
    size_t index;  // of the bad value in load order
    std::string line;
    std::string shown;  // as the error box shows it
  } rows[] = {
      // A flag of another kind, four bytes or shorter.
      {0, "\"Overwrite\"=\"1\"", "Invalid data type for 'Overwrite'"},
      {2, "\"LogSave\"=\"1\"", "Invalid data type for 'LogSave'"},
      {3, "\"Conf-Delete\"=hex:01,00,00,00", "Invalid data type for 'Conf-Delete'"},
      {6, "\"Conf-Exit\"=hex(5):00,00,00,01", "Invalid data type for 'Conf-Exit'"},
      // Named as looked up, whatever spelling is stored.
      {7, "\"Conf-operstop\"=\"\"", "Invalid data type for 'Conf-Operstop'"},
      {8, "\"Verify\"=\"1\"", "Invalid data type for 'Verify'"},
      // A flag longer than four bytes, of any kind.
      {0, "\"Overwrite\"=hex(4):01,00,00,00,00", "Failed to get data for 'Overwrite'"},
      {4, "\"Conf-ListClear\"=\"enabled\"", "Failed to get data for 'Conf-ListClear'"},
      {5, "\"Conf-RemoveItems\"=hex:00,00,00,00,00,00,00,00",
       "Failed to get data for 'Conf-RemoveItems'"},
      // A pass count that is not text.
      {1, "\"OVTimes\"=dword:00000003", "Invalid data type for 'OVTimes'"},
      {1, "\"OVTimes\"=hex:33,00,00,00", "Invalid data type for 'OVTimes'"},
      // A pass count that is not an integer; no data at all reads as "".
      {1, "\"OVTimes\"=\"abc\"", "'abc' is not a valid integer value."},
      {1, "\"OVTimes\"=\"\"", "'' is not a valid integer value."},
      {1, "\"OVTimes\"=hex:", "'' is not a valid integer value."},
      {1, "\"OVTimes\"=\"2 \"", "'2 ' is not a valid integer value."},
  };
  // What the page held before the load: the start-up's design-time states,
  // and a page that differs from the defaults everywhere.
  const Options held_states[] = {kDefaults,
                                 {false, 2, false, false, true, true, false, false, true}};
  for (const auto& row : rows) {
    for (const Options& held : held_states) {
      SCOPED_TRACE(row.line);
      std::vector<std::string> lines = ValueLines(kNonDefaults);
      lines[row.index] = row.line;
      WriteStore(StoreText(lines));
      FakePage page;
      test::Show(page, held);

      EXPECT_EQ(ErrorDisplayText(Take(LoadSettings(page))), row.shown);

      const Options expected = test::Mix(kNonDefaults, row.index, kDefaults);
      EXPECT_EQ(Shown(page), expected);
      EXPECT_EQ(page.pass_controls_enabled(), expected.overwrite);
      EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(expected)));
      EXPECT_EQ(ReadStore(), StoreText(lines));
    }
  }
}

#ifndef _WIN32
TEST_F(Settings, SaveThatCannotOpenTheKeyNamesOverwriteAndStillTakesTheSnapshot) {
  // The config folder is a file, so the key can be neither opened nor made.
  test::WriteBytes(dir_ / "config", "not a folder");
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1), 0);
  const std::function<SettingsResult(FakePage&)> operations[] = {SaveSettings, LoadDefaultSettings,
                                                                 LoadSettings};
  const Options expected[] = {kNonDefaults, kDefaults, kDefaults};  // no key: the defaults
  for (size_t i = 0; i < std::size(operations); ++i) {
    FakePage page;
    test::Show(page, kNonDefaults);
    RunOptions = Untouched();
    EXPECT_EQ(Take(operations[i](page)), "Failed to set data for 'Overwrite'") << i;
    EXPECT_EQ(Shown(page), expected[i]);
    EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(expected[i])));
  }
  EXPECT_EQ(test::ReadBytes(dir_ / "config"), "not a folder");
}

TEST_F(Settings, SaveStopsAtTheFirstValueThatCannotBeWritten) {
  // The first three values are stored with the widths they will keep; the
  // file may not grow, so the fourth, a new line, is the first that fails.
  WriteStore(StoreText(
      {"\"Overwrite\"=dword:00000000", "\"OVTimes\"=\"1\"", "\"LogSave\"=dword:00000000"}));
  FakePage page;
  const Options edited{true, 3, true, false, true, true, false, false, true};
  test::Show(page, edited);

  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  struct rlimit limit = old_limit;
  limit.rlim_cur = fs::file_size(file());
  auto* old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string error = Take(SaveSettings(page));
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(error, "Failed to set data for 'Conf-Delete'");
  EXPECT_EQ(ReadStore(), StoreText({"\"Overwrite\"=dword:00000001", "\"OVTimes\"=\"3\"",
                                    "\"LogSave\"=dword:00000001"}));
  EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(edited)));
  EXPECT_EQ(FolderEntries(folder()),
            (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
}

#endif

TEST_F(Settings, NamesMatchWithoutRegardToCaseAndKeepTheirStoredSpelling) {
  std::vector<std::string> lines = ValueLines(kNonDefaults);
  lines[0] = "\"OVERWRITE\"=dword:00000000";
  lines[1] = "\"ovtimes\"=\"3\"";
  lines[7] = "\"Conf-Operstop\"=dword:00000000";
  WriteStore(StoreText(lines));
  FakePage page;

  ASSERT_EQ(Take(LoadSettings(page)), "");
  EXPECT_EQ(Shown(page), kNonDefaults);

  test::Show(page, kDefaults);
  ASSERT_EQ(Take(SaveSettings(page)), "");
  std::vector<std::string> saved = ValueLines(kDefaults);
  saved[0] = "\"OVERWRITE\"=dword:00000001";
  saved[1] = "\"ovtimes\"=\"1\"";
  saved[7] = "\"Conf-Operstop\"=dword:00000001";
  EXPECT_EQ(ReadStore(), StoreText(saved));
}

TEST_F(Settings, FlagOfFiveReadsAsOnAndIsWrittenBackAsOne) {
  std::vector<std::string> lines = ValueLines(kDefaults);
  lines[2] = "\"LogSave\"=dword:00000005";
  WriteStore(StoreText(lines));
  FakePage page;
  page.SetChecked(OptionBox::kCheckBox7, false);

  ASSERT_EQ(Take(LoadSettings(page)), "");
  EXPECT_TRUE(page.Checked(OptionBox::kCheckBox7));
  EXPECT_TRUE(RunOptions.SaveLog);

  ASSERT_EQ(Take(SaveSettings(page)), "");
  EXPECT_EQ(ReadStore(), StoreText(ValueLines(kDefaults)));
}

TEST_F(Settings, UnsavedEditsNeverReachRunOptionsAndAreDiscardedByTheNextLoad) {
  FakePage page;
  ASSERT_EQ(Take(LoadSettings(page)), "");  // no key: the defaults
  page.SetChecked(OptionBox::kCheckBox3, false);
  page.SetUpDown1Position(3);
  EXPECT_TRUE(RunOptions.ConfirmDelete);
  EXPECT_EQ(RunOptions.Passes, 1);

  ASSERT_EQ(Take(LoadSettings(page)), "");  // showing the page again
  EXPECT_EQ(Shown(page), kDefaults);
  EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(kDefaults)));
}

TEST_F(Settings, PassCountSurvivesSwitchingOverwriteOff) {
  FakePage page;
  ASSERT_EQ(Take(LoadSettings(page)), "");
  page.SetUpDown1Position(2);
  page.SetChecked(OptionBox::kCheckBox1, false);
  EXPECT_FALSE(page.pass_controls_enabled());
  ASSERT_EQ(Take(SaveSettings(page)), "");
  EXPECT_EQ(RunOptions.Passes, 0);
  EXPECT_NE(ReadStore().find("\"OVTimes\"=\"2\"\r\n"), std::string::npos);

  FakePage reopened;
  ASSERT_EQ(Take(LoadSettings(reopened)), "");
  EXPECT_EQ(reopened.UpDown1Position(), 2);
  EXPECT_FALSE(reopened.Checked(OptionBox::kCheckBox1));
  reopened.SetChecked(OptionBox::kCheckBox1, true);
  ASSERT_EQ(Take(SaveSettings(reopened)), "");
  EXPECT_TRUE(RunOptions.Overwrite);
  EXPECT_EQ(RunOptions.Passes, 2);
}

#ifndef _WIN32
TEST_F(Settings, SaveAndLoadDefaultsRepairTheStoreAndKeepEveryOtherLine) {
  const std::string other = "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"OVTimes\"=\"abc\"\r\n\r\n";
  const std::string kept = "; edited by hand\r\n\x01garbage \"=\r\n";
  const std::string broken = std::string(test::kExportHeader) + "\r\n" + other + test::kSection +
                             kept +
                             "\"Overwrite\"=\"yes\"\r\n"
                             "\"OVTimes\"=\"abc\"\r\n"
                             "\"Conf-Exit\"=hex(4):01,00,00,00,00\r\n";
  const std::function<SettingsResult(FakePage&)> repairs[] = {SaveSettings, LoadDefaultSettings};
  for (const auto& repair : repairs) {
    WriteStore(broken);
    FakePage page;
    EXPECT_NE(Take(LoadSettings(page)), "");

    test::Show(page, kNonDefaults);
    ASSERT_EQ(Take(repair(page)), "");

    FakePage reloaded;
    ASSERT_EQ(Take(LoadSettings(reloaded)), "");
    EXPECT_EQ(Shown(reloaded), Shown(page));
    const std::string repaired = ReadStore();
    EXPECT_EQ(repaired.find(std::string(test::kExportHeader) + "\r\n" + other), 0u);
    EXPECT_NE(repaired.find(kept), std::string::npos);
    EXPECT_EQ(repaired.find("yes"), std::string::npos);
  }
}

// A settings file cut off at every byte offset, as a crash of a careless
// writer would leave it: loading never fails, every value whose whole line
// is still there is read, the others take their defaults, and a save keeps
// all of them. A cut inside the header line leaves a file that is not an
// export: a save leaves it alone, as it leaves every such file.
TEST_F(Settings, FileCutAtAnyByteNeverLosesAValueThatCanStillBeRead) {
  const std::string other =
      "[HKEY_CURRENT_USER\\Software\\Other]\r\n\"Overwrite\"=dword:00000001\r\n";
  const std::string head =
      std::string(test::kExportHeader) + "\r\n" + other + "\r\n" + test::kSection;
  const std::vector<std::string> lines = ValueLines(kNonDefaults);
  std::string whole = head;
  std::vector<size_t> line_end;  // where each value's line stops, before its CR LF
  for (const std::string& line : lines) {
    whole += line;
    line_end.push_back(whole.size());
    whole += "\r\n";
  }

  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    WriteStore(whole.substr(0, cut));
    const size_t complete = static_cast<size_t>(
        std::count_if(line_end.begin(), line_end.end(), [cut](size_t end) { return cut >= end; }));
    const Options expected = test::Mix(kNonDefaults, complete, kDefaults);
    FakePage page;
    test::Show(page, {true, 2, true, true, false, false, true, true, true});
    ASSERT_EQ(Take(LoadSettings(page)), "");
    ASSERT_EQ(Shown(page), expected);

    const size_t header_line = std::string_view(test::kExportHeader).find('\r');
    if (cut > 0 && cut < header_line) {
      ASSERT_NE(Take(SaveSettings(page)), "");
      ASSERT_EQ(ReadStore(), whole.substr(0, cut));
      continue;
    }
    ASSERT_EQ(Take(SaveSettings(page)), "");
    FakePage reloaded;
    ASSERT_EQ(Take(LoadSettings(reloaded)), "");
    ASSERT_EQ(Shown(reloaded), expected);
  }
}

// Lines of random bytes between the values: every value is still read, and a
// save writes the values and keeps the noise as it stands.
TEST_F(Settings, RandomLinesBetweenValuesAreSkippedAndKept) {
  std::mt19937 random(2003);
  for (int round = 0; round < 8; ++round) {
    std::vector<std::string> lines;
    std::vector<std::string> noise;
    for (const std::string& value : ValueLines(kNonDefaults)) {
      std::string junk(1 + random() % 60, '\0');
      for (char& c : junk) {
        do {
          c = static_cast<char>(random());
        } while (c == '\n' || c == '\r' || c == '[');  // no line ends, no key names
      }
      noise.push_back(junk);
      lines.push_back(junk);
      lines.push_back(value);
    }
    WriteStore(StoreText(lines));
    FakePage page;
    ASSERT_EQ(Take(LoadSettings(page)), "");
    EXPECT_EQ(Shown(page), kNonDefaults);

    test::Show(page, kDefaults);
    ASSERT_EQ(Take(SaveSettings(page)), "");
    FakePage reloaded;
    ASSERT_EQ(Take(LoadSettings(reloaded)), "");
    EXPECT_EQ(Shown(reloaded), kDefaults);
    const std::string saved = ReadStore();
    for (const std::string& junk : noise)
      EXPECT_NE(saved.find(junk + "\r\n"), std::string::npos);
  }
}

// A save killed before its rename can leave a temporary beside the store.
// The next save removes those that carry the program's marker, and nothing
// else: not the user's own files named like temporaries, not a link of such
// a name nor the file it names. A load removes nothing, as only a save holds
// the lock that keeps other saves from writing one.
TEST_F(Settings, NextSaveRemovesOnlyTheTemporaryFilesThatKilledSavesLeft) {
  WriteStore(StoreText(ValueLines(kNonDefaults)));
  const std::string half = std::string(test::kExportHeader) + "\r\n" + test::kSection;
  const std::string stale = ".settings.reg.Ab12Cd34Ef56.tmp";
  test::WriteBytes(folder() / stale, half);
  const bool markers =
      setxattr((folder() / stale).c_str(), "user.korvandel.temporary", "Ab12Cd34Ef56", 12, 0) == 0;
  const std::vector<std::string> kept = {
      "notes.tmp-abcdef",                // another file's name
      "settings.reg.backup",             // not a temporary's name
      "settings.reg.tmp-Ab12Cd",         // an older name, the program cannot prove it its own
      ".settings.reg.ABC123.tmp",        // the user's own
      ".settings.reg.Unmarked1234.tmp",  // no marker
      ".settings.reg.Misnamed1234.tmp",  // marked for another name
  };
  for (const std::string& name : kept)
    test::WriteBytes(folder() / name, half);
  setxattr((folder() / ".settings.reg.Misnamed1234.tmp").c_str(), "user.korvandel.temporary",
           "Ab12Cd34Ef56", 12, 0);
  fs::create_directory(folder() / ".settings.reg.AFolder12345.tmp");  // not a file
  // A link with a temporary file's name is not one: it stays, and so does
  // the file it names.
  test::WriteBytes(dir_ / "victim", "not the program's");
  fs::create_symlink(dir_ / "victim", folder() / ".settings.reg.Lnk123456789.tmp");
  std::vector<std::string> all = FolderEntries(folder());

  FakePage page;
  ASSERT_EQ(Take(LoadSettings(page)), "");
  EXPECT_EQ(FolderEntries(folder()), all);

  test::Show(page, kDefaults);
  ASSERT_EQ(Take(SaveSettings(page)), "");
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(),
                  {"settings.reg", "settings.reg.lock", ".settings.reg.AFolder12345.tmp",
                   ".settings.reg.Lnk123456789.tmp"});
  if (!markers)
    expected.push_back(stale);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(folder()), expected);
  EXPECT_EQ(test::ReadBytes(dir_ / "victim"), "not the program's");
  EXPECT_EQ(ReadStore(), StoreText(ValueLines(kDefaults)));
}

// A settings.reg that links to a file kept elsewhere (dotfiles in a
// repository) stays a link: saves replace the file it names, in that file's
// folder, and create it when it is missing.
TEST_F(Settings, LinkedStoreStaysALinkAndItsTargetIsReplaced) {
  const fs::path dotfiles = dir_ / "dotfiles";
  const fs::path target = dotfiles / "varnholt.reg";
  const fs::path link_text = "../dotfiles/varnholt.reg";  // relative to the link's folder
  fs::create_directories(dotfiles);
  fs::create_directories(folder());
  const Options edited{true, 2, false, true, true, false, true, false, true};
  for (const bool target_exists : {true, false}) {
    SCOPED_TRACE(target_exists ? "target exists" : "target missing");
    fs::remove(file());
    fs::remove(target);
    if (target_exists)
      test::WriteBytes(target, StoreText(ValueLines(kNonDefaults)));
    fs::create_symlink(link_text, file());

    FakePage page;
    ASSERT_EQ(Take(LoadSettings(page)),
              "");  // a missing target: the defaults, saved through the link
    EXPECT_EQ(Shown(page), target_exists ? kNonDefaults : kDefaults);
    test::Show(page, edited);
    ASSERT_EQ(Take(SaveSettings(page)), "");

    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(fs::read_symlink(file()), link_text);
    EXPECT_EQ(test::ReadBytes(target), StoreText(ValueLines(edited)));
    EXPECT_EQ(ModeOf(target), 0600u);
    EXPECT_EQ(FolderEntries(dotfiles), std::vector<std::string>{"varnholt.reg"});
    EXPECT_EQ(FolderEntries(folder()),
              (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
  }
}

// A store that the parser cannot read (above 1 MiB, or not an export at all)
// may hold another program's keys and comments: the page takes the
// defaults, and no save ever replaces it. Each save is refused as a failed
// write is, naming the first value, and leaves the file byte for byte. An
// empty file holds nothing to lose and is written as if it were missing.
TEST_F(Settings, StoreThatCannotBeParsedIsNeverReplaced) {
  constexpr size_t kMebibyte = size_t{1} << 20;
  const std::string values = StoreText(ValueLines(kNonDefaults));
  // A comment line pads the file to `size` bytes.
  const auto padded = [&](size_t size) {
    return values + ";" + std::string(size - values.size() - 3, 'x') + "\r\n";
  };
  const struct {
    const char* what;
    std::string stored;
    bool parsed;
  } cases[] = {
      {"1 MiB", padded(kMebibyte), true},
      {"1 MiB and one byte", padded(kMebibyte + 1), false},
      {"another program's text", "# notes of another program\nkeep=me\n", false},
      {"an export without its header line", values.substr(values.find('[')), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteStore(c.stored);
    FakePage page;
    RunOptions = Untouched();

    ASSERT_EQ(Take(LoadSettings(page)), "");

    const Options expected = c.parsed ? kNonDefaults : kDefaults;
    EXPECT_EQ(Shown(page), expected);
    EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(expected)));
    // Compared as a whole: a mismatch of a mebibyte is not printed.
    EXPECT_TRUE(ReadStore() == c.stored);
    if (c.parsed)
      continue;

    const Options edited{true, 2, false, true, true, false, true, false, true};
    const std::function<SettingsResult(FakePage&)> saves[] = {SaveSettings, LoadDefaultSettings};
    for (const auto& save : saves) {
      test::Show(page, edited);
      EXPECT_EQ(Take(save(page)), "Failed to set data for 'Overwrite'");
      EXPECT_TRUE(ReadStore() == c.stored);
    }
    // As after any failed save, runs take what the page shows.
    EXPECT_TRUE(SameSnapshot(RunOptions, Snapshot(kDefaults)));
    EXPECT_EQ(FolderEntries(folder()),
              (std::vector<std::string>{"settings.reg", "settings.reg.lock"}));
  }

  WriteStore("");
  FakePage page;
  ASSERT_EQ(Take(LoadSettings(page)), "");
  test::Show(page, kNonDefaults);
  ASSERT_EQ(Take(SaveSettings(page)), "");
  EXPECT_EQ(ReadStore(), values);
}

// A settings.reg.lock that is a symbolic link is never opened through: a
// save neither creates nor writes the file it names, and is refused.
TEST_F(Settings, LockFileThatIsALinkIsNeverFollowed) {
  WriteStore(StoreText(ValueLines(kNonDefaults)));
  const std::string before = ReadStore();
  const fs::path elsewhere = dir_ / "elsewhere";
  fs::create_directories(elsewhere);
  test::WriteBytes(elsewhere / "existing", "someone's data");
  for (const char* target : {"created-through-the-link", "existing"}) {
    SCOPED_TRACE(target);
    const fs::path lock = folder() / "settings.reg.lock";
    fs::remove(lock);
    fs::create_symlink(elsewhere / target, lock);
    FakePage page;
    ASSERT_EQ(Take(LoadSettings(page)), "");
    EXPECT_EQ(Shown(page), kNonDefaults);
    test::Show(page, kDefaults);
    EXPECT_EQ(Take(SaveSettings(page)), "Failed to set data for 'Overwrite'");
    EXPECT_EQ(ReadStore(), before);
    EXPECT_TRUE(fs::is_symlink(lock));
    EXPECT_EQ(FolderEntries(elsewhere), std::vector<std::string>{"existing"});
    EXPECT_EQ(test::ReadBytes(elsewhere / "existing"), "someone's data");
  }
}

// ASCII text as UTF-16LE bytes.
std::string Utf16(std::string_view ascii) {
  std::string out;
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// The registry editor exports UTF-16LE with a byte-order mark. Such a file is
// read like its UTF-8 form, and a save writes it back as UTF-8.
TEST_F(Settings, RegistryEditorsUtf16ExportIsReadAndSavedAsUtf8) {
  // "café 𝄞": U+00E9, and U+1D11E as a surrogate pair.
  const std::string note_utf8 = "\"Note\"=\"caf\xC3\xA9 \xF0\x9D\x84\x9E\"";
  const std::string note_utf16 = Utf16("\"Note\"=\"caf") + std::string("\xE9\x00", 2) + Utf16(" ") +
                                 "\x34\xD8\x1E\xDD" + Utf16("\"");
  std::string exported = "\xFF\xFE" + Utf16(StoreText(ValueLines(kNonDefaults)));
  exported += note_utf16 + Utf16("\r\n");
  WriteStore(exported);

  {
    platform::Registry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Varnholt", false));
    EXPECT_EQ(registry.ReadString("Note"), "caf\xC3\xA9 \xF0\x9D\x84\x9E");
  }
  FakePage page;
  ASSERT_EQ(Take(LoadSettings(page)), "");
  EXPECT_EQ(Shown(page), kNonDefaults);

  test::Show(page, kDefaults);
  ASSERT_EQ(Take(SaveSettings(page)), "");
  std::vector<std::string> saved = ValueLines(kDefaults);
  saved.push_back(note_utf8);
  EXPECT_EQ(ReadStore(), StoreText(saved));
}

#endif

}  // namespace
}  // namespace kv
