// The companion library's exports, called as the programs call them.
#include <regex>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "kvsys.h"
#include "system_info.h"
#include "test_util.h"
#ifndef _WIN32
#include "mounted_image.h"
#endif

namespace {

namespace fs = std::filesystem;
using kv::test::TempDir;
using kv::test::WriteBytes;
namespace test = kv::test;

#ifndef _WIN32
// lstat for a full path of any length: its folders are opened one by one,
// following links as a whole path would.
int LstatAnyLength(const std::string& path, struct stat& st) {
  int folder = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  size_t at = 1;
  for (size_t slash; folder >= 0 && (slash = path.find('/', at)) != std::string::npos;
       at = slash + 1) {
    if (slash == at)
      continue;  // "//"
    const int next =
        openat(folder, path.substr(at, slash - at).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(folder);
    folder = next;
  }
  const int result = folder < 0 ? -1 : fstatat(folder, path.c_str() + at, &st, AT_SYMLINK_NOFOLLOW);
  if (folder >= 0)
    close(folder);
  return result;
}
#endif

TEST(Kvsys, FileIsRisky) {
  TempDir dir;
  const fs::path plain = dir / "plain";
  WriteBytes(plain, "x");
  WriteBytes(dir / "shared", "x");
  fs::create_hard_link(dir / "shared", dir / "shared2");
  fs::create_directory(dir / "folder");
  // One of the program's own files: the companion library.
#ifdef _WIN32
  const fs::path own = kv::platform::ProgramFolder() / "Kvsys.dll";
#else
  const fs::path own = kv::platform::ProgramFolder() / "libkvsys.so";
#endif
  ASSERT_TRUE(fs::exists(own));
  const auto text = [](const fs::path& path) { return kv::platform::NarrowText(path); };

  // Each path with the answer that says why it is risky, or none.
  std::vector<std::pair<std::string, int>> cases = {
      {text(plain), KVSYS_RISK_NONE},
      {text(dir / "folder"), KVSYS_RISK_NONE},
      {text(dir / "nothing"), KVSYS_RISK_NONE},  // names nothing
      {"", KVSYS_RISK_NONE},
      {text(dir / "shared"), KVSYS_RISK_HARD_LINKS},
#ifdef _WIN32
      {text(own), KVSYS_RISK_PROGRAM_FOLDER},
      // The Windows folder and the Program Files folders, however spelled.
      {"C:\\windows\\system32\\kernel32.dll", KVSYS_RISK_SYSTEM_FOLDER},
      {"c:/WINDOWS/win.ini", KVSYS_RISK_SYSTEM_FOLDER},
      {"C:\\Program Files\\Common Files", KVSYS_RISK_SYSTEM_FOLDER},
      {"C:\\Windows\\..\\x-does-not-exist", KVSYS_RISK_NONE},
#else
      {text(own), KVSYS_RISK_PROGRAM_FILE},
      {"/etc/passwd", KVSYS_RISK_SYSTEM_FOLDER},
      {"/usr/bin/env", KVSYS_RISK_SYSTEM_FOLDER},
      {"/usr/../tmp/x-does-not-exist", KVSYS_RISK_NONE},
      // Judged on the resolved path, however it is spelled.
      {"//etc/passwd", KVSYS_RISK_SYSTEM_FOLDER},
      {"/./etc/passwd", KVSYS_RISK_SYSTEM_FOLDER},
      {"/tmp/../etc/passwd", KVSYS_RISK_SYSTEM_FOLDER},
      // A kernel pseudo file.
      {"/proc/sys/kernel/hostname", KVSYS_RISK_PSEUDO_FS},
#endif
  };
#ifndef _WIN32
  // A user's file that merely sits in the program's folder is the user's.
  const fs::path users = kv::platform::ProgramFolder() / "kvsys-test-users-file";
  WriteBytes(users, "mine");
  cases.emplace_back(text(users), KVSYS_RISK_NONE);
  // A path longer than PATH_MAX is judged as any other: the file at its end,
  // and through a link to the root folder at its end a system file.
  const test::DeepFile deep(dir / "deep");
  cases.emplace_back(text(deep.path()), KVSYS_RISK_NONE);
  const fs::path deep_root = deep.Link("/", "root");
  ASSERT_FALSE(deep_root.empty());
  cases.emplace_back(text(deep_root / "etc" / "passwd"), KVSYS_RISK_SYSTEM_FOLDER);
  // Through a link to the root folder, and relative to the current folder.
  if (test::TryCreateSymlink("/", dir / "root-link"))
    cases.emplace_back(text(dir / "root-link" / "etc" / "passwd"), KVSYS_RISK_SYSTEM_FOLDER);
  const fs::path cwd = fs::current_path();
  fs::current_path("/");
  EXPECT_EQ(FileIsRisky("etc/passwd"), KVSYS_RISK_SYSTEM_FOLDER);
  fs::current_path(cwd);
#endif
  if (test::TryCreateSymlink(plain, dir / "link"))
    cases.emplace_back(text(dir / "link"), KVSYS_RISK_LINK);
#ifndef _WIN32
  // Devices, wherever their nodes are: the shredder leaves them alone.
  cases.emplace_back("/dev/null", KVSYS_RISK_DEVICE);
  if (geteuid() == 0 && mknod((dir / "block").c_str(), S_IFBLK | 0600, makedev(7, 200)) == 0 &&
      mknod((dir / "char").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    cases.emplace_back(text(dir / "block"), KVSYS_RISK_DEVICE);
    cases.emplace_back(text(dir / "char"), KVSYS_RISK_DEVICE);
  }
#endif
  for (const auto& [path, risk] : cases) {
    SCOPED_TRACE(path.substr(0, 300));
    EXPECT_EQ(FileIsRisky(path.c_str()), risk);
#ifndef _WIN32
    // A caller that has read the file's facts itself gets the same answer,
    // also where no answer about its file system is kept yet.
    EXPECT_NE(FileIsRisky("/proc/version"), KVSYS_RISK_NONE);
    struct stat st;
    if (path.starts_with('/') && LstatAnyLength(path, st) == 0) {
      KvsysFileFacts facts{};
      facts.mode = st.st_mode;
      facts.inline_data = -1;
      facts.links = st.st_nlink;
      facts.device = st.st_dev;
      facts.inode = st.st_ino;
      facts.size = st.st_size;
      EXPECT_EQ(FileIsRiskyKnown(path.c_str(), &facts), risk);
    }
#endif
  }
  EXPECT_EQ(FileIsRisky(nullptr), 0);
#ifndef _WIN32
  fs::remove(users);
#endif
}

#ifndef _WIN32
// A device number freed by an unmount and taken by the next mount must not
// bring back the old file system's answer.
TEST(Kvsys, ANewMountIsAskedAgain) {
  if (geteuid() != 0)
    GTEST_SKIP() << "mounting needs root";
  TempDir dir;
  const fs::path point = dir / "point";
  fs::create_directory(point);
  const std::string tmpfs = "mount -t tmpfs none '" + point.native() + "' 2>/dev/null";
  if (std::system(tmpfs.c_str()) != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here";
  WriteBytes(point / "version", "x");
  EXPECT_EQ(FileIsRisky((point / "version").c_str()), 0);
  ASSERT_EQ(std::system(("umount '" + point.native() + "'").c_str()), 0);
  ASSERT_EQ(std::system(("mount -t proc none '" + point.native() + "'").c_str()), 0);
  EXPECT_NE(FileIsRisky((point / "version").c_str()), 0) << "a stale answer for the device";
  std::system(("umount '" + point.native() + "'").c_str());
}

// A write to an overlay copies the lower file up and leaves it intact.
TEST(Kvsys, AFileOnAnOverlayIsRisky) {
  if (geteuid() != 0)
    GTEST_SKIP() << "mounting needs root";
  TempDir dir;
  for (const char* name : {"lower", "upper", "work", "merged"})
    fs::create_directory(dir / name);
  WriteBytes(dir / "lower" / "file", "x");
  const std::string mount = "mount -t overlay overlay -o lowerdir=" + (dir / "lower").native() +
                            ",upperdir=" + (dir / "upper").native() +
                            ",workdir=" + (dir / "work").native() + " '" +
                            (dir / "merged").native() + "' 2>/dev/null";
  if (std::system(mount.c_str()) != 0)
    GTEST_SKIP() << "cannot mount an overlay here";
  EXPECT_NE(FileIsRisky((dir / "merged" / "file").c_str()), 0);
  std::system(("umount '" + (dir / "merged").native() + "'").c_str());
}
#endif

#ifndef _WIN32
// Where a FUSE mount's data goes is up to the program behind it. The mount
// table names that program: one known to keep the files on another machine
// makes them a network file system's.
TEST(Kvsys, AFileOnFuseIsRiskyForWhatServesIt) {
  const std::pair<std::string, int> cases[] = {
      {"", KVSYS_RISK_FUSE},
      {"bindfs", KVSYS_RISK_FUSE},
      {"sshfs", KVSYS_RISK_NETWORK},
  };
  for (const auto& [subtype, risk] : cases) {
    SCOPED_TRACE(subtype);
    TempDir dir;
    test::FuseMount fuse(dir.path());
    if (const std::string why = fuse.Make(subtype); !why.empty())
      GTEST_SKIP() << why;
    WriteBytes(fuse.source() / "file", "x");
    EXPECT_EQ(FileIsRisky((fuse.mount() / "file").c_str()), risk);
  }
}
#endif

TEST(Kvsys, ReleasedIsTheBuildsDateAndStaysValid) {
  const char* first = Released();
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d\d\.\d\d\.\d{4})"))) << first;
  EXPECT_STREQ(first, KV_RELEASE_DATE);
  EXPECT_EQ(Released(), first);
}

TEST(Kvsys, MemoryFiguresAgreeAndWrapAt32Bits) {
  int64_t total = 0, used = 0, available = 0, load = -1;
  GetMemStatsEx(&total, &used, &available, &load);
  EXPECT_GT(total, 0);
  EXPECT_GT(available, 0);
  EXPECT_EQ(used, total - available);
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
  EXPECT_NEAR(static_cast<double>(load), 100.0 * static_cast<double>(used) / total, 1.0);

  int32_t total32 = 0, used32 = 0, available32 = 0, load32 = -1;
  GetMemStats(&total32, &used32, &available32, &load32);
  // The machine's total does not change between the calls.
  EXPECT_EQ(total32, static_cast<int32_t>(static_cast<uint32_t>(total)));
  EXPECT_GE(load32, 0);
  EXPECT_LE(load32, 100);
}

}  // namespace
