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
  // A file on another host is not the local file of the same path.
  const QString host = url.host();
  if (!url.isLocalFile() ||
      !(host.isEmpty() || host.compare("localhost", Qt::CaseInsensitive) == 0))
    return std::nullopt;
  std::filesystem::path path;
  if constexpr (kNarrowPaths) {
    // The encoded form still holds every byte as %XX; decoding it ourselves
    // keeps bytes that are not UTF-8, which QUrl's text would replace.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    path = QByteArray::fromPercentEncoding(encoded).toStdString();
  } else {
    path = PathFromText(url.toLocalFile());
  }
  // An empty or relative path would be resolved against this program's
  // folder, not the sender's.
  if (!path.is_absolute())
    return std::nullopt;
  return path;
}

QUrl UrlFromPath(const std::filesystem::path& path) {
  if constexpr (kNarrowPaths) {
    const auto& bytes = path.native();
    QUrl url;
    url.setScheme("file");
    url.setPath(
        QString::fromLatin1(
            QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/")),
        QUrl::TolerantMode);
    return url;
  } else {
    return QUrl::fromLocalFile(QString::fromStdWString(path.wstring()));
  }
}
