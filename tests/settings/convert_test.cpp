// Text to integer and the error display's period rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "convert.h"
#include "error_display.h"

namespace kv {
namespace {

TEST(StrToInt, AcceptsThePlatformForms) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"0", 0},
      {"7", 7},
      {"  2", 2},  // leading spaces
      {"+5", 5},   // a sign
      {"-2", -2},
      {"007", 7},        // leading zeros
      {"$3", 3},         // hex with a dollar sign
      {"0x2", 2},        // hex with 0x
      {"0XfF", 255},     // either case
      {"x1f", 31},       // a bare x
      {"-$10", -16},     // a sign before hex
      {"65538", 65538},  // not narrowed here
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},  // hex is a 32-bit pattern
      {"$80000000", INT32_MIN},
      {"$000000001", 1},  // leading hex zeros do not count
  };
  for (const Case& c : cases)
    EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
  const char* const texts[] = {
      "",   " ", "abc", "2 ",  "\t2",        "- 2",         "--2", "2a",         "1.5",        "$",
      "0x", "-", "+$",  "1e3", "2147483648", "-2147483649", "$1G", "$100000000", "21474836470"};
  for (const char* text : texts) {
    try {
      const int32_t value = StrToInt(text);
      ADD_FAILURE() << "'" << text << "' gave " << value;
    } catch (const ConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(ErrorDisplayText, AddsAPeriodOnlyAfterACharacterThatSortsAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"'' is not a valid integer value", "'' is not a valid integer value."},
      {"Invalid data type for 'OVTimes'", "Invalid data type for 'OVTimes'"},
      {"Failed to get data for 'Overwrite'", "Failed to get data for 'Overwrite'"},
      {"Failed to set data for 'Overwrite'", "Failed to set data for 'Overwrite'"},
      {"Done.", "Done."},     // the period itself does not sort after it
      {"Size 5", "Size 5."},  // digits do
      {"-", "-"},
      {"caf\xC3\xA9", "caf\xC3\xA9."},  // so does every non-ASCII character
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace kv
