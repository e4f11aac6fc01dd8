/*
 * Parses text in one left-to-right pass: spaces, sign and prefix first, then a hex or decimal loop
 * that must consume the rest. The magnitude builds up unsigned and the sign is applied last, so
 * -2147483648 needs no wider type.
 */
#include "convert.h"

#include <string>

namespace kv {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
  const auto fail = [text] {
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
  };
  size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size())
    fail();  // no digits

  uint32_t value = 0;
  if (hex) {
    for (; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      // Tested before multiplying, so no set bit is shifted out: "$100000000" fails at its ninth
      // digit, while leading zeros cost nothing.
      if (digit < 0 || value > 0x0FFFFFFFu)
        fail();
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    // The digits are a 32-bit pattern; a minus sign negates it modulo 2^32.
    return static_cast<int32_t>(negative ? 0u - value : value);
  }
  for (; i < text.size(); ++i) {
    // Up to 214748364 the next step gives at most 2147483649, which cannot wrap.
    if (text[i] < '0' || text[i] > '9' || value > 214748364u)
      fail();
    value = value * 10 + static_cast<uint32_t>(text[i] - '0');
  }
  // "2147483648" gets through the loop and passes here only after a minus sign.
  if (value > (negative ? 0x80000000u : 0x7FFFFFFFu))
    fail();
  return static_cast<int32_t>(negative ? 0u - value : value);
}

}  // namespace kv
