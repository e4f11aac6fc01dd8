// The program's texts in the user's language. English is the source text
// and the fallback: a text that the chosen catalog lacks is shown as written.
// Only what a person reads goes through here; file formats, setting names,
// the report's keys and kvwipe's WHAT words never do.
#ifndef KORVANDEL_PLATFORM_TRANSLATION_H_
#define KORVANDEL_PLATFORM_TRANSLATION_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Marks `source` for the catalog where it is only named (a constant), not
// yet shown; Tr() translates it where it is shown.
#define KV_TR_NOOP(source) source

// The translation of `source` in the language that UseLanguage chose, or
// `source` itself. The text returned lives as long as the program.
const char* Tr(const char* source);

// `text` with %1 to %9 replaced by `args` in their order. A translation may
// move a placeholder or use it twice; a placeholder without an argument
// stays as it is.
std::string TrArgs(std::string_view text, std::initializer_list<std::string_view> args);

// `reasons` as the window shows it: a list of reasons joined by "; " with
// each reason translated, and of a reason "what: why" each side. What the
// catalog lacks (a system's message, a name, a number) stays as written.
// The log and the report keep the English text; this is for display only.
std::string TrReasons(std::string_view reasons);

// `n` with the thousands separator of the chosen language ("2,016").
std::string TrCount(std::uint64_t n);

// Chooses the catalog for `language`: a POSIX locale name ("de_DE.UTF-8",
// "pt_BR", "C") or a BCP 47 tag ("pt-BR"). The most specific catalog wins
// (pt_BR before pt); none chosen is English. Returns the chosen catalog's
// name, or "" for English. Call it once at start-up, before any text is
// shown: the texts returned before stay as they were.
std::string UseLanguage(std::string_view language);

// The user's language as the system tells it: LC_ALL, LC_MESSAGES or LANG
// on POSIX (the first that is set and not empty); the user's UI language on
// Windows.
std::string SystemLanguage();

// The language the windows show: KORVANDEL_LANGUAGE when it is set and not
// empty (a POSIX locale name or a BCP 47 tag, "en" for English, "en_XA" for
// the pseudo-translation that the layout tests use), otherwise
// SystemLanguage().
std::string ProgramLanguage();

// Every source text of the catalog, sorted, for the tests that check that
// each text fits and each translation keeps its placeholders.
std::vector<const char*> CatalogSources();

// The name of every language of the catalog but English, as UseLanguage
// takes it and returns it: the shipped languages, then "en_XA", the
// pseudo-translation.
std::vector<std::string> CatalogLanguages();

}  // namespace kv

#endif  // KORVANDEL_PLATFORM_TRANSLATION_H_
