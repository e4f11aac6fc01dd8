// The wipe run end to end on real files, through a recording observer.
#include <algorithm>

#include <stdexcept>

#include "folder_walk.h"
#include "last_action_log.h"
#include "test_util.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::RecordingHost;
using test::TempDir;
using test::WriteBytes;

class RecordingLog : public RunLog {
 public:
  std::vector<std::string> calls;
  void OpenLastLog() override { calls.push_back("open"); }
  void WriteLogPath(const fs::path& path) override { calls.push_back("path " + path.string()); }
  void WriteUserCancelHeading() override { calls.push_back("user cancel"); }
  void CloseLastLog(size_t total, size_t not_deleted, bool overwrite, int32_t passes) override {
    calls.push_back("close " + std::to_string(total) + " " + std::to_string(not_deleted) + " " +
                    std::to_string(overwrite) + " " + std::to_string(passes));
  }
};

class WipeRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.Overwrite = true;
    options_.Passes = 1;
    options_.SaveLog = true;
  }
  void Run(FileList& files, FileList& results, RunObserver& observer, RunLog& log) {
    RunWipe(files, results, options_, stop_, observer, log);
  }
  fs::path File(const std::string& name, size_t size = 64) {
    const fs::path path = dir_ / name;
    WriteBytes(path, test::Pattern(size));
    return path;
  }
  // A path whose folder does not exist: every step fails, result 25.
  fs::path Failing(const std::string& name) { return dir_ / "missing-folder" / name; }

  std::vector<std::pair<std::string, EntryMark>> Entries(const FileList& list) {
    std::vector<std::pair<std::string, EntryMark>> out;
    for (const FileEntry& e : list.entries)
      out.emplace_back(e.path.string(), e.mark);
    return out;
  }

  TempDir dir_;
  RunOptions options_;
  StopFlag stop_;
};

TEST_F(WipeRunTest, TheObserverHearsOfEachFileAroundItsWipeAndTheEndLast) {
  FileList files, results;
  const fs::path a = File("a.txt", 40);
  const fs::path b = Failing("b.txt");
  AddEntry(files, test::Listed(a, EntryMark::kNormal));
  AddEntry(files, test::Listed(b, EntryMark::kNormal));
  RecordingHost host;
  RecordingLog log;
  // The log is open by the first file, and b's failure is logged by the
  // time the observer hears of it.
  std::vector<size_t> log_calls_at_turns;
  host.on_messages = [&](int) { log_calls_at_turns.push_back(log.calls.size()); };
  Run(files, results, host, log);

  // a is done only once its batch, which b ends, has reached the device;
  // b, which failed at once, is told after it, in list order.
  EXPECT_EQ(host.events, (std::vector<std::string>{
                             "run started 2",
                             "file started a.txt 0",
                             "file started b.txt 1",
                             "file done a.txt 0 0",
                             "file done b.txt 1 25",
                             "run ended: 2 total, 1 failed, 1 not deleted, stop index 2",
                         }));
  ASSERT_FALSE(log_calls_at_turns.empty());
  EXPECT_EQ(log_calls_at_turns.front(), 1u);
  EXPECT_EQ(log_calls_at_turns.back(), 2u);
  // A 40-byte file in one pass: full before the pass, then one request; b
  // is full when refused.
  EXPECT_EQ(host.file_bar, (std::vector<int>{100, 100, 100}));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "path " + b.string(), "user cancel",
                                                 "close 2 1 1 1"}));
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{{b.string(), EntryMark::kFailed}}));
  EXPECT_TRUE(results.entries.empty());
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(stop_.Requested()) << "the run never sets the flag";
}

// A stop requested before the run (an early Ctrl+C) is never cleared by the
// run: no file is started, and every entry comes back as not reached.
TEST_F(WipeRunTest, AStopRequestedBeforeTheRunStartsNoFile) {
  const fs::path first = File("first.txt");
  FileList files, results;
  AddEntry(files, test::Listed(first, EntryMark::kRisky));
  RecordingHost host;
  RecordingLog log;
  stop_.Request();
  Run(files, results, host, log);
  EXPECT_EQ(host.events, (std::vector<std::string>{
                             "run started 1",
                             "run ended: 1 total, 0 failed, 1 not deleted, stop index 0, stopped",
                         }));
  EXPECT_EQ(ReadBytes(first), test::Pattern(64));
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{{first.string(), EntryMark::kNormal}}));
  EXPECT_TRUE(stop_.Requested());
}

TEST_F(WipeRunTest, StopDuringAFileKeepsFailedThenUnreachedEntries) {
  // Entries: 0 fails, 1 is being wiped when Stop comes, 2 and 3 are never
  // reached; 3 is a second hard link, so its fresh mark differs from the one
  // it had.
  const fs::path failed = Failing("failed.txt");
  const fs::path busy = File("busy.bin", 4u << 20);
  const fs::path later = File("later.txt");
  const fs::path link = dir_ / "link";
  fs::create_hard_link(File("shared.txt"), link);
  FileList files, results;
  AddEntry(files, test::Listed(failed, EntryMark::kRisky));
  AddEntry(files, test::Listed(busy, EntryMark::kNormal));
  AddEntry(files, test::Listed(later, EntryMark::kRisky));
  AddEntry(files, test::Listed(link, EntryMark::kNormal));

  RecordingHost host;
  RecordingLog log;
  bool pressed = false;
  host.on_messages = [&](int) {
    // Press Stop once the busy file has had a few write requests.
    if (!pressed && host.file_bar.size() == 4 && fs::exists(busy)) {
      stop_.Request();
      pressed = true;
    }
  };
  Run(files, results, host, log);

  // The file in progress goes back with the unreached entries, left in
  // place and not deleted, marked as partly overwritten: it must not look
  // untouched.
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{{failed.string(), EntryMark::kFailed},
                                                            {busy.string(), EntryMark::kRisky},
                                                            {later.string(), EntryMark::kNormal},
                                                            {link.string(), EntryMark::kRisky}}));
  EXPECT_EQ(files.entries[1].reason, "partly overwritten by a stopped run");
  EXPECT_EQ(files.entries[2].reason.find("partly"), std::string::npos) << "it was not reached";
  ASSERT_TRUE(fs::exists(busy)) << "a stopped file must stay for the user to wipe again";
  EXPECT_EQ(fs::file_size(busy), 4u << 20);
  EXPECT_EQ(ReadBytes(later), test::Pattern(64)) << "an unreached file was touched";
  EXPECT_EQ(ReadBytes(link), test::Pattern(64));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "path " + failed.string(), "user cancel",
                                                 "path " + busy.string(), "path " + later.string(),
                                                 "path " + link.string(), "close 4 4 1 1"}));
  EXPECT_TRUE(stop_.Requested()) << "the run never clears the flag";
  EXPECT_TRUE(results.entries.empty());
}

// Files are cut only once their whole batch has reached the device: a stop
// while a later file of the batch is written leaves the earlier ones, fully
// overwritten but not flushed, in place at their lengths as well.
TEST_F(WipeRunTest, StopInTheMiddleOfABatchLeavesEveryFileOfItInPlace) {
  const fs::path block = File("block.bin", 4096);
  const fs::path byte = File("byte.bin", 1);
  const fs::path busy = File("busy.bin", 3u << 20);
  const fs::path later = File("later.bin");
  FileList files, results;
  for (const fs::path& path : {block, byte, busy, later})
    AddEntry(files, test::Listed(path, EntryMark::kNormal));
  RecordingHost host;
  RecordingLog log;
  host.on_messages = [&](int) {
    // The second request into the busy file.
    if (host.file_bar.size() == 7)
      stop_.Request();
  };
  Run(files, results, host, log);

  EXPECT_EQ(host.events, (std::vector<std::string>{
                             "run started 4",
                             "file started block.bin 0",
                             "file started byte.bin 1",
                             "file started busy.bin 2",
                             "file done block.bin 0 15",
                             "file done byte.bin 1 15",
                             "file done busy.bin 2 15",
                             "run ended: 4 total, 0 failed, 4 not deleted, stop index 0, stopped",
                         }));
  for (const auto& [path, outcome] : host.outcomes) {
    SCOPED_TRACE(path.string());
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.reason, platform::WipeErrc::kStopped);
  }
  EXPECT_EQ(fs::file_size(block), 4096u);
  EXPECT_EQ(fs::file_size(byte), 1u);
  EXPECT_EQ(fs::file_size(busy), 3u << 20);
  EXPECT_EQ(ReadBytes(later), test::Pattern(64)) << "an unreached file was touched";
  // Every file that was written to is marked so; the one never reached is
  // not.
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{{block.string(), EntryMark::kRisky},
                                                            {byte.string(), EntryMark::kRisky},
                                                            {busy.string(), EntryMark::kRisky},
                                                            {later.string(), EntryMark::kNormal}}));
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(files.entries[i].reason, "partly overwritten by a stopped run");
  EXPECT_EQ(files.entries[3].reason, "");
  EXPECT_EQ(log.calls, (std::vector<std::string>{"open", "user cancel", "path " + block.string(),
                                                 "path " + byte.string(), "path " + busy.string(),
                                                 "path " + later.string(), "close 4 4 1 1"}));
}

// Verify reaches every file of the run: each is read back before it goes,
// and only then.
TEST_F(WipeRunTest, VerifyReadsEachFileBackBeforeItGoes) {
  for (const bool verify : {false, true}) {
    SCOPED_TRACE(verify ? "verify" : "no verify");
    FileList files, results;
    for (const char* name : {"a.bin", "b.bin"})
      AddEntry(files, test::Listed(File(name, 5000), EntryMark::kNormal));
    RecordingHost host;
    RecordingLog log;
    options_.Verify = verify;
    Run(files, results, host, log);
    ASSERT_EQ(host.outcomes.size(), 2u);
    for (const auto& [path, outcome] : host.outcomes) {
      EXPECT_TRUE(outcome.deleted) << path;
      EXPECT_EQ(outcome.proof.verified, verify ? std::optional<bool>(true) : std::nullopt) << path;
    }
  }
}

TEST_F(WipeRunTest, StopBeforeAFileLeavesThatFileUntouched) {
  const std::string content = test::Pattern(1u << 20);
  const fs::path first = dir_ / "first.bin";
  WriteBytes(first, content);
  const fs::path second = File("second.bin");
  FileList files, results;
  AddEntry(files, test::Listed(first, EntryMark::kNormal));
  AddEntry(files, test::Listed(second, EntryMark::kNormal));
  RecordingHost host;
  RecordingLog log;
  options_.Passes = 3;
  // The first turn of the message loop, before the first file, brings Stop.
  host.on_messages = [&](int call) {
    if (call == 1)
      stop_.Request();
  };
  Run(files, results, host, log);
  EXPECT_EQ(ReadBytes(first), content);
  EXPECT_TRUE(fs::exists(second));
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{
                {first.string(), EntryMark::kNormal}, {second.string(), EntryMark::kNormal}}));
  EXPECT_EQ(files.entries[0].reason.find("partly"), std::string::npos)
      << "an untouched file is not partly overwritten";
}

TEST_F(WipeRunTest, AnErrorThrownDuringAnEntryFailsOnlyThatEntry) {
  const fs::path first = File("first.bin", 4u << 20);
  const fs::path second = File("second.bin");
  FileList files, results;
  AddEntry(files, test::Listed(first, EntryMark::kNormal));
  AddEntry(files, test::Listed(second, EntryMark::kNormal));
  RecordingHost host;
  RecordingLog log;
  bool thrown = false;
  host.on_messages = [&](int) {
    // Something in the message processing throws during the first file.
    if (!thrown && host.file_bar.size() == 3) {
      thrown = true;
      throw std::runtime_error("from a handler");
    }
  };
  Run(files, results, host, log);
  ASSERT_TRUE(thrown);
  EXPECT_TRUE(fs::exists(first)) << "a file whose wipe broke off must stay";
  EXPECT_FALSE(fs::exists(second)) << "the run must go on after the failed entry";
  EXPECT_EQ(Entries(files),
            (std::vector<std::pair<std::string, EntryMark>>{{first.string(), EntryMark::kFailed}}));
}

TEST_F(WipeRunTest, SamePathTwiceLeavesTheSecondEntryFailed) {
  const fs::path path = File("twice.txt");
  for (int32_t passes : {1, 0}) {
    SCOPED_TRACE(passes);
    WriteBytes(path, "again");
    options_.Passes = passes;
    options_.Overwrite = passes > 0;
    FileList files, results;
    AddEntry(files, test::Listed(path, EntryMark::kNormal));
    AddEntry(files, test::Listed(path, EntryMark::kNormal));
    RecordingHost host;
    RecordingLog log;
    Run(files, results, host, log);
    EXPECT_EQ(
        Entries(files),
        (std::vector<std::pair<std::string, EntryMark>>{{path.string(), EntryMark::kFailed}}));
    EXPECT_FALSE(fs::exists(path));
  }
}

TEST_F(WipeRunTest, LogOffMeansNoLogCalls) {
  options_.SaveLog = false;
  FileList files, results;
  AddEntry(files, test::Listed(File("x"), EntryMark::kNormal));
  RecordingHost host;
  RecordingLog log;
  Run(files, results, host, log);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_TRUE(files.entries.empty());
}

TEST_F(WipeRunTest, ALogThatCannotBeCreatedChangesNothing) {
  // The same list, run once with a log in a folder that does not exist and
  // once without a log, deletes the same files and leaves the same list.
  std::vector<std::pair<std::string, EntryMark>> outcome[2];
  for (int with_log : {1, 0}) {
    options_.SaveLog = with_log == 1;
    const fs::path ok = File("ok.txt");
    FileList files, results;
    AddEntry(files, test::Listed(ok, EntryMark::kNormal));
    AddEntry(files, test::Listed(Failing("bad.txt"), EntryMark::kNormal));
    RecordingHost host;
    LastActionLog log(dir_ / "no-such-folder" / LastActionLog::kFileName, [] { return "now"; });
    Run(files, results, host, log);
    EXPECT_FALSE(fs::exists(ok));
    EXPECT_FALSE(fs::exists(log.file()));
    outcome[with_log] = Entries(files);
  }
  EXPECT_EQ(outcome[0], outcome[1]);
  EXPECT_EQ(outcome[1].size(), 1u);
}

// Whatever the path leads to at wipe time must be the file that was listed:
// a file put in its place after the listing is never touched, whether the
// name named another file, nothing, or was added without an identity.
TEST_F(WipeRunTest, AnEntryIsWipedOnlyWhileItsPathLeadsToTheListedFile) {
  const std::string theirs = "another file's content";
  struct Case {
    const char* what;
    std::function<FileEntry(const fs::path&)> list;  // lists the path, then
    bool replace;  // puts another file under the name before the run
    bool wiped;
  };
  const Case cases[] = {
      {"listed and still there", [](const fs::path& p) { return test::Listed(p); }, false, true},
      {"replaced after listing", [](const fs::path& p) { return test::Listed(p); }, true, false},
      {"named nothing when listed",
       [](const fs::path& p) {
         fs::remove(p);
         return test::Listed(p);
       },
       true, false},
      {"added without an identity",
       [](const fs::path& p) {
         FileEntry entry;
         entry.path = p;
         return entry;
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = File("entry.txt");
    FileList files, results;
    AddEntry(files, c.list(path));
    if (c.replace) {
      // A new file, made while the old one still holds its inode number.
      WriteBytes(dir_ / "elsewhere", theirs);
      fs::rename(dir_ / "elsewhere", path);
    }
    const std::string before = ReadBytes(path);
    RecordingHost host;
    RecordingLog log;
    Run(files, results, host, log);
    ASSERT_EQ(host.outcomes.size(), 1u);
    if (c.wiped) {
      EXPECT_EQ(host.outcomes[0].second.code, kWipeOk);
      EXPECT_FALSE(fs::exists(path));
      continue;
    }
    EXPECT_EQ(host.outcomes[0].second.reason, platform::WipeErrc::kReplaced);
    EXPECT_EQ(host.outcomes[0].second.step, WipeStep::kInspect);
    EXPECT_EQ(ReadBytes(path), before) << "a file that was not listed was touched";
    ASSERT_EQ(files.entries.size(), 1u);
    EXPECT_EQ(files.entries[0].mark, EntryMark::kFailed);
    EXPECT_EQ(files.entries[0].reason, "left alone: it was replaced or moved after it was listed");
    fs::remove(path);
  }
}

// The race of a renamed folder, without any link: while the first, large
// file is written, the walked folder `victim/sub` is moved away and another
// folder, `precious`, is renamed to `victim/sub`. The path of the walked
// `victim/sub/secret` then leads to precious's file, which nobody listed.
TEST_F(WipeRunTest, AFolderRenamedIntoPlaceDuringTheRunIsNeverWiped) {
  fs::create_directories(dir_ / "victim" / "sub");
  fs::create_directory(dir_ / "precious");
  const std::string listed = test::Pattern(300, 'L');
  const std::string precious = test::Pattern(300, 'P');
  WriteBytes(dir_ / "victim" / "sub" / "secret", listed);
  WriteBytes(dir_ / "precious" / "secret", precious);
  const fs::path first = File("first.bin", 4u << 20);

  FileList files, results;
  AddEntry(files, test::Listed(first));
  const fs::path victim = dir_ / "victim";
  WalkItems(std::span(&victim, 1),
            [&files](FileEntry&& entry) { AddEntry(files, std::move(entry)); });
  ASSERT_EQ(files.entries.size(), 2u);

  RecordingHost host;
  RecordingLog log;
  bool renamed = false;
  host.on_messages = [&](int) {
    // A few write requests into the first file: the swap, done by someone
    // with write access to both parent folders.
    if (!renamed && host.file_bar.size() == 4) {
      fs::rename(dir_ / "victim" / "sub", dir_ / "moved-away");
      fs::rename(dir_ / "precious", dir_ / "victim" / "sub");
      renamed = true;
    }
  };
  Run(files, results, host, log);
  ASSERT_TRUE(renamed);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(ReadBytes(dir_ / "victim" / "sub" / "secret"), precious)
      << "a file nobody listed was touched";
  EXPECT_EQ(ReadBytes(dir_ / "moved-away" / "secret"), listed);
  ASSERT_EQ(host.outcomes.size(), 2u);
  EXPECT_EQ(host.outcomes[1].second.reason, platform::WipeErrc::kReplaced);
  ASSERT_EQ(files.entries.size(), 1u);
  EXPECT_EQ(files.entries[0].path, dir_ / "victim" / "sub" / "secret");
  EXPECT_EQ(files.entries[0].mark, EntryMark::kFailed);
}

TEST(FileNamePart, TakesThePartAfterTheLastSeparator) {
  const std::pair<fs::path, fs::path> cases[] = {
#ifdef _WIN32
      {"C:\\Users\\ann\\report.doc", "report.doc"},
      {"C:report.doc", "report.doc"},  // the drive's colon separates too
      {"\\\\server\\share\\x.txt", "x.txt"},
      {"C:\\folder\\", ""},
      {"plain", "plain"},
#else
      {"/home/ann/report.doc", "report.doc"},
      {"plain", "plain"},
      {"/folder/", ""},
      // On POSIX a backslash and a colon are ordinary characters of a name.
      {"/data/C:\\x.txt", "C:\\x.txt"},
#endif
  };
  for (const auto& [path, part] : cases)
    EXPECT_EQ(FileNamePart(path), part.native()) << path;
}

}  // namespace
}  // namespace kv
