// The catalog lookup: a binary search of the sorted source texts, then the
// chosen language's column.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "translation.h"
#include "translation_table.h"

namespace kv {
namespace {

// The chosen column; null for English. Atomic because the run's threads
// translate while only the start-up (and a test) chooses.
std::atomic<const catalog::Language*> chosen{nullptr};

// `language` as "ll" or "ll_RR": the encoding (".UTF-8") and the modifier
// ("@euro") dropped, '-' read as '_', the language in lower case and the
// region in upper case. A script subtag ("zh-Hant-TW") is dropped.
std::string Normalized(std::string_view language) {
  language = language.substr(0, language.find_first_of(".@"));
  std::string out;
  size_t part = 0;
  size_t start = 0;
  while (start <= language.size()) {
    size_t end = language.find_first_of("-_", start);
    if (end == std::string_view::npos)
      end = language.size();
    std::string_view piece = language.substr(start, end - start);
    if (part == 0) {
      for (char c : piece)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (piece.size() == 2 || (piece.size() == 3 && std::isdigit(piece[0]) != 0)) {
      out += '_';
      for (char c : piece)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      break;
    }
    ++part;
    start = end + 1;
  }
  return out;
}

const catalog::Language* Find(std::string_view name) {
  for (const catalog::Language& language : catalog::Languages()) {
    if (name == language.name)
      return &language;
  }
  return nullptr;
}

}  // namespace

const char* Tr(const char* source) {
  const catalog::Language* language = chosen.load(std::memory_order_acquire);
  if (language == nullptr || source == nullptr)
    return source;
  const std::span<const char* const> sources = catalog::Sources();
  const auto found =
      std::lower_bound(sources.begin(), sources.end(), source,
                       [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
  if (found == sources.end() || std::strcmp(*found, source) != 0)
    return source;
  const char* text = language->texts[found - sources.begin()];
  return text != nullptr ? text : source;
}

std::string UseLanguage(std::string_view language) {
  const std::string name = Normalized(language);
  const std::string base = name.substr(0, name.find('_'));
  // The most specific catalog first; then the language's only other one
  // (a "pt_PT" user reads pt_BR rather than English).
  const catalog::Language* found = Find(name);
  if (found == nullptr)
    found = Find(base);
  if (found == nullptr && base != "en" && !base.empty()) {
    for (const catalog::Language& candidate : catalog::Languages()) {
      const std::string_view candidate_name = candidate.name;
      if (candidate_name.substr(0, candidate_name.find('_')) == base) {
        found = &candidate;
        break;
      }
    }
  }
  chosen.store(found, std::memory_order_release);
  return found != nullptr ? found->name : std::string();
}

std::vector<const char*> CatalogSources() {
  const std::span<const char* const> sources = catalog::Sources();
  return {sources.begin(), sources.end()};
}

std::vector<std::string> CatalogLanguages() {
  std::vector<std::string> names;
  for (const catalog::Language& language : catalog::Languages())
    names.emplace_back(language.name);
  return names;
}

}  // namespace kv
