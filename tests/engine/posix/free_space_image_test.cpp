// Free-space cleaning on real file systems in image files, each on a loop
// device of its own: what a deleted file left must be gone from the raw
// image, a kill must give every block back, copy-on-write file systems are
// refused, a discard must reach the image's backing file, and the names of
// a wiped folder must be gone from the journal and the freed blocks, or
// the result must say where they may remain.
//
// Needs root, losetup and the mkfs of each file system; each case skips
// itself, saying why, where one is missing.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "free_space.h"
#include "free_space_text.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr char kMarker[] = "KVFREE-7d3a90c1";  // 15 characters

int Shell(const std::string& command) {
  return std::system(("PATH=$PATH:/sbin:/usr/sbin " + command + " >/dev/null 2>&1").c_str());
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(("PATH=$PATH:/sbin:/usr/sbin " + command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Occurrences of the marker in the raw image, read in overlapping blocks,
// and the number of 4 KiB blocks of the image they lie in.
size_t CountMarkers(const fs::path& image, size_t* blocks = nullptr) {
  std::ifstream in(image, std::ios::binary);
  const std::string marker = kMarker;
  std::string carry;
  std::vector<char> block(4 << 20);
  size_t count = 0;
  uint64_t offset = 0;  // of the text's first byte in the image
  uint64_t last_block = UINT64_MAX;
  size_t distinct = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::string text = carry + std::string(block.data(), static_cast<size_t>(in.gcount()));
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
      if (at + marker.size() > carry.size()) {
        ++count;
        if ((offset + at) / 4096 != last_block) {
          last_block = (offset + at) / 4096;
          ++distinct;
        }
      }
    }
    const size_t keep = text.size() >= marker.size() ? marker.size() - 1 : text.size();
    offset += text.size() - keep;
    carry = text.substr(text.size() - keep);
  }
  if (blocks != nullptr)
    *blocks = distinct;
  return count;
}

// Writes `size` bytes of marked records to `path` and brings them to the
// device.
void WriteMarked(const fs::path& path, uint64_t size) {
  std::string record = std::string(kMarker) + "-";
  std::string chunk;
  while (chunk.size() < kMiB)
    chunk += record;
  chunk.resize(kMiB);
  std::ofstream out(path, std::ios::binary);
  for (uint64_t done = 0; done < size; done += kMiB)
    out.write(chunk.data(), static_cast<std::streamsize>(std::min<uint64_t>(kMiB, size - done)));
  out.close();
  ASSERT_TRUE(out.good());
  sync();
}

struct Space {
  uint64_t free = 0;
  uint64_t available = 0;
};

Space SpaceOf(const fs::path& mount) {
  struct statvfs st;
  if (statvfs(mount.c_str(), &st) != 0)
    return {};
  return {static_cast<uint64_t>(st.f_bfree) * st.f_frsize,
          static_cast<uint64_t>(st.f_bavail) * st.f_frsize};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A sparse image file with a fresh file system, attached to a loop device of
// its own (which passes discards to the image as holes) and mounted.
class Image {
 public:
  // Empty on success, otherwise why the image could not be had.
  std::string Make(const std::string& mkfs, uint64_t size) {
    if (geteuid() != 0)
      return "needs root to attach a loop device";
    // The tool is the first word that sets no variable.
    size_t at = 0;
    while (mkfs.find('=', at) < mkfs.find(' ', at))
      at = mkfs.find(' ', at) + 1;
    const std::string tool = mkfs.substr(at, mkfs.find(' ', at) - at);
    if (Shell("command -v " + tool) != 0)
      return "needs " + tool;
    image_ = dir_ / "disk.img";
    mount_ = dir_ / "mnt";
    fs::create_directory(mount_);
    std::ofstream(image_).close();
    if (truncate(image_.c_str(), static_cast<off_t>(size)) != 0)
      return "cannot make an image file";
    if (Shell(mkfs + " " + Quoted(image_)) != 0)
      return tool + " failed on the image";
    loop_ = Output("losetup --find --show " + Quoted(image_));
    if (loop_.rfind("/dev/loop", 0) != 0)
      return "no loop device can be attached here";
    if (Shell("mount " + loop_ + " " + Quoted(mount_)) != 0)
      return "cannot mount the image";
    mounted_ = true;
    return {};
  }

  // Unmounts and detaches, so that the image holds everything written.
  void Release() {
    if (mounted_ && Shell("umount " + Quoted(mount_)) == 0)
      mounted_ = false;
    if (!loop_.empty() && Shell("losetup -d " + loop_) == 0)
      loop_.clear();
  }

  ~Image() { Release(); }

  const fs::path& image() const { return image_; }
  const fs::path& mount() const { return mount_; }
  const TempDir& dir() const { return dir_; }
  // The loop device's name, as sysfs names it ("loop0").
  std::string device() const { return fs::path(loop_).filename().string(); }

  // Bytes of the image file that hold data (the rest are holes).
  uint64_t Allocated() const {
    struct stat st;
    return stat(image_.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_blocks) * 512 : 0;
  }

 private:
  TempDir dir_;
  fs::path image_, mount_;
  std::string loop_;
  bool mounted_ = false;
};

struct FileSystemCase {
  const char* name;
  const char* mkfs;
  uint64_t size;
  const char* check;  // a command that checks the unmounted image and exits 0 when it is clean
};

const FileSystemCase kInPlace[] = {
    {"ext4", "mkfs.ext4 -q -F", 64 * kMiB, "e2fsck -fn"},
    {"xfs", "mkfs.xfs -q -f", 320 * kMiB, "xfs_repair -n"},
    {"vfat", "mkfs.vfat", 64 * kMiB, "fsck.vfat -n"},
};

// A file of marked records is written, flushed and deleted; after the fill,
// no record is left anywhere in the raw image.
TEST(FreeSpaceImage, AFillLeavesNothingOfADeletedFile) {
  std::string skipped;  // the file systems left out, and why
  int ran = 0;
  for (const FileSystemCase& c : kInPlace) {
    SCOPED_TRACE(c.name);
    Image image;
    if (const std::string why = image.Make(c.mkfs, c.size); !why.empty()) {
      std::printf("%s left out: %s\n", c.name, why.c_str());
      skipped += std::string(skipped.empty() ? "" : "; ") + c.name + ": " + why;
      continue;
    }
    ++ran;
    const std::vector<std::string> before_names = Names(image.mount());
    const Space before = SpaceOf(image.mount());
    const uint64_t secret = SpaceOf(image.mount()).available * 3 / 5 / kMiB * kMiB;
    WriteMarked(image.mount() / "secret.dat", secret);
    ASSERT_GE(CountMarkers(image.image()), secret / 16 - 2) << "the file never reached the image";
    fs::remove(image.mount() / "secret.dat");
    sync();

    FreeSpaceOptions options;
    options.fill_flash = true;  // the loop device passes discards: fill all the same
    const FreeSpaceResult result = CleanFreeSpace(image.mount(), options, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    EXPECT_EQ(result.method, FreeSpaceMethod::kFill);
    EXPECT_EQ(result.media.filesystem, c.name);
    EXPECT_TRUE(result.media.loop);
    EXPECT_GE(result.reached, secret);
    std::printf(
        "%s: reached %llu of %llu bytes free, %zu file(s), %.1f ms from the last write "
        "to the result\n",
        c.name, static_cast<unsigned long long>(result.reached),
        static_cast<unsigned long long>(result.free_at_start), result.files,
        std::chrono::duration<double, std::milli>(result.end_time).count());
    uint64_t unreached = 0;
    uint64_t unconfirmed = 0;
    for (const UnreachedSpace& space : result.unreached) {
      std::printf("%s: not reached %llu bytes: %s\n", c.name,
                  static_cast<unsigned long long>(space.bytes), UnreachedText(space.why));
      EXPECT_TRUE(space.why == Unreached::kKeptByFileSystem || space.why == Unreached::kLeftFree ||
                  space.why == Unreached::kUnconfirmed);
      unreached += space.bytes;
      if (space.why == Unreached::kUnconfirmed)
        unconfirmed += space.bytes;
    }
    // Every byte written was flushed, or the result names it: with XFS's
    // reserve lowered, the last write-back may find no block.
    EXPECT_LE(result.written - result.reached, unconfirmed);
    EXPECT_EQ(Names(image.mount()), before_names) << "a fill file outlived the run";
    // With the deleted file and the fill files gone, the space is as it was
    // before either. XFS frees the blocks of a deleted or closed file in the
    // background: give it a moment.
    Space after = SpaceOf(image.mount());
    for (int i = 0; i < 250 && after.free != before.free; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      after = SpaceOf(image.mount());
    }
    EXPECT_EQ(after.free, before.free) << "blocks still held after the run";

    image.Release();
    // Every record left lies in blocks the result names as not reached:
    // those the file system keeps for itself, which no file can take.
    size_t blocks = 0;
    const size_t left = CountMarkers(image.image(), &blocks);
    std::printf("%s: %zu records left in %zu blocks\n", c.name, left, blocks);
    EXPECT_LE(blocks * 4096, unreached) << left << " records outside what the result owns to";
    EXPECT_EQ(Shell(std::string(c.check) + " " + Quoted(image.image())), 0)
        << "the file system is not clean after the run";
  }
  if (ran == 0)
    GTEST_SKIP() << skipped;
}

// kill -9 in the middle of a fill: the process cannot clean up, and still
// the free space returns to its starting value, with no file left.
TEST(FreeSpaceImage, AKillInTheMiddleGivesEveryBlockBack) {
  const FileSystemCase cases[] = {
      {"ext4", "mkfs.ext4 -q -F", 768 * kMiB, "e2fsck -fn"},
      {"vfat", "mkfs.vfat", 768 * kMiB, "fsck.vfat -n"},  // named files, removed at once
  };
  std::string skipped;  // the file systems left out, and why
  int ran = 0;
  for (const FileSystemCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    if (const std::string why = image.Make(c.mkfs, c.size); !why.empty()) {
      std::printf("%s left out: %s\n", c.name, why.c_str());
      skipped += std::string(skipped.empty() ? "" : "; ") + c.name + ": " + why;
      continue;
    }
    ++ran;
    const std::vector<std::string> names = Names(image.mount());
    const Space start = SpaceOf(image.mount());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
        _exit(126);
      execl(KVWIPE_PATH, KVWIPE_PATH, "--free-space", image.mount().c_str(), "--fill",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // Kill once a third of the space is taken.
    bool filling = false;
    for (int i = 0; i < 6000 && !filling; ++i) {
      filling = SpaceOf(image.mount()).free < start.free / 3 * 2;
      if (!filling)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int status = 0;
    const bool still_running = waitpid(child, &status, WNOHANG) == 0;
    if (filling && still_running) {
      EXPECT_EQ(Names(image.mount()), names) << "a fill file has a name";
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_TRUE(filling) << "the fill never took a third of the space";
    ASSERT_TRUE(still_running) << "the fill ended before the kill: make the image larger";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The kernel closes the dead process's files at once.
    Space now = SpaceOf(image.mount());
    for (int i = 0; i < 200 && now.free != start.free; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      now = SpaceOf(image.mount());
    }
    EXPECT_EQ(now.free, start.free);
    EXPECT_EQ(now.available, start.available);
    EXPECT_EQ(Names(image.mount()), names);
    image.Release();
    EXPECT_EQ(Shell(std::string(c.check) + " " + Quoted(image.image())), 0)
        << "the killed run left the file system in need of repair";
  }
  if (ran == 0)
    GTEST_SKIP() << skipped;
}

TEST(FreeSpaceImage, ACopyOnWriteFileSystemIsRefusedWithItsReason) {
  Image image;
  if (const std::string why = image.Make("mkfs.btrfs -q -f", 256 * kMiB); !why.empty())
    GTEST_SKIP() << why;
  const Space before = SpaceOf(image.mount());
  const TempDir scratch;
  const int status =
      std::system((std::string(KVWIPE_PATH) + " --free-space " + Quoted(image.mount()) +
                   " --fill >" + Quoted(scratch / "out") + " 2>" + Quoted(scratch / "err"))
                      .c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(test::ReadBytes(scratch / "err"),
            "kvwipe: " + image.mount().string() +
                ": refused: btrfs writes new data to new blocks (copy-on-write or "
                "log-structured): filling its free space does not reach the blocks that old data "
                "keeps, and snapshots hold theirs\n");
  EXPECT_EQ(test::ReadBytes(scratch / "out"), "");
  EXPECT_EQ(SpaceOf(image.mount()).free, before.free) << "something was written";
}

// The loop device passes discards to its backing file as holes: FITRIM,
// chosen by itself for such a device, must shrink the image's allocation
// by what the deleted file held, and leave none of its records.
TEST(FreeSpaceImage, ADiscardThroughALoopDeviceShrinksTheBackingFile) {
  Image image;
  if (const std::string why = image.Make(
          "mkfs.ext4 -q -F -E nodiscard,lazy_itable_init=0,lazy_journal_init=0", 128 * kMiB);
      !why.empty())
    GTEST_SKIP() << why;
  WriteMarked(image.mount() / "secret.dat", 48 * kMiB);
  fs::remove(image.mount() / "secret.dat");
  sync();
  const uint64_t before = image.Allocated();
  const TempDir scratch;
  const int status =
      std::system((std::string(KVWIPE_PATH) + " --free-space " + Quoted(image.mount()) + " >" +
                   Quoted(scratch / "out") + " 2>" + Quoted(scratch / "err"))
                      .c_str());
  const std::string out = test::ReadBytes(scratch / "out");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << test::ReadBytes(scratch / "err");
  EXPECT_NE(out.find("Method:        discard (FITRIM)"), std::string::npos) << out;
  EXPECT_NE(out.find("is no sanitize"), std::string::npos) << out;
  EXPECT_NE(out.find("backing file"), std::string::npos) << out;
  const uint64_t after = image.Allocated();
  EXPECT_LE(after + 40 * kMiB, before) << "the backing file kept its blocks";
  image.Release();
  EXPECT_EQ(CountMarkers(image.image()), 0u);
}

// An ordinary user reaches neither the discard nor the blocks reserved for
// root, and is told so.
TEST(FreeSpaceImage, AnOrdinaryUserIsToldWhatOnlyRootReaches) {
  Image image;
  if (const std::string why = image.Make("mkfs.ext4 -q -F -m 10", 64 * kMiB); !why.empty())
    GTEST_SKIP() << why;
  if (Shell("command -v setpriv") != 0)
    GTEST_SKIP() << "needs setpriv (util-linux)";
  fs::permissions(image.mount(), fs::perms::all | fs::perms::sticky_bit);
  const std::string as_nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  if (Shell(as_nobody + "test -x " + std::string(KVWIPE_PATH)) != 0)
    GTEST_SKIP() << "an ordinary user cannot run the built kvwipe from here";
  const TempDir scratch;
  const auto run = [&](const std::string& args) {
    const int status =
        std::system((as_nobody + KVWIPE_PATH + " --free-space " + Quoted(image.mount()) + args +
                     " >" + Quoted(scratch / "out") + " 2>" + Quoted(scratch / "err"))
                        .c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(run(""), 1);
  EXPECT_NE(test::ReadBytes(scratch / "err")
                .find("discarding: Operation not permitted (the file system discards its free "
                      "blocks only for root)"),
            std::string::npos)
      << test::ReadBytes(scratch / "err");
  EXPECT_EQ(run(" --fill"), 0) << test::ReadBytes(scratch / "err");
  const std::string out = test::ReadBytes(scratch / "out");
  EXPECT_NE(out.find("Not reached:   "), std::string::npos) << out;
  EXPECT_NE(out.find(UnreachedText(Unreached::kReservedForRoot)), std::string::npos) << out;
  // ext4's reserved clusters stay: how much, and that deleted data may sit
  // there.
  EXPECT_NE(out.find(UnreachedText(Unreached::kReserveNeedsRoot)), std::string::npos) << out;
}

// Runs `body(c, image)` for each case `c` of `cases` on a fresh image made
// with its `mkfs` and `size`, and skips the test, saying why, when no image
// could be made.
template <typename Cases, typename Body>
void OnEachImage(const Cases& cases, const Body& body) {
  std::string skipped;  // the file systems left out, and why
  int ran = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    if (const std::string why = image.Make(c.mkfs, c.size); !why.empty()) {
      skipped += std::string(skipped.empty() ? "" : "; ") + c.name + ": " + why;
      continue;
    }
    ++ran;
    body(c, image);
  }
  if (ran == 0)
    GTEST_SKIP() << skipped;
}

// Files written and deleted right before the run, with no sync between:
// until the journal commits the deletion, their blocks can be neither
// allocated nor discarded, so the run must sync first to reach them.
TEST(FreeSpaceImage, FilesDeletedRightBeforeTheRunAreReached) {
  struct Case {
    const char* name;
    const char* mkfs;
    uint64_t size;
    bool fill;
  };
  const Case cases[] = {
      {"ext4, discard", "mkfs.ext4 -q -F -E nodiscard,lazy_itable_init=0,lazy_journal_init=0",
       96 * kMiB, false},
      {"ext4, fill", "mkfs.ext4 -q -F", 96 * kMiB, true},
      {"xfs, fill", "mkfs.xfs -q -f", 320 * kMiB, true},
  };
  OnEachImage(cases, [](const Case& c, Image& image) {
    for (int i = 0; i < 6; ++i)
      WriteMarked(image.mount() / ("secret" + std::to_string(i)), 3 * kMiB + 1000 * i);
    ASSERT_GE(CountMarkers(image.image()), 6 * 3 * kMiB / 16)
        << "the files never reached the image";
    for (int i = 0; i < 6; ++i)
      fs::remove(image.mount() / ("secret" + std::to_string(i)));
    FreeSpaceOptions options;
    options.fill_flash = c.fill;  // the loop device passes discards: a discard unless asked
    const FreeSpaceResult result = CleanFreeSpace(image.mount(), options, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    EXPECT_EQ(result.method, c.fill ? FreeSpaceMethod::kFill : FreeSpaceMethod::kTrim);
    image.Release();
    size_t blocks = 0;
    EXPECT_EQ(CountMarkers(image.image(), &blocks), 0u) << "in " << blocks << " blocks";
  });
}

// Small deleted files sit in the small free fragments an allocator leaves
// for last, which the file system's own reserve keeps from every file: a
// fill as root lowers that reserve and reaches them. XFS also keeps a few
// blocks no file can take (its free lists, and the indirect blocks each
// delayed allocation reserves); there, what is left must lie within what
// the result names as not reached.
TEST(FreeSpaceImage, SmallDeletedFilesAreReachedByRootsFill) {
  struct Case {
    const char* name;
    const char* mkfs;
    uint64_t size;
    bool all_reached;
  };
  const Case cases[] = {
      {"ext4", "mkfs.ext4 -q -F", 64 * kMiB, true},
      {"xfs", "mkfs.xfs -q -f", 320 * kMiB, false},
  };
  OnEachImage(cases, [](const Case& c, Image& image) {
    const uint64_t sizes[] = {100, 3000, 5000, 64 * 1024};
    for (const uint64_t size : sizes)
      WriteMarked(image.mount() / ("small" + std::to_string(size)), size);
    ASSERT_GE(CountMarkers(image.image()), (100 + 3000 + 5000 + 64 * 1024) / 16 - 4);
    for (const uint64_t size : sizes)
      fs::remove(image.mount() / ("small" + std::to_string(size)));
    sync();
    FreeSpaceOptions options;
    options.fill_flash = true;
    const FreeSpaceResult result = CleanFreeSpace(image.mount(), options, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    uint64_t unreached = 0;
    for (const UnreachedSpace& space : result.unreached) {
      std::printf("%s: not reached %llu bytes: %s\n", c.name,
                  static_cast<unsigned long long>(space.bytes), UnreachedText(space.why));
      EXPECT_NE(space.why, Unreached::kReserveNeedsRoot);
      unreached += space.bytes;
    }
    image.Release();
    size_t blocks = 0;
    const size_t left = CountMarkers(image.image(), &blocks);
    std::printf("%s: %zu records left in %zu blocks\n", c.name, left, blocks);
    if (c.all_reached)
      EXPECT_EQ(left, 0u);
    else
      EXPECT_LE(blocks * 4096, unreached) << left << " records outside what the result owns to";
  });
}

// How a reserve is set to a value and read, through the file system's own
// tools.
struct ReserveCase {
  const char* name;
  const char* mkfs;
  uint64_t size;
  std::string (*set)(const Image&, uint64_t);  // a command
  std::string (*get)(const Image&);            // a command printing the value alone
  const char* lowered;                         // what strace shows of the lowering request
};

const ReserveCase kReserves[] = {
    {"ext4", "mkfs.ext4 -q -F", 96 * kMiB,
     [](const Image& image, uint64_t value) {
       return "echo " + std::to_string(value) + " | tee /sys/fs/ext4/" + image.device() +
              "/reserved_clusters";
     },
     [](const Image& image) { return "cat /sys/fs/ext4/" + image.device() + "/reserved_clusters"; },
     "reserved_clusters>, \"0\\n\""},
    {"xfs", "mkfs.xfs -q -f", 320 * kMiB,
     [](const Image& image, uint64_t value) {
       return "xfs_io -x -c 'resblks " + std::to_string(value) + "' " + Quoted(image.mount());
     },
     [](const Image& image) {
       return "xfs_io -x -c resblks " + Quoted(image.mount()) +
              " | sed -n 's/^reserved blocks = //p'";
     },
     "0x72"},
};

// The reserve root's fill lowers is back exactly as it was after the run,
// and after kill -9 of kvwipe in the middle of the fill: strace kills it at
// its third write-back request, which comes after the lowering, and the
// watchdog it left restores the value.
TEST(FreeSpaceImage, TheLoweredReserveIsBackAfterTheRunAndAfterAKill) {
  if (Shell("command -v strace") != 0)
    GTEST_SKIP() << "needs strace (scripts/deps installs it)";
  // The watchdog outlives the killed kvwipe: as a subreaper, this process
  // inherits it and waits for it.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  OnEachImage(kReserves, [](const ReserveCase& c, Image& image) {
    // A value of its own, so that a restored default cannot pass for it.
    ASSERT_EQ(Shell(c.set(image, 1234)), 0);
    ASSERT_EQ(Output(c.get(image)), "1234");
    const TempDir scratch;
    const std::string kvwipe =
        std::string(KVWIPE_PATH) + " --free-space " + Quoted(image.mount()) + " --fill";
    EXPECT_EQ(Shell(kvwipe), 0);
    EXPECT_EQ(Output(c.get(image)), "1234") << "after a run to its end";

    const fs::path log = scratch / "strace.log";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
        _exit(126);
      execlp("strace", "strace", "-qq", "-y", "-o", log.c_str(), "-e",
             "trace=pwrite64,ioctl,sync_file_range", "-e",
             "inject=sync_file_range:signal=SIGKILL:when=3", KVWIPE_PATH, "--free-space",
             image.mount().c_str(), "--fill", static_cast<char*>(nullptr));
      _exit(127);
    }
    // strace, then the orphaned watchdog.
    int status = 0;
    while (waitpid(-1, &status, 0) > 0 || errno == EINTR) {
    }
    const std::string trace = test::ReadBytes(log);
    EXPECT_NE(trace.find(c.lowered), std::string::npos) << "never lowered:\n" << trace;
    EXPECT_NE(trace.find("+++ killed by SIGKILL +++"), std::string::npos) << trace;
    EXPECT_EQ(Output(c.get(image)), "1234") << "after kill -9";
    image.Release();
  });
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Every file name, and every file's content, of the folders wiped below.
constexpr char kNameMark[] = "KVNAME-3b9e51";
constexpr char kDataMark[] = "KVDATA-8f02c4";

// XFS at its smallest: mkfs.xfs makes file systems under 300 MiB and logs
// under 64 MiB only for the file system's own test suite, which these
// variables name.
constexpr char kSmallXfs[] = "TEST_DIR=1 TEST_DEV=1 QA_CHECK_FS=1 mkfs.xfs -q -f -l size=8m";

// Byte offsets of `marker` in the raw image.
std::vector<uint64_t> Find(const fs::path& image, const std::string& marker) {
  std::ifstream in(image, std::ios::binary);
  std::vector<uint64_t> found;
  std::string carry;
  std::vector<char> block(4 << 20);
  uint64_t offset = 0;  // of the text's first byte in the image
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::string text = carry + std::string(block.data(), static_cast<size_t>(in.gcount()));
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
      if (at + marker.size() > carry.size())
        found.push_back(offset + at);
    }
    const size_t keep = std::min(text.size(), marker.size() - 1);
    offset += text.size() - keep;
    carry = text.substr(text.size() - keep);
  }
  return found;
}

// A folder of 200 files whose names and contents carry the marks, owned by
// `owner`, on the device.
void MakeMarkedFolder(const fs::path& folder, uid_t owner) {
  fs::create_directory(folder);
  ASSERT_EQ(chown(folder.c_str(), owner, owner), 0);
  for (int i = 1; i <= 200; ++i) {
    const fs::path file =
        folder / (std::string(kNameMark) + "_secret_" + std::to_string(i) + ".txt");
    test::WriteBytes(file, std::string(kDataMark) + " secret content " + std::to_string(i) + "\n");
    ASSERT_EQ(chown(file.c_str(), owner, owner), 0);
  }
  sync();
}

using Ranges = std::vector<std::pair<uint64_t, uint64_t>>;  // [begin, end) in bytes

// Where the journal lies in the unmounted image, as the file system's own
// tools read it; empty where they cannot.
Ranges JournalRanges(const fs::path& image, const std::string& filesystem) {
  Ranges ranges;
  if (filesystem == "ext4") {
    const uint64_t block = std::strtoull(
        Output("dumpe2fs -h " + Quoted(image) + " 2>/dev/null | sed -n 's/^Block size: *//p'")
            .c_str(),
        nullptr, 10);
    // "EXTENTS:\n(0-9):15-24, (10-24):26-40, (25-1023):1066-2064"
    const std::string extents = Output("debugfs -R 'stat <8>' " + Quoted(image) +
                                       " 2>/dev/null | sed -n '/^EXTENTS:/{n;p}'");
    for (size_t at = extents.find("):"); at != std::string::npos; at = extents.find("):", at)) {
      at += 2;
      char* end = nullptr;
      const uint64_t first = std::strtoull(extents.c_str() + at, &end, 10);
      uint64_t last = first;
      if (*end == '-')
        last = std::strtoull(end + 1, &end, 10);
      ranges.emplace_back(first * block, (last + 1) * block);
    }
  } else if (filesystem == "xfs") {
    const std::string sb =
        Output("xfs_db -r -c 'sb 0' -c 'p logstart logblocks agblocks agblklog blocksize' " +
               Quoted(image));
    const auto field = [&](const char* name) {
      const size_t at = sb.find(std::string(name) + " = ");
      return at == std::string::npos
                 ? uint64_t{0}
                 : std::strtoull(sb.c_str() + at + std::strlen(name) + 3, nullptr, 10);
    };
    const uint64_t start = field("logstart");
    const uint64_t ag = start >> field("agblklog");
    const uint64_t in_ag = start & ((uint64_t{1} << field("agblklog")) - 1);
    const uint64_t first = (ag * field("agblocks") + in_ag) * field("blocksize");
    if (start != 0)
      ranges.emplace_back(first, first + field("logblocks") * field("blocksize"));
  }
  return ranges;
}

size_t Inside(const std::vector<uint64_t>& offsets, const Ranges& ranges) {
  return static_cast<size_t>(std::count_if(offsets.begin(), offsets.end(), [&](uint64_t at) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const auto& range) { return at >= range.first && at < range.second; });
  }));
}

struct JournalCase {
  const char* name;
  const char* filesystem;
  const char* mkfs;
  uint64_t size;
  bool fill;             // fill with zeros; else the discard the loop device calls for
  JournalAction action;  // what root's run does to the journal
};

// A folder of 200 marked files wiped with kvwipe, folder and all, leaves
// their names in the journal and in the folder's freed blocks; root's
// cleaning afterwards leaves no name and no content anywhere on the raw
// image: the fill or the discard reaches the freed blocks, and the journal
// is cleared (ext4: checkpoint with zero-out, or discard after a discard)
// or gone round (XFS).
TEST(FreeSpaceImage, NoNameOfAWipedFolderIsLeftAfterRootsCleaning) {
  const JournalCase cases[] = {
      {"ext4, fill", "ext4", "mkfs.ext4 -q -F", 64 * kMiB, true, JournalAction::kCheckpointZeroOut},
      {"ext4, discard", "ext4", "mkfs.ext4 -q -F -E nodiscard", 64 * kMiB, false,
       JournalAction::kCheckpointDiscard},
      {"xfs, fill", "xfs", kSmallXfs, 128 * kMiB, true, JournalAction::kOverwritten},
      {"xfs, discard", "xfs", kSmallXfs, 128 * kMiB, false, JournalAction::kOverwritten},
  };
  OnEachImage(cases, [](const JournalCase& c, Image& image) {
    const fs::path folder = image.mount() / "secrets";
    MakeMarkedFolder(folder, 0);
    ASSERT_GT(Find(image.image(), kNameMark).size(), 0u) << "the names never reached the image";
    const TempDir scratch;
    ASSERT_EQ(Shell(std::string(KVWIPE_PATH) + " --report " + Quoted(scratch / "report") + " " +
                    Quoted(folder)),
              0);
    ASSERT_FALSE(fs::exists(folder));
    sync();
    const size_t after_wipe = Find(image.image(), kNameMark).size();
    EXPECT_GT(after_wipe, 0u) << "the wipe alone left no name: nothing to show here";
    // The report names the names left behind, and says that the cleaning
    // below clears them, which the image must then show.
    const std::string report = test::ReadBytes(scratch / "report");
    const std::string journal =
        c.filesystem == std::string("xfs") ? "the XFS log" : "the ext4 journal";
    EXPECT_NE(report.find("\"traces\":[\"names in " + journal +
                          " and in the blocks of removed folders (Clean Free Space clears them)\""),
              std::string::npos)
        << report;

    FreeSpaceOptions options;
    options.fill_flash = c.fill;
    const FreeSpaceResult result = CleanFreeSpace(image.mount(), options, nullptr);
    EXPECT_EQ(result.status, FreeSpaceStatus::kComplete) << result.error.message();
    EXPECT_EQ(result.method, c.fill ? FreeSpaceMethod::kFill : FreeSpaceMethod::kTrim);
    EXPECT_EQ(result.journal.action, c.action) << JournalText(result);
    std::printf("%s: %zu names after the wipe; journal %s in %.1f s\n", c.name, after_wipe,
                JournalText(result).c_str(),
                std::chrono::duration<double>(result.journal.elapsed).count());
    image.Release();
    const std::vector<uint64_t> names = Find(image.image(), kNameMark);
    EXPECT_EQ(names.size(), 0u) << Inside(names, JournalRanges(image.image(), c.filesystem))
                                << " of them in the journal";
    EXPECT_EQ(Find(image.image(), kDataMark).size(), 0u);
  });
}

// The same as an ordinary user, who can neither discard nor clear the
// journal by checkpoint: the result's words must match the raw image. The
// journal is gone round, so no name may be left in it; a name left
// elsewhere lies in blocks the result says names may sit in.
TEST(FreeSpaceImage, AnOrdinaryUsersCleaningSaysWhatMayRemain) {
  if (Shell("command -v setpriv") != 0)
    GTEST_SKIP() << "needs setpriv (util-linux)";
  const JournalCase cases[] = {
      {"ext4", "ext4", "mkfs.ext4 -q -F", 64 * kMiB, true, JournalAction::kOverwritten},
      {"ext4, 4 KiB blocks", "ext4", "mkfs.ext4 -q -F -b 4096", 64 * kMiB, true,
       JournalAction::kOverwritten},
      {"xfs", "xfs", kSmallXfs, 128 * kMiB, true, JournalAction::kOverwritten},
  };
  const std::string as_nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  OnEachImage(cases, [&](const JournalCase& c, Image& image) {
    if (Shell(as_nobody + "test -x " + std::string(KVWIPE_PATH)) != 0)
      GTEST_SKIP() << "an ordinary user cannot run the built kvwipe from here";
    const fs::path work = image.mount() / "work";
    fs::create_directory(work);
    ASSERT_EQ(chown(work.c_str(), 65534, 65534), 0);
    MakeMarkedFolder(work / "secrets", 65534);
    ASSERT_EQ(Shell(as_nobody + KVWIPE_PATH + " " + Quoted(work / "secrets")), 0);
    sync();
    const std::vector<uint64_t> after_wipe = Find(image.image(), kNameMark);
    const TempDir scratch;
    const int status =
        std::system((as_nobody + KVWIPE_PATH + " --free-space " + Quoted(work) + " --fill >" +
                     Quoted(scratch / "out") + " 2>" + Quoted(scratch / "err"))
                        .c_str());
    const std::string out = test::ReadBytes(scratch / "out");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << test::ReadBytes(scratch / "err");
    const size_t line = out.find("\nJournal:       ");
    ASSERT_NE(line, std::string::npos) << out;
    const std::string journal = out.substr(line + 16, out.find('\n', line + 1) - line - 16);
    EXPECT_EQ(journal.rfind("overwritten by the program's own metadata (", 0), 0u) << out;
    EXPECT_EQ(Names(work), std::vector<std::string>{}) << "the run left something in the folder";
    image.Release();

    const std::vector<uint64_t> names = Find(image.image(), kNameMark);
    const Ranges ranges = JournalRanges(image.image(), c.filesystem);
    ASSERT_FALSE(ranges.empty()) << "the journal's place could not be read";
    EXPECT_GT(Inside(after_wipe, ranges), 0u)
        << "the wipe alone left no name in the journal: nothing to show here";
    std::printf(
        "%s: %zu names after the wipe, %zu after the cleaning (%zu in the journal); "
        "journal %s\n",
        c.name, after_wipe.size(), names.size(), Inside(names, ranges), journal.c_str());
    EXPECT_EQ(Inside(names, ranges), 0u) << "the result claims the journal gone round";
    if (!names.empty()) {
      EXPECT_NE(out.find("deleted data and names may sit there"), std::string::npos)
          << names.size() << " names left, and the result does not say where:\n"
          << out;
    }
    // Whatever this run left, the result names what only root's run reaches.
    EXPECT_NE(out.find("\nNot cleared:   deleted data and names in blocks only root's cleaning "
                       "reaches\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Find(image.image(), kDataMark).size(), 0u);
  });
}

}  // namespace
}  // namespace kv
