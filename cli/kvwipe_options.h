// kvwipe's command line for wiping files and folders:
//
//   kvwipe [--passes N | --no-overwrite] [--verify] [--log] [--verbose]
//          [--report FILE] [--no-preserve-root] [--] PATH...
//   kvwipe --trash [--passes N | --no-overwrite] [--verify] [--log]
//          [--verbose] [--report FILE]
//
// One table of options drives both the parsing and the option list of the
// help text. The free-space mode (kvwipe_free_space.h) parses its own
// command line; its options are listed in the same help text.
#ifndef KORVANDEL_CLI_KVWIPE_OPTIONS_H_
#define KORVANDEL_CLI_KVWIPE_OPTIONS_H_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv::cli {

// What a command line asks of a wipe.
struct WipeCommand {
  int passes = 1;                                    // overwrite passes, 1 to 3
  bool passes_given = false;                         // --passes was given
  bool overwrite = true;                             // false: --no-overwrite
  bool save_log = false;                             // --log
  bool verbose = false;                              // --verbose
  bool verify = false;                               // --verify
  bool preserve_root = true;                         // false: --no-preserve-root
  bool trash = false;                                // --trash: the user's trash, not paths
  std::optional<std::filesystem::path> report_file;  // --report FILE
  std::vector<std::filesystem::path> items;          // the paths, in order
};

// What the command line comes to.
struct ParsedCommandLine {
  enum class Action {
    kWipe,        // wipe `command`
    kHelp,        // --help or -h: show UsageText
    kVersion,     // --version
    kUsageError,  // `error` says what is wrong; nothing may be touched
  };
  Action action = Action::kWipe;
  WipeCommand command;
  std::string error;
};

// Parses `args`, the program's name first. Options are matched as text (see
// TerminalText) and may come anywhere before "--"; paths, and the file of
// --report, are taken as the system passed them. The first of --help,
// --version or a usage error to come decides at once; after the whole line,
// --passes or --verify with --no-overwrite, a path with --trash, or no path
// at all without it, is a usage error. Every option or value shown in an error is quoted
// (QuoteText).
ParsedCommandLine ParseCommandLine(const std::vector<std::filesystem::path>& args);

// The whole text of --help, its option list written from the option table.
std::string UsageText();

}  // namespace kv::cli

#endif  // KORVANDEL_CLI_KVWIPE_OPTIONS_H_
