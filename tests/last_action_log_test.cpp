// The last-action log, byte for byte.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <future>

#include "last_action_log.h"
#include "run_state.h"
#include "system_info.h"
#include "test_util.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

constexpr char kHeader[] =
    "***************************************************************\r\n"
    "******************* Varnholt Korvandel 2003 *******************\r\n"
    "***************************************************************\r\n"
    "\r\n"
    "[Canceled By Error]\r\n";

TEST(LastActionLog, ThreeFilesFirstFailedStopDuringTheSecond) {
  TempDir dir;
  fs::create_directory(dir / "Data");
  const fs::path report = dir / "Gone" / "report.doc";  // its folder is missing: it fails
  const fs::path big = dir / "Data" / "big.bin";
  const fs::path notes = dir / "Data" / "notes.txt";
  WriteBytes(big, test::Pattern(2u << 20));
  WriteBytes(notes, "notes");

  const TRunOptions saved = RunOptions;
  RunOptions = TRunOptions{};
  RunOptions.Overwrite = true;
  RunOptions.SaveLog = true;
  RunOptions.Passes = 2;
  FileList files, results;
  AddEntry(files, report, EntryMark::emNormal);
  AddEntry(files, big, EntryMark::emNormal);
  AddEntry(files, notes, EntryMark::emNormal);
  test::RecordingHost host;
  host.on_messages = [&](int) {
    if (fs::exists(big) && host.file_bar.size() > 3)
      StopRequested = true;
  };
  LastActionLog log(dir / LastActionLog::kFileName, [] { return "14:05:09"; });
  RunWipe(files, results, host, log);
  RunOptions = saved;

  using platform::NarrowText;
  const std::string expected = std::string(kHeader) + NarrowText(report) +
                               "\r\n"
                               "\r\n"
                               "[Canceled By User]\r\n" +
                               NarrowText(big) + "\r\n" + NarrowText(notes) +
                               "\r\n"
                               "\r\n"
                               "14:05:09\r\n"
                               "--------------------------------\r\n"
                               "Total Selected Files = 3\r\n"
                               "Not Deleted Files    = 3\r\n"
                               "Overwrite Times      = 2\r\n";
  EXPECT_EQ(ReadBytes(log.file()), expected);
#ifndef _WIN32
  struct stat st;
  ASSERT_EQ(stat(log.file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the log lists deleted paths: owner only";
#endif
}

TEST(LastActionLog, ASecondRunReplacesTheFirstAndNoOverwriteEndsEarly) {
  TempDir dir;
  const fs::path file = dir / LastActionLog::kFileName;
  WriteBytes(file, std::string(10000, 'x'));
  LastActionLog log(file, [] { return "9:00:00 AM"; });
  log.OpenLastLog();
  log.WriteUserCancelHeading();
  log.CloseLastLog(0, 0, false, 0);
  EXPECT_EQ(ReadBytes(file), std::string(kHeader) +
                                 "\r\n[Canceled By User]\r\n"
                                 "\r\n9:00:00 AM\r\n"
                                 "--------------------------------\r\n"
                                 "Total Selected Files = 0\r\n"
                                 "Not Deleted Files    = 0\r\n");
}

TEST(LastActionLog, PathsAreWrittenInTheNarrowEncoding) {
  TempDir dir;
  const fs::path file = dir / LastActionLog::kFileName;
  LastActionLog log(file, [] { return "t"; });
#ifdef _WIN32
  // The ANSI code page: what it cannot carry becomes its default character.
  if (GetACP() != 1252)
    GTEST_SKIP() << "the expected bytes are those of code page 1252, not " << GetACP();
  const fs::path odd = L"C:\\data\\caf\u00e9 \u4e2d.txt";
  const std::string bytes = "C:\\data\\caf\xe9 ?.txt";
#else
  // The bytes as they are, UTF-8 or not.
  const fs::path odd = std::string("/data/caf\xe9 \xff\xfe.txt");
  const std::string bytes = odd.native();
#endif
  log.OpenLastLog();
  log.WriteLogPath(odd);
  log.WriteUserCancelHeading();
  log.CloseLastLog(1, 1, true, 3);
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find(std::string(kHeader) + bytes + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("Overwrite Times      = 3\r\n"), std::string::npos);
}

#ifndef _WIN32
// Only a regular file, or no file, of the log's name is ever written; the
// open never blocks; other hard links keep their content; the log is owner
// only whatever the old file's permissions were.
TEST(LastActionLog, OpensOnlyARegularFileNeverBlocksAndKeepsOtherNames) {
  TempDir dir;
  const fs::path file = dir / LastActionLog::kFileName;
  const fs::path other = dir / "other.txt";
  const auto write_log = [&file] {
    LastActionLog log(file, [] { return "t"; });
    log.OpenLastLog();
    log.CloseLastLog(0, 0, false, 0);
  };
  const std::string written = std::string(kHeader) +
                              "\r\nt\r\n--------------------------------\r\n"
                              "Total Selected Files = 0\r\nNot Deleted Files    = 0\r\n";
  const auto mode = [](const fs::path& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0u;
  };

  // A FIFO without a reader: a blocking open would wait for ever.
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  auto opened = std::async(std::launch::async, write_log);
  if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    const int reader = open(file.c_str(), O_RDONLY | O_NONBLOCK);  // lets the writer go
    opened.wait();
    close(reader);
    FAIL() << "opening the log blocked on a FIFO";
  }
  EXPECT_TRUE(S_ISFIFO(mode(file))) << "the FIFO is left as it was";
  fs::remove(file);

  // A link to another file: neither followed nor replaced.
  WriteBytes(other, "other");
  fs::create_symlink(other, file);
  write_log();
  EXPECT_TRUE(S_ISLNK(mode(file)));
  EXPECT_EQ(ReadBytes(other), "other");
  fs::remove(file);

  // Another name of the same file keeps its content and permissions.
  fs::create_hard_link(other, file);
  ASSERT_EQ(chmod(other.c_str(), 0644), 0);
  write_log();
  EXPECT_EQ(ReadBytes(other), "other");
  EXPECT_EQ(mode(other) & 07777, 0644u);
  EXPECT_EQ(ReadBytes(file), written);
  EXPECT_EQ(mode(file) & 07777, 0600u);
  EXPECT_EQ(fs::hard_link_count(other), 1u);

  // An existing log with wider permissions is narrowed to its owner.
  ASSERT_EQ(chmod(file.c_str(), 0666), 0);
  WriteBytes(file, std::string(10000, 'x'));
  write_log();
  EXPECT_EQ(ReadBytes(file), written);
  EXPECT_EQ(mode(file) & 07777, 0600u);
}
#endif

}  // namespace
}  // namespace kv
