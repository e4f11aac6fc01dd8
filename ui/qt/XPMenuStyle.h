// The pop-up menu's look: a 24-pixel picture column, a light horizontal
// gradient behind the items, the selection filled and framed in the
// highlight colour, in the system's colours and menu font.
#ifndef KORVANDEL_UI_QT_XPMENUSTYLE_H_
#define KORVANDEL_UI_QT_XPMENUSTYLE_H_

#include <QProxyStyle>

class XPMenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  static constexpr int kIconWidth = 24;

  XPMenuStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
};

#endif  // KORVANDEL_UI_QT_XPMENUSTYLE_H_
