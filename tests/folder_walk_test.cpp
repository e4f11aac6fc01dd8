// The walk that turns dropped items into listed paths.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "folder_walk.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// The names of `folder` in the order the file system enumerates them.
std::vector<std::string> Enumerated(const fs::path& folder) {
  // The order readdir gives is unspecified and differs between file systems, so the names are kept
  // unsorted and the expectation is built from the same enumeration.
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // Without this check Expected would descend into "." again and again.
    if (name != "." && name != "..")
      names.push_back(name);
  }
  closedir(dir);
  return names;
}

// The expected delivery of `folder`, built by a plain recursive walk.
void Expected(const fs::path& folder, std::vector<fs::path>& out) {
  for (const std::string& name : Enumerated(folder)) {
    const fs::path path = folder / name;
    // symlink_status looks at the link itself, so a link to a folder counts as an entry;
    // fs::status would follow "loop" and list the files of "sub" twice.
    if (fs::is_directory(fs::symlink_status(path))) {
      Expected(path, out);
    } else {
      out.push_back(path);
    }
  }
}

TEST(FolderWalk, DeliversFilesDepthFirstInEnumerationOrder) {
  TempDir dir;
  const fs::path root = dir / "drop";
  fs::create_directories(root / "sub" / "deeper");
  fs::create_directory(root / "empty");
  WriteBytes(root / "a.txt", "a");
  WriteBytes(root / ".hidden", "h");
  WriteBytes(root / "sub" / "b.txt", "b");
  WriteBytes(root / "sub" / "deeper" / "c.txt", "c");
  WriteBytes(root / "z.txt", "z");
  fs::create_directory_symlink(root / "sub", root / "loop");  // a link back into the walk
  const fs::path alone = dir / "alone.txt";
  WriteBytes(alone, "x");

  // The list holds a file, a folder, a path that names nothing and the first file again: the
  // missing one must add nothing, and the repeated one must be delivered twice.
  const std::vector<fs::path> items = {alone, root, dir / "vanished", alone};
  std::vector<fs::path> expected = {alone};
  Expected(root, expected);
  expected.push_back(alone);

  const std::vector<fs::path> got = ExpandItems(items);
  EXPECT_EQ(got, expected);
  EXPECT_NE(std::find(got.begin(), got.end(), root / ".hidden"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), root / "loop"), got.end())
      << "a link to a folder is delivered as an entry of its own";
  EXPECT_EQ(std::find(got.begin(), got.end(), root / "loop" / "b.txt"), got.end());
  // alone.txt twice, then a.txt, .hidden, z.txt, loop, sub/b.txt and sub/deeper/c.txt; the folder
  // "empty" adds nothing.
  EXPECT_EQ(got.size(), 8u);
}

TEST(FolderWalk, TrailingSeparatorAndExactBytes) {
  TempDir dir;
  const fs::path odd = dir / std::string("caf\xe9\xff");  // not UTF-8
  fs::create_directory(odd);
  WriteBytes(odd / std::string("n\xe4me"), "x");
  const std::vector<fs::path> items = {fs::path(odd.native() + "/")};
  const auto got = ExpandItems(items);
  ASSERT_EQ(got.size(), 1u);
  // Compares the raw text, because fs::path equality works by elements and would take "a//b" and
  // "a/b" as equal, hiding a doubled separator.
  EXPECT_EQ(got[0].native(), odd.native() + "/n\xe4me");
  EXPECT_EQ(got[0].native().find("//"), std::string::npos);
}

TEST(FolderWalk, DepthIsUnlimitedAndMissingItemsDeliverNothing) {
  TempDir dir;
  fs::path deep = dir / "d";
  // A deep tree, within PATH_MAX.
  for (int i = 0; i < 300; ++i)
    deep /= "d";
  // The walk has to come through 301 nested folders to reach the single file.
  fs::create_directories(deep);
  WriteBytes(deep / "bottom", "b");
  const std::vector<fs::path> items = {dir / "d"};
  const auto got = ExpandItems(items);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], deep / "bottom");

  // Here the parent is missing too, not just the last name.
  const std::vector<fs::path> missing = {dir / "no-such-folder" / "x"};
  EXPECT_TRUE(ExpandItems(missing).empty());
}

}  // namespace
}  // namespace kv
