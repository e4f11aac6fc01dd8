// The registry layer on its own: kinds, errors and, on POSIX, the file it
// keeps.
#include <stdlib.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "registry.h"
#include "settings_fixture.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using platform::Registry;
using platform::RegistryError;
using test::StoreText;

using RegistryFile = test::SettingsStoreTest;

constexpr char kKey[] = "\\Software\\Varnholt";

// What a read gives: its result, or the error's text.
std::string Outcome(const std::function<std::string()>& read) {
  try {
    return read();
  } catch (const RegistryError& e) {
    return e.what();
  }
}

TEST_F(RegistryFile, ReadsEachKindByItsRules) {
  WriteStore(StoreText({
      "\"Dword\"=dword:0000002A", "\"Short\"=hex(4):05,00",
      "\"Text\"=\"back\\\\slash \\\"quoted\\\" caf\xC3\xA9\"",
      "\"Expand\"=hex(2):25,00,54,00,4d,00,50,00,25,00,00,00",
      "\"Cut\"=hex(1):31,00,00,00,32,00,00,00", "\"Binary\"=hex:01,02,\\", "  03,04",
      "\"Empty\"=hex:", "@=\"default\"",
      "\"Seven\"=dword:0000002",  // not the eight digits of an export
      "\"Open\"=\"no closing quote",
      "\"Escape\"=\"\\n\"",  // no such escape
  }));
  Registry registry;
  ASSERT_TRUE(registry.KeyExists(kKey));
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  const struct {
    const char* name;
    bool exists;
    std::string as_bool;
    std::string as_text;
  } rows[] = {
      {"Dword", true, "on", "Invalid data type for 'Dword'"},
      {"Short", true, "on", "Invalid data type for 'Short'"},
      {"Text", true, "Failed to get data for 'Text'", "back\\slash \"quoted\" caf\xC3\xA9"},
      {"Expand", true, "Failed to get data for 'Expand'", "%TMP%"},  // not expanded
      {"Cut", true, "Failed to get data for 'Cut'", "1"},
      {"Binary", true, "Invalid data type for 'Binary'", "Invalid data type for 'Binary'"},
      {"Empty", true, "Invalid data type for 'Empty'", ""},  // no data reads as text
      {"", true, "Failed to get data for ''", "default"},
      {"Seven", false, "Failed to get data for 'Seven'", ""},
      {"Open", false, "Failed to get data for 'Open'", ""},
      {"Escape", false, "Failed to get data for 'Escape'", ""},
      {"Missing", false, "Failed to get data for 'Missing'", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(registry.ValueExists(row.name), row.exists);
    EXPECT_EQ(Outcome([&] { return std::string(registry.ReadBool(row.name) ? "on" : "off"); }),
              row.as_bool);
    EXPECT_EQ(Outcome([&] { return registry.ReadString(row.name); }), row.as_text);
  }
}

#ifndef _WIN32
TEST_F(RegistryFile, WritesChangeOnlyTheirOwnLines) {
  WriteStore(
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Varnholt]\n"
      "; a note\n"
      "\"FLAG\"=dword:00000000\n"
      "\"Old\"=hex:01,\\\n"
      "  02\n"
      "\n"
      "[HKEY_CURRENT_USER\\Software\\Other]\n"
      "\"Flag\"=dword:00000000");
  {
    Registry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, false));
    registry.WriteBool("flag", true);
    registry.WriteString("Old", "a\\b\"c");
    registry.WriteString("New", "two\nlines");
    EXPECT_TRUE(registry.ReadBool("Flag"));
    EXPECT_EQ(registry.ReadString("OLD"), "a\\b\"c");
    EXPECT_EQ(registry.ReadString("new"), "two\nlines");
    ASSERT_TRUE(registry.OpenKey("\\Software\\Third", true));
    registry.WriteBool("X", false);
  }
  EXPECT_EQ(ReadStore(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Varnholt]\n"
            "; a note\n"
            "\"FLAG\"=dword:00000001\n"
            "\"Old\"=\"a\\\\b\\\"c\"\n"
            "\"New\"=hex(1):74,00,77,00,6f,00,0a,00,6c,00,69,00,6e,00,65,00,73,00,00,00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Other]\n"
            "\"Flag\"=dword:00000000\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Third]\n"
            "\"X\"=dword:00000000\n");
}

#endif

TEST_F(RegistryFile, WithoutAnOpenKeyNothingIsReadOrWritten) {
  // No key at all; then, on POSIX, a folder where the file should be, which
  // can be neither read nor replaced.
#ifdef _WIN32
  for (const bool folder_in_the_way : {false}) {
#else
  for (const bool folder_in_the_way : {false, true}) {
#endif
    SCOPED_TRACE(folder_in_the_way ? "folder in the way" : "no file");
#ifndef _WIN32
    if (folder_in_the_way)
      fs::create_directories(file());
#endif
    Registry registry;
    EXPECT_FALSE(registry.KeyExists(kKey));
    EXPECT_FALSE(registry.OpenKey(kKey, folder_in_the_way));
    EXPECT_FALSE(registry.ValueExists("Overwrite"));
    EXPECT_EQ(Outcome([&] { return std::to_string(registry.ReadBool("Overwrite")); }),
              "Failed to get data for 'Overwrite'");
    EXPECT_EQ(registry.ReadString("OVTimes"), "");
    EXPECT_EQ(Outcome([&] {
                registry.WriteBool("Overwrite", true);
                return std::string("written");
              }),
              "Failed to set data for 'Overwrite'");
    EXPECT_EQ(Outcome([&] {
                registry.WriteString("OVTimes", "1");
                return std::string("written");
              }),
              "Failed to set data for 'OVTimes'");
#ifdef _WIN32
    EXPECT_FALSE(registry.KeyExists(kKey));
#else
    EXPECT_EQ(fs::exists(folder()), folder_in_the_way);
    if (folder_in_the_way) {
      EXPECT_TRUE(fs::is_empty(file()));
    }
#endif
  }
}

#ifndef _WIN32
// Three processes save at once, each writing values of its own in a loop,
// every one through a fresh open of the key as a save does. At the end the
// file holds every value of every process: no save wrote back a file it had
// read before another save changed it.
TEST_F(RegistryFile, ConcurrentSavesLoseNoValue) {
  constexpr int kWriters = 3;
  constexpr int kRounds = 25;
  auto name = [](int writer, int round) {
    return "W" + std::to_string(writer) + "-" + std::to_string(round);
  };
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(start[1]);
      char go;
      (void)!read(start[0], &go, 1);  // returns when the parent closes its end
      int status = 0;
      try {
        for (int round = 0; round < kRounds && status == 0; ++round) {
          Registry registry;
          if (!registry.OpenKey(kKey, true))
            status = 1;
          else
            registry.WriteString(name(writer, round), std::to_string(round));
        }
      } catch (...) {
        status = 2;
      }
      _exit(status);
    }
    writers.push_back(pid);
  }
  close(start[0]);
  close(start[1]);  // all writers start together
  for (const pid_t pid : writers) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  Registry registry;
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  int lost = 0;
  for (int writer = 0; writer < kWriters; ++writer) {
    for (int round = 0; round < kRounds; ++round)
      lost += registry.ValueExists(name(writer, round)) ? 0 : 1;
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(registry.ReadString(name(kWriters - 1, kRounds - 1)), std::to_string(kRounds - 1));
}

TEST_F(RegistryFile, RelativeConfigHomeIsIgnoredForHomeDotConfig) {
  const char* old_home = getenv("HOME");
  const std::optional<std::string> saved_home =
      old_home ? std::optional<std::string>(old_home) : std::nullopt;
  ASSERT_EQ(setenv("HOME", (dir_ / "home").c_str(), 1), 0);
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", "relative", 1), 0);
  {
    Registry registry;
    ASSERT_TRUE(registry.OpenKey(kKey, true));
    registry.WriteBool("Overwrite", true);
  }
  if (saved_home)
    setenv("HOME", saved_home->c_str(), 1);
  else
    unsetenv("HOME");
  EXPECT_TRUE(fs::exists(dir_ / "home" / ".config" / "Varnholt" / "settings.reg"));
  EXPECT_FALSE(fs::exists("relative"));
}

#endif

}  // namespace
}  // namespace kv
