/*
 * Composes untranslated display strings from arguments and compile-time macros, plus a mail link,
 * and keeps no state.
 */
#include "AboutText.h"

#include <QUrlQuery>

namespace AboutText {

std::array<QString, 4> MemoryLines(int64_t total, int64_t used, int64_t available, int64_t load) {
  // Whole KB, rounded down: 2047 bytes show as 1 KB.
  const auto kb = [](int64_t bytes) { return QString::number(bytes / 1024) + " KB"; };
  // Rows run total, available, used; the parameters put used before available.
  return {
      "Physical Memory:" + QString(36, ' ') + kb(total),
      "Momory Available To Windows:" + QString(14, ' ') + kb(available),
      "Used Memory:" + QString(41, ' ') + kb(used),
      "Memory Usage:" + QString(40, ' ') + "%" + QString::number(load),
  };
}

QString VersionLine(const char* released) {
  // A null `released` leaves only the prefix.
  return "Version: 2003 Released " + QString::fromLocal8Bit(released ? released : "");
}

QString WebSiteAddress() {
  return QStringLiteral(KV_WEBSITE_ADDRESS);
}
QString UpdatePageAddress() {
  return QStringLiteral(KV_UPDATE_PAGE_ADDRESS);
}
QString ContactAddress() {
  return QStringLiteral(KV_CONTACT_ADDRESS);
}

QUrl MailUrl(const QString& address) {
  QUrl url;
  url.setScheme("mailto");
  // A mailto URL has no host: the whole address is its path.
  url.setPath(address);
  QUrlQuery query;
  query.addQueryItem("subject", "Korvandel 2003");
  url.setQuery(query);
  return url;
}

}  // namespace AboutText
