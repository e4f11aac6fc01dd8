// The last-action log, byte for byte.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "new_version_posix.h"
#endif

#include <algorithm>
#include <chrono>
#include <future>

#include "last_action_log.h"
#include "program_version.h"
#include "run_state.h"
#include "system_info.h"
#include "test_util.h"
#include "wipe_fs.h"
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

  RunOptions options;
  options.Overwrite = true;
  options.SaveLog = true;
  options.Passes = 2;
  StopFlag stop;
  FileList files, results;
  AddEntry(files, test::Listed(report, EntryMark::kNormal));
  AddEntry(files, test::Listed(big, EntryMark::kNormal));
  AddEntry(files, test::Listed(notes, EntryMark::kNormal));
  test::RecordingHost host;
  host.on_messages = [&](int) {
    if (fs::exists(big) && host.file_bar.size() > 3)
      stop.Request();
  };
  LastActionLog log(
      dir / LastActionLog::kFileName, [] { return "14:05:09"; }, LastActionLog::Folder::kExisting,
      [] { return "2026-12-18 14:05:02"; });
  RunWipe(files, results, options, stop, host, log);

  // The failed path carries its step and the system's reason; the lines
  // every log has always had keep their places, and the run's start and the
  // version follow the summary.
  // The system's own words for the missing folder, as the list keeps them.
  using platform::NarrowText;
  ASSERT_FALSE(files.entries.empty());
  const std::string step = "could not reach its folder: ";
  const std::string& reason = files.entries[0].reason;
  ASSERT_GT(reason.size(), step.size());
  EXPECT_EQ(reason.rfind(step, 0), 0u) << reason;
  const std::string expected = std::string(kHeader) + NarrowText(report) + "    (" + reason +
                               ")\r\n"
                               "\r\n"
                               "[Canceled By User]\r\n" +
                               NarrowText(big) + "\r\n" + NarrowText(notes) +
                               "\r\n"
                               "\r\n"
                               "14:05:09\r\n"
                               "--------------------------------\r\n"
                               "Total Selected Files = 3\r\n"
                               "Not Deleted Files    = 3\r\n"
                               "Overwrite Times      = 2\r\n"
                               "Run Started          = 2026-12-18 14:05:02\r\n"
                               "Program Version      = " +
                               ProgramVersion() + "\r\n";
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
  LastActionLog log(
      file, [] { return "9:00:00 AM"; }, LastActionLog::Folder::kExisting,
      [] { return "2026-12-18 09:00:00"; });
  log.OpenLastLog();
  log.WriteUserCancelHeading();
  log.CloseLastLog(0, 0, false, 0);
  EXPECT_EQ(ReadBytes(file), std::string(kHeader) +
                                 "\r\n[Canceled By User]\r\n"
                                 "\r\n9:00:00 AM\r\n"
                                 "--------------------------------\r\n"
                                 "Total Selected Files = 0\r\n"
                                 "Not Deleted Files    = 0\r\n"
                                 "Run Started          = 2026-12-18 09:00:00\r\n"
                                 "Program Version      = " +
                                 ProgramVersion() + "\r\n");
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
    LastActionLog log(
        file, [] { return "t"; }, LastActionLog::Folder::kExisting, [] { return "s"; });
    log.OpenLastLog();
    log.CloseLastLog(0, 0, false, 0);
  };
  const std::string written = std::string(kHeader) +
                              "\r\nt\r\n--------------------------------\r\n"
                              "Total Selected Files = 0\r\nNot Deleted Files    = 0\r\n"
                              "Run Started          = s\r\nProgram Version      = " +
                              ProgramVersion() + "\r\n";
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

#ifndef _WIN32
// The names in `folder` that start with the log's temporaries' prefix.
std::vector<std::string> Temporaries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".KV_LastLog.Txt.", 0) == 0)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Marks `path` as a temporary that a run of this program made, as a run
// killed after naming its temporary leaves it. False where the file system
// keeps no such marker.
bool MarkAsOwnTemporary(const fs::path& path, const std::string& letters) {
  return setxattr(path.c_str(), "user.korvandel.temporary", letters.data(), letters.size(), 0) == 0;
}

// The run's log goes to a temporary and takes the log's place only when it
// is complete; until then, and whenever it cannot, the previous log stays.
// The temporary has no name while it is written; where it must have one,
// it is the run's alone. Of the files named like temporaries, only those
// that a killed run provably left go: the user's own files of such names,
// links (and what they name), and temporaries still written stay.
TEST(LastActionLog, ReplacesTheLogOnlyWhenCompleteAndRemovesOnlyItsOwnStaleTemporaries) {
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named temporary" : "nameless temporary");
    platform::posix::UseNamedTemporariesForTesting(named);
    TempDir dir;
    const fs::path file = dir / LastActionLog::kFileName;
    WriteBytes(file, "previous");
    WriteBytes(dir / "outside", "outside");
    const std::string users = ".KV_LastLog.Txt.ABC123.tmp";  // the user's own
    const std::string unmarked = ".KV_LastLog.Txt.AbCdEf123456.tmp";
    const std::string stale = ".KV_LastLog.Txt.StaleLetter1.tmp";
    const std::string live = ".KV_LastLog.Txt.LiveWriter12.tmp";
    const std::string linked = ".KV_LastLog.Txt.TwoLinks1234.tmp";
    const std::string misnamed = ".KV_LastLog.Txt.Misnamed1234.tmp";  // marked for another name
    const std::string others = ".KV_LastLog.Txt.OtherUser123.tmp";
    const std::string link = ".KV_LastLog.Txt.LinkToFile12.tmp";
    const std::string link6 = ".KV_LastLog.Txt.Lnk123.tmp";
    const std::string fifo = ".KV_LastLog.Txt.Fifo01234567.tmp";
    for (const std::string& name : {users, unmarked, stale, live, linked, misnamed, others})
      WriteBytes(dir / name, "old");
    const auto letters = [](const std::string& name) { return name.substr(16, 12); };
    const bool markers = MarkAsOwnTemporary(dir / stale, letters(stale));
    for (const std::string& name : {live, linked})
      MarkAsOwnTemporary(dir / name, letters(name));
    // Another user's marked file, where the test may give it to one.
    if (geteuid() == 0) {
      MarkAsOwnTemporary(dir / others, letters(others));
      ASSERT_EQ(chown((dir / others).c_str(), 65534, 65534), 0);
    }
    MarkAsOwnTemporary(dir / misnamed, "AnotherName1");
    fs::create_hard_link(dir / linked, dir / "second link");
    fs::create_symlink(dir / "outside", dir / link);
    fs::create_symlink(dir / "outside", dir / link6);
    ASSERT_EQ(mkfifo((dir / fifo).c_str(), 0600), 0);
    // A live writer holds its temporary locked.
    const int writer = open((dir / live).c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(flock(writer, LOCK_EX), 0);
    std::vector<std::string> expected = {users,  unmarked, live,  linked, misnamed,
                                         others, link,     link6, fifo};
    if (!markers)
      expected.push_back(stale);
    std::sort(expected.begin(), expected.end());

    LastActionLog log(file, [] { return "t"; });
    log.OpenLastLog();
    EXPECT_EQ(ReadBytes(file), "previous") << "replaced before the run ended";
    // The run's own files: its temporary and the log it replaces.
    const auto identity = [](const fs::path& path) {
      return platform::IdentityOf(platform::InspectNode(path));
    };
    std::vector<platform::FileIdentity> in_use = log.FilesInUse();
    EXPECT_NE(std::find(in_use.begin(), in_use.end(), identity(file)), in_use.end());
    EXPECT_EQ(in_use.size(), 2u);
    std::vector<std::string> now = Temporaries(dir.path());
    ASSERT_EQ(now.size(), expected.size() + (named ? 1 : 0));
    for (const std::string& name : now) {
      if (std::find(expected.begin(), expected.end(), name) != expected.end())
        continue;
      EXPECT_NE(std::find(in_use.begin(), in_use.end(), identity(dir / name)), in_use.end());
      struct stat st;
      ASSERT_EQ(stat((dir / name).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    log.WriteLogPath("/x");
    log.WriteUserCancelHeading();
    log.CloseLastLog(1, 1, false, 0);
    EXPECT_FALSE(log.error()) << log.error().message();
    EXPECT_EQ(ReadBytes(file).rfind(kHeader, 0), 0u);
    EXPECT_EQ(Temporaries(dir.path()), expected);
    EXPECT_EQ(ReadBytes(dir / "outside"), "outside");
    EXPECT_EQ(ReadBytes(dir / users), "old");
    close(writer);

    // The log's name became a folder during the run: the folder is left as
    // it is, the reason is kept, and the temporary goes.
    log.OpenLastLog();
    fs::remove(file);
    fs::create_directory(file);
    log.CloseLastLog(0, 0, false, 0);
    EXPECT_EQ(log.error(), std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(file));
    if (markers)
      expected.erase(std::find(expected.begin(), expected.end(), live));
    EXPECT_EQ(Temporaries(dir.path()), expected) << "the live one is stale now";
  }
  platform::posix::UseNamedTemporariesForTesting(false);
}
#endif

}  // namespace
}  // namespace kv
