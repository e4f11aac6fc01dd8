// Where a Windows program keeps its log: beside itself in a folder it may
// write (an installed copy's goes to the user's local application data,
// which LastLogLocation's own test covers).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "last_action_log.h"
#include "system_info.h"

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

}  // namespace
}  // namespace kv
