// The trash wiped end to end through the ordinary run: a made-up trash (the
// freedesktop.org trash on POSIX, a "$Recycle.Bin\<SID>" under a folder
// passed as a drive's root on Windows) is walked, run and emptied, and only
// its own folders stay.
#ifndef _WIN32
#include <sys/mount.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "folder_removal.h"
#include "last_action_log.h"
#include "test_util.h"
#include "trash_fixture.h"
#include "trash_walk.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::MadeTrash;
using test::MakeTrash;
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
  const bool link =
      test::TryCreateSymlink(top / "outside" / "kept.txt", made.items / made.link_name);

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
  EXPECT_EQ(walk.shown, made.shown + (link ? 1 : 0));

  FileList results;
  RunOptions options;
  options.Overwrite = true;
  options.Passes = 1;
  StopFlag stop;
  test::RecordingHost host;
  NoLog log;
  RunWipe(files, results, options, stop, host, log);
  EXPECT_EQ(host.outcomes.size(), made.files + (link ? 1 : 0));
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

#ifndef _WIN32
// A folder mounted onto an item of the trash is another file system's: it is
// named with the reason, neither entered nor listed, and its files stay.
TEST(TrashWalk, AMountPointInTheTrashIsNotEntered) {
  if (geteuid() != 0)
    GTEST_SKIP() << "bind mounts need root";
  TempDir dir;
  MadeTrash made = MakeTrash(dir / "top");
  fs::create_directories(dir / "outside");
  WriteBytes(dir / "outside" / "kept.txt", "not in the trash");
  fs::create_directories(made.items / "mounted");
  if (mount((dir / "outside").c_str(), (made.items / "mounted").c_str(), nullptr, MS_BIND,
            nullptr) != 0)
    GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
  std::vector<std::string> delivered;
  std::vector<std::string> problems;
  WalkTrash(
      made.places,
      [&delivered](FileEntry&& entry) { delivered.push_back(entry.path.filename().string()); },
      [&problems](const fs::path& path, std::error_code ec) {
        problems.push_back(path.filename().string() + ": " + ec.message());
      },
      {});
  umount((made.items / "mounted").c_str());
  EXPECT_EQ(problems, std::vector<std::string>{"mounted: it is a mount point"});
  EXPECT_EQ(std::count(delivered.begin(), delivered.end(), "kept.txt"), 0);
  EXPECT_EQ(delivered.size(), made.files);
  EXPECT_EQ(ReadBytes(dir / "outside" / "kept.txt"), "not in the trash");
}
#endif

}  // namespace
}  // namespace kv
