/*
 * Converts paths to and from Qt's text and URLs, with one branch for byte paths and one for wide
 * ones. DisplayText and PathFromText go through text; the URL pair percent-codes the bytes of
 * narrow paths, so these survive even where they are no valid text.
 */
#include "PathText.h"

#include <QFile>
#include <type_traits>

namespace {
constexpr bool kNarrowPaths = std::is_same_v<std::filesystem::path::value_type, char>;
}

QString DisplayText(const std::filesystem::path& path) {
  if constexpr (kNarrowPaths) {
    const auto& bytes = path.native();
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  } else {
    return QString::fromStdWString(path.wstring());
  }
}

std::filesystem::path PathFromText(const QString& text) {
  if constexpr (kNarrowPaths) {
    return std::filesystem::path(QFile::encodeName(text).toStdString());
  } else {
    return std::filesystem::path(text.toStdWString());
  }
}

std::optional<std::filesystem::path> PathFromUrl(const QUrl& url) {
  if (!url.isLocalFile())
    return std::nullopt;
  if constexpr (kNarrowPaths) {
    // The encoded form still holds every byte as %XX; decoding it ourselves
    // keeps bytes that are not UTF-8, which QUrl's text would replace.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    return std::filesystem::path(QByteArray::fromPercentEncoding(encoded).toStdString());
  } else {
    return PathFromText(url.toLocalFile());
  }
}

QUrl UrlFromPath(const std::filesystem::path& path) {
  if constexpr (kNarrowPaths) {
    const auto& bytes = path.native();
    QUrl url;
    url.setScheme("file");
    // "/" is left as it is to keep the folders apart; "a#b%" becomes "a%23b%25", so neither sign
    // is taken for URL syntax.
    url.setPath(
        QString::fromLatin1(
            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/")),
        QUrl::TolerantMode);
    return url;
  } else {
    return QUrl::fromLocalFile(QString::fromStdWString(path.wstring()));
  }
}
