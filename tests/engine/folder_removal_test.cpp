// The removal of the folders that a walk entered and a run emptied.
#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "folder_removal.h"
#include "folder_walk.h"
#include "test_util.h"
#include "wipe_fs.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// Walks `items` into `folders`, and removes every file the walk delivered
// but those in `stay` (as a run that wiped them), which are kept around.
void WalkAndEmpty(const std::vector<fs::path>& items, const std::vector<fs::path>& stay,
                  WalkedFolders& folders) {
  std::vector<fs::path> files;
  WalkItems(
      items, [&files](FileEntry&& entry) { files.push_back(entry.path); }, {},
      [&folders](const fs::path& path, const platform::FileIdentity& identity) {
        folders.Add(path, identity);
      });
  for (const fs::path& file : files) {
    bool kept = false;
    for (const fs::path& s : stay)
      kept = kept || fs::equivalent(s, file);
    if (kept)
      folders.KeepAround(file);
    else
      fs::remove(file);
  }
}

using Kept = std::vector<std::pair<fs::path, std::error_code>>;

FolderKeptFn Collect(Kept& kept) {
  return [&kept](const fs::path& path, std::error_code ec) { kept.emplace_back(path, ec); };
}

// Folders go deepest first, the same folder walked twice under two
// spellings (one with a trailing separator) included; those around a file
// that stays are kept without a word.
TEST(FolderRemoval, EmptiedFoldersGoAndThoseAroundAKeptFileStaySilently) {
  TempDir dir;
  const fs::path tree = dir / "tree";
  for (const char* folder : {"sub/deeper", "empty", "held/deeper"})
    fs::create_directories(tree / folder);
  for (const char* file : {"a", "sub/deeper/b", "held/deeper/c"})
    WriteBytes(tree / file, file);
  WalkedFolders folders;
  // "sub" first: in reverse walking order "tree" comes before it and is
  // not empty yet when it is first tried.
  WalkAndEmpty({tree / "sub", fs::path(tree.native() + fs::path("/").native())},
               {tree / "held" / "deeper" / "c"}, folders);

  Kept kept;
  folders.RemoveEmptied(Collect(kept));
  EXPECT_TRUE(kept.empty()) << kept.front().first << ": " << kept.front().second.message();
  EXPECT_FALSE(fs::exists(tree / "sub"));
  EXPECT_FALSE(fs::exists(tree / "empty"));
  EXPECT_EQ(test::ReadBytes(tree / "held" / "deeper" / "c"), "held/deeper/c");

  // Once the file has gone, the rest goes too.
  fs::remove(tree / "held" / "deeper" / "c");
  WalkedFolders again;
  WalkAndEmpty({tree}, {}, again);
  again.RemoveEmptied(Collect(kept));
  EXPECT_TRUE(kept.empty());
  EXPECT_FALSE(fs::exists(tree));
}

// A folder that holds something the walk did not list, or that was put
// under another name, is told once; the folders around it stay silently.
TEST(FolderRemoval, AFolderThatIsNotEmptyOrNotTheOneWalkedIsToldOnceAndStays) {
  TempDir dir;
  const fs::path tree = dir / "tree";
  fs::create_directories(tree / "grown");
  fs::create_directories(tree / "swapped");
  fs::create_directories(tree / "gone");
  WalkedFolders folders;
  WalkAndEmpty({tree}, {}, folders);
  WriteBytes(tree / "grown" / "new", "new");  // written after the walk
  fs::rename(tree / "swapped", dir / "moved");
  fs::create_directory(tree / "swapped");  // another folder under the name
  fs::remove(tree / "gone");               // removed by someone else: fine

  Kept kept;
  folders.RemoveEmptied(Collect(kept));
  ASSERT_EQ(kept.size(), 2u);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept[0].first, tree / "grown");
  EXPECT_TRUE(kept[0].second == std::errc::directory_not_empty ||
              kept[0].second == std::errc::file_exists)
      << kept[0].second.message();
  EXPECT_EQ(kept[1].first, tree / "swapped");
  EXPECT_EQ(kept[1].second, platform::make_error_code(platform::WipeErrc::kReplaced));
  EXPECT_EQ(test::ReadBytes(tree / "grown" / "new"), "new");
  EXPECT_TRUE(fs::is_directory(tree / "swapped"));
  EXPECT_TRUE(fs::is_directory(dir / "moved"));
  EXPECT_TRUE(fs::is_directory(tree)) << "the folder around a kept one stays";
}

}  // namespace
}  // namespace kv
