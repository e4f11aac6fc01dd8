// Text to integer with the platform's standard rules.
#ifndef KORVANDEL_SETTINGS_CONVERT_H_
#define KORVANDEL_SETTINGS_CONVERT_H_

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kv {

// A text that is not an integer. what() is "'%s' is not a valid integer
// value" with the text in place of %s.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `text` as a signed 32-bit integer: leading spaces, then an optional sign,
// then decimal digits, or hex digits after "$", "x", "X", "0x" or "0X".
// Nothing may follow the digits. Decimal must lie in -2147483648..2147483647;
// hex may have up to eight significant digits and is taken as the 32-bit
// pattern ("$FFFFFFFF" is -1), negated after a minus sign. Raises
// ConvertError otherwise, the empty text included.
int32_t StrToInt(std::string_view text);

}  // namespace kv

#endif  // KORVANDEL_SETTINGS_CONVERT_H_
