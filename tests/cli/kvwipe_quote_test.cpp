// kvwipe's quoting of names for the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kvwipe_quote.h"

namespace {

namespace fs = std::filesystem;
using kv::cli::QuotePath;
using kv::cli::QuoteText;

// Compares quoted names with the exact text expected. Plain names stay bare, blanks and shell
// characters bring single quotes, and control characters or invalid UTF-8 bring the $'...' form
// with escapes.
TEST(KvwipeQuote, ShowsEveryTextAsAShellReadsItBack) {
  // Where the backslash separates folders it stays bare; elsewhere a shell would take it as an
  // escape, so it needs quotes.
  const std::string backslash_plain = fs::path::preferred_separator == '\\' ? "a\\b" : "'a\\b'";
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", "''"},
      {"plain-name_1.txt", "plain-name_1.txt"},
      {"%+,-./:=@_^", "%+,-./:=@_^"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 letters stay as they are
      {"-dash", "'-dash'"},            // would read as an option
      {"^caret", "'^caret'"},
      {"with blank", "'with blank'"},
      {"it's", "'it'\\''s'"},
      {"$HOME*", "'$HOME*'"},
      {"a\\b", backslash_plain},
      // Control characters and bytes that are not UTF-8: $'...' escapes.
      {"a\nb\tc\rd", "$'a\\nb\\tc\\rd'"},
      {"\a\b\v\f", "$'\\a\\b\\v\\f'"},
      {"title\033]0;owned\a", "$'title\\033]0;owned\\a'"},
      {"del\x7f", "$'del\\177'"},
      {"csi\xc2\x9b"
       "31m",
       "$'csi\\302\\23331m'"},
      {"bad\xff\xfe utf8", "$'bad\\377\\376 utf8'"},
      {"cut\xc3", "$'cut\\303'"},
      {"it's\\\n", "$'it\\'s\\\\\\n'"},
      {"caf\xc3\xa9\n", "$'caf\xc3\xa9\\n'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuoteText(c.text), c.shown) << c.shown;
    // Guards the expected texts too: a raw control character copied into the table would pass the
    // comparison above.
    EXPECT_EQ(QuoteText(c.text).find_first_of("\n\r\t\a\033\x7f"), std::string::npos) << c.shown;
  }
}

TEST(KvwipeQuote, APathIsQuotedAsItsUtf8Text) {
  // U+00E9 must come out as the bytes C3 A9 whatever the path's native encoding; the blank brings
  // the quotes.
  EXPECT_EQ(QuotePath(fs::path(u8"dir/caf\u00e9 x")), "'dir/caf\xc3\xa9 x'");
  EXPECT_EQ(QuotePath(fs::path("dir/plain")), "dir/plain");
}

}  // namespace
