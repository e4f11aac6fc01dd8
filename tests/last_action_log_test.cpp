// The last-action log, byte for byte.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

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
                               NarrowText(notes) +
                               "\r\n"
                               "\r\n"
                               "14:05:09\r\n"
                               "--------------------------------\r\n"
                               "Total Selected Files = 3\r\n"
                               "Not Deleted Files    = 2\r\n"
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

}  // namespace
}  // namespace kv
