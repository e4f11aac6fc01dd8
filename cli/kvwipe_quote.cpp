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

// The code ForEachCharacter gives a byte that is not part of a UTF-8
// sequence.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Calls `each(piece, code)` for each character of `text` in order: a
// well-formed UTF-8 sequence with its code point, or a byte that is not
// part of one with kNotUtf8.
template <typename Each>
void ForEachCharacter(std::string_view text, const Each& each) {
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t length = platform::Utf8Sequence(text.substr(i), code);
    if (length == 0) {
      length = 1;
      code = kNotUtf8;
    }
    each(text.substr(i, length), code);
    i += length;
  }
}

Quoting QuotingOf(std::string_view text) {
  Quoting quoting = text[0] == '-' || text[0] == '^' ? Quoting::kSingle : Quoting::kPlain;
  ForEachCharacter(text, [&quoting](std::string_view piece, char32_t code) {
    if (code == kNotUtf8 || IsControl(code))
      quoting = Quoting::kEscaped;
    else if (quoting == Quoting::kPlain && piece.size() == 1 && !IsPlainAscii(code))
      quoting = Quoting::kSingle;
  });
  return quoting;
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

// Appends the character `piece` (code point `code`, kNotUtf8 for a byte
// outside UTF-8) as it stands inside $'...'.
void AppendEscaped(std::string& out, std::string_view piece, char32_t code) {
  if (code == kNotUtf8 || IsControl(code)) {
    if (const char letter = EscapeLetter(code)) {
      out += '\\';
      out += letter;
    } else {
      for (char byte : piece)
        AppendOctal(out, static_cast<unsigned char>(byte));
    }
  } else if (code == '\\' || code == '\'') {
    out += '\\';
    out += static_cast<char>(code);
  } else {
    out.append(piece);
  }
}

std::string DollarQuoted(std::string_view text) {
  std::string out = "$'";
  ForEachCharacter(
      text, [&out](std::string_view piece, char32_t code) { AppendEscaped(out, piece, code); });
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
