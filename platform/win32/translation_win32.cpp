// The user's language as Windows names it for the user interface.
#include <windows.h>

#include "translation.h"

namespace kv {

std::string SystemLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LANGID language = GetUserDefaultUILanguage();
  if (LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) <= 0)
    return {};
  std::string tag;
  for (const wchar_t* c = name; *c != L'\0'; ++c)
    tag += static_cast<char>(*c < 0x80 ? *c : L'?');
  return tag;
}

}  // namespace kv
