// The About page's texts, apart from the window so that they can be checked
// on their own.
#ifndef KORVANDEL_UI_QT_ABOUTTEXT_H_
#define KORVANDEL_UI_QT_ABOUTTEXT_H_

#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>

namespace AboutText {

// The four memory lines, in the order Label16 to Label19: total, available
// and used memory in KB (bytes divided by 1024, truncated toward zero) and the
// load in percent, each after its fixed prefix of blanks, with "%" before the
// load.
std::array<QString, 4> MemoryLines(int64_t total, int64_t used, int64_t available, int64_t load);

// "Version: 2003 Released " followed by the release text.
QString VersionLine(const char* released);

// The maker's addresses, set by the build.
QString WebSiteAddress();
QString UpdatePageAddress();
QString ContactAddress();
// A new message to `address` with the subject "Korvandel 2003".
QUrl MailUrl(const QString& address);

}  // namespace AboutText

#endif  // KORVANDEL_UI_QT_ABOUTTEXT_H_
