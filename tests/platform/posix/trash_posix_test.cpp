// Finding the freedesktop.org trash folders in a made-up tree: which are
// taken, which are refused and why, and what their items are; and the
// places gathered from the environment's values and a mount table.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_util.h"
#include "trash.h"
#include "trash_posix.h"

namespace kv::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteBytes;

// A trash folder with one trashed file and one trashed folder, their
// records, and a directorysizes cache.
void MakeTrash(const fs::path& trash) {
  // The result is five items for ListTrash: the file and the folder in "files", their two records
  // in "info", and the cache. inner.txt is not an item of its own, since its folder is listed as a
  // whole.
  fs::create_directories(trash / "files/folder");
  fs::create_directories(trash / "info");
  WriteBytes(trash / "files/report.txt", "content");
  WriteBytes(trash / "files/folder/inner.txt", "inner");
  WriteBytes(trash / "info/report.txt.trashinfo", "[Trash Info]\nPath=/home/u/report.txt\n");
  WriteBytes(trash / "info/folder.trashinfo", "[Trash Info]\nPath=/home/u/folder\n");
  WriteBytes(trash / "directorysizes", "5 1700000000 folder\n");
}

// A directory listing has no fixed order, so both the found and the expected names are sorted
// before they are compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The items' paths relative to `top`, shown ones marked with "*".
std::vector<std::string> Items(const TrashContents& contents, const fs::path& top) {
  // `lexically_relative` works on the text of the paths alone and follows no links, so the names
  // come out as ListTrash gave them.
  std::vector<std::string> names;
  for (const TrashItem& item : contents.items)
    names.push_back((item.shown ? "*" : "") + item.path.lexically_relative(top).string());
  return Sorted(names);
}

// Each line is the path relative to `top`, a colon and the reason's message, which is the form the
// expected texts below are written in. The order is the one ListTrash reported.
std::vector<std::string> Problems(const TrashContents& contents, const fs::path& top) {
  std::vector<std::string> lines;
  for (const TrashProblem& problem : contents.problems)
    lines.push_back(problem.path.lexically_relative(top).string() + ": " +
                    problem.reason.message());
  return lines;
}

std::vector<std::string> Folders(const TrashContents& contents, const fs::path& top) {
  std::vector<std::string> names;
  for (const fs::path& folder : contents.folders)
    names.push_back(folder.lexically_relative(top).string());
  return names;
}

TEST(Trash, TheHomeTrashListsItsItemsAndRecords) {
  TempDir dir;
  MakeTrash(dir / "data/Trash");
  // A leftover in "expunged" has no record and is expected as an item that is not marked as shown.
  fs::create_directories(dir / "data/Trash/expunged/gone");
  TrashPlaces places;
  places.home_trash = dir / "data/Trash";
  // The user number is kept as text because it becomes part of folder names such as ".Trash-1000".
  places.user = std::to_string(getuid());

  const TrashContents contents = ListTrash(places);
  EXPECT_EQ(Folders(contents, dir.path()), std::vector<std::string>{"data/Trash"});
  EXPECT_EQ(Items(contents, dir / "data/Trash"),
            Sorted({"*files/folder", "*files/report.txt", "info/folder.trashinfo",
                    "info/report.txt.trashinfo", "expunged/gone", "directorysizes"}));
  // The streamed text is evaluated only when the check fails, so `front()` is not called on an
  // empty list.
  EXPECT_TRUE(contents.problems.empty()) << Problems(contents, dir.path()).front();
  // Content comes before the records that name it.
  ASSERT_FALSE(contents.items.empty());
  // Items() sorts its result and so loses the order, which is why the first item is looked at
  // directly.
  EXPECT_TRUE(contents.items.front().shown);
}

// Each volume's trash folders, as the freedesktop.org rules have them: the shared
// ".Trash/$uid" only in a real ".Trash" with the sticky bit, ".Trash-$uid"
// only as a real folder of the user's own.
TEST(Trash, VolumeTrashFoldersAreTakenOnlyWhenSafe) {
  const std::string uid = std::to_string(getuid());
  // A user number that is not ours: a folder we make "for" it is not its own.
  const std::string other = std::to_string(getuid() + 4242);
  // `make` builds the volume's content, and `user` is the number ListTrash is told to look for,
  // which need not be the one the test runs under. `folders` and `problems` are relative to the
  // volume.
  struct Case {
    const char* name;
    std::string user;
    std::function<void(const fs::path& volume)> make;
    std::vector<std::string> folders;
    std::vector<std::string> problems;
  };
  // The inner function is called after this one has returned, so it holds copies of `user` and
  // `sticky` and not references.
  const auto shared = [](const std::string& user, bool sticky) {
    return [user, sticky](const fs::path& volume) {
      fs::create_directories(volume / ".Trash");
      // The mode is set by its own call because the mode of a newly created folder is cut down by
      // the umask. The leading 1 in 01777 is the sticky bit.
      chmod((volume / ".Trash").c_str(), sticky ? 01777 : 0777);
      MakeTrash(volume / ".Trash" / user);
    };
  };
  const std::string link_text = ": it is a symbolic link, which a trash folder must not be";
  // A refusal is reported only where something is lost by it: a shared folder without the sticky
  // bit is a problem when it holds the user's trash, and passes silently when it does not. The
  // path in the report is the part that failed, so a linked ".Trash" is named itself, while a
  // missing sticky bit is reported for the user's folder inside.
  const Case cases[] = {
      {"shared, sticky", uid, shared(uid, true), {".Trash/" + uid}, {}},
      {"shared, no sticky bit",
       uid,
       shared(uid, false),
       {},
       {".Trash/" + uid +
        ": the shared .Trash folder lacks the sticky bit, so other users may have put anything "
        "there"}},
      {"shared, no sticky bit and nothing of the user's",
       uid,
       [](const fs::path& volume) { fs::create_directory(volume / ".Trash"); },
       {},
       {}},
      {"shared .Trash is a link",
       uid,
       [&](const fs::path& volume) {
         // The link's target is a complete shared trash with the sticky bit, so the link alone can
         // be the reason for the refusal.
         shared(uid, true)(volume / "elsewhere");
         fs::create_directory_symlink(volume / "elsewhere/.Trash", volume / ".Trash");
       },
       {},
       {".Trash" + link_text}},
      {"the user's own",
       uid,
       [&](const fs::path& v) { MakeTrash(v / (".Trash-" + uid)); },
       {".Trash-" + uid},
       {}},
      {"the user's own is another user's",
       other,
       [&](const fs::path& v) { MakeTrash(v / (".Trash-" + other)); },
       {},
       {".Trash-" + other + ": it belongs to another user"}},
      {"the user's own is a link",
       uid,
       [&](const fs::path& v) {
         // The trash behind the link is complete and belongs to the user, so again only the link
         // speaks against it.
         MakeTrash(v / "elsewhere");
         fs::create_directory_symlink(v / "elsewhere", v / (".Trash-" + uid));
       },
       {},
       {".Trash-" + uid + link_text}},
      {"the user's own is a file",
       uid,
       [&](const fs::path& v) { WriteBytes(v / (".Trash-" + uid), "x"); },
       {},
       {".Trash-" + uid + ": it is not a folder"}},
      {"its files folder is a link",
       uid,
       [&](const fs::path& v) {
         // Here the trash folder is real and only its "files" is a link. The whole trash is
         // refused, so the record in its real "info" is not taken either.
         MakeTrash(v / "elsewhere");
         fs::create_directories(v / (".Trash-" + uid) / "info");
         WriteBytes(v / (".Trash-" + uid) / "info/x.trashinfo", "[Trash Info]\n");
         fs::create_directory_symlink(v / "elsewhere/files", v / (".Trash-" + uid) / "files");
       },
       {},
       {".Trash-" + uid + "/files" + link_text}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh folder, so no trash from an earlier case can be found by a later one.
    TempDir dir;
    const fs::path volume = dir / "volume";
    fs::create_directory(volume);
    c.make(volume);
    TrashPlaces places;
    places.volumes = {volume};
    places.user = c.user;

    const TrashContents contents = ListTrash(places);
    EXPECT_EQ(Folders(contents, volume), c.folders);
    EXPECT_EQ(Problems(contents, volume), c.problems);
    // A refused trash has to yield no items at all, not just leave out the part that was wrong. An
    // accepted one yields the five that MakeTrash puts there.
    if (c.folders.empty()) {
      EXPECT_TRUE(contents.items.empty()) << "nothing is taken from a refused trash";
    } else {
      EXPECT_EQ(Items(contents, volume / c.folders.front()),
                Sorted({"*files/folder", "*files/report.txt", "info/folder.trashinfo",
                        "info/report.txt.trashinfo", "directorysizes"}));
    }
  }
}

// A volume mounted at two places, or the home trash that is also a
// volume's: each trash is taken once. A trash that is missing says nothing.
TEST(Trash, EachTrashIsTakenOnce) {
  TempDir dir;
  const std::string uid = std::to_string(getuid());
  MakeTrash(dir / "volume" / (".Trash-" + uid));
  fs::create_directory(dir / "empty volume");
  TrashPlaces places;
  // The same trash can be reached three times: as the home trash and through "volume", which is
  // listed twice.
  places.home_trash = dir / "volume" / (".Trash-" + uid);
  // "empty volume" exists but has no trash, and "no volume" does not exist. Neither may add a
  // folder or a problem.
  places.volumes = {dir / "volume", dir / "empty volume", dir / "volume", dir / "no volume"};
  places.user = uid;

  const TrashContents contents = ListTrash(places);
  EXPECT_EQ(Folders(contents, dir.path()), std::vector<std::string>{"volume/.Trash-" + uid});
  // Five items are what one trash from MakeTrash holds, so taking it twice would give ten.
  EXPECT_EQ(contents.items.size(), 5u);
  EXPECT_TRUE(contents.problems.empty());
}

// The home trash reached through a link on its way is refused, and says so
// only where there is a trash to miss.
TEST(Trash, AHomeTrashBehindALinkIsRefused) {
  TempDir dir;
  MakeTrash(dir / "real/share/Trash");
  // The Trash folder itself is real. The link is its parent "share", which is why the reason
  // speaks of a folder of the path.
  fs::create_directory_symlink(dir / "real/share", dir / "share");
  TrashPlaces places;
  places.home_trash = dir / "share/Trash";
  places.user = std::to_string(getuid());
  TrashContents contents = ListTrash(places);
  EXPECT_TRUE(contents.items.empty());
  EXPECT_EQ(Problems(contents, dir.path()),
            std::vector<std::string>{"share/Trash: a folder of the path is a symbolic link"});

  // The link stays and only the trash behind it goes. The same places then give no problem, since
  // nothing is missed.
  fs::remove_all(dir / "real/share/Trash");
  contents = ListTrash(places);
  EXPECT_TRUE(contents.problems.empty());
  EXPECT_TRUE(contents.folders.empty());
}

TEST(TrashPlaces, TheHomeTrashFollowsXdgDataHome) {
  TempDir dir;
  const fs::path home = "/home/someone";
  struct Case {
    const char* xdg_data_home;
    fs::path home;
    fs::path trash;
  };
  // Only an absolute XDG_DATA_HOME counts. An empty or relative one is treated like an unset one
  // and leads to .local/share under the home folder, and without a home folder either there is no
  // home trash.
  const Case cases[] = {
      {"/data/own", home, "/data/own/Trash"},
      {nullptr, home, "/home/someone/.local/share/Trash"},
      {"", home, "/home/someone/.local/share/Trash"},
      {"relative/data", home, "/home/someone/.local/share/Trash"},
      {nullptr, fs::path(), fs::path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg_data_home == nullptr ? "(unset)" : c.xdg_data_home);
    // "none" is never created, so there is no mount table to read and the list of volumes has to
    // be empty.
    const TrashPlaces places = posix::TrashPlacesFrom(c.xdg_data_home, c.home, 1000, dir / "none");
    EXPECT_EQ(places.home_trash, c.trash);
    EXPECT_EQ(places.user, "1000");
    EXPECT_TRUE(places.volumes.empty()) << "no mount table to read";
  }
}

TEST(TrashPlaces, VolumesComeFromTheMountTable) {
  TempDir dir;
  // Eight lines leave three volumes. The proc, sysfs and autofs mounts hold no trash and are left
  // out, the stick mounted twice at the same place counts once, and the line that is no mount is
  // passed over. The escape \040 in the stick's path becomes a space.
  WriteBytes(dir / "mountinfo",
             "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
             "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n"
             "24 22 0:22 / /sys rw shared:7 - sysfs sysfs rw\n"
             "25 22 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
             "26 22 0:45 / /net rw - autofs systemd-1 rw\n"
             "27 22 0:46 / /tmp rw - tmpfs tmpfs rw\n"
             "28 22 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
             "not a mount line\n");
  EXPECT_EQ(posix::MountedVolumes(dir / "mountinfo"),
            (std::vector<fs::path>{"/", "/media/usb stick", "/tmp"}));
  // A table that cannot be opened gives an empty list and no error.
  EXPECT_TRUE(posix::MountedVolumes(dir / "missing").empty());
}

}  // namespace
}  // namespace kv::platform
