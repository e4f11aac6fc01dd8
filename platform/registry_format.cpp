// The registry export text: parsing it into entries that keep their exact
// bytes, looking values up, changing single values and writing it back.
#include "registry_format.h"

#include <optional>

#include "unicode.h"
#include "utf8.h"

namespace kv::platform::regfile {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";

// ---- Text helpers ---------------------------------------------------------

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// `line` without its line end and surrounding blanks.
std::string_view Trim(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || IsBlank(line.back())))
    line.remove_suffix(1);
  while (!line.empty() && IsBlank(line.front()))
    line.remove_prefix(1);
  return line;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

void AppendUtf16(std::string& out, uint32_t unit) {
  out.push_back(static_cast<char>(unit & 0xFF));
  out.push_back(static_cast<char>(unit >> 8));
}

// UTF-16LE bytes as UTF-8 text; with `stop_at_zero`, up to the first zero
// unit. An odd last byte is ignored; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view data, bool stop_at_zero) {
  std::string out;
  const size_t units = data.size() / 2;
  auto unit = [&](size_t k) {
    return static_cast<uint32_t>(static_cast<unsigned char>(data[2 * k])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[2 * k + 1])) << 8);
  };
  for (size_t k = 0; k < units; ++k) {
    const uint32_t u = unit(k);
    if (u == 0 && stop_at_zero)
      break;
    char32_t code = u;
    if (IsHighSurrogate(u) && k + 1 < units && IsLowSurrogate(unit(k + 1))) {
      code = FromSurrogates(u, unit(k + 1));
      ++k;
    } else if (IsSurrogate(u)) {
      code = 0xFFFD;
    }
    AppendUtf8(out, code);
  }
  return out;
}

// ---- Parsing --------------------------------------------------------------

// Reads a quoted text with the escapes \\ and \" at the start of `text`.
// Returns the number of characters used, 0 when it is not one.
size_t ParseQuoted(std::string_view text, std::string* out) {
  if (text.empty() || text[0] != '"')
    return 0;
  out->clear();
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"')
      return i + 1;
    if (c == '\\') {
      if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"'))
        return 0;
      out->push_back(text[++i]);
    } else {
      out->push_back(c);
    }
  }
  return 0;  // no closing quote
}

// Reads comma-separated two-digit hex bytes; `text` holds all of them.
bool ParseHexBytes(std::string_view text, std::string* out) {
  out->clear();
  text = Trim(text);
  if (text.empty())
    return true;
  for (;;) {
    text = Trim(text);
    if (text.size() < 2)
      return false;
    const int high = HexDigit(text[0]);
    const int low = HexDigit(text[1]);
    if (high < 0 || low < 0)
      return false;
    out->push_back(static_cast<char>(high * 16 + low));
    text = Trim(text.substr(2));
    if (text.empty())
      return true;
    if (text[0] != ',')
      return false;
    text.remove_prefix(1);
  }
}

// Parses the value that starts on lines[first]. Hex data may continue on the
// following lines after a trailing backslash. Returns the number of lines the
// value uses, 0 when it does not parse.
size_t ParseValue(const std::vector<std::string_view>& lines, size_t first, std::string* name,
                  Value* value) {
  std::string_view text = Trim(lines[first]);
  if (!text.empty() && text[0] == '@') {
    name->clear();
    text.remove_prefix(1);
  } else {
    const size_t used = ParseQuoted(text, name);
    if (used == 0)
      return 0;
    text.remove_prefix(used);
  }
  text = Trim(text);
  if (text.empty() || text[0] != '=')
    return 0;
  text = Trim(text.substr(1));

  if (!text.empty() && text[0] == '"') {
    std::string content;
    const size_t used = ParseQuoted(text, &content);
    if (used == 0 || !Trim(text.substr(used)).empty())
      return 0;
    value->kind = kRegSz;
    value->data = TextData(content);
    return 1;
  }
  if (StartsWithNoCase(text, "dword:")) {
    text.remove_prefix(6);
    // Exactly the eight digits an export writes, so that a cut line never
    // reads as a smaller number.
    if (text.size() != 8)
      return 0;
    uint32_t number = 0;
    for (char c : text) {
      const int digit = HexDigit(c);
      if (digit < 0)
        return 0;
      number = number * 16 + static_cast<uint32_t>(digit);
    }
    value->kind = kRegDword;
    value->data.clear();
    for (int k = 0; k < 4; ++k)
      value->data.push_back(static_cast<char>((number >> (8 * k)) & 0xFF));
    return 1;
  }
  if (!StartsWithNoCase(text, "hex"))
    return 0;
  text.remove_prefix(3);
  uint32_t kind = kRegBinary;
  if (!text.empty() && text[0] == '(') {
    const size_t close = text.find(')');
    if (close == std::string_view::npos || close < 2 || close > 9)
      return 0;
    kind = 0;
    for (char c : text.substr(1, close - 1)) {
      const int digit = HexDigit(c);
      if (digit < 0)
        return 0;
      kind = kind * 16 + static_cast<uint32_t>(digit);
    }
    text.remove_prefix(close + 1);
  }
  if (text.empty() || text[0] != ':')
    return 0;
  text.remove_prefix(1);
  std::string joined(text);
  size_t used = 1;
  while (!joined.empty() && joined.back() == '\\') {
    joined.pop_back();
    if (first + used >= lines.size())
      return 0;  // the continuation is missing
    // Only hex data can continue a value. Giving up at the first line that
    // is anything else keeps every line in at most one attempt, so a file of
    // lines that all end in a backslash parses in linear time.
    const std::string_view next = Trim(lines[first + used]);
    if (next.find_first_not_of("0123456789abcdefABCDEF, \t\\") != std::string_view::npos)
      return 0;
    joined += next;
    ++used;
  }
  value->kind = kind;
  if (!ParseHexBytes(joined, &value->data))
    return 0;
  return used;
}

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"')
      out.push_back('\\');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// The entry that holds the value: the last one of that name in the key.
std::optional<size_t> FindIndex(const Document& doc, std::string_view section,
                                std::string_view name) {
  std::optional<size_t> found;
  bool inside = false;
  for (size_t i = 0; i < doc.entries.size(); ++i) {
    const Entry& entry = doc.entries[i];
    if (entry.type == Entry::Type::kSection)
      inside = SameName(entry.section, section);
    else if (inside && entry.type == Entry::Type::kValue && SameName(entry.name, name))
      found = i;
  }
  return found;
}

// Makes sure the entry before a new line ends with a line end.
void EndLine(Document& doc, size_t before) {
  if (before < doc.entries.size()) {
    std::string& raw = doc.entries[before].raw;
    if (!raw.empty() && raw.back() != '\n')
      raw += doc.eol;
  }
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i]))
      return false;
  }
  return true;
}

// UTF-8 text as UTF-16LE bytes plus the terminating zero. A byte that is not
// part of valid UTF-8 becomes U+FFFD; a zero byte stays a zero unit.
std::string TextData(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2 + 2);
  size_t i = 0;
  while (i < text.size()) {
    char32_t decoded = 0;
    size_t length = Utf8Sequence(text.substr(i), decoded);
    uint32_t code = decoded;
    if (length == 0) {
      code = 0xFFFD;
      length = 1;
    }
    if (code >= 0x10000) {
      AppendUtf16(out, 0xD800 + ((code - 0x10000) >> 10));
      AppendUtf16(out, 0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      AppendUtf16(out, code);
    }
    i += length;
  }
  AppendUtf16(out, 0);
  return out;
}

std::string DataText(std::string_view data) {
  return Utf16ToUtf8(data, true);
}

Document Parse(std::string_view bytes) {
  Document doc;
  if (bytes.size() > kMaxBytes)
    return doc;
  // The registry editor's own export is UTF-16LE with a byte-order mark; it
  // is read as the same text in UTF-8, which is what a rewrite then holds.
  std::string decoded;
  if (bytes.substr(0, kUtf16ByteOrderMark.size()) == kUtf16ByteOrderMark) {
    decoded = Utf16ToUtf8(bytes.substr(kUtf16ByteOrderMark.size()), false);
    bytes = decoded;
  }
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  if (lines.empty())
    return doc;
  std::string_view first = lines[0];
  if (first.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
    first.remove_prefix(kUtf8ByteOrderMark.size());
  doc.in_format = Trim(first) == kHeader;
  if (!doc.in_format)
    return doc;
  if (first.size() >= 2 && first.substr(first.size() - 2) != "\r\n" && first.back() == '\n')
    doc.eol = "\n";

  for (size_t i = 0; i < lines.size();) {
    Entry entry;
    size_t used = 1;
    const std::string_view text = Trim(lines[i]);
    if (i == 0) {
      // The header.
    } else if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
      entry.type = Entry::Type::kSection;
      entry.section = std::string(text.substr(1, text.size() - 2));
    } else if (!text.empty() && (text[0] == '"' || text[0] == '@')) {
      const size_t value_lines = ParseValue(lines, i, &entry.name, &entry.value);
      if (value_lines > 0) {
        entry.type = Entry::Type::kValue;
        used = value_lines;
      }
    }
    for (size_t k = i; k < i + used; ++k)
      entry.raw += lines[k];
    doc.entries.push_back(std::move(entry));
    i += used;
  }
  return doc;
}

std::string FormatLine(std::string_view name, const Value& value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string line = name.empty() ? "@" : Quote(name);
  line += '=';
  if (value.kind == kRegDword && value.data.size() == 4) {
    line += "dword:";
    for (int k = 3; k >= 0; --k) {
      const auto byte = static_cast<unsigned char>(value.data[static_cast<size_t>(k)]);
      line += kDigits[byte >> 4];
      line += kDigits[byte & 0xF];
    }
    return line;
  }
  if (value.kind == kRegSz) {
    const std::string text = DataText(value.data);
    // The quoted form holds one line of text and its single zero at the end;
    // anything else is written as hex so that it reads back as it was.
    if (TextData(text) == value.data && text.find_first_of("\r\n") == std::string::npos)
      return line + Quote(text);
  }
  if (value.kind == kRegBinary) {
    line += "hex:";
  } else {
    std::string kind;
    for (uint32_t rest = value.kind; kind.empty() || rest != 0; rest >>= 4)
      kind.insert(kind.begin(), kDigits[rest & 0xF]);
    line += "hex(" + kind + "):";
  }
  for (size_t k = 0; k < value.data.size(); ++k) {
    const auto byte = static_cast<unsigned char>(value.data[k]);
    if (k > 0)
      line += ',';
    line += kDigits[byte >> 4];
    line += kDigits[byte & 0xF];
  }
  return line;
}

std::string Serialize(const Document& doc) {
  std::string out;
  for (const Entry& entry : doc.entries)
    out += entry.raw;
  return out;
}

Document NewDocument() {
  Document doc;
  doc.in_format = true;
  Entry header;
  header.raw = std::string(kHeader) + doc.eol;
  doc.entries.push_back(std::move(header));
  return doc;
}

// The section name of the key at `path` below HKEY_CURRENT_USER.
std::string SectionName(std::string_view path) {
  while (!path.empty() && path.front() == '\\')
    path.remove_prefix(1);
  std::string section(kRoot);
  if (!path.empty()) {
    section += '\\';
    section += path;
  }
  return section;
}

bool HasSection(const Document& doc, std::string_view section) {
  for (const Entry& entry : doc.entries) {
    if (entry.type == Entry::Type::kSection && SameName(entry.section, section))
      return true;
  }
  return false;
}

const Value* FindValue(const Document& doc, std::string_view section, std::string_view name) {
  const auto found = FindIndex(doc, section, name);
  return found ? &doc.entries[*found].value : nullptr;
}

void AddSection(Document& doc, std::string_view section) {
  if (!doc.entries.empty()) {
    EndLine(doc, doc.entries.size() - 1);
    if (!Trim(doc.entries.back().raw).empty()) {
      Entry blank;
      blank.raw = doc.eol;
      doc.entries.push_back(std::move(blank));
    }
  }
  Entry entry;
  entry.type = Entry::Type::kSection;
  entry.section = std::string(section);
  entry.raw = "[" + entry.section + "]" + doc.eol;
  doc.entries.push_back(std::move(entry));
}

void SetValue(Document& doc, std::string_view section, std::string_view name, const Value& value) {
  if (const auto found = FindIndex(doc, section, name)) {
    Entry& entry = doc.entries[*found];
    const std::string_view old = entry.raw;
    const std::string_view end = old.size() >= 2 && old.substr(old.size() - 2) == "\r\n" ? "\r\n"
                                 : !old.empty() && old.back() == '\n'                    ? "\n"
                                                                                         : "";
    // The stored spelling of the name stays.
    entry.raw = FormatLine(entry.name, value) + std::string(end);
    entry.value = value;
    return;
  }
  if (!HasSection(doc, section))
    AddSection(doc, section);
  // After the last line of the key's last section that is not blank.
  size_t insert = 0;
  bool inside = false;
  for (size_t i = 0; i < doc.entries.size(); ++i) {
    const Entry& entry = doc.entries[i];
    if (entry.type == Entry::Type::kSection)
      inside = SameName(entry.section, section);
    if (inside && !Trim(entry.raw).empty())
      insert = i + 1;
  }
  EndLine(doc, insert - 1);
  Entry entry;
  entry.type = Entry::Type::kValue;
  entry.name = std::string(name);
  entry.value = value;
  entry.raw = FormatLine(name, value) + doc.eol;
  doc.entries.insert(doc.entries.begin() + static_cast<std::ptrdiff_t>(insert), std::move(entry));
}

}  // namespace kv::platform::regfile
