#include "Translator.h"

#include "translation.h"

namespace {

// Qt's own texts that the program's boxes show (the buttons of QMessageBox,
// which Qt asks its translators for), so that the catalog translates them
// with the program's texts.
[[maybe_unused]] constexpr const char* kQtTexts[] = {KV_TR_NOOP("&Yes"), KV_TR_NOOP("Cancel"),
                                                     KV_TR_NOOP("OK")};

}  // namespace

QString CatalogTranslator::translate(const char*, const char* source, const char*, int) const {
  if (source == nullptr)
    return {};
  const char* text = kv::Tr(source);
  return text == source ? QString() : QString::fromUtf8(text);
}

bool CatalogTranslator::isEmpty() const {
  return false;
}
