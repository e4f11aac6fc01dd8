// Placeholders and numbers of the translated texts, the same on every system.
#include "translation.h"

#include <cstdlib>

namespace kv {

std::string TrArgs(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(text[i + 1] - '1');
      if (index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string TrCount(std::uint64_t n) {
  // The separator is a text of the catalog, so that each language keeps its
  // own ("2,016", "2.016", "2 016").
  const std::string_view separator = Tr(KV_TR_NOOP("{thousands separator},"));
  const std::string_view mark = separator.substr(separator.find('}') + 1);
  std::string digits = std::to_string(n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0)
      out += mark;
    out += digits[i];
  }
  return out;
}

std::string ProgramLanguage() {
  const char* chosen = std::getenv("KORVANDEL_LANGUAGE");
  if (chosen != nullptr && *chosen != '\0')
    return chosen;
  return SystemLanguage();
}

}  // namespace kv
