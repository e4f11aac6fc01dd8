// The catalog: which language a locale name chooses, English as the
// fallback, and translations that keep what the program fills in.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "translation.h"

namespace kv {
namespace {

// Every test leaves the program in English, as the other tests expect.
class Translation : public ::testing::Test {
 protected:
  // The chosen language is state shared by the whole program. TearDown also runs after a failed
  // ASSERT, so no test can leak its language into the next.
  void TearDown() override { UseLanguage("C"); }
};

TEST_F(Translation, LocaleNamesChooseTheMostSpecificCatalog) {
  const struct {
    const char* asked;
    const char* chosen;
  } cases[] = {
      {"de_DE.UTF-8", "de"},
      {"de", "de"},
      {"de-AT", "de"},
      {"fr_CA", "fr"},
      {"es_ES@euro", "es"},
      {"pt_BR", "pt_BR"},
      {"pt-BR", "pt_BR"},
      {"pt_BR.UTF-8", "pt_BR"},
      {"pt_PT", "pt_BR"},
      {"pt", "pt_BR"},
      {"ru_RU.utf8", "ru"},
      {"RU", "ru"},
      {"en_XA", "en_XA"},
      {"en_US.UTF-8", ""},
      {"en", ""},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"xx_YY", ""},
  };
  // One call follows another with no reset between them, so "en_US.UTF-8" right after "en_XA" also
  // checks that a fallback drops the catalog chosen before.
  for (const auto& c : cases)
    EXPECT_EQ(UseLanguage(c.asked), c.chosen) << c.asked;
}

TEST_F(Translation, EnglishAndUnknownTextsComeBackAsWritten) {
  const std::vector<const char*> sources = CatalogSources();
  ASSERT_FALSE(sources.empty());
  UseLanguage("C");
  // On const char* EXPECT_EQ compares addresses, so Tr must hand back the very pointer it was
  // given, not an equal copy.
  for (const char* source : sources)
    EXPECT_EQ(Tr(source), source);
  UseLanguage("en_XA");
  const char* unknown = "a text that is in no catalog";
  EXPECT_EQ(Tr(unknown), unknown);
  // A copy of a source text finds its translation: the lookup is by text.
  const std::string copy = sources.front();
  EXPECT_STRNE(Tr(copy.c_str()), copy.c_str());
}

TEST_F(Translation, ReasonsAreTranslatedPartByPartForDisplay) {
  // "; " parts the reasons and ": " the pieces within one. "Permission denied" and the last reason
  // are expected back unchanged even under en_XA.
  const std::string joined =
      "copy-on-write file system; cannot open it: Permission denied; "
      "its old name may remain on the disk: it could not be renamed first; "
      "the companion library calls it risky (3)";
  UseLanguage("C");
  EXPECT_EQ(TrReasons(joined), joined);
  ASSERT_EQ(UseLanguage("en_XA"), "en_XA");
  const auto tr = [](const char* text) { return std::string(Tr(text)); };
  EXPECT_EQ(TrReasons(joined),
            tr("copy-on-write file system") + "; " + tr("cannot open it") +
                ": Permission denied; " + tr("its old name may remain on the disk") + ": " +
                tr("it could not be renamed first") + "; the companion library calls it risky (3)");
  EXPECT_EQ(TrReasons(""), "");
}

size_t CodePoints(const char* text) {
  size_t n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "\xC3\xA9" adds 1, not
  // 2.
  for (const char* c = text; *c != '\0'; ++c)
    n += (static_cast<unsigned char>(*c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST_F(Translation, PseudoTranslationMakesEveryTextLongerAndShowsIt) {
  ASSERT_EQ(UseLanguage("en_XA"), "en_XA");
  for (const char* source : CatalogSources()) {
    // 21 is the length of the marker. This entry carries the digit separator instead of a text to
    // lengthen.
    if (std::strncmp(source, "{thousands separator}", 21) == 0)
      continue;
    const char* text = Tr(source);
    EXPECT_STRNE(text, source);
    // At least 40 percent longer, in whole numbers: a source of 10 code points needs 14, one of 3
    // needs 5.
    EXPECT_GE(CodePoints(text) * 10, CodePoints(source) * 14) << source << " -> " << text;
  }
  EXPECT_EQ(TrCount(2016), "2,016");
}

// What the program or the layout relies on in a text: its placeholders,
// its shortcut marks, its blanks at either end (the text is joined to
// others) and its runs of blanks (another label stands in each).
std::vector<std::string> Kept(const std::string& text) {
  std::vector<std::string> kept;
  static const std::regex placeholder("%[1-9]");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
       it != std::sregex_iterator(); ++it)
    kept.push_back(it->str());
  // A translation may put its placeholders in another order, but a lost or doubled one still
  // changes the list.
  std::sort(kept.begin(), kept.end());
  size_t marks = 0;
  // Writing i + 1 < size() keeps an empty text from wrapping below zero. "&Save & close" counts
  // one mark, as a blank follows the second "&".
  for (size_t i = 0; i + 1 < text.size(); ++i)
    marks += text[i] == '&' && text[i + 1] != ' ' ? 1 : 0;
  kept.push_back("& x" + std::to_string(marks));
  kept.push_back("lead " + std::to_string(text.find_first_not_of(' ') != 0));
  kept.push_back("trail " + std::to_string(!text.empty() && text.back() == ' '));
  size_t runs = 0;
  // Three or more blanks make one run, and the search resumes at the next non-blank: "a   b     c"
  // gives 2. After a trailing run that position is npos, which ends the loop.
  for (size_t at = text.find("   "); at != std::string::npos;
       at = text.find("   ", text.find_first_not_of(' ', at)))
    ++runs;
  kept.push_back("runs " + std::to_string(runs));
  return kept;
}

TEST_F(Translation, EveryTranslationKeepsWhatTheProgramFillsIn) {
  const std::vector<std::string> languages = CatalogLanguages();
  for (const char* shipped : {"de", "fr", "es", "pt_BR", "ru", "en_XA"})
    EXPECT_NE(std::find(languages.begin(), languages.end(), shipped), languages.end()) << shipped;
  for (const std::string& language : languages) {
    // Without this stop, a language that fell back to English would pass every comparison below,
    // each source being compared with itself.
    ASSERT_EQ(UseLanguage(language), language);
    for (const char* source : CatalogSources()) {
      const std::string text = Tr(source);
      if (std::strncmp(source, "{thousands separator}", 21) == 0) {
        // The entry must repeat the marker at its start, with the language's separator after it,
        // so it has to be longer than the marker alone.
        EXPECT_EQ(text.rfind("{thousands separator}", 0), 0u) << language;
        EXPECT_GT(text.size(), std::strlen("{thousands separator}")) << language;
        continue;
      }
      EXPECT_EQ(Kept(text), Kept(source)) << language << ": " << source << " -> " << text;
    }
  }
}

}  // namespace
}  // namespace kv
