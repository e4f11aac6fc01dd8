#include "kvwipe_options.h"

#include <string_view>

#include "kvwipe_quote.h"

namespace kv::cli {

namespace {

namespace fs = std::filesystem;
using Action = ParsedCommandLine::Action;

// Applies an option to `parsed`. `value` is the option's value as the
// system passed it and `text` its TerminalText; both empty for an option
// that takes none.
using ApplyFn = void (*)(ParsedCommandLine& parsed, const fs::path& value, const std::string& text);

struct Option {
  std::string_view name;
  // The same option in one letter, as shred spells it ("-n"); empty: none.
  // A one-letter option never means anything else here than in shred.
  std::string_view letter;
  std::string_view value_name;  // the value's name in the help ("N"); empty: takes none
  std::string_view missing;     // the usage error when the value is missing
  std::string_view help;        // its lines in the help; empty: not listed
  ApplyFn apply;                // nullptr: an option of the free-space mode alone
};

void Fail(ParsedCommandLine& parsed, std::string message) {
  parsed.action = Action::kUsageError;
  parsed.error = std::move(message);
}

constexpr std::string_view kPassesNeeded = "--passes needs a number from 1 to 3";
constexpr std::string_view kReportNeeded = "--report needs a file name";

void SetPasses(ParsedCommandLine& parsed, const fs::path&, const std::string& text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '3') {
    Fail(parsed, std::string(kPassesNeeded) + ", not " + QuoteText(text));
    return;
  }
  parsed.command.passes = text[0] - '0';
  parsed.command.passes_given = true;
}

void SetReport(ParsedCommandLine& parsed, const fs::path& value, const std::string&) {
  parsed.command.report_file = value;
  if (value.empty())
    Fail(parsed, std::string(kReportNeeded));
}

// The options in the order the help lists them.
constexpr Option kOptions[] = {
    {"--passes", "-n", "N", kPassesNeeded, "overwrite passes, 1 to 3 (default 1)", &SetPasses},
    {"--no-overwrite", "", "", "", "only cut the files to zero length and delete them",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) {
       p.command.overwrite = false;
     }},
    {"--verify", "", "", "",
     "after the last pass, read each file back from the\n"
     "device; one that does not read as zeros is kept",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.command.verify = true; }},
    {"--log", "", "", "", "write the last-action log KV_LastLog.Txt",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.command.save_log = true; }},
    {"--report", "", "FILE", kReportNeeded,
     "write what was done to each file and what was seen\n"
     "of it to FILE, as JSON Lines (see man kvwipe)",
     &SetReport},
    {"--verbose", "-v", "", "", "list every file wiped on standard output",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.command.verbose = true; }},
    {"--no-preserve-root", "", "", "", "allow / and the home folder itself to be listed",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) {
       p.command.preserve_root = false;
     }},
    {"--trash", "", "", "",
     "wipe everything in the user's trash (on Windows, the\n"
     "Recycle Bin) instead of paths: its items, their\n"
     "records of name and original path, and the folders\n"
     "inside it; the trash folders stay",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.command.trash = true; }},
    // The default, for a script that spells it out.
    {"--preserve-root", "", "", "", "",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) {
       p.command.preserve_root = true;
     }},
    {"--free-space", "", "FOLDER", "",
     "clean the free space of the file system holding FOLDER:\n"
     "fill it with zeros (spinning disks), or have the file\n"
     "system discard it (flash, loop and thin devices); the\n"
     "summary goes to standard output",
     nullptr},
    {"--fill", "", "", "", "with --free-space: fill with zeros whatever the medium", nullptr},
    {"--help", "", "", "", "show this text and exit",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.action = Action::kHelp; }},
    {"-h", "", "", "", "",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) { p.action = Action::kHelp; }},
    {"--version", "", "", "", "show the version and exit",
     [](ParsedCommandLine& p, const fs::path&, const std::string&) {
       p.action = Action::kVersion;
     }},
};

const Option* FindOption(std::string_view text) {
  for (const Option& option : kOptions) {
    if (option.name == text || (!option.letter.empty() && option.letter == text))
      return &option;
  }
  return nullptr;
}

// Takes args[i], an option or a path, and the value of an option that has
// one (moving `i` past it).
void TakeArgument(const std::vector<fs::path>& args, size_t& i, ParsedCommandLine& parsed) {
  const std::string text = TerminalText(args[i]);
  const Option* option = FindOption(text);
  // A one-letter option with its value joined to it, as in "-n3".
  if (option == nullptr && text.size() > 2 && text[0] == '-' && text[1] != '-') {
    const Option* letter = FindOption(std::string_view(text).substr(0, 2));
    if (letter != nullptr && !letter->value_name.empty() && letter->apply != nullptr) {
      const std::string value = text.substr(2);
      letter->apply(parsed, fs::path(value), value);
      return;
    }
  }
  if (option == nullptr || option->apply == nullptr) {
    if (text.size() > 1 && text[0] == '-')
      Fail(parsed, "unknown option " + QuoteText(text));
    else
      parsed.command.items.push_back(args[i]);
  } else if (option->value_name.empty()) {
    option->apply(parsed, fs::path(), std::string());
  } else if (i + 1 >= args.size()) {
    Fail(parsed, std::string(option->missing));
  } else {
    ++i;
    option->apply(parsed, args[i], TerminalText(args[i]));
  }
}

// The usage errors that only the whole command line shows.
void CheckWhole(ParsedCommandLine& parsed) {
  const WipeCommand& command = parsed.command;
  if (command.passes_given && !command.overwrite)
    Fail(parsed, "--passes and --no-overwrite exclude each other");
  else if (command.verify && !command.overwrite)
    Fail(parsed, "--verify and --no-overwrite exclude each other");
  else if (command.trash && !command.items.empty())
    Fail(parsed, "--trash takes no path (" + QuotePath(command.items.front()) + ")");
  else if (!command.trash && command.items.empty())
    Fail(parsed, "no path given");
}

// The help's list of options: each name (its letter first) and value from
// column 2, its text from column 24, a further line of it indented as far.
std::string OptionList() {
  constexpr size_t kNameWidth = 22;
  const std::string indent(2 + kNameWidth, ' ');
  std::string out;
  for (const Option& option : kOptions) {
    if (option.help.empty())
      continue;
    std::string head = option.letter.empty()
                           ? std::string(option.name)
                           : std::string(option.letter) + ", " + std::string(option.name);
    if (!option.value_name.empty())
      head += " " + std::string(option.value_name);
    out += "  " + head + std::string(head.size() < kNameWidth ? kNameWidth - head.size() : 1, ' ');
    for (char c : option.help)
      out += c == '\n' ? "\n" + indent : std::string(1, c);
    out += '\n';
  }
  return out;
}

constexpr const char* kUsageHead =
    "Usage: kvwipe [--passes N | --no-overwrite] [--verify] [--log] [--verbose]\n"
    "              [--report FILE] [--no-preserve-root] [--] PATH...\n"
    "       kvwipe --trash [--passes N | --no-overwrite] [--verify] [--log]\n"
    "              [--verbose] [--report FILE]\n"
    "       kvwipe --free-space FOLDER [--fill] [--log] [--verbose]\n"
    "Overwrites each file with zeros N times (1 to 3, default 1), flushing every\n"
    "pass to the device, then cuts it to zero length and deletes it. Folders are\n"
    "walked, every file below them is wiped, and then the folders are removed.\n"
    "A path that ends in . or .. is refused. With --trash, the items of the\n"
    "user's trash are wiped as if they had been given as paths.\n";

constexpr const char* kUsageTail =
    "A file whose overwrite fails or is interrupted is left in place, never cut\n"
    "or deleted; so is one whose zeros went to new blocks, and one that does not\n"
    "read back as zeros with --verify. A file whose blocks another file or a\n"
    "snapshot shares is left alone. Every problem is one line on standard error:\n"
    "  kvwipe: PATH: WHAT: REASON\n"
    "Exit status: 0 when every file was overwritten as asked and deleted, every\n"
    "folder removed and the log written; 1 when anything was not; 2 for a usage\n"
    "error; 130 after Ctrl+C, which stops at once and names the file left in\n"
    "place and every file not reached.\n";

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<fs::path>& args) {
  ParsedCommandLine parsed;
  bool options_done = false;
  for (size_t i = 1; i < args.size() && parsed.action == Action::kWipe; ++i) {
    if (options_done)
      parsed.command.items.push_back(args[i]);
    else if (TerminalText(args[i]) == "--")
      options_done = true;
    else
      TakeArgument(args, i, parsed);
  }
  if (parsed.action == Action::kWipe)
    CheckWhole(parsed);
  return parsed;
}

std::string UsageText() {
  return std::string(kUsageHead) + "\n" + OptionList() + "\n" + kUsageTail;
}

}  // namespace kv::cli
