// Wipes files on real file systems (ext4, XFS, btrfs) in image files and
// searches the raw images for what they held: the only test that shows the
// zeros reached the disk, and that a file whose blocks another name keeps is
// refused rather than claimed wiped.
//
// Needs root, the mkfs of each file system and a loop device; skips itself,
// saying why, where the machine has none of them.
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "file_list.h"
#include "folder_walk.h"
#include "mounted_image.h"
#include "risk_reasons.h"
#include "shredder.h"
#include "test_util.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr char kMarker[] = "KVMARK-5e1f9a2c";  // 15 characters

std::string Marked(size_t size) {
  std::string bytes;
  while (bytes.size() < size)
    bytes += std::string(kMarker) + "-";
  bytes.resize(size);
  return bytes;
}

// Occurrences of the marker in the raw image, read in overlapping blocks.
size_t CountMarkers(const fs::path& image) {
  std::ifstream in(image, std::ios::binary);
  const std::string marker = kMarker;
  std::string carry;
  std::vector<char> block(1 << 20);
  size_t count = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    std::string text = carry + std::string(block.data(), static_cast<size_t>(in.gcount()));
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
      if (at + marker.size() > carry.size())
        ++count;  // not counted in the last block
    }
    carry = text.size() >= marker.size() ? text.substr(text.size() - marker.size() + 1) : text;
  }
  return count;
}

int Shell(const std::string& command) {
  return std::system(("PATH=$PATH:/sbin:/usr/sbin " + command + " >/dev/null 2>&1").c_str());
}

class ForensicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0)
      GTEST_SKIP() << "the forensic test needs root to mount a loop device";
    if (Shell("command -v mkfs.ext4 || test -x /sbin/mkfs.ext4") != 0) {
      GTEST_SKIP() << "the forensic test needs mkfs.ext4 (e2fsprogs)";
    }
    image_ = dir_ / "disk.img";
    mount_ = dir_ / "mnt";
    fs::create_directory(mount_);
    {
      std::ofstream out(image_, std::ios::binary);
      out.seekp((48 << 20) - 1);
      out.put('\0');
    }
    ASSERT_EQ(Shell("PATH=$PATH:/sbin:/usr/sbin mkfs.ext4 -q -F '" + image_.string() + "'"), 0);
    if (Shell("mount -o loop '" + image_.string() + "' '" + mount_.string() + "'") != 0) {
      GTEST_SKIP() << "the forensic test cannot mount a loop device here";
    }
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_)
      Shell("umount '" + mount_.string() + "'");
  }

  TempDir dir_;
  fs::path image_, mount_;
  bool mounted_ = false;
};

TEST_F(ForensicTest, NothingOfAWipedFileRemainsInTheRawImage) {
  const size_t sizes[] = {0, 1, 25, 4096, 4103, 8u << 20};
  std::vector<std::pair<fs::path, int16_t>> files;
  for (int16_t passes : {1, 3}) {
    for (size_t size : sizes) {
      const fs::path path = mount_ / ("f" + std::to_string(size) + "p" + std::to_string(passes));
      test::WriteBytes(path, Marked(size));
      files.emplace_back(path, passes);
    }
  }
  sync();
  ASSERT_GT(CountMarkers(image_), 2u * (8u << 20) / 16u) << "the files never reached the image";

  for (const auto& [path, passes] : files) {
    EXPECT_EQ(WipeFile(path, passes), kWipeOk) << path;
    EXPECT_FALSE(fs::exists(path));
  }
  ASSERT_EQ(Shell("umount '" + mount_.string() + "'"), 0);
  mounted_ = false;
  EXPECT_EQ(CountMarkers(image_), 0u);
}

// Data kept inline in an ext4 inode goes through the journal as metadata,
// where an overwrite cannot reach it: such a file is marked risky.
TEST(ForensicMarks, AnExt4FileWithInlineDataIsRisky) {
  if (geteuid() != 0)
    GTEST_SKIP() << "needs root to mount a loop device";
  TempDir dir;
  const fs::path image = dir / "inline.img";
  const fs::path mount = dir / "mnt";
  fs::create_directory(mount);
  {
    std::ofstream out(image, std::ios::binary);
    out.seekp((16 << 20) - 1);
    out.put('\0');
  }
  if (Shell("PATH=$PATH:/sbin:/usr/sbin mkfs.ext4 -q -F -O inline_data -I 256 '" + image.string() +
            "'") != 0 ||
      Shell("mount -o loop '" + image.string() + "' '" + mount.string() + "'") != 0) {
    GTEST_SKIP() << "cannot make and mount an ext4 image with inline data here";
  }
  test::WriteBytes(mount / "small", "a few bytes that fit in the inode");
  test::WriteBytes(mount / "large", std::string(64 << 10, 'x'));
  sync();
  EXPECT_EQ(MarkForPath(mount / "small"), EntryMark::kRisky);
  EXPECT_EQ(MarkForPath(mount / "large"), EntryMark::kNormal);
  // A drop of the folder reads the inode's flags relative to the folder.
  const std::vector<FileEntry> walked = ExpandItems(std::span(&mount, 1));
  size_t seen = 0;
  for (const FileEntry& entry : walked) {
    if (entry.path == mount / "small") {
      ++seen;
      EXPECT_EQ(entry.mark, EntryMark::kRisky);
      EXPECT_NE(entry.reason.find(kReasonInlineData), std::string::npos) << entry.reason;
    } else if (entry.path == mount / "large") {
      ++seen;
      EXPECT_EQ(entry.mark, EntryMark::kNormal);
      EXPECT_EQ(entry.reason.find(kReasonInlineData), std::string::npos) << entry.reason;
    }
  }
  EXPECT_EQ(seen, 2u);
  Shell("umount '" + mount.string() + "'");
}

// A sparse file far larger than the file system, with data at both ends:
// only the data is overwritten, so the disk never fills, and nothing of
// either end remains.
TEST_F(ForensicTest, ASparseFileLargerThanTheDiskLeavesNothingAndNeverFillsIt) {
  const fs::path path = mount_ / "sparse";
  const uint64_t size = uint64_t{20} << 30;
  const std::string data = Marked(256u << 10);
  {
    std::fstream out(path, std::ios::binary | std::ios::out | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.seekp(static_cast<std::streamoff>(size - data.size()));
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    ASSERT_TRUE(out.good());
  }
  sync();
  ASSERT_GE(CountMarkers(image_), 2 * data.size() / 16 - 2);
  struct statvfs before;
  ASSERT_EQ(statvfs(mount_.c_str(), &before), 0);
  test::RecordingHost host;
  uint64_t least_free = before.f_bavail;
  host.on_messages = [&](int) {
    struct statvfs now;
    if (statvfs(mount_.c_str(), &now) == 0)
      least_free = std::min<uint64_t>(least_free, now.f_bavail);
  };
  EXPECT_EQ(WipeFile(path, 2, &host), kWipeOk);
  EXPECT_FALSE(fs::exists(path));
  // Nothing is written into a hole or past the end: no block is taken.
  EXPECT_GE(least_free, before.f_bavail) << "the wipe filled holes";
  ASSERT_EQ(Shell("umount '" + mount_.string() + "'"), 0);
  mounted_ = false;
  EXPECT_EQ(CountMarkers(image_), 0u);
}

// What a row expects of the file it wipes.
enum class Expect {
  kInPlace,  // overwritten where it lay and deleted; no record left in the image
  kShared,   // refused before anything was written: both names keep every record
  kMoved,    // the zeros went to new blocks: left in place, the records still in the image
};

// A file of 16,384 marked records on each file system, wiped with the
// read-back on; the raw image is searched afterwards.
TEST(ForensicImages, WhatEachFileSystemDoesWithTheZerosIsShownAndNeverOverclaimed) {
  const size_t kRecords = 16384;  // 256 KiB
  const struct Row {
    const char* name;
    const char* mkfs;
    uint64_t size;
    const char* options;  // mount options
    // Run in the mounted file system before the wipe, with "@" for the
    // folder that holds "secret"; leaves the file to wipe at @/secret.
    const char* setup;
    Expect expect;
    const char* reason;  // a risk reason the file must carry before it is wiped, or null
  } rows[] = {
      {"ext4", "mkfs.ext4 -q -F", 64 << 20, "", "", Expect::kInPlace, nullptr},
      {"xfs", "mkfs.xfs -q -f", 320 << 20, "", "", Expect::kInPlace, nullptr},
      {"ext4 with data=journal", "mkfs.ext4 -q -F", 64 << 20, "data=journal", "", Expect::kInPlace,
       kReasonJournal},
      {"xfs with a reflinked copy", "mkfs.xfs -q -f -m reflink=1", 320 << 20, "",
       "cp --reflink=always @/secret @/copy", Expect::kShared, kReasonSharedBlocks},
      {"btrfs with a reflinked copy", "mkfs.btrfs -q -f", 256 << 20, "",
       "cp --reflink=always @/secret @/copy", Expect::kShared, kReasonSharedBlocks},
      {"btrfs with a snapshot", "mkfs.btrfs -q -f", 256 << 20, "",
       "btrfs subvolume snapshot @ @/snapshot", Expect::kShared, kReasonSharedBlocks},
      {"btrfs", "mkfs.btrfs -q -f", 256 << 20, "", "", Expect::kMoved, kReasonCopyOnWrite},
  };
  std::string skipped;
  // One cache for every row, as the list keeps one: each image goes away
  // before the next is made, which often takes the same loop device and so
  // the same device number.
  StorageCache cache;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir scratch;
    test::MountedImage image(scratch.path());
    if (const std::string why = image.Make(row.mkfs, row.size, row.options); !why.empty()) {
      skipped += std::string(skipped.empty() ? "" : "; ") + row.name + ": " + why;
      continue;
    }
    // The file lies in a subvolume of its own on btrfs, so that a snapshot
    // of its folder can be taken.
    fs::path folder = image.mount();
    if (std::string(row.mkfs).find("btrfs") != std::string::npos) {
      folder = image.mount() / "volume";
      ASSERT_EQ(Shell("btrfs subvolume create '" + folder.string() + "'"), 0);
    }
    const fs::path secret = folder / "secret";
    const std::string content = Marked(kRecords * 16);
    test::WriteBytes(secret, content);
    sync();
    std::string setup = row.setup;
    for (size_t at = setup.find('@'); at != std::string::npos; at = setup.find('@', at + 1)) {
      setup.replace(at, 1, "'" + folder.string() + "'");
      at += folder.string().size() + 1;
    }
    if (!setup.empty()) {
      ASSERT_EQ(Shell(setup), 0) << setup;
    }
    sync();

    if (row.reason != nullptr) {
      const auto reasons = RiskReasonsFor(secret, test::Listed(secret).identity.device,
                                          static_cast<int64_t>(fs::file_size(secret)), cache)
                               .reasons;
      EXPECT_NE(std::find(reasons.begin(), reasons.end(), row.reason), reasons.end())
          << "the list would not say why the file is risky";
      // A drop of its folder marks it from the walk's own look, the same way.
      bool walked = false;
      WalkItems(std::span(&folder, 1), [&](FileEntry&& entry) {
        if (entry.path != secret)
          return;
        walked = true;
        EXPECT_EQ(entry.mark, EntryMark::kRisky);
        EXPECT_NE(entry.reason.find(row.reason), std::string::npos) << entry.reason;
      });
      EXPECT_TRUE(walked);
    }

    const StopFlag never;
    const WipeOutcome out =
        WipeFileOutcome(secret, test::Listed(secret).identity, 1, never, nullptr, {}, true);
    switch (row.expect) {
      case Expect::kInPlace:
        EXPECT_EQ(out.code, kWipeOk) << out.reason.message();
        EXPECT_TRUE(out.deleted);
        EXPECT_EQ(out.proof.placement, platform::Placement::kInPlace);
        EXPECT_EQ(out.proof.verified, std::optional<bool>(true));
        // A data journal keeps the file's reads in the cache.
        EXPECT_EQ(out.proof.verified_direct, row.reason == nullptr);
        break;
      case Expect::kShared:
        EXPECT_EQ(out.code, kPassFailed);
        EXPECT_EQ(out.reason, platform::WipeErrc::kSharedBlocks);
        EXPECT_EQ(out.reason.message(),
                  "its blocks are shared with another file or a snapshot, which would keep its "
                  "content");
        EXPECT_EQ(out.proof.bytes_written, 0u);
        EXPECT_EQ(out.proof.placement, platform::Placement::kShared);
        EXPECT_EQ(test::ReadBytes(secret), content) << "a refused file was changed";
        break;
      case Expect::kMoved:
        EXPECT_EQ(out.code, kPassFailed);
        EXPECT_EQ(out.reason, platform::WipeErrc::kMoved);
        EXPECT_EQ(out.proof.placement, platform::Placement::kMoved);
        EXPECT_FALSE(out.deleted);
        // Neither cut nor grown: nothing is written past its end.
        EXPECT_EQ(fs::file_size(secret), content.size()) << "a moved file must stay as long";
        break;
    }
    ASSERT_TRUE(image.Release());
    const size_t left = CountMarkers(image.image());
    if (row.expect == Expect::kInPlace && row.reason == nullptr) {
      EXPECT_EQ(left, 0u) << "records of the wiped file remain in the image";
    } else if (row.expect != Expect::kInPlace) {
      // Nothing was claimed, and nothing was: the records are all there.
      EXPECT_GE(left, kRecords) << "the records of both names should still be in the image";
    }
  }
  if (!skipped.empty())
    GTEST_SKIP() << "left out: " << skipped;
}

}  // namespace
}  // namespace kv
