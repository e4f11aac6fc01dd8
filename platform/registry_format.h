// The text of a Windows registry export, read and written without touching
// any file: the one parser and writer of that format in the program. The
// POSIX registry keeps its key in such a file; the Windows tests describe the
// registry's contents in the same text.
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Varnholt]
//   "Overwrite"=dword:00000001
//   "OVTimes"="1"
//
// `dword:` is REG_DWORD (exactly eight hex digits), a quoted text is REG_SZ
// (with the escapes \\ and \"), `hex(2):` is REG_EXPAND_SZ as UTF-16LE bytes,
// `hex:` is REG_BINARY and `hex(N):` any other kind N; hex data may continue
// on the next line after a trailing backslash. A line that does not parse
// belongs to no value: lookups skip it and a rewrite keeps it byte for byte.
// When a name occurs twice in a key, the later line is the value, as on
// import. Value names and key paths match without regard to ASCII case.
//
// Text is UTF-8. Input may also be UTF-16LE with a byte-order mark, the
// encoding the registry editor exports in; it is converted to UTF-8 when it
// is parsed, so a document always serializes as UTF-8.
#ifndef KORVANDEL_PLATFORM_REGISTRY_FORMAT_H_
#define KORVANDEL_PLATFORM_REGISTRY_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv::platform::regfile {

inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegExpandSz = 2;
inline constexpr uint32_t kRegBinary = 3;
inline constexpr uint32_t kRegDword = 4;

// Input larger than this is not parsed at all and counts as not in the
// format: a settings key is a few hundred bytes, and no setting is worth
// reading megabytes for.
inline constexpr size_t kMaxBytes = size_t{1} << 20;

// A value as the registry stores it: its kind and its raw data bytes (text as
// UTF-16LE with the terminating zero).
struct Value {
  uint32_t kind = 0;
  std::string data;
  bool operator==(const Value&) const = default;
};

// One entry of a document: one line, or a value spread over continued lines.
struct Entry {
  enum class Type { kOther, kSection, kValue };
  Type type = Type::kOther;
  std::string raw;      // its lines as in the text (UTF-8), line ends included
  std::string section;  // kSection: the key path between the brackets
  std::string name;     // kValue
  Value value;          // kValue
};

struct Document {
  bool in_format = false;  // starts with the export header
  std::vector<Entry> entries;
  std::string eol = "\r\n";  // the line end of new lines: the text's own
};

// The document that `bytes` hold. Input that does not start with the export
// header, or is larger than kMaxBytes, gives a document not in the format,
// without entries.
Document Parse(std::string_view bytes);

// The document's text, UTF-8.
std::string Serialize(const Document& doc);

// A document holding only the export header.
Document NewDocument();

// The section name of the key at `path` below HKEY_CURRENT_USER (a leading
// backslash is allowed).
std::string SectionName(std::string_view path);

bool HasSection(const Document& doc, std::string_view section);

// The value of that name in the key, the last of its lines; null when none.
const Value* FindValue(const Document& doc, std::string_view section, std::string_view name);

// Appends the key's section line, after a blank line.
void AddSection(Document& doc, std::string_view section);

// Sets a value: an existing one is rewritten in place with its stored
// spelling, a new one goes after the key's last line (the section is added
// when missing). Every other entry keeps its bytes.
void SetValue(Document& doc, std::string_view section, std::string_view name, const Value& value);

// The line that states the value, without a line end.
std::string FormatLine(std::string_view name, const Value& value);

// UTF-8 text as REG_SZ data: UTF-16LE plus the terminating zero. A byte that
// is not part of valid UTF-8 becomes U+FFFD.
std::string TextData(std::string_view text);

// UTF-16LE data as UTF-8 text, up to the first zero unit. An odd last byte is
// ignored; an unpaired surrogate becomes U+FFFD.
std::string DataText(std::string_view data);

// Names compared without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace kv::platform::regfile

#endif  // KORVANDEL_PLATFORM_REGISTRY_FORMAT_H_
