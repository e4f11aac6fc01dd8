// The last-action log, byte for byte.
#include <sys/stat.h>

#include "last_action_log.h"
#include "run_state.h"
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

  const std::string expected = std::string(kHeader) + report.string() +
                               "\r\n"
                               "\r\n"
                               "[Canceled By User]\r\n" +
                               notes.string() +
                               "\r\n"
                               "\r\n"
                               "14:05:09\r\n"
                               "--------------------------------\r\n"
                               "Total Selected Files = 3\r\n"
                               "Not Deleted Files    = 2\r\n"
                               "Overwrite Times      = 2\r\n";
  EXPECT_EQ(ReadBytes(log.file()), expected);
  struct stat st;
  ASSERT_EQ(stat(log.file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the log lists deleted paths: owner only";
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

TEST(LastActionLog, PathBytesAreWrittenUnchanged) {
  TempDir dir;
  const fs::path file = dir / LastActionLog::kFileName;
  LastActionLog log(file, [] { return "t"; });
  const fs::path odd = std::string("/data/caf\xe9 \xff\xfe.txt");  // not UTF-8
  log.OpenLastLog();
  log.WriteLogPath(odd);
  log.WriteUserCancelHeading();
  log.CloseLastLog(1, 1, true, 3);
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find(std::string(kHeader) + odd.native() + "\r\n"), std::string::npos);
  EXPECT_NE(text.find("Overwrite Times      = 3\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kv
