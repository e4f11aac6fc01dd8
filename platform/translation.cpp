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

namespace {

// `text` translated when the catalog has it as a whole.
bool TrWhole(std::string_view text, std::string& out) {
  const std::string source(text);
  const char* translated = Tr(source.c_str());
  if (translated == source.c_str())
    return false;
  out += translated;
  return true;
}

// One reason: as a whole, else its part before the first ": " and the rest
// as reasons of their own.
void TrReason(std::string_view reason, std::string& out) {
  if (TrWhole(reason, out))
    return;
  const size_t colon = reason.find(": ");
  if (colon == std::string_view::npos) {
    out += reason;
    return;
  }
  if (!TrWhole(reason.substr(0, colon), out))
    out += reason.substr(0, colon);
  out += ": ";
  out += TrReasons(reason.substr(colon + 2));
}

}  // namespace

std::string TrReasons(std::string_view reasons) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = reasons.find("; ", start);
    TrReason(reasons.substr(start, end == std::string_view::npos ? end : end - start), out);
    if (end == std::string_view::npos)
      return out;
    out += "; ";
    start = end + 2;
  }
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
