// Where a Windows program keeps its log: beside itself in a folder it may
// write (an installed copy's goes to the user's local application data,
// which LastLogLocation's own test covers).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "last_action_log.h"
#include "system_info.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::set<fs::path> Names(const fs::path& folder) {
  std::set<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename());
  return names;
}

TEST(LogLocationWin32, CopyInAWritableFolderKeepsItsLogBesideItselfAndLeavesNothingThere) {
  const fs::path folder = platform::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  const std::set<fs::path> before = Names(folder);
  EXPECT_TRUE(platform::InstalledDataFolder().empty());
  EXPECT_EQ(LastLogLocation(), folder / LastActionLog::kFileName);
  // The look at the folder made a file there and the system took it away.
  EXPECT_EQ(Names(folder), before);
}

// The log's temporary goes with its handle and no file is ever removed for
// its name: the user's own files named like temporaries, a link of such a
// name and the file it names all stay, whether the log replaces the old one
// or fails to.
TEST(LogLocationWin32, FilesNamedLikeTheLogsTemporariesStay) {
  test::TempDir dir;
  const fs::path file = dir / LastActionLog::kFileName;
  test::WriteBytes(file, "previous");
  test::WriteBytes(dir / "outside", "outside");
  for (const char* name : {".KV_LastLog.Txt.ABC123.tmp", ".KV_LastLog.Txt.AbCdEf123456.tmp"})
    test::WriteBytes(dir / name, "the user's");
  const bool link =
      test::TryCreateSymlink(dir / "outside", dir / ".KV_LastLog.Txt.LinkToFile12.tmp");
  const std::set<fs::path> before = Names(dir.path());

  LastActionLog log(file, [] { return "t"; });
  log.OpenLastLog();
  EXPECT_EQ(test::ReadBytes(file), "previous") << "replaced before the run ended";
  log.CloseLastLog(0, 0, false, 0);
  EXPECT_FALSE(log.error()) << log.error().message();
  EXPECT_NE(test::ReadBytes(file), "previous");
  EXPECT_EQ(Names(dir.path()), before);

  // A log that cannot take its name leaves the old one and no temporary.
  log.OpenLastLog();
  fs::remove(file);
  fs::create_directory(file);
  log.CloseLastLog(0, 0, false, 0);
  EXPECT_TRUE(log.error());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(Names(dir.path()), before);

  for (const char* name : {".KV_LastLog.Txt.ABC123.tmp", ".KV_LastLog.Txt.AbCdEf123456.tmp"})
    EXPECT_EQ(test::ReadBytes(dir / name), "the user's");
  EXPECT_EQ(test::ReadBytes(dir / "outside"), "outside");
  if (link) {
    EXPECT_TRUE(fs::is_symlink(dir / ".KV_LastLog.Txt.LinkToFile12.tmp"));
  }
}

}  // namespace
}  // namespace kv
