// The compiled catalog, generated from translations/*.ts at build time
// (make_catalog.py). Only translation_catalog.cpp and the tests read it.
#ifndef KORVANDEL_PLATFORM_TRANSLATION_TABLE_H_
#define KORVANDEL_PLATFORM_TRANSLATION_TABLE_H_

#include <span>

namespace kv::catalog {

// One language's column: `texts[i]` translates Sources()[i], or is null
// where the catalog has no finished translation (English is shown there).
struct Language {
  const char* name;  // "de", "pt_BR", ...; "en_XA" is the pseudo-translation
  const char* const* texts;
};

// Every source text of the catalog, in UTF-8, sorted by strcmp.
std::span<const char* const> Sources();

// Every language of the catalog but English, the pseudo-translation last.
std::span<const Language> Languages();

}  // namespace kv::catalog

#endif  // KORVANDEL_PLATFORM_TRANSLATION_TABLE_H_
