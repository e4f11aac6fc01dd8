// The current user's registry key kept as a registry export text file.
//
// Every operation reads the file afresh, as the registry itself is always
// live, and every write rewrites the whole file through a temporary file, so
// that a crash never leaves half a file. The file is parsed into entries that
// keep their exact bytes: only the entry of the value being written changes,
// so comments, other keys and lines that do not parse survive every save.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "registry.h"

namespace kv::platform {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr uint32_t kRegSz = 1;
constexpr uint32_t kRegExpandSz = 2;
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;

// A value as the registry stores it: its kind and its raw data bytes (text as
// UTF-16LE with the terminating zero).
struct Value {
  uint32_t kind = 0;
  std::string data;
};

// One entry of the file: one line, or a value spread over continued lines.
struct Entry {
  enum class Type { kOther, kSection, kValue };
  Type type = Type::kOther;
  std::string raw;      // its lines exactly as in the file, line ends included
  std::string section;  // kSection: the key path between the brackets
  std::string name;     // kValue
  Value value;          // kValue
};

struct Document {
  bool in_format = false;  // starts with the export header
  std::vector<Entry> entries;
  std::string eol = "\r\n";  // the line end of new lines: the file's own
};

// ---- Text helpers ---------------------------------------------------------

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i]))
      return false;
  }
  return true;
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

// UTF-8 text as UTF-16LE bytes plus the terminating zero. A byte that is not
// part of valid UTF-8 becomes U+FFFD; a zero byte stays a zero unit.
std::string TextData(std::string_view text) {
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  std::string out;
  out.reserve(text.size() * 2 + 2);
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    uint32_t code = 0xFFFD;
    size_t length = 1;
    if (lead < 0x80) {
      code = lead;
    } else {
      const size_t more = (lead >= 0xC2 && lead <= 0xDF)   ? 1
                          : (lead >= 0xE0 && lead <= 0xEF) ? 2
                          : (lead >= 0xF0 && lead <= 0xF4) ? 3
                                                           : 0;
      if (more > 0 && i + more < text.size()) {
        uint32_t value = lead & (0x3Fu >> more);
        bool valid = true;
        for (size_t k = 1; k <= more; ++k) {
          const auto next = static_cast<unsigned char>(text[i + k]);
          valid = valid && (next & 0xC0) == 0x80;
          value = (value << 6) | (next & 0x3Fu);
        }
        if (valid && value >= kSmallest[more] && value <= 0x10FFFF &&
            !(value >= 0xD800 && value <= 0xDFFF)) {
          code = value;
          length = more + 1;
        }
      }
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

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// UTF-16LE data as UTF-8 text, up to the first zero unit. An odd last byte
// is ignored; an unpaired surrogate becomes U+FFFD.
std::string DataText(std::string_view data) {
  std::string out;
  const size_t units = data.size() / 2;
  auto unit = [&](size_t k) {
    return static_cast<uint32_t>(static_cast<unsigned char>(data[2 * k])) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[2 * k + 1])) << 8);
  };
  for (size_t k = 0; k < units; ++k) {
    const uint32_t u = unit(k);
    if (u == 0)
      break;
    uint32_t code = u;
    if (u >= 0xD800 && u < 0xDC00 && k + 1 < units && unit(k + 1) >= 0xDC00 &&
        unit(k + 1) < 0xE000) {
      code = 0x10000 + ((u - 0xD800) << 10) + (unit(k + 1) - 0xDC00);
      ++k;
    } else if (u >= 0xD800 && u < 0xE000) {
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
    joined += Trim(lines[first + used]);
    ++used;
  }
  value->kind = kind;
  if (!ParseHexBytes(joined, &value->data))
    return 0;
  return used;
}

Document Parse(std::string_view bytes) {
  Document doc;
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
  if (first.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    first.remove_prefix(kByteOrderMark.size());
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

// ---- Formatting -----------------------------------------------------------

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

// ---- The key inside the document ------------------------------------------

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

// The entry that holds the value: the last one of that name in the key.
std::optional<size_t> FindValue(const Document& doc, std::string_view section,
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
  if (const auto found = FindValue(doc, section, name)) {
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

// ---- The file -------------------------------------------------------------

std::filesystem::path SettingsFile() {
  std::filesystem::path config;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    config = xdg;  // a relative XDG_CONFIG_HOME is ignored, as XDG requires
  } else if (home != nullptr && home[0] != '\0') {
    config = std::filesystem::path(home) / ".config";
  } else {
    struct passwd entry;
    struct passwd* result = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 ||
        result == nullptr || result->pw_dir == nullptr || result->pw_dir[0] == '\0') {
      return {};
    }
    config = std::filesystem::path(result->pw_dir) / ".config";
  }
  return config / "Varnholt" / "settings.reg";
}

enum class FileState { kMissing, kUnreadable, kRead };

FileState ReadFile(const std::filesystem::path& path, std::string* bytes) {
  bytes->clear();
  if (path.empty())
    return FileState::kMissing;
  int fd;
  do {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return (errno == ENOENT || errno == ENOTDIR) ? FileState::kMissing : FileState::kUnreadable;
  struct stat st;
  // Only a regular file: a FIFO or a device in its place must never block
  // or flood the program.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return FileState::kUnreadable;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      close(fd);
      return FileState::kUnreadable;
    }
    if (n == 0)
      break;
    bytes->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return FileState::kRead;
}

// Creates the missing folders of `folder`, each readable by its owner only.
bool MakeFolders(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
      // A read-only or foreign ancestor may refuse the call yet exist.
      struct stat st;
      if (stat(partial.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    }
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool SyncFd(int fd) {
  int rc;
  do {
    rc = fsync(fd);
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Replaces the file with `bytes`: written to a temporary file in the same
// folder, flushed, renamed over the file, and the folder flushed, so that
// after a crash the file is either the old one or the new one.
bool Commit(const std::filesystem::path& path, std::string_view bytes) {
  if (path.empty())
    return false;
  const std::filesystem::path folder = path.parent_path();
  if (!MakeFolders(folder))
    return false;
  std::string temp = path.string() + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0)
    return false;
  bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes) && SyncFd(fd);
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0)
    return false;
  // Some file systems cannot flush a folder; the rename is then as durable
  // as they make it.
  ok = SyncFd(dir) || errno == EINVAL || errno == ENOTSUP;
  close(dir);
  return ok;
}

std::string Message(std::string_view text, std::string_view name) {
  return std::string(text) + " '" + std::string(name) + "'";
}

[[noreturn]] void FailGet(std::string_view name) {
  throw RegistryError(Message("Failed to get data for", name));
}

[[noreturn]] void FailSet(std::string_view name) {
  throw RegistryError(Message("Failed to set data for", name));
}

}  // namespace

struct Registry::State {
  std::filesystem::path file = SettingsFile();
  std::optional<std::string> section;  // the open key

  // The open key's value of that name, read from the file as it is now.
  std::optional<Value> Find(std::string_view name) const {
    if (!section)
      return std::nullopt;
    std::string bytes;
    if (ReadFile(file, &bytes) != FileState::kRead)
      return std::nullopt;
    const Document doc = Parse(bytes);
    const auto found = FindValue(doc, *section, name);
    if (!found)
      return std::nullopt;
    return doc.entries[*found].value;
  }

  void Write(std::string_view name, const Value& value) {
    if (!section)
      FailSet(name);
    std::string bytes;
    const FileState state = ReadFile(file, &bytes);
    if (state == FileState::kUnreadable)
      FailSet(name);
    Document doc = Parse(bytes);
    if (!doc.in_format)
      doc = NewDocument();
    SetValue(doc, *section, name, value);
    if (!Commit(file, Serialize(doc)))
      FailSet(name);
  }
};

Registry::Registry() : state_(std::make_unique<State>()) {}

Registry::~Registry() = default;

bool Registry::KeyExists(std::string_view path) const {
  std::string bytes;
  if (ReadFile(state_->file, &bytes) != FileState::kRead)
    return false;
  const Document doc = Parse(bytes);
  return !doc.in_format || HasSection(doc, SectionName(path));
}

bool Registry::OpenKey(std::string_view path, bool can_create) {
  CloseKey();
  const std::string section = SectionName(path);
  std::string bytes;
  const FileState state = ReadFile(state_->file, &bytes);
  if (state == FileState::kUnreadable)
    return false;
  Document doc = Parse(bytes);
  if (state == FileState::kRead && doc.in_format && HasSection(doc, section)) {
    state_->section = section;
    return true;
  }
  if (!can_create)
    return false;
  if (!doc.in_format)
    doc = NewDocument();  // a missing file, or one that is not an export
  AddSection(doc, section);
  if (!Commit(state_->file, Serialize(doc)))
    return false;
  state_->section = section;
  return true;
}

bool Registry::ValueExists(std::string_view name) const {
  return state_->Find(name).has_value();
}

bool Registry::ReadBool(std::string_view name) const {
  const auto value = state_->Find(name);
  if (!value || value->data.size() > 4)
    FailGet(name);
  if (value->kind != kRegDword)
    throw RegistryError(Message("Invalid data type for", name));
  uint32_t number = 0;
  for (size_t k = 0; k < value->data.size(); ++k)
    number |= static_cast<uint32_t>(static_cast<unsigned char>(value->data[k])) << (8 * k);
  return number != 0;
}

std::string Registry::ReadString(std::string_view name) const {
  const auto value = state_->Find(name);
  if (!value || value->data.empty())
    return {};
  if (value->kind != kRegSz && value->kind != kRegExpandSz)
    throw RegistryError(Message("Invalid data type for", name));
  return DataText(value->data);
}

void Registry::WriteBool(std::string_view name, bool value) {
  state_->Write(name, Value{kRegDword, std::string(value ? "\x01\0\0\0" : "\0\0\0\0", 4)});
}

void Registry::WriteString(std::string_view name, std::string_view value) {
  state_->Write(name, Value{kRegSz, TextData(value)});
}

void Registry::CloseKey() {
  state_->section.reset();
}

}  // namespace kv::platform
