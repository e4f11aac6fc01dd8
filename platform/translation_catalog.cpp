// The catalog lookup. Until catalogs are compiled in, every text is English.
#include "translation.h"

namespace kv {

const char* Tr(const char* source) {
  return source;
}

std::string UseLanguage(std::string_view) {
  return {};
}

}  // namespace kv
