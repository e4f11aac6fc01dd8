// Conversions between the engine's paths, which keep a name's exact bytes,
// and Qt's text, which is for display and for what Qt hands over.
#ifndef KORVANDEL_UI_QT_PATHTEXT_H_
#define KORVANDEL_UI_QT_PATHTEXT_H_

#include <QString>
#include <QUrl>
#include <filesystem>
#include <optional>

// The path as text to show; names that are not valid in the locale's encoding
// show replacement characters, but the path itself is never changed.
QString DisplayText(const std::filesystem::path& path);
// A path that Qt gives as text (the open dialog).
std::filesystem::path PathFromText(const QString& text);
// The exact bytes of a local file URL, so that a dropped name that is not
// valid UTF-8 survives; nothing for URLs that are not local files (another
// scheme, a host other than this one) and for an empty or relative path,
// which names no file for certain.
std::optional<std::filesystem::path> PathFromUrl(const QUrl& url);

// A file URL for `path` that carries its exact bytes.
QUrl UrlFromPath(const std::filesystem::path& path);

#endif  // KORVANDEL_UI_QT_PATHTEXT_H_
