#include "Icons.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in this static library; they are registered on first
// use, wherever the program or a test picks them up.
static void EnsureResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  (void)registered;
}

namespace Icons {

QPixmap Picture(const QString& name, QSize size) {
  static QHash<QString, QPixmap> cache;
  // Drawn from the SVG for the screens' pixel ratio: at 150% or 200% every
  // device pixel is drawn, none stretched from a smaller picture.
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  const QString key = name + QString::number(size.width()) + "x" + QString::number(size.height()) +
                      "@" + QString::number(ratio);
  auto it = cache.find(key);
  if (it != cache.end())
    return *it;
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  EnsureResources();
  QSvgRenderer renderer(":/" + name + ".svg");
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  cache.insert(key, pixmap);
  return pixmap;
}

QIcon Icon(const QString& name) {
  EnsureResources();
  return QIcon(":/" + name + ".svg");
}

QImage Mark(int index) {
  static const char* const kNames[] = {":/mark_failed.png", ":/mark_risky.png",
                                       ":/mark_normal.png"};
  EnsureResources();
  return QImage(kNames[index]).convertToFormat(QImage::Format_RGB32);
}

QPixmap AnimationFrame(int index, QSize size) {
  return Picture(QString("anim_%1").arg(index, 2, 10, QChar('0')), size);
}

}  // namespace Icons
