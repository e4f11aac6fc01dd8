// The one UTF-8 decoder of the program: what the console front and the
// settings store's text take for well-formed UTF-8.
#ifndef KORVANDEL_PLATFORM_UTF8_H_
#define KORVANDEL_PLATFORM_UTF8_H_

#include <cstddef>
#include <string_view>

namespace kv::platform {

// The length (1 to 4) of the well-formed UTF-8 sequence at the start of
// `text`, with its code point in `code`; 0 when `text` is empty or does not
// start with one: a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF or a sequence cut short. `code` is undefined
// then.
inline size_t Utf8Sequence(std::string_view text, char32_t& code) {
  if (text.empty())
    return 0;
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t length = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length)
    return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80)
      return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_UTF8_H_
