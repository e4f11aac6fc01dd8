// What the engine must never touch, tried the way an attacker or an unlucky
// user would: folders swapped for links mid-run, trees deeper than PATH_MAX,
// mount points, kernel pseudo files, files the program has mapped, shared
// content, growth during the wipe and sparse files.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <fstream>

#include "folder_walk.h"
#include "run_state.h"
#include "shredder.h"
#include "test_util.h"
#include "wipe_fs.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using platform::WipeErrc;
using test::Pattern;
using test::ReadBytes;
using test::RecordingHost;
using test::TempDir;
using test::WriteBytes;

class NoLog : public RunLog {
 public:
  void OpenLastLog() override {}
  void WriteLogPath(const fs::path&) override {}
  void WriteUserCancelHeading() override {}
  void CloseLastLog(size_t, size_t, bool, int32_t) override {}
};

class ContainmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.Overwrite = true;
    options_.Passes = 1;
  }
  void Run(FileList& files, FileList& results, RunObserver& observer, RunLog& log) {
    RunWipe(files, results, options_, stop_, observer, log);
  }
  TempDir dir_;
  RunOptions options_;
  StopFlag stop_;
};

// The run's message pump swaps the entries' folder for a link to another
// folder in the middle of the first entry's wipe. Every later entry whose
// folder is reached after the swap fails instead of following the link; an
// entry of the folder already held open is wiped where that folder went, as
// the file that was listed; nothing outside is touched.
TEST_F(ContainmentTest, AFolderSwappedForALinkMidRunIsNeverFollowed) {
  const fs::path listed = dir_ / "listed";
  const fs::path outside = dir_ / "outside";
  fs::create_directories(listed / "sub");
  fs::create_directories(outside / "sub");
  const std::string secret = Pattern(3000, 'S');
  WriteBytes(outside / "sibling", secret);
  WriteBytes(listed / "sibling", Pattern(100));
  for (const char* name : {"second", "third"}) {
    WriteBytes(outside / "sub" / name, secret);
    WriteBytes(listed / "sub" / name, Pattern(100));
  }
  WriteBytes(listed / "first", Pattern(4u << 20));

  FileList files, results;
  for (const fs::path& path :
       {listed / "first", listed / "sibling", listed / "sub" / "second", listed / "sub" / "third"})
    AddEntry(files, test::Listed(path, EntryMark::kNormal));
  RecordingHost host;
  bool swapped = false;
  host.on_messages = [&](int) {
    // Some write requests into the first file: swap "listed" for a link.
    if (!swapped && host.file_bar.size() == 3) {
      fs::rename(listed, dir_ / "moved-away");
      fs::create_directory_symlink(outside, listed);
      swapped = true;
    }
  };
  NoLog log;
  Run(files, results, host, log);
  ASSERT_TRUE(swapped);

  EXPECT_EQ(ReadBytes(outside / "sibling"), secret) << "sibling outside was touched";
  for (const char* name : {"second", "third"})
    EXPECT_EQ(ReadBytes(outside / "sub" / name), secret) << name << " outside was touched";
  ASSERT_EQ(host.outcomes.size(), 4u);
  EXPECT_EQ(host.outcomes[1].second.code, kWipeOk);
  EXPECT_FALSE(fs::exists(dir_ / "moved-away" / "sibling"));
  for (size_t i : {2u, 3u}) {
    EXPECT_EQ(host.outcomes[i].second.reason, WipeErrc::kLinkInPath);
    EXPECT_EQ(host.outcomes[i].second.step, WipeStep::kFolder);
  }
  ASSERT_EQ(files.entries.size(), 2u);
  EXPECT_EQ(files.entries[0].path, listed / "sub" / "second");
  EXPECT_EQ(files.entries[0].mark, EntryMark::kFailed);
}

TEST_F(ContainmentTest, ALinkAnywhereInTheFolderPathFailsTheEntry) {
  fs::create_directories(dir_ / "real" / "deeper");
  const std::string keep = Pattern(500);
  WriteBytes(dir_ / "real" / "deeper" / "file", keep);
  fs::create_directory_symlink(dir_ / "real", dir_ / "link");
  for (int16_t passes : {1, 0}) {
    const WipeOutcome outcome = WipeFileOutcome(dir_ / "link" / "deeper" / "file", passes);
    EXPECT_GT(outcome.code, 0);
    EXPECT_EQ(outcome.reason, WipeErrc::kLinkInPath);
  }
  EXPECT_EQ(ReadBytes(dir_ / "real" / "deeper" / "file"), keep);

  // A folder handed over through the link is not walked: it is listed as
  // given, risky, and the run then fails it with that reason.
  std::vector<FileEntry> walked;
  std::vector<std::error_code> problems;
  const fs::path item = dir_ / "link" / "deeper";
  WalkItems(
      std::span(&item, 1), [&](FileEntry&& entry) { walked.push_back(std::move(entry)); },
      [&](const fs::path&, std::error_code ec) { problems.push_back(ec); });
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(walked.size(), 1u);
  EXPECT_EQ(walked[0].path, item);
  EXPECT_EQ(walked[0].mark, EntryMark::kRisky);
  EXPECT_EQ(walked[0].reason, kReasonThroughLink);
  FileList files, results;
  AddEntry(files, std::move(walked[0]));
  RecordingHost host;
  NoLog log;
  Run(files, results, host, log);
  ASSERT_EQ(host.outcomes.size(), 1u);
  EXPECT_EQ(host.outcomes[0].second.reason, WipeErrc::kLinkInPath);
  EXPECT_EQ(ReadBytes(dir_ / "real" / "deeper" / "file"), keep);
}

// Lowers the open-file limit for the scope of a test.
class FileLimit {
 public:
  explicit FileLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &saved_);
    struct rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  struct rlimit saved_;
};

TEST_F(ContainmentTest, TreesDeeperThanPathMaxAreWalkedAndWipedWithFewDescriptors) {
  constexpr int kDepth = 3000;
  // Built with *at() calls: the path is far longer than PATH_MAX.
  int fd = open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(mkdirat(fd, "deep", 0700), 0);
  std::string expected = (dir_ / "deep").native();
  {
    int at = openat(fd, "deep", O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = at;
  }
  for (int level = 0; level < kDepth; ++level) {
    if (level % 100 == 0) {
      const int file = openat(fd, "f", O_WRONLY | O_CREAT, 0600);
      ASSERT_GE(file, 0);
      ASSERT_EQ(write(file, "secret", 6), 6);
      close(file);
    }
    ASSERT_EQ(mkdirat(fd, "d", 0700), 0);
    const int next = openat(fd, "d", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(next, 0);
    close(fd);
    fd = next;
  }
  close(fd);
  ASSERT_GT(expected.size() + 2 * kDepth, static_cast<size_t>(PATH_MAX));

  std::vector<fs::path> walked;
  std::vector<std::error_code> problems;
  {
    FileLimit limit(256);
    const fs::path root = dir_ / "deep";
    WalkItems(
        std::span(&root, 1), [&](FileEntry&& entry) { walked.push_back(entry.path); },
        [&](const fs::path&, std::error_code ec) { problems.push_back(ec); });
    EXPECT_TRUE(problems.empty()) << problems.front().message();
    ASSERT_EQ(walked.size(), static_cast<size_t>(kDepth / 100));
    for (const fs::path& path : walked)
      EXPECT_EQ(WipeFile(path, 1), kWipeOk) << path.native().size();
  }
  // The deepest file is gone as well.
  EXPECT_GT(walked.back().native().size(), static_cast<size_t>(PATH_MAX));
  int probe = open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
  std::string component = "deep";
  for (int level = 0; level <= kDepth - 100; ++level) {
    const int next = openat(probe, component.c_str(), O_RDONLY | O_DIRECTORY);
    close(probe);
    probe = next;
    component = "d";
  }
  EXPECT_NE(faccessat(probe, "f", F_OK, 0), 0);
  close(probe);
  // The tree is removed by the shell: std::filesystem cannot reach that deep.
  std::system(("rm -rf '" + (dir_ / "deep").native() + "'").c_str());
}

TEST_F(ContainmentTest, KernelPseudoFilesAreNeverWrittenOrRemoved) {
  // Our own thread name: harmless to read, and a write would show. Reached
  // through the process's own folder: /proc/self is a link.
  const fs::path comm = "/proc/" + std::to_string(getpid()) + "/comm";
  const std::string before = ReadBytes(comm);
  for (int16_t passes : {1, 0}) {
    const WipeOutcome outcome = WipeFileOutcome(comm, passes);
    EXPECT_GT(outcome.code, 0);
    EXPECT_EQ(outcome.reason, WipeErrc::kPseudoFile);
  }
  EXPECT_EQ(ReadBytes(comm), before);
  EXPECT_EQ(MarkForPath("/proc/sys/kernel/hostname"), EntryMark::kRisky);
  EXPECT_EQ(MarkForPath(comm), EntryMark::kRisky);
}

TEST_F(ContainmentTest, AFileThisProgramHasMappedIsNeverOverwritten) {
  const fs::path path = dir_ / "mapped.so";
  const std::string content = Pattern(8192);
  WriteBytes(path, content);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  void* map = mmap(nullptr, content.size(), PROT_READ, MAP_PRIVATE, fd, 0);
  ASSERT_NE(map, MAP_FAILED);
  const WipeOutcome outcome = WipeFileOutcome(path, 1);
  EXPECT_GT(outcome.code, 0);
  EXPECT_EQ(outcome.reason, WipeErrc::kInUseByProgram);
  EXPECT_EQ(std::memcmp(map, content.data(), content.size()), 0);
  munmap(map, content.size());
  close(fd);
  EXPECT_EQ(ReadBytes(path), content);
}

TEST_F(ContainmentTest, BindMountsInsideAFolderAreNeitherListedNorWiped) {
  if (geteuid() != 0)
    GTEST_SKIP() << "bind mounts need root";
  const fs::path outside = dir_ / "outside";
  const fs::path tree = dir_ / "tree";
  fs::create_directories(outside / "folder");
  fs::create_directories(tree / "folder-mount");
  const std::string secret = Pattern(2000, 'S');
  WriteBytes(outside / "file", secret);
  WriteBytes(outside / "folder" / "inside", secret);
  WriteBytes(tree / "file-mount", "placeholder");
  WriteBytes(tree / "own", "mine");
  if (mount((outside / "file").c_str(), (tree / "file-mount").c_str(), nullptr, MS_BIND, nullptr) !=
      0) {
    GTEST_SKIP() << "cannot bind-mount here: " << std::strerror(errno);
  }
  ASSERT_EQ(mount((outside / "folder").c_str(), (tree / "folder-mount").c_str(), nullptr, MS_BIND,
                  nullptr),
            0);
  std::vector<fs::path> walked;
  std::vector<fs::path> skipped;
  WalkItems(
      std::span(&tree, 1), [&](FileEntry&& entry) { walked.push_back(entry.path); },
      [&](const fs::path& path, std::error_code ec) {
        EXPECT_EQ(ec, WipeErrc::kMountPoint) << path;
        skipped.push_back(path);
      });
  EXPECT_EQ(walked, std::vector<fs::path>{tree / "own"});
  EXPECT_EQ(skipped.size(), 2u);
  // Listed by hand, a mount point is refused as well.
  const WipeOutcome outcome = WipeFileOutcome(tree / "file-mount", 1);
  EXPECT_EQ(outcome.reason, WipeErrc::kMountPoint);
  umount((tree / "file-mount").c_str());
  umount((tree / "folder-mount").c_str());
  EXPECT_EQ(ReadBytes(outside / "file"), secret);
  EXPECT_EQ(ReadBytes(outside / "folder" / "inside"), secret);
}

// Data appended by another process while the file is being wiped.
TEST_F(ContainmentTest, DataAppendedDuringTheWipeIsOverwrittenToo) {
  const fs::path path = dir_ / "growing";
  WriteBytes(path, Pattern(1u << 20));
  const int fd = open(path.c_str(), O_RDWR | O_APPEND);
  ASSERT_GE(fd, 0);
  const std::string appended = "APPENDED-SECRET";
  RecordingHost host;
  bool appended_once = false;
  std::string last_seen;
  host.on_messages = [&](int) {
    if (!appended_once && host.file_bar.size() == 3) {
      ASSERT_EQ(write(fd, appended.data(), appended.size()), static_cast<ssize_t>(appended.size()));
      appended_once = true;
    }
    struct stat st;
    fstat(fd, &st);
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    if (pread(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()) &&
        !bytes.empty()) {
      last_seen = bytes;
    }
  };
  const WipeOutcome outcome = WipeFileOutcome(path, 1, &host);
  EXPECT_EQ(outcome.code, kWipeOk) << outcome.reason.message();
  EXPECT_TRUE(outcome.deleted);
  EXPECT_EQ(last_seen.find(appended), std::string::npos) << "the appended tail survived";
  EXPECT_EQ(last_seen.find_first_not_of('\0'), std::string::npos);

  // A file that never stops growing fails and is left in place.
  WriteBytes(path, Pattern(1u << 20));
  const int grower = open(path.c_str(), O_WRONLY | O_APPEND);
  host.on_messages = [&](int) { (void)!write(grower, "more", 4); };
  const WipeOutcome endless = WipeFileOutcome(path, 1, &host);
  EXPECT_EQ(endless.code, kPassFailed);
  EXPECT_EQ(endless.reason, WipeErrc::kKeptGrowing);
  EXPECT_TRUE(fs::exists(path));
  close(grower);
  close(fd);
}

// A file that another program holds open for writing when the run begins
// is left alone, and the reason names the program; one held open only for
// reading is wiped.
TEST_F(ContainmentTest, AFileAnotherProgramWritesIsLeftAloneWithItsHolder) {
  struct Case {
    const char* what;
    int flags;  // how another process holds the file open
    bool left_alone;
  };
  const Case cases[] = {
      {"open for appending", O_WRONLY | O_APPEND, true},
      {"open for reading and writing", O_RDWR, true},
      {"open for reading only", O_RDONLY, false},
  };
  // The holder is a child of the test: it has the test's program name.
  std::string name = ReadBytes("/proc/self/comm");
  while (!name.empty() && name.back() == '\n')
    name.pop_back();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir_ / "held";
    const std::string secret = Pattern(5000, 'H');
    WriteBytes(path, secret);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
      // Opens the file, says so, and waits to be killed with it open.
      const int fd = open(path.c_str(), c.flags);
      const char byte = fd >= 0 ? 'y' : 'n';
      (void)!write(ready[1], &byte, 1);
      for (;;)
        pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 'y');

    FileList files;
    AddEntry(files, EntryForPath(path));
    FileList results;
    RecordingHost host;
    NoLog log;
    Run(files, results, host, log);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    ASSERT_EQ(host.outcomes.size(), 1u);
    const WipeOutcome& outcome = host.outcomes[0].second;
    if (c.left_alone) {
      EXPECT_EQ(outcome.reason, WipeErrc::kInUseByOther);
      EXPECT_EQ(ReasonText(outcome), "in use by " + name + " (PID " + std::to_string(holder) + ")");
      EXPECT_EQ(ReadBytes(path), secret) << "a file another program writes was touched";
      ASSERT_EQ(files.entries.size(), 1u);
      EXPECT_EQ(files.entries[0].reason, "left alone: " + ReasonText(outcome))
          << "the row's tooltip";
    } else {
      EXPECT_TRUE(outcome.deleted) << ReasonText(outcome);
      EXPECT_FALSE(fs::exists(path));
    }
  }
}

TEST_F(ContainmentTest, HolesOfASparseFileAreNeverFilled) {
  const fs::path path = dir_ / "sparse";
  const uint64_t size = uint64_t{2} << 30;
  const std::string head = Pattern(4096, 'H');
  const std::string tail = Pattern(4096, 'T');
  {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, head.data(), head.size(), 0), 4096);
    ASSERT_EQ(pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(size - 4096)), 4096);
    close(fd);
  }
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  if (static_cast<uint64_t>(st.st_blocks) * 512 >= size / 2)
    GTEST_SKIP() << "this file system does not keep holes";
  const blkcnt_t allocated = st.st_blocks;
  const int fd = open(path.c_str(), O_RDONLY);
  RecordingHost host;
  blkcnt_t largest = allocated;
  std::string head_seen, tail_seen;
  host.on_messages = [&](int) {
    struct stat now;
    fstat(fd, &now);
    largest = std::max(largest, now.st_blocks);
    if (now.st_size >= static_cast<off_t>(size)) {
      head_seen.assign(4096, '\0');
      tail_seen.assign(4096, '\0');
      (void)!pread(fd, head_seen.data(), 4096, 0);
      (void)!pread(fd, tail_seen.data(), 4096, static_cast<off_t>(size - 4096));
    }
  };
  EXPECT_EQ(WipeFile(path, 2, &host), kWipeOk);
  // Nothing is written past the end or into a hole: no block is added.
  EXPECT_LE(largest, allocated) << "holes were filled";
  EXPECT_EQ(host.file_bar.back(), 100);
  EXPECT_EQ(head_seen, std::string(4096, '\0'));
  EXPECT_EQ(tail_seen, std::string(4096, '\0'));
  close(fd);
}

}  // namespace
}  // namespace kv
