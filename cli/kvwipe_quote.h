// How kvwipe shows paths and text on the terminal: as a shell would read
// them back, so that no file name can drive the terminal or split a line.
#ifndef KORVANDEL_CLI_KVWIPE_QUOTE_H_
#define KORVANDEL_CLI_KVWIPE_QUOTE_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace kv::cli {

// `text` as a shell would read it back, in the manner of GNU coreutils'
// shell-escape quoting: plain when every character is harmless (letters,
// digits and %+,-./:=@_^, and "\" where it separates names, but not a
// leading '-' or '^'); inside '...' when it has blanks or shell characters;
// inside $'...' with \a \b \t \n \v \f \r and \ooo escapes when it has
// control characters (C0, DEL and C1, which carry terminal escape
// sequences) or bytes that are not UTF-8. Empty text is ''. The result
// never holds a control byte.
std::string QuoteText(std::string_view text);

// The path's text for the user's terminal: its bytes on POSIX; UTF-8 on
// Windows (the ANSI code page's text when it cannot be converted).
std::string TerminalText(const std::filesystem::path& path);

// QuoteText of the path's TerminalText.
std::string QuotePath(const std::filesystem::path& path);

}  // namespace kv::cli

#endif  // KORVANDEL_CLI_KVWIPE_QUOTE_H_
