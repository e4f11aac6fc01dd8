// Wipes files on a real ext4 file system and searches the raw device image
// for what they held: the only test that shows the zeros reached the disk.
//
// Needs root, mkfs.ext4 and a loop device; skips itself, saying why, when the
// machine has none of them.
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "file_list.h"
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
  return std::system((command + " >/dev/null 2>&1").c_str());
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
  EXPECT_EQ(MarkForPath(mount / "small"), EntryMark::emRisky);
  EXPECT_EQ(MarkForPath(mount / "large"), EntryMark::emNormal);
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

}  // namespace
}  // namespace kv
