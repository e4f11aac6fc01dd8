// The command-line front, run as a user runs it.
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "name_hiding.h"
#include "program_version.h"
#include "risk_reasons.h"
#include "system_info.h"
#include "test_util.h"
#include "trash.h"
#include "wipe_fs.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ReadBytes;
using kv::test::TempDir;
using kv::test::WriteBytes;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// `text` as one argument of the platform's shell.
std::string Quote(const std::string& text) {
#ifdef _WIN32
  return "\"" + text + "\"";
#else
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
#endif
}

std::string Quote(const fs::path& path) {
  return Quote(kv::platform::NarrowText(path));
}

// `err` without the note, once a run, that the file system keeps the names
// of deleted files in its records: under Wine every drive says it is NTFS.
std::string WithoutRecordsNote(const std::string& err) {
  std::string kept;
  for (size_t at = 0; at < err.size();) {
    const size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
    const std::string line = err.substr(at, end - at);
    if (line.find(std::string(": note: ") + kv::NameRecordsNote()) == std::string::npos)
      kept += line;
    at = end;
  }
  return kept;
}

// Runs kvwipe with `args` (already quoted), behind `prefix` (a command that
// runs it, or nothing), and collects standard output, standard error and the
// exit status. `program` replaces the built kvwipe when given (quoted).
Outcome RunKvwipe(const std::string& args, const std::string& prefix = "",
                  const std::string& program = "") {
  TempDir scratch;
  const fs::path err_file = scratch / "stderr";
#ifdef _WIN32
  (void)prefix;
  (void)program;
  // cmd.exe drops the outer pair of quotes of the whole line.
  const std::string built = kv::platform::NarrowText(kv::platform::ProgramFolder() / "kvwipe.exe");
  const std::string command =
      "\"" + Quote(built) + " " + args + " 2>" + Quote(err_file.string()) + "\"";
  FILE* pipe = _popen(command.c_str(), "rt");
#else
  const std::string command = prefix +
                              (program.empty() ? Quote(std::string(KVWIPE_PATH)) : program) + " " +
                              args + " 2>" + Quote(err_file);
  FILE* pipe = popen(command.c_str(), "r");
#endif
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    out.append(buffer, n);
#ifdef _WIN32
  const int status = _pclose(pipe);
#else
  const int raw = pclose(pipe);
  const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  std::string err = ReadBytes(err_file);
#ifdef _WIN32
  std::erase(err, '\r');  // standard error is a text stream there
#endif
  return {status, out, err};
}

TEST(Kvwipe, UsageHelpAndVersion) {
  for (const char* args :
       {"", "--passes 4 x", "--passes", "--passes 0 x", "--bogus x", "--passes 2 --no-overwrite x",
        "--verify --no-overwrite x", "--report"}) {
    const Outcome usage = RunKvwipe(args);
    EXPECT_EQ(usage.status, 2) << args;
    EXPECT_EQ(usage.out, "") << args;
    EXPECT_EQ(usage.err.rfind("kvwipe: ", 0), 0u) << args << ": " << usage.err;
    EXPECT_NE(usage.err.find("Try 'kvwipe --help'"), std::string::npos) << args;
  }
  const Outcome help = RunKvwipe("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kvwipe ", 0), 0u) << help.out;

  const Outcome version = RunKvwipe("--version");
  EXPECT_EQ(version.status, 0);
  const std::string prefix = "kvwipe (Korvandel) ";
  ASSERT_EQ(version.out.rfind(prefix, 0), 0u) << version.out;
  const std::string number = version.out.substr(prefix.size());
  EXPECT_TRUE(!number.empty() && number.find_first_not_of("0123456789.\n") == std::string::npos &&
              number.back() == '\n')
      << version.out;
}

TEST(Kvwipe, WipesFoldersListsThemWhenVerboseAndReportsWhatRemains) {
  TempDir dir;
  fs::create_directories(dir / "tree" / "sub");
  fs::create_directories(dir / "tree" / "empty");
  WriteBytes(dir / "tree" / "a", "a");
  WriteBytes(dir / "tree" / "sub" / "b", std::string(5000, 'b'));
  WriteBytes(dir / "-dash", "d");
  const fs::path missing = dir / "missing-folder" / "file";

  const Outcome ok = RunKvwipe("--passes 3 -- " + Quote(dir / "tree") + " " + Quote(dir / "-dash"));
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "");
  EXPECT_EQ(WithoutRecordsNote(ok.err), "");
  EXPECT_FALSE(fs::exists(dir / "tree" / "a"));
  EXPECT_FALSE(fs::exists(dir / "tree" / "sub" / "b"));
  EXPECT_FALSE(fs::exists(dir / "tree")) << "the emptied folders, the listed one included, go";
  EXPECT_FALSE(fs::exists(dir / "-dash"));

  // Standard output carries only the files wiped; every problem is one line
  // on standard error, and the run fails.
  WriteBytes(dir / "c", "c");
  const Outcome failed =
      RunKvwipe("--no-overwrite --verbose " + Quote(dir / "c") + " " + Quote(missing));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, kv::platform::NarrowText(dir / "c") + "\n");
  const std::string problems = WithoutRecordsNote(failed.err);
  EXPECT_EQ(problems.rfind(
                "kvwipe: " + kv::platform::NarrowText(missing) + ": cannot reach its folder: ", 0),
            0u)
      << failed.err;
  EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 1) << failed.err;
  EXPECT_FALSE(fs::exists(dir / "c"));
}

TEST(Kvwipe, RefusesTheHomeFolderItselfUnlessAllowed) {
  TempDir dir;
  fs::create_directory(dir / "home");
  WriteBytes(dir / "home" / "keep", "keep");
  WriteBytes(dir / "other", "other");
  const std::string home = kv::platform::NarrowText(dir / "home");
#ifdef _WIN32
  const char* variable = "USERPROFILE";
#else
  const char* variable = "HOME";
#endif
  const char* old_home = std::getenv(variable);
  const std::string saved = old_home != nullptr ? old_home : "";
  const auto set_home = [variable](const std::string& value) {
#ifdef _WIN32
    _putenv_s(variable, value.c_str());
#else
    setenv(variable, value.c_str(), 1);
#endif
  };
  set_home(home);
  // Spelt another way than the variable: the comparison is by identity.
  const Outcome refused = RunKvwipe(Quote(dir / "other") + " " + Quote(dir / "." / "home"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(": refused: it is the home folder"), std::string::npos) << refused.err;
  EXPECT_EQ(ReadBytes(dir / "home" / "keep"), "keep");
  EXPECT_EQ(ReadBytes(dir / "other"), "other") << "a refused command line wipes nothing";

  const Outcome allowed = RunKvwipe("--no-preserve-root " + Quote(dir / "home"));
  set_home(saved);
  EXPECT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_FALSE(fs::exists(dir / "home" / "keep"));
}

// A folder that still holds something after the run stays. A folder holding
// a file that was reported stays without a word of its own; the others go.
TEST(Kvwipe, FoldersThatStillHoldSomethingStay) {
  TempDir dir;
  const fs::path tree = dir / "tree";
  fs::create_directories(tree / "sub" / "deeper");
  fs::create_directories(tree / "empty");
  fs::create_directories(tree / "kept" / "deeper");
  WriteBytes(tree / "sub" / "deeper" / "b", "b");
  WriteBytes(dir / "outside", "shared");
  std::error_code ec;
  fs::create_hard_link(dir / "outside", tree / "kept" / "deeper" / "hard", ec);
  if (ec)
    GTEST_SKIP() << "no hard links here: " << ec.message();
  const Outcome run = RunKvwipe(Quote(tree));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      WithoutRecordsNote(run.err),
      "kvwipe: " + kv::platform::NarrowText(tree / "kept" / "deeper" / "hard") + ": left alone: " +
          kv::platform::make_error_code(kv::platform::WipeErrc::kHardLinked).message() + "\n");
  EXPECT_FALSE(fs::exists(tree / "sub"));
  EXPECT_FALSE(fs::exists(tree / "empty"));
  EXPECT_EQ(ReadBytes(tree / "kept" / "deeper" / "hard"), "shared");
  EXPECT_EQ(ReadBytes(dir / "outside"), "shared");
}

// As rm does: a path whose last component is "." or ".." names a folder that
// the user did not spell out, and the whole command line is refused.
TEST(Kvwipe, APathEndingInDotOrDotDotIsRefused) {
  TempDir dir;
  const fs::path a = dir / "a";
  fs::create_directories(a / "b");
  WriteBytes(a / "file", "a");
  WriteBytes(a / "b" / "file", "b");
  const std::string b = kv::platform::NarrowText(a / "b");
  // (command prefix, item)
  std::vector<std::pair<std::string, std::string>> cases = {
      {"", b + "/.."}, {"", b + "/../"}, {"", b + "/."}};
#ifndef _WIN32
  // "." from inside the folder, as a user types it there.
  cases.emplace_back("cd " + Quote(b) + " && ", ".");
#endif
  for (const auto& [prefix, item] : cases) {
    SCOPED_TRACE(item);
    const Outcome run = RunKvwipe(Quote(item), prefix);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(": refused: a path that ends in . or .. is not taken\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvwipe: nothing was wiped\n"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(a / "file"), "a");
    EXPECT_EQ(ReadBytes(a / "b" / "file"), "b");
  }
}

TEST(Kvwipe, AHardLinkedFileIsLeftAloneAndFailsTheRun) {
  TempDir dir;
  WriteBytes(dir / "a", "shared content");
  std::error_code ec;
  fs::create_hard_link(dir / "a", dir / "b", ec);
  if (ec)
    GTEST_SKIP() << "no hard links here: " << ec.message();
  const fs::path report = dir / "report.jsonl";
  const Outcome run = RunKvwipe("--report " + Quote(report) + " " + Quote(dir / "a"));
  EXPECT_EQ(run.status, 1);
  const std::string hard_linked =
      kv::platform::make_error_code(kv::platform::WipeErrc::kHardLinked).message();
  EXPECT_EQ(run.err, "kvwipe: " + kv::platform::NarrowText(dir / "a") +
                         ": left alone: " + hard_linked + "\n");
  EXPECT_EQ(ReadBytes(dir / "a"), "shared content");
  EXPECT_EQ(ReadBytes(dir / "b"), "shared content");
  // The reason of its mark is among the report's risky reasons too.
  EXPECT_NE(ReadBytes(report).find("\"risky_reasons\":[\"" + hard_linked), std::string::npos)
      << ReadBytes(report);
}

#ifndef _WIN32
// Names are bytes: control characters, escape sequences, newlines and bytes
// that are not UTF-8 are shown escaped, so they can neither drive the
// terminal nor split a line.
TEST(Kvwipe, PathsAreQuotedOnBothStreams) {
  TempDir dir;
  const std::string base = dir.path().string();
  ASSERT_EQ(
      base.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-_."),
      std::string::npos)
      << "the expected texts assume a plain temporary folder";
  const struct {
    std::string name;
    std::string shown;  // after `base` + "/"
  } cases[] = {
      {"plain.txt", "plain.txt"},
      {"with blank", "'" + base + "/with blank'"},
      {"it's", "'" + base + "/it'\\''s'"},
      {"title\033]0;owned\a\nx", "$'" + base + "/title\\033]0;owned\\a\\nx'"},
      {"clear\033[2J", "$'" + base + "/clear\\033[2J'"},
      {"csi\xc2\x9b"
       "31m",
       "$'" + base + "/csi\\302\\23331m'"},
      {"bad\xff\xfe utf8", "$'" + base + "/bad\\377\\376 utf8'"},
      {"caf\xc3\xa9", base + "/caf\xc3\xa9"},
  };
  for (const auto& c : cases) {
    const std::string shown = c.shown == c.name ? base + "/" + c.name : c.shown;
    WriteBytes(dir / c.name, "x");
    const Outcome wiped = RunKvwipe("--verbose " + Quote(base + "/" + c.name));
    EXPECT_EQ(wiped.status, 0) << shown;
    EXPECT_EQ(wiped.out, shown + "\n");

    const std::string missing = base + "/" + c.name + "/gone";
    const Outcome failed = RunKvwipe(Quote(missing));
    EXPECT_EQ(failed.status, 1) << shown;
    ASSERT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
    EXPECT_EQ(failed.err.find_first_of("\033\a\r\x9b"), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find("/gone"), std::string::npos) << failed.err;
  }
}

TEST(Kvwipe, AFolderThatCannotBeReadFailsTheRunAndTheRestIsWiped) {
  TempDir dir;
  fs::create_directories(dir / "tree" / "locked");
  fs::create_directories(dir / "tree" / "open");
  WriteBytes(dir / "tree" / "locked" / "kept", "kept");
  WriteBytes(dir / "tree" / "open" / "gone", "gone");
  // Root reads any folder: the run then drops to the unprivileged user.
  std::string prefix;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "as root this test needs setpriv (util-linux) to drop privileges";
    for (const fs::path& p : {dir.path(), dir / "tree", dir / "tree" / "locked",
                              dir / "tree" / "open", dir / "tree" / "open" / "gone"}) {
      ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0) << p;
    }
    prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  fs::permissions(dir / "tree" / "locked", fs::perms::none);
  const Outcome run = RunKvwipe(Quote(dir / "tree"), prefix);
  fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("tree/locked"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(": cannot read the folder: " +
                         std::make_error_code(std::errc::permission_denied).message()),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadBytes(dir / "tree" / "locked" / "kept"), "kept");
  EXPECT_FALSE(fs::exists(dir / "tree" / "open" / "gone"));
}

#ifndef _WIN32
// A trash of this user's on this machine's volumes: kvwipe --trash would
// wipe it beside the test's own. Empty when there is none.
std::string RealTrash() {
  kv::platform::TrashPlaces places = kv::platform::SystemTrashPlaces();
  places.home_trash.clear();
  const kv::platform::TrashContents contents = kv::platform::ListTrash(places);
  return contents.folders.empty() ? std::string() : contents.folders.front().string();
}

// Everything in the trash goes; a link in it goes as a link, and what it
// leads to stays; the trash's own folders stay. A hard-linked file is left
// alone with its reason and fails the run, as any listed file would.
TEST(Kvwipe, TrashWipesWhatTheTrashHoldsAndKeepsItsFolders) {
  if (const std::string real = RealTrash(); !real.empty())
    GTEST_SKIP() << "this user has a trash at " << real << ", which kvwipe --trash would wipe";
  TempDir dir;
  const fs::path trash = dir / "data" / "Trash";
  fs::create_directories(trash / "files" / "plans" / "deeper");
  fs::create_directories(trash / "info");
  fs::create_directories(dir / "outside");
  WriteBytes(trash / "files" / "report.txt", "report");
  WriteBytes(trash / "files" / "plans" / "deeper" / "plan.txt", "plan");
  WriteBytes(trash / "info" / "report.txt.trashinfo", "[Trash Info]\nPath=/home/u/report.txt\n");
  WriteBytes(trash / "info" / "plans.trashinfo", "[Trash Info]\nPath=/home/u/plans\n");
  WriteBytes(dir / "outside" / "kept.txt", "kept");
  fs::create_symlink(dir / "outside" / "kept.txt", trash / "files" / "link");
  WriteBytes(trash / "files" / "shared.txt", "shared");
  fs::create_hard_link(trash / "files" / "shared.txt", dir / "outside" / "shared.txt");
  const std::string env = "XDG_DATA_HOME=" + Quote(dir / "data") + " ";

  const Outcome first = RunKvwipe("--trash --verbose", env);
  EXPECT_EQ(first.status, 1) << first.err;
  EXPECT_EQ(first.err, "kvwipe: " + (trash / "files" / "shared.txt").string() +
                           ": left alone: the file has other hard links, which would keep its "
                           "content\n");
  for (const char* wiped : {"files/report.txt", "files/plans/deeper/plan.txt", "files/link",
                            "info/report.txt.trashinfo", "info/plans.trashinfo"}) {
    EXPECT_NE(first.out.find((trash / wiped).string() + "\n"), std::string::npos) << wiped;
    EXPECT_FALSE(fs::exists(fs::symlink_status(trash / wiped))) << wiped;
  }
  EXPECT_FALSE(fs::exists(trash / "files" / "plans"));
  EXPECT_EQ(ReadBytes(dir / "outside" / "kept.txt"), "kept");
  EXPECT_EQ(ReadBytes(trash / "files" / "shared.txt"), "shared");

  fs::remove(dir / "outside" / "shared.txt");
  const Outcome second = RunKvwipe("--trash", env);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out + second.err, "");
  EXPECT_TRUE(fs::is_empty(trash / "files"));
  EXPECT_TRUE(fs::is_empty(trash / "info"));

  // A trash that is a link is refused, and what it leads to is untouched.
  fs::remove_all(trash);
  fs::create_directories(dir / "elsewhere" / "files");
  WriteBytes(dir / "elsewhere" / "files" / "x", "x");
  fs::create_directory_symlink(dir / "elsewhere", trash);
  const Outcome linked = RunKvwipe("--trash", env);
  EXPECT_EQ(linked.status, 1);
  EXPECT_EQ(linked.err, "kvwipe: " + trash.string() +
                            ": left alone: it is a symbolic link, which a trash folder must not "
                            "be\n");
  EXPECT_EQ(ReadBytes(dir / "elsewhere" / "files" / "x"), "x");
}
#endif

// Copies kvwipe and the companion library into `folder`; returns the copy.
// A copy in a folder of its own keeps its log beside itself.
fs::path CopyProgram(const fs::path& folder) {
  const fs::path built = fs::path(KVWIPE_PATH);
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(built.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (entry.path() == built || name.rfind("libkvsys", 0) == 0)
      fs::copy(entry.path(), folder / name, fs::copy_options::copy_symlinks);
  }
  return folder / built.filename();
}

// The temporaries of the log left in `folder`.
size_t LogTemporaries(const fs::path& folder) {
  size_t count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".KV_LastLog.Txt.", 0) == 0)
      ++count;
  }
  return count;
}

// A risky file (here one of the program's own help files, beside a copy of
// the program) is wiped with a warning that the overwrite may miss its old
// blocks; the warning alone does not fail the run.
TEST(Kvwipe, ARiskyFileIsWipedWithAWarning) {
  TempDir dir;
  const fs::path program = CopyProgram(dir.path());
  WriteBytes(dir / "kvhelp.qch", "help");
  WriteBytes(dir / "plain", "plain");
  const Outcome run =
      RunKvwipe(Quote(dir / "kvhelp.qch") + " " + Quote(dir / "plain"), "", Quote(program));
  EXPECT_EQ(run.status, 0);
  // A reason that says nothing of the old blocks is not told as if it did.
  EXPECT_EQ(run.err, "kvwipe: " + (dir / "kvhelp.qch").string() + ": warning: risky file (" +
                         kv::kReasonProgramFile + ")\n");
  EXPECT_FALSE(fs::exists(dir / "kvhelp.qch"));
  EXPECT_FALSE(fs::exists(dir / "plain"));
}

// The log that this run writes is its own file, listed or not: it is left
// alone, and the run's log then replaces it as always.
TEST(Kvwipe, TheLogListedForWipingIsLeftAlone) {
  TempDir dir;
  const fs::path program = CopyProgram(dir / "program");
  const fs::path log = dir / "program" / "KV_LastLog.Txt";
  WriteBytes(log, "the previous log");
  WriteBytes(dir / "plain", "plain");
  const Outcome run =
      RunKvwipe("--log " + Quote(log) + " " + Quote(dir / "plain"), "", Quote(program));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "kvwipe: " + log.string() + ": left alone: " +
                kv::platform::make_error_code(kv::platform::WipeErrc::kInUseByProgram).message() +
                "\n");
  EXPECT_FALSE(fs::exists(dir / "plain"));
  EXPECT_NE(ReadBytes(log).find(
                "[Canceled By Error]\r\n" + log.string() + "    (left alone: " +
                kv::platform::make_error_code(kv::platform::WipeErrc::kInUseByProgram).message() +
                ")\r\n"),
            std::string::npos)
      << ReadBytes(log);
  EXPECT_EQ(LogTemporaries(dir / "program"), 0u);
}

// A log that cannot be written is reported, with the system's reason, and
// fails the run; the files are wiped all the same, and an old log stays.
TEST(Kvwipe, ALogThatCannotBeWrittenFailsTheRun) {
  struct Case {
    const char* what;
    // Given the program's folder; returns the log's path.
    std::function<fs::path(const fs::path&)> prepare;
    std::errc reason;
  };
  const Case cases[] = {
      // Installed (a share folder beside bin), so the log goes to the state
      // folder, which is a file.
      {"the state folder is a file",
       [](const fs::path& program) {
         fs::create_directories(program / ".." / "share" / "korvandel");
         WriteBytes(program / ".." / "state", "a file where a folder should be");
         return program / ".." / "state" / "Varnholt" / "KV_LastLog.Txt";
       },
       std::errc::not_a_directory},
      // Beside the program, where a folder has the log's name.
      {"the log's name is a folder",
       [](const fs::path& program) {
         fs::create_directory(program / "KV_LastLog.Txt");
         return program / "KV_LastLog.Txt";
       },
       std::errc::is_a_directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path folder = dir / "bin";
    const fs::path program = CopyProgram(folder);
    const fs::path log = c.prepare(folder);
    WriteBytes(dir / "plain", "plain");
    const Outcome run = RunKvwipe("--log " + Quote(dir / "plain"),
                                  "XDG_STATE_HOME=" + Quote(dir / "state") + " ", Quote(program));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kvwipe: " + log.lexically_normal().string() + ": cannot write the log: " +
                           std::make_error_code(c.reason).message() + "\n");
    EXPECT_FALSE(fs::exists(dir / "plain"));
    EXPECT_EQ(LogTemporaries(folder), 0u);
  }
}

// A device node is not a file: it is neither opened nor removed, whether it
// is listed or met in a folder, and the run fails. (A FIFO or socket still
// loses its name.)
TEST(Kvwipe, ADeviceIsLeftAlone) {
  if (geteuid() != 0)
    GTEST_SKIP() << "making a device node needs root";
  TempDir dir;
  fs::create_directory(dir / "tree");
  // The null device's numbers: harmless even to a program that opened it.
  for (const fs::path& node : {dir / "null", dir / "tree" / "null"})
    ASSERT_EQ(mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0) << node;
  WriteBytes(dir / "tree" / "file", "f");
  const std::string device =
      kv::platform::make_error_code(kv::platform::WipeErrc::kDevice).message();
  const Outcome run = RunKvwipe(Quote(dir / "null") + " " + Quote(dir / "tree"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kvwipe: " + (dir / "null").string() + ": left alone: " + device +
                         "\nkvwipe: " + (dir / "tree" / "null").string() +
                         ": left alone: " + device + "\n");
  EXPECT_TRUE(fs::is_character_file(dir / "null"));
  EXPECT_TRUE(fs::is_character_file(dir / "tree" / "null"));
  EXPECT_FALSE(fs::exists(dir / "tree" / "file"));
}

TEST(Kvwipe, AKernelPseudoFileIsLeftAlone) {
  if (!fs::exists("/proc/version"))
    GTEST_SKIP() << "no /proc here";
  const Outcome run = RunKvwipe("/proc/version");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "kvwipe: /proc/version: left alone: " +
                kv::platform::make_error_code(kv::platform::WipeErrc::kPseudoFile).message() +
                "\n");
}
#endif

// The report cannot take the place of a link, a folder or a file the run
// is to wipe: the run refuses to start, and nothing is touched.
TEST(Kvwipe, TheReportNeverReplacesALinkAFolderOrAListedFile) {
  TempDir dir;
  WriteBytes(dir / "keep", "keep");
  WriteBytes(dir / "listed", "listed");
  fs::create_directory(dir / "folder");
  const bool link = kv::test::TryCreateSymlink(dir / "keep", dir / "link");
  const std::string listed = kv::platform::NarrowText(dir / "listed");
  for (const char* report : {"link", "folder", "listed"}) {
    SCOPED_TRACE(report);
    if (std::string(report) == "link" && !link)
      continue;
    const Outcome run = RunKvwipe("--report " + Quote(dir / report) + " " + Quote(listed));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("kvwipe: " + kv::platform::NarrowText(dir / report) +
                                ": cannot write the report there: ",
                            0),
              0u)
        << run.err;
    EXPECT_NE(run.err.find("kvwipe: nothing was wiped\n"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(dir / "listed"), "listed");
    EXPECT_EQ(ReadBytes(dir / "keep"), "keep");
  }
  if (link) {
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

// The report replaces the file of its name in one step, and no other file
// goes for it: the user's own files named like its temporaries stay, and so
// do a link of such a name and the file it names.
TEST(Kvwipe, TheReportReplacesItsFileAndNoFileNamedLikeItsTemporaries) {
  TempDir dir;
  WriteBytes(dir / "r.json", "the previous report");
  WriteBytes(dir / "elsewhere", "elsewhere");
  const std::vector<std::string> own = {".r.json.MyNote.tmp", ".r.json.AbCdEf123456.tmp"};
  for (const std::string& name : own)
    WriteBytes(dir / name, "the user's");
  const bool link = kv::test::TryCreateSymlink(dir / "elsewhere", dir / ".r.json.LinkToNote12.tmp");
  WriteBytes(dir / "x", "x");
  const Outcome run = RunKvwipe("--report " + Quote(dir / "r.json") + " " + Quote(dir / "x"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(dir / "x"));
  EXPECT_NE(ReadBytes(dir / "r.json").find("\"summary\""), std::string::npos)
      << ReadBytes(dir / "r.json");
  for (const std::string& name : own)
    EXPECT_EQ(ReadBytes(dir / name), "the user's") << name;
  EXPECT_EQ(ReadBytes(dir / "elsewhere"), "elsewhere");
  if (link) {
    EXPECT_TRUE(fs::is_symlink(dir / ".r.json.LinkToNote12.tmp"));
  }
  size_t names = 0;
  for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
    ++names;
  EXPECT_EQ(names, own.size() + (link ? 3u : 2u)) << "a temporary was left";
}

#ifndef _WIN32
// The report read back by a JSON parser: one object per listed file in list
// order with every key, then the summary; a name that is not UTF-8 comes
// back byte for byte.
// A file named twice in one run, directly or through a folder, is wiped
// once; the later entry is neither a failure nor a claim about the disk.
TEST(Kvwipe, AFileNamedTwiceIsWipedOnceAndTheRunSucceeds) {
  struct Case {
    const char* what;
    std::vector<std::string> args;  // relative to the test's folder
  };
  const Case cases[] = {
      {"the same path twice", {"d/f", "d/f"}},
      {"a folder and a file inside it", {"d", "d/f"}},
      {"a file inside a folder, then the folder", {"d/f", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::create_directories(dir / "d");
    WriteBytes(dir / "d" / "f", kv::test::Pattern(5000));
    const fs::path report = dir / "report.jsonl";
    std::string args = "--report " + Quote(report);
    for (const std::string& arg : c.args)
      args += " " + Quote(dir / arg);
    const Outcome run = RunKvwipe(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(fs::exists(dir / "d" / "f"));
    const bool folder_listed = std::find(c.args.begin(), c.args.end(), "d") != c.args.end();
    EXPECT_EQ(fs::exists(dir / "d"), !folder_listed);
    const std::string text = ReadBytes(report);
    EXPECT_NE(text.find("\"repeated\":1,"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"placement\":\"moved\""), std::string::npos) << text;
  }
}

TEST(Kvwipe, TheReportIsJsonLinesThatAParserReadsBack) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs python3 to parse the report";
  TempDir dir;
  const fs::path odd = dir / std::string("odd \"name\"\n\xff\xfe\x01.bin");
  WriteBytes(odd, kv::test::Pattern(5000));
  WriteBytes(dir / "empty", "");
  const fs::path missing = dir / "missing";
  const fs::path report = dir / "report.jsonl";
  const Outcome run = RunKvwipe("--verify --report " + Quote(report) + " " + Quote(odd) + " " +
                                Quote(dir / "empty") + " " + Quote(missing));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_FALSE(fs::exists(odd));

  // Prints, per line, the path's bytes in hex and the values the test
  // checks; fails on a line that is not JSON or lacks a key.
  WriteBytes(dir / "check.py", R"(import datetime, json, os, sys
keys = {"path", "absolute_path", "size", "bytes_written", "passes", "verified", "placement",
        "filesystem", "media", "discard", "risky_reasons", "result", "step", "reason", "deleted"}
for line in open(sys.argv[1], encoding="utf-8"):
    o = json.loads(line)
    if o.get("summary") is True:
        assert isinstance(o["traces"], list) and all(isinstance(t, str) for t in o["traces"])
        assert o["version"] == sys.argv[2], o["version"]
        started, ended = (datetime.datetime.strptime(o[k], "%Y-%m-%dT%H:%M:%SZ")
                          for k in ("started", "ended"))
        now = datetime.datetime.utcnow()
        assert now - datetime.timedelta(minutes=5) < started <= ended <= now, (started, ended)
        print("summary", o["files"], o["deleted"], o["failed"], o["not_reached"], o["stopped"],
              o["passes"], o["verify"], o["exit_status"])
        continue
    assert set(o) == keys, sorted(o)
    assert o["absolute_path"] == o["path"], o["absolute_path"]
    assert o["placement"] in ("in place", "moved", "shared", "unknown"), o["placement"]
    assert o["media"] in ("rotational", "flash", "unknown"), o["media"]
    assert isinstance(o["discard"], bool) and isinstance(o["risky_reasons"], list)
    assert o["filesystem"] is None or isinstance(o["filesystem"], str)
    print(os.fsencode(o["path"]).hex(), o["size"], o["bytes_written"], o["passes"],
          o["verified"], o["result"], o["step"], o["reason"], o["deleted"])
)");
  const fs::path parsed = dir / "parsed";
  ASSERT_EQ(std::system(("python3 " + Quote(dir / "check.py") + " " + Quote(report) + " " +
                         kv::ProgramVersion() + " >" + Quote(parsed) + " 2>&1")
                            .c_str()),
            0)
      << ReadBytes(parsed) << ReadBytes(report);
  const auto hex = [](const fs::path& path) {
    std::string out;
    for (unsigned char c : path.native()) {
      const char digits[] = "0123456789abcdef";
      out += digits[c >> 4];
      out += digits[c & 15];
    }
    return out;
  };
  const std::string missing_reason =
      std::make_error_code(std::errc::no_such_file_or_directory).message();
  EXPECT_EQ(ReadBytes(parsed), hex(odd) + " 5000 5000 1 True 0 None None True\n" +
                                   hex(dir / "empty") + " 0 0 1 True 0 None None True\n" +
                                   hex(missing) + " None 0 0 None 15 cannot wipe it " +
                                   missing_reason + " False\n" +
                                   "summary 3 2 1 0 False 1 True 1\n");
}
#endif

}  // namespace
