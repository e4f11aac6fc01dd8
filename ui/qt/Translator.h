// The catalog as Qt's translator: the forms' texts (retranslateUi) and every
// other QCoreApplication::translate call go through kv::Tr, so that the Qt
// windows and the Win32 windows read one catalog.
#ifndef KORVANDEL_UI_QT_TRANSLATOR_H_
#define KORVANDEL_UI_QT_TRANSLATOR_H_

#include <QTranslator>

class CatalogTranslator : public QTranslator {
 public:
  // The text of `source` in the language that kv::UseLanguage chose, or a
  // null string when the catalog has none, which leaves `source` to Qt.
  // The context, the disambiguation and the count are not looked at: the
  // catalog has one context.
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const override;
  // Never empty: the catalog answers for every language, English included.
  bool isEmpty() const override;
};

#endif  // KORVANDEL_UI_QT_TRANSLATOR_H_
