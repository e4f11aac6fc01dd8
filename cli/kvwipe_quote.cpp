#include "kvwipe_quote.h"

#include <cctype>
#include <cstring>

#include "system_info.h"
#include "utf8.h"

namespace kv::cli {

namespace {

namespace fs = std::filesystem;

// Characters that need no quoting besides letters and digits. The name
// separator of Windows paths, "\", is one of them there.
constexpr const char* kPlainPunctuation =
    fs::path::preferred_separator == '\\' ? "%+,-./:=@_^\\" : "%+,-./:=@_^";

// How a text must be quoted, from the least to the most.
enum class Quoting { kPlain, kSingle, kEscaped };

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool IsPlainAscii(char32_t code) {
  return std::isalnum(static_cast<unsigned char>(code)) != 0 ||
         std::strchr(kPlainPunctuation, static_cast<int>(code)) != nullptr;
}

Quoting QuotingOf(std::string_view text) {
  bool plain = text[0] != '-' && text[0] != '^';
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const size_t length = platform::Utf8Sequence(text.substr(i), code);
    if (length == 0 || IsControl(code))
      return Quoting::kEscaped;
    if (length == 1 && !IsPlainAscii(code))
      plain = false;
    i += length;
  }
  return plain ? Quoting::kPlain : Quoting::kSingle;
}

std::string SingleQuoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  out += "'";
  return out;
}

void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

// The letter of the C escape for `code` ('n' for a newline); 0 when it has
// none and goes as octal.
char EscapeLetter(char32_t code) {
  switch (code) {
    case '\a':
      return 'a';
    case '\b':
      return 'b';
    case '\t':
      return 't';
    case '\n':
      return 'n';
    case '\v':
      return 'v';
    case '\f':
      return 'f';
    case '\r':
      return 'r';
    default:
      return 0;
  }
}

// Appends the character `sequence` (one UTF-8 sequence, code point `code`)
// as it stands inside $'...'.
void AppendEscaped(std::string& out, std::string_view sequence, char32_t code) {
  if (IsControl(code)) {
    if (const char letter = EscapeLetter(code)) {
      out += '\\';
      out += letter;
    } else {
      for (char byte : sequence)
        AppendOctal(out, static_cast<unsigned char>(byte));
    }
  } else if (code == '\\' || code == '\'') {
    out += '\\';
    out += static_cast<char>(code);
  } else {
    out.append(sequence);
  }
}

std::string DollarQuoted(std::string_view text) {
  std::string out = "$'";
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const size_t length = platform::Utf8Sequence(text.substr(i), code);
    if (length == 0) {
      AppendOctal(out, static_cast<unsigned char>(text[i]));  // not UTF-8
      ++i;
      continue;
    }
    AppendEscaped(out, text.substr(i, length), code);
    i += length;
  }
  out += "'";
  return out;
}

// TerminalText, by the width of the path's characters: a template, so that
// only the branch of this platform's width is compiled.
template <typename Char>
std::string TerminalTextOf(const std::basic_string<Char>& native, const fs::path& path) {
  if constexpr (sizeof(Char) == 1) {
    (void)path;
    return std::string(native.begin(), native.end());
  } else {
    try {
      const std::u8string utf8 = path.u8string();
      return std::string(utf8.begin(), utf8.end());
    } catch (...) {
      return platform::NarrowText(path);
    }
  }
}

}  // namespace

std::string QuoteText(std::string_view text) {
  if (text.empty())
    return "''";
  switch (QuotingOf(text)) {
    case Quoting::kPlain:
      return std::string(text);
    case Quoting::kSingle:
      return SingleQuoted(text);
    case Quoting::kEscaped:
      break;
  }
  return DollarQuoted(text);
}

std::string TerminalText(const fs::path& path) {
  return TerminalTextOf(path.native(), path);
}

std::string QuotePath(const fs::path& path) {
  return QuoteText(TerminalText(path));
}

}  // namespace kv::cli
