// Failures injected into the real kvwipe with strace: for each, what the
// program says, its exit status, the log, and what is left on the disk.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "last_action_log.h"
#include "test_util.h"
#include "wipe_fs.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ReadBytes;
using kv::test::TempDir;
using kv::test::WriteBytes;

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int ExitStatus(int raw) {
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Why strace cannot inject failures here, or empty when it can: it must be
// installed and allowed to trace (containers and Yama may forbid ptrace).
std::string WhyNoInjection(const TempDir& dir) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0)
    return "strace is not installed (scripts/deps installs it)";
  const fs::path probe = dir / "probe";
  WriteBytes(probe, "x");
  const std::string command =
      "strace -f -qq -o /dev/null -e inject=unlinkat:error=EPERM "
      "-e inject=unlink:error=EPERM rm -f " +
      Quote(probe.string()) + " 2>/dev/null";
  const int status = ExitStatus(std::system(command.c_str()));
  if (status == 0 && !fs::exists(probe))
    return "strace runs but does not inject failures here (ptrace restricted?)";
  if (!fs::exists(probe))
    return "strace cannot trace here (ptrace restricted?)";
  return {};
}

// The start of a command that runs a program under strace with these
// failures injected.
std::string Traced(const std::vector<std::string>& injections) {
  // LeakSanitizer cannot work under ptrace: a sanitizer build checks for
  // leaks everywhere but here. A row may preload a library of its own ahead
  // of the sanitizer's runtime, which would otherwise refuse to start.
  std::string command =
      "env "
      "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:verify_asan_link_order=0\" ";
  command += "strace -f -qq -o /dev/null";
  for (const std::string& injection : injections)
    command += " -e inject=" + injection;
  return command;
}

// Why the test's expected messages cannot be used here: they assume paths
// that need no quoting.
bool NeedsQuoting(const fs::path& path) {
  return path.string().find_first_not_of(
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-_.") !=
         std::string::npos;
}

// What a run leaves of a file.
enum class Left {
  kIntact,      // its content, untouched
  kSameLength,  // still there with its length; the content may be partly overwritten
  kZeroed,  // still there with its length, every byte zero: overwritten, neither cut nor deleted
  kEmpty,   // still there, cut to zero length
  kGone,    // deleted
};

void ExpectLeft(const fs::path& path, const std::string& original, Left left,
                const std::string& row) {
  SCOPED_TRACE(row + ": " + path.string());
  if (left == Left::kGone) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    return;
  }
  ASSERT_TRUE(fs::exists(path));
  const std::string now = ReadBytes(path);
  switch (left) {
    case Left::kIntact:
      EXPECT_TRUE(now == original) << "content changed";
      break;
    case Left::kSameLength:
      EXPECT_EQ(now.size(), original.size());
      break;
    case Left::kZeroed:
      EXPECT_EQ(now.size(), original.size());
      EXPECT_EQ(now.find_first_not_of('\0'), std::string::npos) << "not overwritten";
      break;
    case Left::kEmpty:
      EXPECT_EQ(now.size(), 0u);
      break;
    case Left::kGone:
      break;
  }
}

// The temporaries of the log left in `folder`.
size_t LogTemporaries(const fs::path& folder) {
  size_t count = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(".KV_LastLog.Txt.", 0) == 0)
      ++count;
  }
  return count;
}

// This user's home folder as the password database has it; empty when it
// has none that exists.
// The preload library that answers password database lookups from files
// of the test's own; empty when it is not installed.
std::string NssWrapper() {
  for (const char* candidate : {"/usr/lib/x86_64-linux-gnu/libnss_wrapper.so",
                                "/usr/lib/aarch64-linux-gnu/libnss_wrapper.so",
                                "/usr/lib64/libnss_wrapper.so", "/usr/lib/libnss_wrapper.so"}) {
    if (fs::exists(candidate))
      return candidate;
  }
  return {};
}

// A password database in which this user's home folder is `home`, and the
// environment that makes kvwipe read it with HOME unset or empty: the home
// rows then list a folder of the test's own, never the real home.
std::string FakeHomeEnv(const fs::path& folder, const fs::path& home, const std::string& wrapper,
                        const char* home_setting) {
  const fs::path passwd = folder / "passwd";
  const fs::path group = folder / "group";
  const std::string uid = std::to_string(getuid());
  const std::string gid = std::to_string(getgid());
  WriteBytes(passwd, "tester:x:" + uid + ":" + gid + ":tester:" + home.string() + ":/bin/sh\n");
  WriteBytes(group, "tester:x:" + gid + ":\n");
  return std::string("env ") + home_setting + " LD_PRELOAD=" + Quote(wrapper) +
         " NSS_WRAPPER_PASSWD=" + Quote(passwd.string()) +
         " NSS_WRAPPER_GROUP=" + Quote(group.string());
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(FaultInjection, KvwipeUnderInjectedFailures) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";

  // A copy of the program in a folder of its own keeps its log beside itself,
  // away from the build tree that other runs share.
  const fs::path program_folder = dir / "program";
  fs::create_directory(program_folder);
  const fs::path built = fs::path(KVWIPE_PATH);
  for (const fs::directory_entry& entry : fs::directory_iterator(built.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (entry.path() == built || name.rfind("libkvsys", 0) == 0)
      fs::copy(entry.path(), program_folder / name, fs::copy_options::copy_symlinks);
  }
  const fs::path program = program_folder / built.filename();
  const fs::path log_file = program_folder / kv::LastActionLog::kFileName;

  // The first file takes three write requests, so a stop can come in its
  // middle; both go into one batch, flushed together.
  const fs::path data = dir / "data";
  const std::string first_bytes = kv::test::Pattern(3000000);
  const std::string second_bytes = "second file: 20 byte";
  ASSERT_EQ(second_bytes.size(), 20u);
  const fs::path first = data / "first";
  const fs::path second = data / "second";

  const std::string io = std::make_error_code(std::errc::io_error).message();
  const std::string nospace = std::make_error_code(std::errc::no_space_on_device).message();
  const std::string perm = std::make_error_code(std::errc::operation_not_permitted).message();
  const std::string not_empty = std::make_error_code(std::errc::directory_not_empty).message();
  const std::string in_place = " (the file is left in place, not deleted)";
  const std::string deleted_anyway = " (the file was deleted all the same)";
  const std::string fs_unknown =
      kv::platform::make_error_code(kv::platform::WipeErrc::kFileSystemUnknown).message();
  const std::string home_refused =
      "kvwipe: @home: refused: it is the home folder (--no-preserve-root allows it)\n"
      "kvwipe: nothing was wiped\n";
  // Every call that could change a file fails: a run that failed to refuse
  // could still harm nothing.
  const std::vector<std::string> nothing_written = {
      "pwrite64:error=EPERM", "ftruncate:error=EPERM", "unlinkat:error=EPERM",
      "unlink:error=EPERM",   "rmdir:error=EPERM",     "fchmod:error=EPERM",
      "fchmodat:error=EPERM", "renameat:error=EPERM",  "renameat2:error=EPERM",
      "rename:error=EPERM"};

  // This user's home folder as the password database tells it, to kvwipe
  // alone: a folder of the test's own, with a file that must stay.
  const std::string wrapper = NssWrapper();
  const fs::path home = dir / "home";
  fs::create_directory(home);
  WriteBytes(home / "keep", "kept");
  const std::string home_unset =
      wrapper.empty() ? "" : FakeHomeEnv(dir.path(), home, wrapper, "-u HOME");
  const std::string home_empty =
      wrapper.empty() ? "" : FakeHomeEnv(dir.path(), home, wrapper, "HOME=");

  // "@1" and "@2" stand for the two files' paths, "@data" for their folder,
  // "@log" for the log, "@home" for this user's home folder as the password
  // database has it.
  const struct Row {
    const char* name;
    std::vector<std::string> injections;
    std::string args;
    int status;
    std::string err;
    Left first;
    Left second;
    // The log's lists, from "[Canceled By Error]"; empty: the previous log,
    // which every row starts with, is kept as it was.
    std::string log;
    // Run as an unprivileged user (when the test runs as root) and under a
    // time limit, so that a program that failed to refuse could not harm the
    // system even where an injection did not reach.
    bool confined = false;
    std::string env = {};    // a command that sets the environment, run before it
    size_t temporaries = 0;  // temporaries of the log that the row leaves
    bool data_gone = false;  // the files' folder is removed
  } rows[] = {
      // The batch of both files fails to reach the device, whichever flush
      // the file system takes: both stay, neither cut nor deleted.
      {"EIO on the batch's flush",
       {"fdatasync:error=EIO", "syncfs:error=EIO"},
       "--log @1 @2",
       1,
       "kvwipe: @1: overwrite failed: " + io + in_place + "\nkvwipe: @2: overwrite failed: " + io +
           in_place + "\n",
       Left::kSameLength,
       Left::kSameLength,
       "[Canceled By Error]\r\n@1    (could not overwrite it: " + io +
           ")\r\n@2    (could not overwrite it: " + io + ")\r\n\r\n[Canceled By User]\r\n\r\n"},
      // Each pass but the last is flushed on its own before the next.
      {"EIO on fdatasync between two passes",
       {"fdatasync:error=EIO"},
       "--log --passes 2 @1 @2",
       1,
       "kvwipe: @1: overwrite failed: " + io + in_place + "\nkvwipe: @2: overwrite failed: " + io +
           in_place + "\n",
       Left::kSameLength,
       Left::kSameLength,
       "[Canceled By Error]\r\n@1    (could not overwrite it: " + io +
           ")\r\n@2    (could not overwrite it: " + io + ")\r\n\r\n[Canceled By User]\r\n\r\n"},
      {"ENOSPC on pwrite",
       {"pwrite64:error=ENOSPC"},
       "@1 @2",
       1,
       "kvwipe: @1: overwrite failed: " + nospace + in_place +
           "\nkvwipe: @2: overwrite failed: " + nospace + in_place + "\n",
       Left::kIntact,
       Left::kIntact,
       ""},
      {"EIO when the log is flushed",
       {"fsync:error=EIO"},
       "--log @1 @2",
       1,
       "kvwipe: @log: cannot write the log: " + io + "\n",
       Left::kGone,
       Left::kGone,
       ""},
      // A kill leaves neither an empty or partial log nor the log's
      // temporary: it has no name until the log is complete.
      {"killed during the first file",
       {"pwrite64:signal=SIGKILL:when=2"},
       "--log @1 @2",
       128 + 9,  // as the shell reports a program killed by SIGKILL
       "*",
       Left::kSameLength,
       Left::kIntact,
       "",
       false,
       "",
       0},
      // Killed in the moment between naming the log's temporary and its
      // rename: that temporary stays, marked as the program's, and the next
      // run with a log (the row below) proves it its own and removes it.
      {"killed between naming the log's temporary and its rename",
       {"renameat:signal=SIGKILL"},
       "--log @1 @2",
       128 + 9,
       "*",
       Left::kGone,
       Left::kGone,
       "",
       false,
       "",
       1},
      // Overwritten and gone although the cut failed: the log counts them
      // as deleted.
      {"EIO on ftruncate",
       {"ftruncate:error=EIO"},
       "--log @1 @2",
       1,
       "kvwipe: @1: cannot cut it to zero length: " + io + deleted_anyway +
           "\nkvwipe: @2: cannot cut it to zero length: " + io + deleted_anyway + "\n",
       Left::kGone,
       Left::kGone,
       "[Canceled By Error]\r\n\r\n[Canceled By User]\r\n\r\n"},
      {"EIO on ftruncate and EPERM on unlinkat",
       {"ftruncate:error=EIO", "unlinkat:error=EPERM"},
       "--passes 2 @1 @2",
       1,
       "kvwipe: @1: cannot delete it: " + perm + "\nkvwipe: @2: cannot delete it: " + perm + "\n",
       Left::kZeroed,
       Left::kZeroed,
       ""},
      {"EPERM on unlinkat",
       {"unlinkat:error=EPERM"},
       "@1 @2",
       1,
       "kvwipe: @1: cannot delete it: " + perm + "\nkvwipe: @2: cannot delete it: " + perm + "\n",
       Left::kEmpty,
       Left::kEmpty,
       ""},
      {"no thread can be created",
       {"clone3:error=EAGAIN", "clone:error=EAGAIN"},
       "--passes 3 @1 @2",
       0,
       "",
       Left::kGone,
       Left::kGone,
       ""},
      // The folder walked, its files wiped, and then its removal fails.
      {"the emptied folder cannot be removed",
       {"unlinkat:error=ENOTEMPTY:when=3"},
       "--log @data",
       1,
       "kvwipe: @data: folder kept: " + not_empty + "\n",
       Left::kGone,
       Left::kGone,
       "[Canceled By Error]\r\n\r\n[Canceled By User]\r\n\r\n"},
      {"the folder walked and removed",
       {},
       "@data",
       0,
       "",
       Left::kGone,
       Left::kGone,
       "",
       false,
       "",
       0,
       true},
      // Whether a file lies on a kernel pseudo file system cannot be told:
      // it is not written.
      {"ENOSYS on fstatfs",
       {"fstatfs:error=ENOSYS"},
       "@1 @2",
       1,
       "kvwipe: @1: left alone: " + fs_unknown + "\nkvwipe: @2: left alone: " + fs_unknown + "\n",
       Left::kIntact,
       Left::kIntact,
       ""},
      {"Ctrl+C during the first file",
       {"pwrite64:signal=SIGINT:when=2"},
       "--log @1 @2",
       130,
       "kvwipe: @1: interrupted: left in place, partly overwritten, neither cut nor deleted\n"
       "kvwipe: @2: interrupted: not reached\n",
       Left::kSameLength,
       Left::kIntact,
       "[Canceled By Error]\r\n\r\n[Canceled By User]\r\n@1\r\n@2\r\n\r\n"},
      // The first file is written whole and waits for the batch's flush
      // when the stop comes in the second: both stay where they are.
      {"Ctrl+C during the second file of a batch",
       {"pwrite64:signal=SIGINT:when=4"},
       "--log @1 @2",
       130,
       "kvwipe: @1: interrupted: left in place, partly overwritten, neither cut nor deleted\n"
       "kvwipe: @2: interrupted: left in place, partly overwritten, neither cut nor deleted\n",
       Left::kSameLength,
       Left::kSameLength,
       "[Canceled By Error]\r\n\r\n[Canceled By User]\r\n@1\r\n@2\r\n\r\n"},
      // Even with every write failing, the root is not walked at all.
      {"the root folder listed", nothing_written, "/ @1", 1,
       "kvwipe: /: refused: it is the root folder (--no-preserve-root allows it)\n"
       "kvwipe: nothing was wiped\n",
       Left::kIntact, Left::kIntact, "", true},
      // The home folder is found without HOME as well, in the password
      // database.
      {"the home folder listed with HOME unset", nothing_written, "@home @1", 1, home_refused,
       Left::kIntact, Left::kIntact, "", false, home_unset},
      {"the home folder listed with HOME empty", nothing_written, "@home @1", 1, home_refused,
       Left::kIntact, Left::kIntact, "", false, home_empty},
  };

  const std::string previous_log = "the previous log\r\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const bool lists_home = row.args.find("@home") != std::string::npos;
    if (lists_home && wrapper.empty()) {
      ADD_FAILURE() << "libnss_wrapper is missing (scripts/deps installs it): the home folder "
                       "rows cannot run without touching the real home";
      continue;
    }
    fs::remove_all(data);
    WriteBytes(log_file, previous_log);
    fs::create_directory(data);
    WriteBytes(first, first_bytes);
    WriteBytes(second, second_bytes);

    const auto paths = [&](const std::string& text) {
      return Replace(
          Replace(Replace(Replace(Replace(text, "@1", first.string()), "@2", second.string()),
                          "@data", data.string()),
                  "@log", log_file.string()),
          "@home", home.string());
    };
    std::string command;
    if (!row.env.empty())
      command = row.env + " ";
    if (row.confined || !row.env.empty())
      command += "timeout 60 ";
    if (row.confined && geteuid() == 0 && std::system("command -v setpriv >/dev/null 2>&1") == 0) {
      command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    command += Traced(row.injections);
    const fs::path err_file = dir / "stderr";
    command += " " + Quote(program.string()) + " " + paths(row.args) + " >/dev/null 2>" +
               Quote(err_file.string());
    const int status = ExitStatus(std::system(command.c_str()));

    EXPECT_EQ(status, row.status);
    if (row.err != "*") {  // "*": whatever the shell says of a killed program
      EXPECT_EQ(ReadBytes(err_file), paths(row.err));
    }
    ExpectLeft(first, first_bytes, row.first, row.name);
    ExpectLeft(second, second_bytes, row.second, row.name);
    EXPECT_EQ(fs::exists(data), !row.data_gone);
    EXPECT_EQ(LogTemporaries(program_folder), row.temporaries);
    if (lists_home) {
      EXPECT_EQ(ReadBytes(home / "keep"), "kept");
    }
    if (row.log.empty()) {
      EXPECT_EQ(ReadBytes(log_file), previous_log);
    } else {
      const std::string log = ReadBytes(log_file);
      EXPECT_NE(log.find(paths(row.log)), std::string::npos) << log;
      EXPECT_NE(log.find("Total Selected Files = 2\r\n"), std::string::npos) << log;
      const size_t left = (row.first == Left::kGone ? 0 : 1) + (row.second == Left::kGone ? 0 : 1);
      EXPECT_NE(log.find("Not Deleted Files    = " + std::to_string(left) + "\r\n"),
                std::string::npos)
          << log;
    }
  }
}

// A flush that fails, for a batch or between two passes, leaves every file
// in place at exactly its length: nothing is ever written past a file's end.
TEST(FaultInjection, AFailedFlushLeavesEveryFileAtItsLength) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  const size_t sizes[] = {1, 4096, 4097, 3000000};
  const std::string left =
      ": overwrite failed: " + std::make_error_code(std::errc::io_error).message() +
      " (the file is left in place, not deleted)\n";
  for (const char* passes : {"1", "2"}) {
    SCOPED_TRACE(std::string("passes ") + passes);
    std::string args, expected;
    std::vector<fs::path> files;
    for (size_t size : sizes) {
      const fs::path file = dir / ("file-" + std::to_string(size));
      WriteBytes(file, kv::test::Pattern(size));
      files.push_back(file);
      args += " " + Quote(file.string());
      expected += "kvwipe: " + file.string() + left;
    }
    const fs::path err_file = dir / "stderr";
    const std::string command = Traced({"fdatasync:error=EIO", "syncfs:error=EIO"}) + " " +
                                Quote(KVWIPE_PATH) + " --passes " + passes + args + " 2>" +
                                Quote(err_file.string());
    EXPECT_EQ(ExitStatus(std::system(command.c_str())), 1);
    EXPECT_EQ(ReadBytes(err_file), expected);
    for (size_t i = 0; i < files.size(); ++i) {
      ASSERT_TRUE(fs::exists(files[i])) << files[i];
      EXPECT_EQ(fs::file_size(files[i]), sizes[i]) << files[i];
    }
  }
}

// One system call as strace -f -y shows it: its name, the text between its
// parentheses, its result, and the lines on which it began and ended.
struct TracedCall {
  std::string name;
  std::string args;
  long long result = -1;
  size_t begun = 0;
  size_t ended = 0;
};

// The calls of an strace -f -y log, each joined from its "<unfinished ...>"
// and "<... resumed>" halves.
std::vector<TracedCall> ReadTrace(const fs::path& log) {
  std::vector<TracedCall> calls;
  std::vector<std::pair<std::string, size_t>> open;  // (pid, index into calls)
  std::string text = ReadBytes(log);
  size_t line_no = 0;
  for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    ++line_no;
    const size_t blank = line.find(' ');
    if (blank == std::string::npos)
      continue;
    const std::string pid = line.substr(0, blank);
    std::string rest = line.substr(line.find_first_not_of(' ', blank));
    TracedCall* call = nullptr;
    if (rest.rfind("<... ", 0) == 0) {
      for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->first == pid) {
          call = &calls[it->second];
          open.erase(it);
          break;
        }
      }
      if (call == nullptr)
        continue;
      rest = rest.substr(rest.find("resumed>") + 8);
      call->args += rest;
    } else {
      const size_t paren = rest.find('(');
      if (paren == std::string::npos)
        continue;
      calls.push_back(TracedCall{rest.substr(0, paren), rest.substr(paren + 1), -1, line_no, 0});
      call = &calls.back();
      if (rest.find("<unfinished ...>") != std::string::npos) {
        open.emplace_back(pid, calls.size() - 1);
        continue;
      }
    }
    // ") = RESULT", where a resumed call pads the ")" with blanks to line
    // its result up with the others.
    const size_t equals = call->args.rfind(" = ");
    if (equals == std::string::npos)
      continue;
    const size_t close = call->args.find_last_not_of(' ', equals);
    if (close == std::string::npos || call->args[close] != ')')
      continue;
    call->result = std::atoll(call->args.c_str() + equals + 3);
    call->args.resize(close);
    call->ended = line_no;
  }
  return calls;
}

// The path strace -y shows for the descriptor that `args` start with.
std::string DescriptorPath(const std::string& args) {
  const size_t open = args.find('<');
  const size_t close = args.find('>', open);
  return open == std::string::npos || close == std::string::npos
             ? std::string()
             : args.substr(open + 1, close - open - 1);
}

// Files of many sizes, in more than one batch, through the real program
// under strace: file by file, no cut and no deletion comes before a flush
// that began after the file's last write and succeeded, and no write goes
// past the file's end.
TEST(FaultInjection, NoFileIsCutBeforeAFlushCoversItsLastWrite) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  const fs::path data = dir / "data";
  fs::create_directory(data);
  const size_t sizes[] = {0, 1, 4096, 4097, 70000, 1500000};
  std::map<std::string, size_t> size_of;
  size_t nonempty = 0;
  for (size_t i = 0; i < 300; ++i) {
    const size_t size = i < 6 ? sizes[i] : sizes[i % 4 + 1];
    nonempty += size > 0 ? 1 : 0;
    const fs::path file = data / std::to_string(i);
    WriteBytes(file, kv::test::Pattern(size));
    size_of[file.string()] = size;
  }
  const fs::path trace = dir / "trace";
  // LeakSanitizer cannot work under ptrace.
  const std::string command =
      "env ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
      "strace -f -y -qq -o " +
      Quote(trace.string()) + " -e trace=pwrite64,fdatasync,fsync,syncfs,ftruncate,unlinkat " +
      Quote(KVWIPE_PATH) + " " + Quote(data.string());
  ASSERT_EQ(ExitStatus(std::system(command.c_str())), 0);
  EXPECT_FALSE(fs::exists(data));

  struct Seen {
    size_t last_write = 0;  // the line on which the last write ended
    size_t cut = 0;
    size_t deleted = 0;
    size_t covered = 0;  // the first line on which a flush begun after the last write ended
  };
  std::map<std::string, Seen> seen;
  const std::vector<TracedCall> calls = ReadTrace(trace);
  std::vector<const TracedCall*> flushes;
  for (const TracedCall& call : calls) {
    if (call.name == "pwrite64") {
      const std::string path = DescriptorPath(call.args);
      ASSERT_EQ(size_of.count(path), 1u) << "a write to what was not listed: " << call.args;
      // "FD<PATH>, BUFFER..., COUNT, OFFSET"
      const size_t last = call.args.rfind(", ");
      const size_t before = call.args.rfind(", ", last - 1);
      const unsigned long long count = std::stoull(call.args.substr(before + 2));
      const unsigned long long offset = std::stoull(call.args.substr(last + 2));
      EXPECT_LE(offset + count, size_of[path]) << "a write past the end of " << path;
      seen[path].last_write = call.ended;
    } else if (call.name == "ftruncate") {
      seen[DescriptorPath(call.args)].cut = call.begun;
    } else if (call.name == "unlinkat") {
      const size_t quote = call.args.find('"');
      const std::string name =
          call.args.substr(quote + 1, call.args.find('"', quote + 1) - quote - 1);
      // A name is removed inside the private folder (".kv-" and 16 hex
      // digits) it was moved into, in its own folder.
      fs::path folder = DescriptorPath(call.args);
      if (folder.filename().string().rfind(".kv-", 0) == 0 &&
          folder.filename().string().size() == 20) {
        folder = folder.parent_path();
      }
      seen[(folder / name).string()].deleted = call.begun;
    } else if (call.result == 0) {
      flushes.push_back(&call);
    }
  }
  size_t written = 0;
  for (const auto& [path, size] : size_of) {
    SCOPED_TRACE(path);
    const Seen& file = seen[path];
    ASSERT_GT(file.cut, 0u) << "never cut";
    ASSERT_GT(file.deleted, file.cut) << "not deleted after its cut";
    if (size == 0)
      continue;  // nothing to write, nothing to flush
    ++written;
    ASSERT_GT(file.last_write, 0u) << "never overwritten";
    size_t covered = 0;
    for (const TracedCall* flush : flushes) {
      // A file system's flush covers every file on it; all of these share one.
      const bool covers = flush->name == "syncfs" || DescriptorPath(flush->args) == path;
      if (covers && flush->begun > file.last_write && flush->ended > 0 &&
          (covered == 0 || flush->ended < covered)) {
        covered = flush->ended;
      }
    }
    ASSERT_GT(covered, 0u) << "no flush after the last write";
    EXPECT_LT(covered, file.cut) << "cut before its last write reached the device";
  }
  EXPECT_EQ(written, nonempty);
}

// The race of a renamed folder, without any link, against the real program:
// while kvwipe writes the first, large file (held there by a delay injected
// into its second write), the walked `victim/sub` is moved away and another
// folder, `precious`, is renamed to `victim/sub`; the walked empty folder
// `victim/empty` is swapped for another empty folder the same way. Nothing
// of what was put in place is wiped or removed.
TEST(FaultInjection, AFolderRenamedIntoPlaceDuringTheRunIsNeverWiped) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  fs::create_directories(dir / "victim" / "sub");
  fs::create_directories(dir / "victim" / "empty");
  fs::create_directories(dir / "precious");
  fs::create_directories(dir / "precious-empty");
  const std::string listed = kv::test::Pattern(300, 'L');
  const std::string precious = kv::test::Pattern(300, 'P');
  WriteBytes(dir / "victim" / "sub" / "secret", listed);
  WriteBytes(dir / "precious" / "secret", precious);
  const fs::path first = dir / "first";
  WriteBytes(first, kv::test::Pattern(3000000));

  const fs::path err_file = dir / "stderr";
  const std::string command = Traced({"pwrite64:delay_enter=3000000:when=2"}) + " " +
                              Quote(KVWIPE_PATH) + " " + Quote(first.string()) + " " +
                              Quote((dir / "victim").string()) + " 2>" + Quote(err_file.string());
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  // The first write zeroes the file's first chunk; the second then waits.
  bool paused = false;
  for (int i = 0; i < 6000 && !paused; ++i) {
    const std::string head = ReadBytes(first).substr(0, 20);
    paused = head == std::string(20, '\0');
    if (!paused)
      usleep(10000);
  }
  if (paused) {
    fs::rename(dir / "victim" / "sub", dir / "moved-sub");
    fs::rename(dir / "precious", dir / "victim" / "sub");
    fs::rename(dir / "victim" / "empty", dir / "moved-empty");
    fs::rename(dir / "precious-empty", dir / "victim" / "empty");
  }
  char buffer[256];
  while (fread(buffer, 1, sizeof buffer, run) > 0) {
  }
  const int status = ExitStatus(pclose(run));
  ASSERT_TRUE(paused) << "the first write never came";

  const std::string replaced =
      kv::platform::make_error_code(kv::platform::WipeErrc::kReplaced).message();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadBytes(err_file), "kvwipe: " + (dir / "victim" / "sub" / "secret").string() +
                                     ": left alone: " + replaced +
                                     "\nkvwipe: " + (dir / "victim" / "empty").string() +
                                     ": folder kept: " + replaced + "\n");
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(ReadBytes(dir / "victim" / "sub" / "secret"), precious)
      << "a file nobody listed was touched";
  EXPECT_EQ(ReadBytes(dir / "moved-sub" / "secret"), listed);
  EXPECT_TRUE(fs::is_directory(dir / "victim" / "empty")) << "a folder nobody listed was removed";
}

// Another process swaps the listed name with another file of the folder
// (renameat2 with RENAME_EXCHANGE) after the last look at the name and
// before its removal: held there by a delay injected into the move that
// comes right before the removal. The file now under the name was never
// listed, so it stays, whole, under that name.
TEST(FaultInjection, ANameSwappedBeforeItsRemovalRemovesNothingElse) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  const fs::path folder = dir / "folder";
  fs::create_directories(folder);
  const fs::path listed = folder / "listed";
  const fs::path other = folder / "other";
  const std::string precious = kv::test::Pattern(3000, 'P');
  WriteBytes(listed, kv::test::Pattern(3000, 'L'));
  WriteBytes(other, precious);

  const fs::path err_file = dir / "stderr";
  const std::string command = Traced({"renameat2:delay_enter=3000000:when=1"}) + " " +
                              Quote(KVWIPE_PATH) + " " + Quote(listed.string()) + " 2>" +
                              Quote(err_file.string());
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  // The listed file is cut to zero length right before its name goes.
  bool paused = false;
  for (int i = 0; i < 6000 && !paused; ++i) {
    std::error_code ec;
    paused = fs::exists(listed, ec) && fs::file_size(listed, ec) == 0 && !ec;
    if (!paused)
      usleep(10000);
  }
  if (paused) {
    ASSERT_EQ(renameat2(AT_FDCWD, listed.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0)
        << std::strerror(errno);
  }
  char buffer[256];
  while (fread(buffer, 1, sizeof buffer, run) > 0) {
  }
  const int status = ExitStatus(pclose(run));
  ASSERT_TRUE(paused) << "the cut never came";

  const std::string changed =
      kv::platform::make_error_code(kv::platform::WipeErrc::kChanged).message();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(ReadBytes(err_file),
            "kvwipe: " + listed.string() + ": cannot delete it: " + changed + "\n");
  EXPECT_EQ(ReadBytes(listed), precious) << "a file nobody listed was removed or changed";
  EXPECT_EQ(ReadBytes(other), "") << "the listed file, cut, under the name it was swapped to";
  size_t names = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    (void)entry;
    ++names;
  }
  EXPECT_EQ(names, 2u) << "the private folder of the removal was left behind";
}

// Bind mounts of the same file system show no other device number. Where
// statx is missing (kernels before 4.11) or forbidden (seccomp filters that
// answer ENOSYS or EPERM), they are still found, by mount id or by the mount
// table; where neither can be had, every file is refused.
TEST(FaultInjection, BindMountsAreFoundWithoutStatx) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (geteuid() != 0)
    GTEST_SKIP() << "bind mounts need root";
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  const fs::path outside = dir / "outside";
  const fs::path tree = dir / "tree";
  fs::create_directories(outside / "folder");
  fs::create_directories(tree / "folder-mount");
  const std::string secret = kv::test::Pattern(2000, 'S');
  WriteBytes(outside / "file", secret);
  WriteBytes(outside / "folder" / "inside", secret);
  WriteBytes(tree / "file-mount", "placeholder");
  const auto bind = [](const fs::path& from, const fs::path& to) {
    return std::system(
               ("mount --bind " + Quote(from.string()) + " " + Quote(to.string()) + " 2>/dev/null")
                   .c_str()) == 0;
  };
  if (!bind(outside / "file", tree / "file-mount"))
    GTEST_SKIP() << "cannot bind-mount here";
  ASSERT_TRUE(bind(outside / "folder", tree / "folder-mount"));
  const bool private_proc =
      std::system("unshare -m true 2>/dev/null && command -v unshare >/dev/null") == 0;

  const std::string mount_point =
      kv::platform::make_error_code(kv::platform::WipeErrc::kMountPoint).message();
  const std::string unknown =
      kv::platform::make_error_code(kv::platform::WipeErrc::kMountUnknown).message();
  // "@t" stands for the tree.
  const struct Row {
    const char* name;
    std::string prefix;  // runs the traced program
    std::vector<std::string> injections;
    std::string args;
    std::string err;
    bool own_wiped;
  } rows[] = {
      {"statx answers ENOSYS",
       "",
       {"statx:error=ENOSYS"},
       "@t/file-mount @t/own",
       "kvwipe: @t/file-mount: left alone: " + mount_point + "\n",
       true},
      // Without file handles the mount table answers.
      {"statx answers EPERM, no file handles",
       "",
       {"statx:error=EPERM", "name_to_handle_at:error=EOPNOTSUPP"},
       "@t/file-mount @t/own",
       "kvwipe: @t/file-mount: left alone: " + mount_point + "\n",
       true},
      // Without the mount table as well (no /proc): nothing can tell a bind
      // mount, so nothing is written, whether listed or met in the walk.
      // (The loader finds the companion library beside the program through
      // /proc, so its folder is named.)
      {"no statx, no file handles, no /proc",
       "unshare -m sh -c 'mount -t tmpfs none /proc && exec \"$@\"' sh env LD_LIBRARY_PATH=" +
           Quote(fs::path(KVWIPE_PATH).parent_path().string()) + " ",
       {"statx:error=ENOSYS", "name_to_handle_at:error=EOPNOTSUPP"},
       "@t/file-mount @t/own @t",
       "kvwipe: @t/file-mount: left alone: " + unknown + "\nkvwipe: @t/folder-mount: left alone: " +
           unknown + "\nkvwipe: @t/own: left alone: " + unknown + "\n",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.prefix.empty() && !private_proc)
      continue;  // no private mount namespace to hide /proc in
    WriteBytes(tree / "own", "mine");
    const fs::path err_file = dir / "stderr";
    const std::string command = row.prefix + Traced(row.injections) + " " + Quote(KVWIPE_PATH) +
                                " " + Replace(row.args, "@t", tree.string()) + " 2>" +
                                Quote(err_file.string());
    const int status = ExitStatus(std::system(command.c_str()));
    EXPECT_EQ(status, 1);
    const std::string err = ReadBytes(err_file);
    if (row.own_wiped) {
      EXPECT_EQ(err, Replace(row.err, "@t", tree.string()));
    } else {
      // The walk's own lines come in the folder's enumeration order.
      for (size_t at = 0, end; (end = row.err.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_NE(err.find(Replace(row.err.substr(at, end - at + 1), "@t", tree.string())),
                  std::string::npos)
            << err;
    }
    EXPECT_EQ(fs::exists(tree / "own"), !row.own_wiped);
    EXPECT_TRUE(ReadBytes(outside / "file") == secret) << "the mounted file was written";
    EXPECT_TRUE(ReadBytes(outside / "folder" / "inside") == secret)
        << "a file in the mounted folder was written";
  }
  std::system(("umount " + Quote((tree / "file-mount").string())).c_str());
  std::system(("umount " + Quote((tree / "folder-mount").string())).c_str());
}

// Storage that takes every write and keeps the old data, as a device that
// lies about its writes does: every write request claims 20 bytes written
// and writes none. Without the read-back the file is reported wiped and
// deleted; with it, the file stays whole and the run fails, saying why.
TEST(FaultInjection, TheReadBackCatchesStorageThatDropsWrites) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  const fs::path file = dir / "file";
  const std::string content = kv::test::Pattern(64 << 10);
  const std::string kept =
      "kvwipe: " + file.string() +
      ": overwrite failed: it did not read back as zeros: the storage "
      "dropped or redirected the writes (the file is left in place, not deleted)\n";
  const struct Row {
    const char* args;
    int status;
    std::string err;
    Left left;
  } rows[] = {
      {"", 0, "", Left::kGone},
      {"--verify", 1, kept, Left::kIntact},
      {"--verify --passes 3", 1, kept, Left::kIntact},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args);
    WriteBytes(file, content);
    const fs::path err_file = dir / "stderr";
    const std::string command = Traced({"pwrite64:retval=20"}) + " " + Quote(KVWIPE_PATH) + " " +
                                row.args + " " + Quote(file.string()) + " 2>" +
                                Quote(err_file.string());
    EXPECT_EQ(ExitStatus(std::system(command.c_str())), row.status);
    EXPECT_EQ(ReadBytes(err_file), row.err);
    ExpectLeft(file, content, row.left, row.args);
  }
}

// One file of a batch whose storage drops its writes (only its writes lie,
// through strace's path filter) is kept with its reason; the files before
// and after it in the same batch are read back as zeros and deleted.
TEST(FaultInjection, AFileThatDoesNotReadBackStaysAndTheRestOfItsBatchGoes) {
  TempDir dir;
  if (const std::string why = WhyNoInjection(dir); !why.empty())
    GTEST_SKIP() << why;
  if (NeedsQuoting(dir.path()))
    GTEST_SKIP() << "the expected messages assume a temporary folder that needs no quoting";
  const std::string content = kv::test::Pattern(64 << 10);
  const fs::path before = dir / "before", lying = dir / "lying", after = dir / "after";
  for (const fs::path& file : {before, lying, after})
    WriteBytes(file, content);
  const fs::path err_file = dir / "stderr";
  const std::string command = Traced({"pwrite64:retval=20"}) + " -P " + Quote(lying.string()) +
                              " " + Quote(KVWIPE_PATH) + " --verify " + Quote(before.string()) +
                              " " + Quote(lying.string()) + " " + Quote(after.string()) + " 2>" +
                              Quote(err_file.string());
  EXPECT_EQ(ExitStatus(std::system(command.c_str())), 1);
  EXPECT_EQ(ReadBytes(err_file),
            "kvwipe: " + lying.string() +
                ": overwrite failed: it did not read back as zeros: the storage dropped or "
                "redirected the writes (the file is left in place, not deleted)\n");
  ExpectLeft(lying, content, Left::kIntact, "lying");
  ExpectLeft(before, content, Left::kGone, "before");
  ExpectLeft(after, content, Left::kGone, "after");
}

}  // namespace
