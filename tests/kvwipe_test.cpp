// The command-line front, run as a user runs it.
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>

#include "system_info.h"
#include "test_util.h"

namespace {

namespace fs = std::filesystem;
using kv::test::TempDir;
using kv::test::WriteBytes;

// The exit status and what was printed on standard output; both platforms' commands drop standard
// error.
struct Outcome {
  int status;
  std::string out;
};

// `text` as one argument of the platform's shell.
std::string Quote(const std::string& text) {
#ifdef _WIN32
  return "\"" + text + "\"";
#else
  // Single quotes keep spaces and $ literal. Nothing is escaped, so the text must not contain a
  // single quote itself.
  return "'" + text + "'";
#endif
}

Outcome RunKvwipe(const std::string& args) {
#ifdef _WIN32
  // cmd.exe drops the outer pair of quotes of the whole line.
  const std::string program =
      kv::platform::NarrowText(kv::platform::ProgramFolder() / "kvwipe.exe");
  const std::string command = "\"" + Quote(program) + " " + args + " 2>NUL\"";
  // Text mode turns "\r\n" into "\n", so the tests can expect the same output on both platforms.
  FILE* pipe = _popen(command.c_str(), "rt");
#else
  const std::string command = Quote(KVWIPE_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
#endif
  std::string out;
  char buffer[4096];
  // Reads until fread returns 0 at the end of the output, so the program cannot stall on a full
  // pipe before it is closed.
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    out.append(buffer, n);
#ifdef _WIN32
  return {_pclose(pipe), out};
#else
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code, which has to be extracted. A program ended by a
  // signal yields -1, which none of the tests expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
#endif
}

TEST(Kvwipe, UsageErrors) {
  // Pass counts of 0 and 4 lie just outside the accepted range, and the last case combines two
  // options that exclude each other, though each is used alone below.
  for (const char* args : {"", "--passes 4 x", "--passes", "--passes 0 x", "--bogus x",
                           "--passes 2 --no-overwrite x"}) {
    EXPECT_EQ(RunKvwipe(args).status, 2) << args;
  }
  EXPECT_EQ(RunKvwipe("--help").status, 0);
}

TEST(Kvwipe, WipesFoldersAndReportsWhatRemains) {
  TempDir dir;
  fs::create_directories(dir / "tree" / "sub");
  WriteBytes(dir / "tree" / "a", "a");
  WriteBytes(dir / "tree" / "sub" / "b", std::string(5000, 'b'));
  WriteBytes(dir / "-dash", "d");
  // The parent folder does not exist either, so this item cannot be deleted.
  const fs::path missing = dir / "missing-folder" / "file";

  const Outcome ok = RunKvwipe("--passes 3 -- " + Quote((dir / "tree").string()) + " " +
                               Quote((dir / "-dash").string()));
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, "");
  EXPECT_FALSE(fs::exists(dir / "tree" / "a"));
  EXPECT_FALSE(fs::exists(dir / "tree" / "sub" / "b"));
  EXPECT_TRUE(fs::is_directory(dir / "tree" / "sub")) << "folders themselves are left";
  EXPECT_FALSE(fs::exists(dir / "-dash"));

  WriteBytes(dir / "c", "c");
  // One item can be deleted and the other cannot: the status is 1 although "c" is gone, and the
  // output names only the path that failed.
  const Outcome failed =
      RunKvwipe("--no-overwrite " + Quote((dir / "c").string()) + " " + Quote(missing.string()));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, missing.string() + "\n");
  EXPECT_FALSE(fs::exists(dir / "c"));
}

}  // namespace
