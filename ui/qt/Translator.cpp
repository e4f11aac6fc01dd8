#include "Translator.h"

#include "translation.h"

QString CatalogTranslator::translate(const char*, const char* source, const char*, int) const {
  if (source == nullptr)
    return {};
  const char* text = kv::Tr(source);
  return text == source ? QString() : QString::fromUtf8(text);
}

bool CatalogTranslator::isEmpty() const {
  return false;
}
