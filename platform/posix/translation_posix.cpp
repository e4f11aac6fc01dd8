// The user's language from the locale variables, in their order of weight.
#include <cstdlib>

#include "translation.h"

namespace kv {

std::string SystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return value;
  }
  return {};
}

}  // namespace kv
