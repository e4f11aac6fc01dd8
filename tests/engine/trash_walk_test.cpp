// The trash wiped end to end through the ordinary run: a made-up trash (the
// freedesktop.org trash on POSIX, a "$Recycle.Bin\<SID>" under a folder
// passed as a drive's root on Windows) is walked, run and emptied, and only
// its own folders stay.
#include <algorithm>
#include <string>
#include <vector>

#include "folder_removal.h"
#include "last_action_log.h"
#include "test_util.h"
#include "trash_walk.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

class NoLog : public RunLog {
 public:
  void OpenLastLog() override {}
  void WriteLogPath(const fs::path&) override {}
  void WriteUserCancelHeading() override {}
  void CloseLastLog(size_t, size_t, bool, int32_t) override {}
};

// A trash with two items (a file, and a folder holding a folder and a
// file) and their records, made in the system's own layout under `top`.
struct MadeTrash {
  platform::TrashPlaces places;
  fs::path items;    // the folder that holds the items
  fs::path records;  // the folder that holds their records
  // Everything that must stay, relative to `top`, sorted.
  std::vector<std::string> stays;
};

MadeTrash MakeTrash(const fs::path& top) {
  MadeTrash made;
#ifdef _WIN32
  const std::string sid = "S-1-5-21-1004336348-1177238915-682003330-1001";
  made.items = made.records = top / "$Recycle.Bin" / sid;
  made.places.volumes = {top};
  made.places.user = fs::path(sid).native();
  fs::create_directories(made.items / "$RX7Q2ZA" / "deeper");
  WriteBytes(made.items / "$RK31LMN.txt", "the secret report");
  WriteBytes(made.items / "$RX7Q2ZA" / "deeper" / "plan.txt", "the secret plan");
  WriteBytes(made.records / "$IK31LMN.txt", "C:\\Users\\u\\report.txt");
  WriteBytes(made.records / "$IX7Q2ZA", "C:\\Users\\u\\plans");
  WriteBytes(made.items / "desktop.ini", "[.ShellClassInfo]\r\n");
  made.stays = {"$Recycle.Bin", "$Recycle.Bin/" + sid, "$Recycle.Bin/" + sid + "/desktop.ini"};
  const std::string report = "$RK31LMN.txt";
  const std::string folder = "$RX7Q2ZA";
#else
  made.places.home_trash = top / "Trash";
  made.places.user = std::to_string(getuid());
  made.items = top / "Trash" / "files";
  made.records = top / "Trash" / "info";
  fs::create_directories(made.items / "plans" / "deeper");
  fs::create_directories(made.records);
  WriteBytes(made.items / "report.txt", "the secret report");
  WriteBytes(made.items / "plans" / "deeper" / "plan.txt", "the secret plan");
  WriteBytes(made.records / "report.txt.trashinfo", "[Trash Info]\nPath=/home/u/report.txt\n");
  WriteBytes(made.records / "plans.trashinfo", "[Trash Info]\nPath=/home/u/plans\n");
  WriteBytes(top / "Trash" / "directorysizes", "15 1700000000 plans\n");
  made.stays = {"Trash", "Trash/files", "Trash/info"};
#endif
  return made;
}

// What is left under `top` but `outside`, relative to it, sorted.
std::vector<std::string> Left(const fs::path& top, const fs::path& outside) {
  std::vector<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    const fs::path relative = entry.path().lexically_relative(top);
    if (*relative.begin() != outside)
      left.push_back(relative.generic_string());
  }
  std::sort(left.begin(), left.end());
  return left;
}

// A link in the trash to a file outside it goes as a link; the file stays.
TEST(TrashWalk, EverythingInTheTrashGoesItsFoldersStayAndNothingOutside) {
  TempDir dir;
  const fs::path top = dir / "top";
  MadeTrash made = MakeTrash(top);
  fs::create_directories(top / "outside");
  WriteBytes(top / "outside" / "kept.txt", "not in the trash");
  const bool link = test::TryCreateSymlink(top / "outside" / "kept.txt", made.items / "link");

  FileList files;
  WalkedFolders folders;
  std::vector<std::string> problems;
  const TrashWalk walk = WalkTrash(
      made.places, [&files](FileEntry&& entry) { AddEntry(files, std::move(entry)); },
      [&problems](const fs::path& path, std::error_code ec) {
        problems.push_back(path.string() + ": " + ec.message());
      },
      [&folders](const fs::path& path, const platform::FileIdentity& identity) {
        folders.Add(path, identity);
      });
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(walk.folders.size(), 1u);
  EXPECT_EQ(walk.shown, link ? 3u : 2u);

  FileList results;
  RunOptions options;
  options.Overwrite = true;
  options.Passes = 1;
  StopFlag stop;
  test::RecordingHost host;
  NoLog log;
  RunWipe(files, results, options, stop, host, log);
  EXPECT_EQ(host.outcomes.size(), link ? 6u : 5u);
  for (const auto& [path, outcome] : host.outcomes)
    EXPECT_TRUE(outcome.deleted) << path;
  std::vector<std::string> kept;
  folders.RemoveEmptied([&kept](const fs::path& path, std::error_code ec) {
    kept.push_back(path.string() + ": " + ec.message());
  });
  EXPECT_TRUE(kept.empty()) << kept.front();

  EXPECT_EQ(Left(top, "outside"), made.stays);
  EXPECT_EQ(ReadBytes(top / "outside" / "kept.txt"), "not in the trash");
}

// A trash that is not there gives nothing and says nothing: there is
// nothing to wipe.
TEST(TrashWalk, AnEmptyOrMissingTrashGivesNothing) {
  TempDir dir;
  MadeTrash made = MakeTrash(dir / "top");
  fs::remove_all(dir / "top");
  size_t delivered = 0;
  size_t told = 0;
  const TrashWalk walk = WalkTrash(
      made.places, [&delivered](FileEntry&&) { ++delivered; },
      [&told](const fs::path&, std::error_code) { ++told; },
      [&told](const fs::path&, const platform::FileIdentity&) { ++told; });
  EXPECT_EQ(delivered, 0u);
  EXPECT_EQ(told, 0u);
  EXPECT_TRUE(walk.folders.empty());
  EXPECT_EQ(walk.shown, 0u);
}

}  // namespace
}  // namespace kv
