// The companion library's exports, called as the programs call them.
#include <regex>

#include "kvsys.h"
#include "system_info.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using kv::test::TempDir;
using kv::test::WriteBytes;
namespace test = kv::test;

TEST(Kvsys, FileIsRisky) {
  TempDir dir;
  const fs::path plain = dir / "plain";
  WriteBytes(plain, "x");
  WriteBytes(dir / "shared", "x");
  fs::create_hard_link(dir / "shared", dir / "shared2");
  fs::create_directory(dir / "folder");
  // A file in the program's own folder, such as the companion library.
  fs::path own;
  // Whichever regular file comes first will do, since the table expects any file of this folder to
  // be risky; the assertion below stops the test if there is none.
  for (const auto& entry : fs::directory_iterator(kv::platform::ProgramFolder())) {
    if (entry.is_regular_file()) {
      own = entry.path();
      break;
    }
  }
  ASSERT_FALSE(own.empty());
  const auto text = [](const fs::path& path) { return kv::platform::NarrowText(path); };

  // "plain" and "shared" have the same content, so only the second hard link accounts for their
  // different results. The spellings with ".." lead out of the system folder they start in and
  // must be judged by where they end.
  std::vector<std::pair<std::string, int>> cases = {
      {text(plain), 0},
      {text(dir / "folder"), 0},
      {text(dir / "nothing"), 0},  // names nothing
      {"", 0},
      {text(dir / "shared"), 1},
      {text(own), 1},
#ifdef _WIN32
      // The Windows folder and the Program Files folders, however spelled.
      {"C:\\windows\\system32\\kernel32.dll", 1},
      {"c:/WINDOWS/win.ini", 1},
      {"C:\\Program Files\\Common Files", 1},
      {"C:\\Windows\\..\\x-does-not-exist", 0},
#else
      {"/etc/passwd", 1},
      {"/usr/bin/env", 1},
      {"/usr/../tmp/x-does-not-exist", 0},
#endif
  };
  // Creating a link can be refused, on Windows for want of a privilege, so this case joins the
  // table only when the link exists.
  if (test::TryCreateSymlink(plain, dir / "link"))
    cases.emplace_back(text(dir / "link"), 1);
  for (const auto& [path, risky] : cases) {
    // Any non-zero result counts as risky, not just 1.
    EXPECT_EQ(FileIsRisky(path.c_str()) != 0, risky == 1) << path;
  }
  EXPECT_EQ(FileIsRisky(nullptr), 0);
}

TEST(Kvsys, ReleasedIsTheBuildsDateAndStaysValid) {
  const char* first = Released();
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(\d\d\.\d\d\.\d{4})"))) << first;
  EXPECT_STREQ(first, KV_RELEASE_DATE);
  // This compares the two addresses, not the text: a later call must return the same pointer.
  EXPECT_EQ(Released(), first);
}

TEST(Kvsys, MemoryFiguresAgreeAndWrapAt32Bits) {
  // load starts at -1, outside 0 to 100, so a call that leaves it untouched fails the range check.
  int64_t total = 0, used = 0, available = 0, load = -1;
  GetMemStatsEx(&total, &used, &available, &load);
  EXPECT_GT(total, 0);
  EXPECT_GT(available, 0);
  EXPECT_EQ(used, total - available);
  EXPECT_GE(load, 0);
  EXPECT_LE(load, 100);
  EXPECT_NEAR(static_cast<double>(load), 100.0 * static_cast<double>(used) / total, 1.0);

  // The 32-bit figures keep the low 32 bits: a total of 6 GiB, 0x180000000, arrives as 0x80000000,
  // which is -2147483648. Used and available memory may change between the calls, so they are not
  // compared.
  int32_t total32 = 0, used32 = 0, available32 = 0, load32 = -1;
  GetMemStats(&total32, &used32, &available32, &load32);
  // The machine's total does not change between the calls.
  EXPECT_EQ(total32, static_cast<int32_t>(static_cast<uint32_t>(total)));
  EXPECT_GE(load32, 0);
  EXPECT_LE(load32, 100);
}

}  // namespace
