#include "error_display.h"

namespace kv {

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  // The last byte of a UTF-8 sequence is at least 0x80, so a byte compare
  // orders every character the same way as its code.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
    text += '.';
  return text;
}

}  // namespace kv
