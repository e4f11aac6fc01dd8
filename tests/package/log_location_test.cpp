// Where the last-action log goes: beside a program that runs from a folder of
// its own, in the user's state folder for an installed program, and how that
// folder is made.
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "last_action_log.h"
#include "system_info.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// Sets an environment variable for the length of a test, or unsets it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name))
      old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

TEST(LogLocation, BesideTheProgramUnlessInstalled) {
  struct Case {
    const char* name;
    fs::path program, installed, state, expected;
  } cases[] = {
      {"build tree or own folder", "/opt/kv/bin/", "", "/home/u/.local/state",
       "/opt/kv/bin/KV_LastLog.Txt"},
      {"installed", "/usr/bin/", "/usr/share/korvandel/", "/home/u/.local/state",
       "/home/u/.local/state/Varnholt/KV_LastLog.Txt"},
      {"installed, no state folder", "/usr/bin/", "/usr/share/korvandel/", "", ""},
      {"program folder unknown", "", "", "/home/u/.local/state", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LastLogLocation(c.program, c.installed, c.state), c.expected) << c.name;
  }
}

// The tests run from the build tree, which is not an installed layout.
TEST(LogLocation, TheBuildTreeKeepsTheLogBesideThePrograms) {
  EXPECT_EQ(platform::InstalledDataFolder(), fs::path());
  EXPECT_EQ(LastLogLocation(), platform::ProgramFolder() / LastActionLog::kFileName);
}

TEST(LogLocation, StateFolderFollowsTheBaseDirectoryRules) {
  ScopedEnv home("HOME", "/home/ann");
  {
    ScopedEnv state("XDG_STATE_HOME", "/var/tmp/ann-state");
    EXPECT_EQ(platform::UserStateFolder(), fs::path("/var/tmp/ann-state"));
  }
  {
    ScopedEnv state("XDG_STATE_HOME", "relative/state");  // ignored, as the rules say
    EXPECT_EQ(platform::UserStateFolder(), fs::path("/home/ann/.local/state"));
  }
  {
    ScopedEnv state("XDG_STATE_HOME", "");
    EXPECT_EQ(platform::UserStateFolder(), fs::path("/home/ann/.local/state"));
  }
  {
    ScopedEnv state("XDG_STATE_HOME", std::nullopt);
    EXPECT_EQ(platform::UserStateFolder(), fs::path("/home/ann/.local/state"));
  }
}

// A first run creates the missing folders owner-only and the log owner-only;
// folders that existed keep their permissions.
TEST(LogLocation, TheLogCreatesItsFoldersForItsOwnerOnly) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms(0755));
  const fs::path state = dir / ".local" / "state";
  const fs::path file = LastLogLocation("/usr/bin/", "/usr/share/korvandel/", state);
  {
    LastActionLog log(
        file, [] { return "12:00:00"; }, LastActionLog::Folder::kCreatePrivate);
    log.OpenLastLog();
    log.CloseLastLog(0, 0, false, 0);
  }
  ASSERT_TRUE(fs::is_regular_file(file));
  EXPECT_NE(ReadBytes(file).find("Total Selected Files = 0\r\n"), std::string::npos);
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(ModeOf(file.parent_path()), 0700u);  // Varnholt
  EXPECT_EQ(ModeOf(state), 0700u);
  EXPECT_EQ(ModeOf(dir / ".local"), 0700u);
  EXPECT_EQ(ModeOf(dir.path()), 0755u);  // existed: left as it was
}

TEST(LogLocation, ALogThatCannotHaveItsFolderWritesNothing) {
  TempDir dir;
  test::WriteBytes(dir / "state", "a file where the folder should be");
  const fs::path file = dir / "state" / "Varnholt" / LastActionLog::kFileName;
  LastActionLog log(
      file, [] { return "t"; }, LastActionLog::Folder::kCreatePrivate);
  log.OpenLastLog();
  log.WriteLogPath("/x");
  log.CloseLastLog(1, 1, true, 1);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadBytes(dir / "state"), "a file where the folder should be");
  EXPECT_FALSE(platform::MakePrivateFolder(""));
}

}  // namespace
}  // namespace kv
