// Free-space cleaning on POSIX systems where it needs no root: what a file
// is stored on (the walk through a sysfs tree built for the test, the mount
// table's parsing, the real system's answer), the fill files, and kvwipe's
// free-space mode.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "fill_file_posix.h"
#include "fs_journal_posix.h"
#include "linux_block_devices.h"
#include "media_info.h"
#include "posix_support.h"
#include "test_util.h"
#include "wipe_fs.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using platform::FileSystemClass;
using platform::MediaKind;
using platform::linux_block::BlockMedia;
using test::TempDir;

// A sysfs tree of block devices, as the kernel lays it out: the devices
// under devices/, and dev/block/MAJOR:MINOR linking to them.
class FakeSysfs {
 public:
  // This path is handed to InspectBlockDevice as its sysfs root, so the walk reads the made-up
  // tree and not the machine's own /sys.
  const fs::path& root() const { return dir_.path(); }

  // Both attributes are text ending in a newline, as sysfs gives them. A `rotational` of "0" makes
  // a disk flash in the cases below, and a `discard_max_bytes` other than "0" makes `discard`
  // true: nvme0n1 has both. The returned folder is what Partition, Slave and Number build on.
  fs::path Disk(const std::string& name, const char* rotational, const char* discard = "0") {
    const fs::path disk = Devices() / name;
    fs::create_directories(disk / "queue");
    test::WriteBytes(disk / "queue" / "rotational", std::string(rotational) + "\n");
    test::WriteBytes(disk / "queue" / "discard_max_bytes", std::string(discard) + "\n");
    return disk;
  }
  // A partition lies inside its disk's folder and has no queue of its own, so its media kind has
  // to come from the parent: sda1 is rotational because sda is.
  fs::path Partition(const fs::path& disk, const std::string& name) {
    fs::create_directories(disk / name);
    test::WriteBytes(disk / name / "partition", "1\n");
    return disk / name;
  }
  // The fixed "1" matters to the cases: dm-1 is expected to be flash although it and md0 claim to
  // rotate, so the answer must come from the disks at the bottom.
  fs::path Virtual(const std::string& name, const char* discard = "0") {
    // Device-mapper and md devices have a queue too, and say they rotate.
    return Disk(name, "1", discard);
  }
  // `device` stands on `slave`. The link bears the slave's own name and leads to its folder, so
  // the walk can go down from there.
  void Slave(const fs::path& device, const fs::path& slave) {
    fs::create_directories(device / "slaves");
    fs::create_directory_symlink(slave, device / "slaves" / slave.filename());
  }
  // The file's path is stored as plain text. A caller that wants a deleted backing file adds "
  // (deleted)" to it, as the kernel does.
  void Backing(const fs::path& loop, const std::string& file) {
    fs::create_directories(loop / "loop");
    test::WriteBytes(loop / "loop" / "backing_file", file + "\n");
  }
  // This link is where a walk starts, since InspectBlockDevice is given only the two numbers. A
  // device reached just through a slave link, such as md0, needs none.
  void Number(uint32_t major, uint32_t minor, const fs::path& device) {
    fs::create_directories(root() / "dev" / "block");
    fs::create_directory_symlink(
        device, root() / "dev" / "block" / (std::to_string(major) + ":" + std::to_string(minor)));
  }

 private:
  fs::path Devices() const { return root() / "devices" / "virtual" / "block"; }
  TempDir dir_;
};

TEST(MediaInfo, TheWalkGoesThroughPartitionsMappersRaidAndLoopsToTheDisks) {
  FakeSysfs sysfs;
  const fs::path sda = sysfs.Disk("sda", "1");
  const fs::path sda1 = sysfs.Partition(sda, "sda1");
  const fs::path nvme = sysfs.Disk("nvme0n1", "0", "2199023255040");
  const fs::path sdb = sysfs.Disk("sdb", "0");
  const fs::path sdc1 = sysfs.Partition(sysfs.Disk("sdc", "0"), "sdc1");
  const fs::path sdd1 = sysfs.Partition(sysfs.Disk("sdd", "0"), "sdd1");
  // dm-0 stands on a partition of a rotating disk and on a whole flash disk. The kinds disagree,
  // so the media is unknown, while discard is true from dm-0's own 4096, although both disks say
  // "0".
  const fs::path mixed = sysfs.Virtual("dm-0", "4096");
  sysfs.Slave(mixed, sda1);
  sysfs.Slave(mixed, sdb);
  const fs::path md0 = sysfs.Virtual("md0");
  sysfs.Slave(md0, sdc1);
  sysfs.Slave(md0, sdd1);
  // Three levels lie between dm-1 and its disks: dm-1, then md0, then the partitions sdc1 and
  // sdd1. Both disks are flash, so the whole stack is.
  const fs::path crypt = sysfs.Virtual("dm-1");
  sysfs.Slave(crypt, md0);
  // Two mappers that name each other: the walk has to end, listing each once, and finds no disk.
  const fs::path ring_a = sysfs.Virtual("dm-2");
  const fs::path ring_b = sysfs.Virtual("dm-3");
  sysfs.Slave(ring_a, ring_b);
  sysfs.Slave(ring_b, ring_a);
  // A loop device whose backing file lies in this test's folder: the walk
  // goes on from the device of the file system that holds it.
  TempDir files;
  test::WriteBytes(files / "disk.img", "image");
  struct stat st;
  ASSERT_EQ(stat((files / "disk.img").c_str(), &st), 0);
  // Major number 0 marks a file system without a block device of its own, such as tmpfs. There is
  // then no device to go on to from the backing file, so the loop0 case is added only when the
  // number is a real one.
  const bool backing_known = major(st.st_dev) != 0;
  const fs::path host = sysfs.Disk("vda", "1");
  if (backing_known)
    sysfs.Number(major(st.st_dev), minor(st.st_dev), host);
  const fs::path loop0 = sysfs.Virtual("loop0", "4096");
  sysfs.Backing(loop0, (files / "disk.img").string());
  const fs::path loop1 = sysfs.Virtual("loop1", "4096");
  sysfs.Backing(loop1, (files / "gone.img").string() + " (deleted)");

  sysfs.Number(8, 1, sda1);
  sysfs.Number(259, 0, nvme);
  sysfs.Number(253, 0, mixed);
  sysfs.Number(253, 1, crypt);
  sysfs.Number(253, 2, ring_a);
  sysfs.Number(7, 0, loop0);
  sysfs.Number(7, 1, loop1);

  // `stack` is the expected order of the walk, from the device asked about down to the disks, and
  // `disks` holds just the devices at the bottom.
  struct Case {
    uint32_t major, minor;
    MediaKind media;
    bool discard;
    bool loop;
    std::vector<std::string> stack;
    std::vector<std::string> disks;
  };
  // The order in `stack` is depth first: for dm-0 the walk finishes sda1 and its disk sda before
  // it turns to sdb. The ring and the deleted backing file keep their stack but have no disk, and
  // 9:9, which was never linked, gives an empty answer.
  std::vector<Case> cases = {
      {8, 1, MediaKind::kRotational, false, false, {"sda1", "sda"}, {"sda"}},
      {259, 0, MediaKind::kFlash, true, false, {"nvme0n1"}, {"nvme0n1"}},
      {253, 0, MediaKind::kUnknown, true, false, {"dm-0", "sda1", "sda", "sdb"}, {"sda", "sdb"}},
      {253,
       1,
       MediaKind::kFlash,
       false,
       false,
       {"dm-1", "md0", "sdc1", "sdc", "sdd1", "sdd"},
       {"sdc", "sdd"}},
      {253, 2, MediaKind::kUnknown, false, false, {"dm-2", "dm-3"}, {}},
      {7, 1, MediaKind::kUnknown, true, true, {"loop1"}, {}},
      {9, 9, MediaKind::kUnknown, false, false, {}, {}},
  };
  // The kind comes from vda, the disk under the backing file, but discard comes from loop0's own
  // queue: 4096 there, "0" on vda.
  if (backing_known)
    cases.push_back({7, 0, MediaKind::kRotational, true, true, {"loop0", "vda"}, {"vda"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.major) + ":" + std::to_string(c.minor));
    const BlockMedia media =
        platform::linux_block::InspectBlockDevice(c.major, c.minor, sysfs.root().string());
    EXPECT_EQ(media.media, c.media);
    EXPECT_EQ(media.discard, c.discard);
    EXPECT_EQ(media.loop, c.loop);
    EXPECT_EQ(media.stack, c.stack);
    EXPECT_EQ(media.disks, c.disks);
    // `device` is the one the walk started from, so it equals the first of the stack, and is empty
    // for the unknown 9:9.
    EXPECT_EQ(media.device, c.stack.empty() ? std::string() : c.stack.front());
  }
  // The skip stands last so that the other cases have been checked by then.
  if (!backing_known)
    GTEST_SKIP() << "the temporary folder has no block device: the loop case was left out";
}

TEST(MediaInfo, TheMountTableIsParsedWithItsEscapesAndOptionalFields) {
  // The optional fields before the lone "-" number one, two and none in the three good lines, so
  // type, source and options can only be found from the separator and not by counting from the
  // left.
  const std::string text =
      "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue\n"
      "25 1 8:17 / /media/my\\040disk rw shared:3 master:2 - vfat /dev/sdb1 rw\n"
      "26 1 0:50 / /net rw - nfs4 server:/export rw\n"
      "a line that is no mount\n"
      "27 1 x:y / /bad rw - ext4 /dev/sda1 rw";
  const auto mounts = platform::linux_block::ParseMountInfo(text);
  // Of five lines three remain: the one that is no mount and the one whose device "x:y" is not a
  // pair of numbers are dropped without failing the rest.
  ASSERT_EQ(mounts.size(), 3u);
  EXPECT_EQ(mounts[0].major, 98u);
  EXPECT_EQ(mounts[0].type, "ext3");
  EXPECT_EQ(mounts[0].source, "/dev/root");
  EXPECT_EQ(mounts[0].options, "rw,errors=continue");
  // The text holds the four characters \040, the octal escape for a space, which the parser turns
  // back into one.
  EXPECT_EQ(mounts[1].mount_point, "/media/my disk");
  EXPECT_EQ(mounts[1].minor, 17u);
  EXPECT_EQ(mounts[1].type, "vfat");
  EXPECT_EQ(mounts[2].type, "nfs4");
  EXPECT_EQ(mounts[2].source, "server:/export");
}

TEST(MediaInfo, TheRunningSystemIsAnsweredWithoutFollowingLinks) {
  platform::MediaInfo media;
  ASSERT_FALSE(platform::InspectMedia("/", media));
  EXPECT_FALSE(media.filesystem.empty());
  struct stat st;
  ASSERT_EQ(stat("/", &st), 0);
  EXPECT_EQ(media.device_id, static_cast<uint64_t>(st.st_dev));

  // /proc/self is itself a symbolic link. As the last part of a path it is accepted, unlike the
  // link in the middle of a path further down.
  ASSERT_FALSE(platform::InspectMedia("/proc/self", media)) << "a link is looked at itself";
  EXPECT_EQ(media.filesystem, "proc");
  EXPECT_EQ(media.fs_class, FileSystemClass::kUnknown);
  EXPECT_TRUE(media.device.empty());

  TempDir dir;
  fs::create_directory(dir / "real");
  test::WriteBytes(dir / "real" / "file", "x");
  fs::create_directory_symlink(dir / "real", dir / "link");
  // Here the link is a folder on the way to the file, so the answer is kLinkInPath. The same file
  // reached through "real" is accepted.
  EXPECT_EQ(platform::InspectMedia(dir / "link" / "file", media), platform::WipeErrc::kLinkInPath);
  EXPECT_FALSE(platform::InspectMedia(dir / "real" / "file", media));
  // This asks for an error of some kind without fixing which one.
  EXPECT_FALSE(platform::InspectMedia(dir / "missing" / "file", media) == std::error_code());
}

// Both forms of fill file leave no name: the named form (for file systems
// without O_TMPFILE) loses its name at once.
TEST(FillFile, NeitherFormLeavesANameBehind) {
  for (const bool tmpfile : {true, false}) {
    SCOPED_TRACE(tmpfile ? "O_TMPFILE" : "named, removed at once");
    TempDir dir;
    // O_PATH gives a descriptor that only names the folder, which is enough to create files
    // relative to it but not to list or read it.
    platform::posix::UniqueFd folder(open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder.valid());
    std::unique_ptr<platform::FillFile> file;
    ASSERT_FALSE(platform::posix::CreateFillFileIn(folder.get(), tmpfile, file));
    size_t written = 0;
    // `written` is checked apart from the error, so an Append that succeeds but writes less than
    // asked fails the test.
    ASSERT_FALSE(file->Append(platform::kMaxFillRequest, written));
    EXPECT_EQ(written, platform::kMaxFillRequest);
    uint64_t on_device = 0;
    // The first Settle only has to succeed. Its count is compared after Flush, when the full
    // kMaxFillRequest must be on the device.
    ASSERT_FALSE(file->Settle(on_device));
    ASSERT_FALSE(file->Flush());
    ASSERT_FALSE(file->Settle(on_device));
    EXPECT_EQ(on_device, platform::kMaxFillRequest);
    // The folder is looked at while the file is still open and holds its data, and once more after
    // it is destroyed.
    EXPECT_TRUE(fs::is_empty(dir.path())) << "a fill file has a name";
    file.reset();
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

// The private folder for the journal: fresh, closed to others, and gone
// with every file made in it, whether closed or destroyed; a file it did not
// make is never removed through it, and an existing file is never opened.
TEST(ScratchFolder, HoldsOnlyItsOwnFilesAndGoesWithThem) {
  TempDir dir;
  test::WriteBytes(dir / "kept.txt", "not touched");
  std::unique_ptr<platform::FreeSpaceVolume> volume;
  ASSERT_FALSE(platform::OpenFreeSpaceVolume(dir.path(), volume));
  const std::string name(200, 'n');
  // The two rounds end the folder's life in the two possible ways: by Close followed by the
  // destructor, and by the destructor alone.
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "closed" : "destroyed");
    std::unique_ptr<platform::ScratchFolder> scratch;
    ASSERT_FALSE(volume->MakeScratchFolder(scratch));
    fs::path made;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename() != "kept.txt")
        made = entry.path();
    }
    ASSERT_FALSE(made.empty()) << "no folder was made";
    const std::string folder_name = made.filename().string();
    // The name is the four characters ".kv-" and sixteen more. The `rfind` from position 0 tests
    // for the prefix.
    EXPECT_EQ(folder_name.size(), 20u);
    EXPECT_EQ(folder_name.rfind(".kv-", 0), 0u) << folder_name;
    struct stat st;
    ASSERT_EQ(lstat(made.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Two files are made but only the first is removed by hand, so the second is still there when
    // the folder is closed or destroyed and has to go with it.
    EXPECT_FALSE(scratch->Create(name));
    EXPECT_FALSE(scratch->Create(name + "2"));
    EXPECT_EQ(scratch->Create(name), std::errc::file_exists) << "an existing file was opened";
    EXPECT_FALSE(scratch->Remove(name));
    EXPECT_FALSE(fs::exists(made / name));
    // A file put there by somebody else is not the scratch folder's to remove.
    test::WriteBytes(made / "theirs", "x");
    EXPECT_EQ(scratch->Remove("theirs"), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(fs::exists(made / "theirs"));
    // The foreign file is taken away by the test itself. The scratch folder does not remove it,
    // and a folder that is not empty could not be removed either, so the last check of the round
    // would fail.
    fs::remove(made / "theirs");
    EXPECT_FALSE(scratch->Sync());
    if (close) {
      EXPECT_FALSE(scratch->Close());
    }
    scratch.reset();
    EXPECT_FALSE(fs::exists(made)) << "the folder outlived its object";
  }
  EXPECT_EQ(test::ReadBytes(dir / "kept.txt"), "not touched");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A scratch folder whose name was taken over by another folder leaves that
// folder alone, and says so.
TEST(ScratchFolder, AFolderSwappedInUnderItsNameIsLeftAlone) {
  TempDir dir;
  std::unique_ptr<platform::FreeSpaceVolume> volume;
  ASSERT_FALSE(platform::OpenFreeSpaceVolume(dir.path(), volume));
  std::unique_ptr<platform::ScratchFolder> scratch;
  ASSERT_FALSE(volume->MakeScratchFolder(scratch));
  // The temporary folder was empty before, so its first entry is the scratch folder.
  const fs::path made = fs::directory_iterator(dir.path())->path();
  fs::rename(made, dir / "moved");
  fs::create_directory(made);
  // The real scratch folder now lives on as "moved", while its old name leads to a new, empty
  // folder. Only a check of identity, not of the name, tells them apart, and Close reports the
  // mismatch as ESTALE.
  EXPECT_EQ(scratch->Close(), std::error_code(ESTALE, std::system_category()));
  EXPECT_TRUE(fs::is_directory(made)) << "a folder it did not make was removed";
  EXPECT_TRUE(fs::is_directory(dir / "moved"));
}

// jbd2's statistics give the bytes written to the journal as a range (the
// kernel rounds the average down) and its largest transaction.
TEST(Jbd2Info, GivesTheBytesWrittenAsARange) {
  const std::string active =
      "17 transactions (17 requested), each up to 1365 blocks\n"
      "average: \n"
      "  0ms waiting for transaction\n"
      "  0ms request delay\n"
      "  28ms running transaction\n"
      "  0ms transaction was being locked\n"
      "  0ms flushing data (in ordered mode)\n"
      "  28ms logging transaction\n"
      "  50173us average transaction commit time\n"
      "  2 handles per transaction\n"
      "  5 blocks per transaction\n"
      "  870 logged blocks per transaction\n";
  uint64_t low = 0, high = 0, largest = 0;
  ASSERT_TRUE(platform::posix::ParseJbd2Info(active, 4096, low, high, largest));
  // An average shown as 870 may be anything from 870 up to just under 871. With 17 transactions
  // and blocks of 4096 bytes that gives 60,579,840 to 60,649,472 bytes. The line "5 blocks per
  // transaction" must not be mistaken for the logged blocks.
  EXPECT_EQ(low, 17u * 870 * 4096);
  EXPECT_EQ(high, 17u * 871 * 4096);
  // The largest transaction stays in blocks and is not multiplied by the block size.
  EXPECT_EQ(largest, 1365u);
  // With no transactions there is no average to read, and none is needed: both ends of the range
  // are 0, and the largest transaction is still given.
  ASSERT_TRUE(platform::posix::ParseJbd2Info(
      "0 transactions (0 requested), each up to 341 blocks\n", 1024, low, high, largest));
  EXPECT_EQ(low, 0u);
  EXPECT_EQ(high, 0u);
  EXPECT_EQ(largest, 341u);
  // Older kernels: one word less.
  ASSERT_TRUE(platform::posix::ParseJbd2Info(
      "3640 transaction, each up to 8192 blocks\naverage: \n  8 logged blocks per transaction\n",
      4096, low, high, largest));
  // 3640 transactions of 8 blocks of 4096 bytes make 119,275,520 bytes as the low end.
  EXPECT_EQ(low, 3640u * 8 * 4096);
  EXPECT_FALSE(platform::posix::ParseJbd2Info("", 4096, low, high, largest));
  // Five transactions without an average leave the amount unknown, so the parse fails and does not
  // report 0 bytes.
  EXPECT_FALSE(platform::posix::ParseJbd2Info(
      "5 transactions (5 requested), each up to 1365 blocks\naverage: \n", 4096, low, high,
      largest))
      << "transactions without their average";
}

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// The arguments go to the shell as they are, so callers put quotes around paths themselves. The
// output is kept in a temporary folder of its own, which lets a test check that the folder it
// passed to kvwipe stayed empty.
Outcome Kvwipe(const std::string& args) {
  TempDir scratch;
  const std::string command = std::string("'") + KVWIPE_PATH + "' " + args + " >'" +
                              (scratch / "out").string() + "' 2>'" + (scratch / "err").string() +
                              "'";
  Outcome outcome;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, not an exit code. If the shell did not exit normally, -1 is
  // given, which matches no status the tests expect.
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  outcome.out = test::ReadBytes(scratch / "out");
  outcome.err = test::ReadBytes(scratch / "err");
  return outcome;
}

TEST(KvwipeFreeSpace, UsageErrorsTouchNothing) {
  TempDir dir;
  const std::string folder = "'" + dir.path().string() + "'";
  // `says` is looked for as a part of the error text, so the rest of the wording may change
  // without breaking a case.
  const struct {
    std::string args;
    const char* says;
  } cases[] = {
      {"--fill", "--fill goes with --free-space FOLDER"},
      {"--free-space", "--free-space needs a folder"},
      {"--free-space " + folder + " --passes 2", "'--passes' does not go with --free-space"},
      {"--free-space " + folder + " --free-space " + folder, "takes one folder"},
      {"--free-space " + folder + " other", "no other path"},
      {"--free-space ''", "--free-space needs a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome outcome = Kvwipe(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  // Three of the cases name this real folder next to a wrong argument, so it also shows that the
  // arguments are checked before any work begins.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(KvwipeFreeSpace, RefusalsAndFailuresSayWhyAndExitOne) {
  TempDir dir;
  {
    const Outcome outcome = Kvwipe("--free-space '" + (dir / "missing").string() + "'");
    // A failure while running exits with 1, apart from the 2 of a usage error.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find(": reaching the folder: No such file or directory"),
              std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.out, "");
  }
  platform::MediaInfo shm;
  // InspectMedia returns an error code, so a /dev/shm that is missing or cannot be inspected skips
  // the rest just as one that is not in memory does.
  if (platform::InspectMedia("/dev/shm", shm) || shm.fs_class != FileSystemClass::kMemory)
    GTEST_SKIP() << "/dev/shm is no tmpfs here";
  const Outcome outcome = Kvwipe("--free-space /dev/shm --fill");
  EXPECT_EQ(outcome.status, 1);
  // The whole text is compared here, so a further line of output, such as progress, would fail the
  // test.
  EXPECT_EQ(outcome.err,
            "kvwipe: /dev/shm: refused: tmpfs keeps its files in memory: it has no disk whose "
            "free space could hold them\n");
  EXPECT_EQ(outcome.out, "");
}

}  // namespace
}  // namespace kv
