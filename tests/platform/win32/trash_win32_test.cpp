// The Recycle Bin found under folders passed as drives' roots: the user's
// own folder with its "$R" items and "$I" records, desktop.ini kept, other
// users' folders passed over, and a "$Recycle.Bin" or user's folder that is
// no real folder refused with the reason. Under Wine there is no
// "$Recycle.Bin" on any drive (Wine's shell puts deleted files into the
// host's freedesktop.org trash), so every bin here is made up.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_util.h"
#include "trash.h"
#include "trash_fixture.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

std::vector<std::string> Items(const TrashContents& contents, const fs::path& folder) {
  std::vector<std::string> names;
  for (const TrashItem& item : contents.items)
    names.push_back((item.shown ? "*" : "") + item.path.lexically_relative(folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Problems(const TrashContents& contents, const fs::path& top) {
  std::vector<std::string> lines;
  for (const TrashProblem& problem : contents.problems)
    lines.push_back(problem.path.lexically_relative(top).generic_string() + ": " +
                    problem.reason.message());
  return lines;
}

TEST(RecycleBin, TheUsersFolderListsItsItemsAndRecords) {
  TempDir dir;
  const test::MadeTrash made = test::MakeTrash(dir / "drive");
  // Another user's folder beside it is not this user's.
  const fs::path other = dir / "drive" / "$Recycle.Bin" / "S-1-5-21-1-2-3-1002";
  fs::create_directories(other);
  WriteBytes(other / "$RAAAAAA.txt", "another user's");
  fs::create_directories(dir / "empty drive");
  TrashPlaces places = made.places;
  places.volumes = {dir / "drive", dir / "empty drive", dir / "no drive", dir / "drive"};

  const TrashContents contents = ListTrash(places);
  ASSERT_EQ(contents.folders, std::vector<fs::path>{made.items});
  EXPECT_EQ(Items(contents, made.items),
            (std::vector<std::string>{"$IK31LMN.txt", "$IX7Q2ZA", "*$RK31LMN.txt", "*$RX7Q2ZA"}));
  EXPECT_TRUE(contents.problems.empty()) << Problems(contents, dir.path()).front();
}

TEST(RecycleBin, ABinThatIsNoRealFolderIsRefused) {
  const std::string sid = "S-1-5-21-1004336348-1177238915-682003330-1001";
  struct Case {
    const char* name;
    std::string made;  // what is made instead of a folder: a file or a link
    std::string problem;
  };
  const Case cases[] = {
      {"$Recycle.Bin is a file", "$Recycle.Bin", "$Recycle.Bin: "},
      {"the user's folder is a file", "$Recycle.Bin/" + sid, "$Recycle.Bin/" + sid + ": "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directories(dir / "drive" / fs::path(c.made).parent_path());
    WriteBytes(dir / "drive" / c.made, "not a folder");
    TrashPlaces places;
    places.volumes = {dir / "drive"};
    places.user = fs::path(sid).native();
    const TrashContents contents = ListTrash(places);
    EXPECT_TRUE(contents.folders.empty());
    EXPECT_TRUE(contents.items.empty());
    EXPECT_EQ(Problems(contents, dir / "drive"),
              std::vector<std::string>{c.problem + "it is not a folder"});
  }
}

// A link in the bin's place is refused, never followed.
TEST(RecycleBin, ALinkAsTheBinIsRefused) {
  TempDir dir;
  const test::MadeTrash made = test::MakeTrash(dir / "elsewhere");
  fs::create_directories(dir / "drive");
  if (!test::TryCreateSymlink(dir / "elsewhere" / "$Recycle.Bin", dir / "drive" / "$Recycle.Bin"))
    GTEST_SKIP() << "no folder links here (Wine makes none)";
  TrashPlaces places = made.places;
  places.volumes = {dir / "drive"};
  const TrashContents contents = ListTrash(places);
  EXPECT_TRUE(contents.items.empty());
  EXPECT_EQ(Problems(contents, dir / "drive"),
            std::vector<std::string>{
                "$Recycle.Bin: it is a symbolic link, which a trash folder must not be"});
}

// The running system's places: this process's user and every fixed drive.
TEST(RecycleBin, TheSystemsPlacesAreTheUserAndTheFixedDrives) {
  const TrashPlaces places = SystemTrashPlaces();
  EXPECT_EQ(places.user.rfind(L"S-1-", 0), 0u);
  EXPECT_TRUE(places.home_trash.empty());
  ASSERT_FALSE(places.volumes.empty());
  for (const fs::path& volume : places.volumes) {
    const std::wstring& root = volume.native();
    EXPECT_TRUE(root.size() == 3 && root[1] == L':' && root[2] == L'\\') << volume;
    EXPECT_EQ(GetDriveTypeW(root.c_str()), static_cast<UINT>(DRIVE_FIXED)) << volume;
  }
}

}  // namespace
}  // namespace kv::platform
