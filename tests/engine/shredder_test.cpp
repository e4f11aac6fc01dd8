// The shredder on real files: result codes, what stays on disk, links, and
// the bar and stop behaviour seen through a recording host.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <fstream>

#include "shredder.h"
#include "test_util.h"
#include "wipe_fs.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RecordingHost;
using test::TempDir;
using test::WriteBytes;

class ShredderTest : public ::testing::Test {
 protected:
  TempDir dir_;
  StopFlag stop_;
};

TEST_F(ShredderTest, OutcomesOfTheStepsOnRealFiles) {
  struct Case {
    const char* what;
    std::function<fs::path(const TempDir&)> make;
    int16_t passes;
    WipeResult expected;
  };
  // On Windows, a mode without the owner's write bit is the read-only
  // attribute.
  const auto file_with_mode = [](unsigned mode) {
    return [mode](const TempDir& dir) {
      const fs::path path = dir / "file";
      WriteBytes(path, test::Pattern(100));
      fs::permissions(path, static_cast<fs::perms>(mode));
      return path;
    };
  };
  const Case cases[] = {
      {"ordinary file, no pass", file_with_mode(0644), 0, kWipeOk},
      {"ordinary file, one pass", file_with_mode(0644), 1, kWipeOk},
      {"ordinary file, three passes", file_with_mode(0644), 3, kWipeOk},
      {"negative pass count means none", file_with_mode(0644), -2, kWipeOk},
      {"read-only file", file_with_mode(0444), 2, kWipeOk},
      {"file without any permission", file_with_mode(0), 1, kWipeOk},
      {"missing file, with passes", [](const TempDir& dir) { return dir / "gone"; }, 2,
       kPassFailed},
      {"missing file, no pass", [](const TempDir& dir) { return dir / "gone"; }, 0, kLengthFailed},
      {"missing folder", [](const TempDir& dir) { return dir / "no-folder" / "file"; }, 1,
       kDeleteFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path path = c.make(dir);
    EXPECT_EQ(WipeFile(path, c.passes), c.expected);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "something remains at " << path;
    EXPECT_FALSE(fs::exists(dir / "no-folder"));
  }
}

TEST_F(ShredderTest, AFolderIsNeverEmptiedOrRemoved) {
  const fs::path folder = dir_ / "folder";
  fs::create_directory(folder);
  WriteBytes(folder / "inside", "keep me");
  EXPECT_EQ(WipeFile(folder, 2), kDeleteFailed);
  EXPECT_EQ(ReadBytes(folder / "inside"), "keep me");
}

TEST_F(ShredderTest, AHardLinkedFileIsNeitherOverwrittenNorRemoved) {
  const std::string content = test::Pattern(5000);
  const fs::path first = dir_ / "first";
  const fs::path second = dir_ / "second";
  WriteBytes(first, content);
  fs::create_hard_link(first, second);
  for (int16_t passes : {3, 0}) {
    const WipeOutcome outcome = WipeFileOutcome(second, passes);
    EXPECT_EQ(outcome.code, passes > 0 ? kPassFailed : kDeleteFailed);
    EXPECT_EQ(outcome.reason, platform::WipeErrc::kHardLinked);
    EXPECT_FALSE(outcome.deleted);
    EXPECT_EQ(ReadBytes(second), content);
    EXPECT_EQ(ReadBytes(first), content) << "content shared with another name was overwritten";
  }
}

TEST_F(ShredderTest, SymbolicLinksLoseOnlyTheirName) {
  const std::string content = test::Pattern(5000);
  const fs::path target = dir_ / "target";
  WriteBytes(target, content);
  fs::create_directory(dir_ / "folder");
  WriteBytes(dir_ / "folder" / "inside", content);
  const fs::path link = dir_ / "link";
  const fs::path dangling = dir_ / "dangling";
  const fs::path folder_link = dir_ / "folder-link";
  if (!test::TryCreateSymlink(target, link) ||
      !test::TryCreateSymlink(dir_ / "nowhere", dangling) ||
      !test::TryCreateSymlink(dir_ / "folder", folder_link)) {
    GTEST_SKIP() << "this platform does not let the test create symbolic links";
  }
  for (const fs::path& name : {link, dangling, folder_link}) {
    EXPECT_EQ(WipeFile(name, 3), kWipeOk) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
  }
  EXPECT_EQ(ReadBytes(target), content) << "the target of a link was touched";
  EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << "a dangling link's target was created";
  EXPECT_EQ(ReadBytes(dir_ / "folder" / "inside"), content);
}

#ifndef _WIN32
TEST_F(ShredderTest, AFifoIsNeverOpenedAndLosesItsName) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WipeFile(fifo, 1), kWipeOk);  // would hang if the FIFO were opened
  EXPECT_FALSE(fs::exists(fs::symlink_status(fifo)));
}
#endif

// Each pass writes the file's own length and not a byte more, in requests
// of at most one MiB; an empty file gets no write at all.
TEST_F(ShredderTest, BarFollowsEachWriteRequestAndNoWriteGoesPastTheEnd) {
  struct Case {
    size_t size;
    int16_t passes;
    std::vector<int> bars;
  };
  const size_t two_mib_and_5 = (2u << 20) + 5;
  const Case cases[] = {
      {0, 2, {100}},
      {1, 1, {100, 100}},
      {25, 2, {100, 100, 100}},
      {4096, 1, {100, 100}},
      {100, 0, {100}},
      // One MiB, one MiB, then the last 5 bytes.
      {two_mib_and_5, 1, {100, 50, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", passes " + std::to_string(c.passes));
    const fs::path path = dir_ / "file";
    WriteBytes(path, test::Pattern(c.size));
    RecordingHost host;
    uintmax_t largest = c.size;
    host.on_messages = [&](int) {
      std::error_code ec;
      const uintmax_t size = fs::file_size(path, ec);
      if (!ec)
        largest = std::max(largest, size);
    };
    EXPECT_EQ(WipeFile(path, c.passes, &host), kWipeOk);
    EXPECT_EQ(host.file_bar, c.bars);
    EXPECT_EQ(largest, c.size) << "the file grew while it was overwritten";
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(ShredderTest, EveryPassOverwritesTheWholeFileWithZeros) {
  const fs::path path = dir_ / "big";
  const size_t size = (3u << 20) + (1u << 19);
  WriteBytes(path, test::Pattern(size));
  RecordingHost host;
  int full_passes = 0;
  size_t checked = 1;  // bar updates looked at; the first is the 100 before the passes
  host.on_messages = [&](int) {
    // The bar reaches 100 exactly when a pass has written its last request.
    if (host.file_bar.size() > checked && host.file_bar.back() >= 100) {
      const std::string bytes = ReadBytes(path);
      EXPECT_GE(bytes.size(), size);
      EXPECT_EQ(bytes.find_first_not_of('\0'), std::string::npos);
      ++full_passes;
    }
    checked = host.file_bar.size();
  };
  EXPECT_EQ(WipeFile(path, 2, &host), kWipeOk);
  EXPECT_EQ(full_passes, 2);
}

TEST_F(ShredderTest, StopAlreadySetLeavesTheFileUntouched) {
  const fs::path path = dir_ / "big";
  const std::string content = test::Pattern(1u << 20);
  WriteBytes(path, content);
  stop_.Request();
  RecordingHost host;
  const WipeOutcome outcome = WipeFileOutcome(path, 3, stop_, &host);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_EQ(outcome.code, kPassFailed);
  EXPECT_EQ(outcome.reason, platform::WipeErrc::kStopped);
  EXPECT_EQ(ReadBytes(path), content);
  EXPECT_TRUE(stop_.Requested()) << "the shredder must not clear the flag";
}

TEST_F(ShredderTest, StopDuringAPassLeavesThePartlyOverwrittenFileInPlace) {
  const fs::path path = dir_ / "big";
  const std::string content = test::Pattern(4u << 20);
  WriteBytes(path, content);
  RecordingHost host;
  host.on_messages = [&](int call) {
    if (call == 2)
      stop_.Request();
  };
  const WipeOutcome outcome = WipeFileOutcome(path, 2, stop_, &host);
  EXPECT_TRUE(outcome.stopped);
  EXPECT_FALSE(outcome.deleted);
  // Two requests of the first pass, a MiB each, then nothing more: the rest
  // of the file is as it was, and it keeps its length.
  ASSERT_EQ(host.file_bar.size(), 1u + 2u);
  const std::string now = ReadBytes(path);
  ASSERT_EQ(now.size(), content.size());
  EXPECT_EQ(now.find_first_not_of('\0'), 2u << 20);
  EXPECT_EQ(now.substr(2u << 20), content.substr(2u << 20));
}

#ifndef _WIN32
// Another program changes a file after its last pass was written, while
// the file waits in its batch for the flush: the file stays where it is,
// and so does every other name of it. The batch's other files go.
TEST_F(ShredderTest, AFileChangedWhileItsBatchWaitsStaysInPlace) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    platform::WipeErrc reason;
  };
  const std::string secret = test::Pattern(64 << 10, 'S');
  const auto write_at = [](const fs::path& path, std::ios::openmode mode, const std::string& text) {
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary | mode);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  };
  const Case cases[] = {
      {"rewritten in place, same length",
       [&](const fs::path& p) { write_at(p, {}, "NEW-SECRET-CONTENT"); },
       platform::WipeErrc::kWrittenMeanwhile},
      {"appended to", [&](const fs::path& p) { write_at(p, std::ios::app, "LOG LINE"); },
       platform::WipeErrc::kWrittenMeanwhile},
      {"cut shorter", [](const fs::path& p) { fs::resize_file(p, 100); },
       platform::WipeErrc::kWrittenMeanwhile},
      {"given a second name",
       [](const fs::path& p) { fs::create_hard_link(p, p.parent_path() / "other-name"); },
       platform::WipeErrc::kHardLinked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path first = dir / "first";
    const fs::path second = dir / "second";
    WriteBytes(first, secret);
    WriteBytes(second, secret);
    std::vector<WipeOutcome> told(2);
    {
      Shredder shredder(1, stop_, nullptr, {},
                        [&](size_t index, const WipeOutcome& outcome) { told[index] = outcome; });
      const platform::FileIdentity id_first = platform::IdentityOf(platform::InspectNode(first));
      const platform::FileIdentity id_second = platform::IdentityOf(platform::InspectNode(second));
      ASSERT_TRUE(shredder.Wipe(0, first, &id_first));
      c.change(first);  // its zeros are written; its batch is not flushed yet
      ASSERT_TRUE(shredder.Wipe(1, second, &id_second));
      ASSERT_TRUE(shredder.Finish());
    }
    EXPECT_EQ(told[0].code, kPassFailed);
    EXPECT_EQ(told[0].step, WipeStep::kOverwrite);
    EXPECT_EQ(told[0].reason, c.reason);
    EXPECT_FALSE(told[0].deleted);
    EXPECT_TRUE(fs::exists(first)) << "a changed file was deleted";
    EXPECT_GT(fs::file_size(first), 0u) << "a changed file was cut";
    if (fs::exists(dir / "other-name")) {
      EXPECT_EQ(fs::file_size(dir / "other-name"), secret.size()) << "another name was cut";
    }
    EXPECT_TRUE(told[1].deleted) << "the rest of the batch should go";
    EXPECT_FALSE(fs::exists(second));
  }
}

TEST(MakeWritable, AddsOnlyTheMissingOwnerBits) {
  const std::pair<mode_t, mode_t> cases[] = {
      {0444, 0644}, {0, 0600}, {0200, 0600}, {0755, 0755}, {04511, 04711}, {0604, 0604},
  };
  for (const auto& [before, after] : cases) {
    TempDir dir;
    const fs::path path = dir / "file";
    WriteBytes(path, "x");
    ASSERT_EQ(chmod(path.c_str(), before), 0);
    std::unique_ptr<platform::EntryRef> entry;
    ASSERT_FALSE(platform::EntryRef::Open(path, entry));
    platform::NodeInfo node;
    ASSERT_FALSE(entry->Inspect(node));
    EXPECT_FALSE(entry->MakeWritable(node));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, after) << std::oct << before;
  }
}
#endif

}  // namespace
}  // namespace kv
