// kvwipe's free-space mode:
//
//   kvwipe --free-space FOLDER [--fill] [--log] [--verbose]
//
// Cleans the free space of the file system that holds FOLDER by the method
// its medium calls for (see engine/free_space.h). The summary of the run
// goes to standard output; a refusal or failure is one line on standard
// error, `kvwipe: FOLDER: WHAT: REASON`, and progress is drawn on standard
// error when it is a terminal. Exit status: 0 only when the method ran to
// its end; 1 when it was refused or failed; 2 for a usage error; 130 after
// Ctrl+C, which gives every block back at once.
#ifndef KORVANDEL_CLI_KVWIPE_FREE_SPACE_H_
#define KORVANDEL_CLI_KVWIPE_FREE_SPACE_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv::cli {

// True when the command line (`args`, the program's name first) asks for
// the free-space mode: --free-space or --fill before any "--", and neither
// --help nor --version.
bool WantsFreeSpace(const std::vector<std::filesystem::path>& args);

// How kvwipe shows a path or a piece of text in its diagnostics, so that no
// name can drive the terminal.
using QuotePathFn = std::string (*)(const std::filesystem::path& path);
using QuoteTextFn = std::string (*)(std::string_view text);

// Runs the free-space mode and returns kvwipe's exit status.
int RunFreeSpace(const std::vector<std::filesystem::path>& args, QuotePathFn quote_path,
                 QuoteTextFn quote_text);

}  // namespace kv::cli

#endif  // KORVANDEL_CLI_KVWIPE_FREE_SPACE_H_
