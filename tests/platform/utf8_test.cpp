// The program's one UTF-8 decoder: what it takes for a well-formed sequence.
#include <gtest/gtest.h>

#include <string_view>

#include "utf8.h"

namespace kv::platform {
namespace {

TEST(Utf8, SequencesAndWhatIsRefused) {
  struct Case {
    std::string_view text;
    size_t length;
    char32_t code;
  };
  const Case cases[] = {
      {"A rest", 1, U'A'},
      {std::string_view("\0x", 2), 1, 0},
      {"\xC3\xA9", 2, 0xE9},
      {"\xE2\x80\x94 rest", 3, 0x2014},
      {"\xF0\x9F\x98\x80", 4, 0x1F600},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"", 0, 0},
      {"\x80", 0, 0},              // a continuation byte alone
      {"\xC0\x80", 0, 0},          // overlong zero
      {"\xE0\x80\xAF", 0, 0},      // overlong "/"
      {"\xED\xA0\x80", 0, 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xE2\x80", 0, 0},      // cut short
      {"\xE2\x28\xA1", 0, 0},  // a byte that does not continue it
  };
  for (const Case& c : cases) {
    char32_t code = 0;
    const size_t length = Utf8Sequence(c.text, code);
    EXPECT_EQ(length, c.length) << testing::PrintToString(std::string(c.text));
    if (c.length > 0) {
      EXPECT_EQ(code, c.code) << testing::PrintToString(std::string(c.text));
    }
  }
}

}  // namespace
}  // namespace kv::platform
