// kvwipe's command line: the options, their values and their usage errors;
// the report's times and paths.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "kvwipe_options.h"
#include "kvwipe_report.h"

namespace {

namespace fs = std::filesystem;
using kv::cli::ParseCommandLine;
using kv::cli::ParsedCommandLine;
using Action = ParsedCommandLine::Action;

// Checks how a kvwipe command line turns into an action, a command and an error text, and how the
// help text and the report's lines are written. The option tests go through Parse, which puts a
// program name before the words and hands the list to ParseCommandLine, so no process is started
// and no file is touched. The help test compares the option list word for word, so a changed
// option or description has to be changed here too. The report tests sit in kv::cli and call its
// functions unqualified.
ParsedCommandLine Parse(std::initializer_list<const char*> words) {
  // The first element stands where argv[0] would and is not read as a path: with no words after it
  // the parser answers "no path given".
  std::vector<fs::path> args = {"kvwipe"};
  for (const char* word : words)
    args.emplace_back(word);
  return ParseCommandLine(args);
}

TEST(KvwipeOptions, EveryOptionSetsItsField) {
  // Paths and options may mix, so "a" does not end the options. "--report" takes the next word
  // whatever it looks like, here "--help". A lone "-" is a path, and the first "--" ends the
  // options, which makes "--version" and the second "--" paths.
  const ParsedCommandLine all =
      Parse({"--passes", "2", "--verify", "a", "--log", "--verbose", "--report", "--help",
             "--no-preserve-root", "-", "--", "--version", "--"});
  // ASSERT stops the test here, since the command's fields say little once parsing has ended in
  // help or an error; the parser's own message is printed instead.
  ASSERT_EQ(all.action, Action::kWipe) << all.error;
  EXPECT_EQ(all.command.passes, 2);
  // Tells a typed pass count from the default, which the value alone cannot do for 1.
  EXPECT_TRUE(all.command.passes_given);
  EXPECT_TRUE(all.command.overwrite);
  EXPECT_TRUE(all.command.verify);
  EXPECT_TRUE(all.command.save_log);
  EXPECT_TRUE(all.command.verbose);
  EXPECT_FALSE(all.command.preserve_root);
  EXPECT_EQ(all.command.report_file, fs::path("--help")) << "a value is taken as it stands";
  EXPECT_EQ(all.command.items, (std::vector<fs::path>{"a", "-", "--version", "--"}));

  // The later of two opposite options wins, so preserve_root ends up true again.
  const ParsedCommandLine plain = Parse({"--no-preserve-root", "--preserve-root", "x"});
  ASSERT_EQ(plain.action, Action::kWipe) << plain.error;
  EXPECT_EQ(plain.command.passes, 1);
  EXPECT_FALSE(plain.command.passes_given);
  EXPECT_FALSE(plain.command.verify || plain.command.save_log || plain.command.verbose);
  EXPECT_TRUE(plain.command.preserve_root);
  EXPECT_FALSE(plain.command.report_file.has_value());
  EXPECT_EQ(plain.command.items, std::vector<fs::path>{"x"});

  // No conflict arises although passes defaults to 1: only a pass count that was typed excludes
  // --no-overwrite.
  const ParsedCommandLine no_overwrite = Parse({"--no-overwrite", "x"});
  ASSERT_EQ(no_overwrite.action, Action::kWipe) << no_overwrite.error;
  EXPECT_FALSE(no_overwrite.command.overwrite);
  EXPECT_FALSE(no_overwrite.command.trash);

  // The letters that shred's and rm's users type.
  for (const auto& args : {std::initializer_list<const char*>{"-n", "2", "-v", "x"},
                           std::initializer_list<const char*>{"-v", "-n2", "x"}}) {
    // The value of -n may be a word of its own or be joined to the letter, as in -n2; both must
    // give the same command.
    const ParsedCommandLine letters = Parse(args);
    ASSERT_EQ(letters.action, Action::kWipe) << letters.error;
    EXPECT_EQ(letters.command.passes, 2);
    EXPECT_TRUE(letters.command.passes_given && letters.command.verbose);
    EXPECT_EQ(letters.command.items, std::vector<fs::path>{"x"});
  }

  // The trash takes the paths' place.
  const ParsedCommandLine trash = Parse({"--verbose", "--trash", "--passes", "3"});
  ASSERT_EQ(trash.action, Action::kWipe) << trash.error;
  EXPECT_TRUE(trash.command.trash);
  EXPECT_EQ(trash.command.passes, 3);
  // An empty list is accepted only because --trash is given; without it, the same list is a usage
  // error.
  EXPECT_TRUE(trash.command.items.empty());
}

// Words are judged from left to right: "--bogus --help" is an error, while "--help --bogus" shows
// the help. Options that exclude each other are judged only after the last word, so
// "--no-overwrite --passes 2 --version" still answers with the version.
TEST(KvwipeOptions, TheFirstAnswerOrErrorDecides) {
  const struct {
    std::initializer_list<const char*> args;
    Action action;
    std::string error;
  } cases[] = {
      {{}, Action::kUsageError, "no path given"},
      {{"--", "--"}, Action::kWipe, ""},
      {{"--passes"}, Action::kUsageError, "--passes needs a number from 1 to 3"},
      {{"--passes", "4", "x"}, Action::kUsageError, "--passes needs a number from 1 to 3, not 4"},
      {{"--passes", "-1", "x"},
       Action::kUsageError,
       "--passes needs a number from 1 to 3, not '-1'"},
      {{"--passes", "22", "x"}, Action::kUsageError, "--passes needs a number from 1 to 3, not 22"},
      {{"--passes", "2", "--no-overwrite", "x"},
       Action::kUsageError,
       "--passes and --no-overwrite exclude each other"},
      {{"--verify", "x", "--no-overwrite"},
       Action::kUsageError,
       "--verify and --no-overwrite exclude each other"},
      {{"--report"}, Action::kUsageError, "--report needs a file name"},
      {{"--report", "", "x"}, Action::kUsageError, "--report needs a file name"},
      {{"--bogus", "--help"}, Action::kUsageError, "unknown option '--bogus'"},
      // Only the letters that mean the same as in shred are taken.
      {{"x", "-z"}, Action::kUsageError, "unknown option '-z'"},
      {{"-u", "x"}, Action::kUsageError, "unknown option '-u'"},
      {{"-n"}, Action::kUsageError, "--passes needs a number from 1 to 3"},
      {{"-n4", "x"}, Action::kUsageError, "--passes needs a number from 1 to 3, not 4"},
      {{"-vn", "2", "x"}, Action::kUsageError, "unknown option '-vn'"},
      // The free-space mode's options mean nothing here.
      {{"--fill", "x"}, Action::kUsageError, "unknown option '--fill'"},
      {{"--help", "--bogus"}, Action::kHelp, ""},
      {{"x", "-h"}, Action::kHelp, ""},
      {{"--version", "--help"}, Action::kVersion, ""},
      {{"--no-overwrite", "--passes", "2", "--version"}, Action::kVersion, ""},
      {{"--", "--help"}, Action::kWipe, ""},
      {{"--trash", "--", "x y"}, Action::kUsageError, "--trash takes no path ('x y')"},
      {{"--trash", "--no-overwrite", "--verify"},
       Action::kUsageError,
       "--verify and --no-overwrite exclude each other"},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = Parse(c.args);
    // Rebuilds the command line as text, so that a failure names its case in the table.
    std::string line;
    for (const char* arg : c.args)
      line += std::string(" ") + arg;
    EXPECT_EQ(parsed.action, c.action) << line;
    EXPECT_EQ(parsed.error, c.error) << line;
  }
}

// The option list is written from the option table; the text around it is
// fixed.
TEST(KvwipeOptions, TheHelpListsEveryOptionInItsColumns) {
  const std::string help = kv::cli::UsageText();
  // Blank lines split the help into usage, option list and closing text; a blank line added inside
  // the list would cut the compared part short.
  const size_t start = help.find("\n\n");
  ASSERT_NE(start, std::string::npos) << help;
  const size_t end = help.find("\n\n", start + 2);
  ASSERT_NE(end, std::string::npos) << help;
  // The length keeps the newline that ends the last option. With start 100 and end 500, it takes
  // 399 characters from 102, up to and including the newline at 500.
  EXPECT_EQ(help.substr(start + 2, end + 1 - (start + 2)),
            "  -n, --passes N        overwrite passes, 1 to 3 (default 1)\n"
            "  --no-overwrite        only cut the files to zero length and delete them\n"
            "  --verify              after the last pass, read each file back from the\n"
            "                        device; one that does not read as zeros is kept\n"
            "  --log                 write the last-action log KV_LastLog.Txt\n"
            "  --report FILE         write what was done to each file and what was seen\n"
            "                        of it to FILE, as JSON Lines (see man kvwipe)\n"
            "  -v, --verbose         list every file wiped on standard output\n"
            "  --no-preserve-root    allow / and the home folder itself to be listed\n"
            "  --trash               wipe everything in the user's trash (on Windows, the\n"
            "                        Recycle Bin) instead of paths: its items, their\n"
            "                        records of name and original path, and the folders\n"
            "                        inside it; the trash folders stay\n"
            "  --free-space FOLDER   clean the free space of the file system holding FOLDER:\n"
            "                        fill it with zeros (spinning disks), or have the file\n"
            "                        system discard it (flash, loop and thin devices); the\n"
            "                        summary goes to standard output\n"
            "  --fill                with --free-space: fill with zeros whatever the medium\n"
            "  --help                show this text and exit\n"
            "  --version             show the version and exit\n");
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(help.rfind("Usage: kvwipe [--passes N | --no-overwrite]", 0), 0u) << help;
  EXPECT_EQ(help.substr(end + 2, 10), "A file who") << help;
}

}  // namespace

namespace kv::cli {
namespace {

// The report's times are UTC to the second; a relative path gets the
// working folder in front of it, by text alone.
TEST(KvwipeReport, TimesAreUtcAndPathsAreMadeAbsoluteByText) {
  using std::chrono::seconds;
  // The last row is a leap day in a century year: 951782400 is 11016 days of 86400 seconds, and
  // day 10957 is 2000-01-01, so 59 days later is February 29.
  const std::pair<long long, const char*> times[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1797582612, "2026-12-18T08:30:12Z"},
      {951782400, "2000-02-29T00:00:00Z"},
  };
  for (const auto& [when, text] : times)
    EXPECT_EQ(UtcTimeText(std::chrono::system_clock::time_point(seconds(when))), text) << when;

  ReportEntry relative;
  // The test never creates this file, so the absolute path cannot depend on its being there.
  relative.path = fs::path("some") / "file.txt";
  const std::string line = EntryLine(relative);
  // JsonPath writes the expected value, so separators that JSON escapes match on every platform.
  EXPECT_NE(line.find("\"absolute_path\":" + JsonPath(fs::current_path() / relative.path) + ","),
            std::string::npos)
      << line;
}

}  // namespace
}  // namespace kv::cli
