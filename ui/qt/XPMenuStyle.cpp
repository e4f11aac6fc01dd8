/*
 * Draws pop-up menus on top of Qt's Fusion style, which still handles whatever is not overridden
 * here. sizeFromContents reserves the room for a menu item and drawControl paints inside the
 * rectangle it is given, so both rely on the same widths. An item is painted from back to front:
 * column and background, selection, picture, caption and shortcut, submenu arrow.
 */
#include "XPMenuStyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kSeparatorHeight = 5;
constexpr int kTextGap = 8;
constexpr int kArrowWidth = 16;

// The gradient is drawn only where the display has colours to spare for it.
bool GradientShown(const QWidget* widget) {
  // With no widget to ask, the gradient is drawn. A depth of 16 passes, a depth of 8 does not.
  return widget == nullptr || widget->depth() > 15;
}

}  // namespace

// QProxyStyle takes ownership of the style passed to it.
XPMenuStyle::XPMenuStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int XPMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    // One pixel is the width of the frame that drawPrimitive draws.
    case PM_MenuPanelWidth:
      return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
      return 1;
    case PM_SmallIconSize:
      return 16;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize XPMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
  if (type != CT_MenuItem)
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (item == nullptr)
    return size;
  if (item->menuItemType == QStyleOptionMenuItem::Separator)
    return QSize(kIconWidth, kSeparatorHeight);
  const QFontMetrics metrics(item->font);
  QString text = item->text;
  // The '&' marks the mnemonic and is not drawn itself, so it must not add to the measured width.
  text.remove('&');
  // A caption 100 pixels wide asks for 24 + 8 + 100 + 16 + 8 = 156 pixels.
  const int width = kIconWidth + kTextGap + metrics.horizontalAdvance(text) + kArrowWidth + 8;
  return QSize(width, std::max(22, metrics.height() + 8));
}

void XPMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameMenu || element == PE_PanelMenu) {
    painter->save();
    if (element == PE_PanelMenu)
      painter->fillRect(option->rect, option->palette.window());
    painter->setPen(option->palette.color(QPalette::Dark));
    // With a one-pixel pen drawRect reaches one pixel past the rectangle's right and bottom, so
    // both are pulled in by one to keep the frame inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void XPMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuItem || item == nullptr) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const QPalette& palette = item->palette;
  const QRect r = item->rect;
  const QColor face = palette.color(QPalette::Button);
  const QRect column(r.left(), r.top(), kIconWidth, r.height());
  const QRect body(r.left() + kIconWidth, r.top(), r.width() - kIconWidth, r.height());

  painter->save();
  painter->fillRect(column, face);
  if (GradientShown(widget)) {
    QLinearGradient gradient(body.topLeft(), body.topRight());
    gradient.setColorAt(0, face);
    gradient.setColorAt(1, face.lighter(118));
    painter->fillRect(body, gradient);
  } else {
    painter->fillRect(body, face);
  }

  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    const int y = r.center().y();
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawLine(body.left() + kTextGap, y, r.right() - 2, y);
    painter->restore();
    return;
  }

  const bool enabled = item->state & State_Enabled;
  // A disabled item gets no highlight even when its state says selected.
  const bool selected = enabled && (item->state & State_Selected);
  if (selected) {
    // Filled and framed in the highlight colour; the fill is a light blend so
    // the caption keeps the menu text colour and stays readable.
    const QColor highlight = palette.color(QPalette::Highlight);
    QColor fill = highlight;
    fill.setAlpha(70);
    // The outline reaches one pixel further than this rectangle: an item covering x 0 to 199 is
    // framed from 1 to 198, one pixel clear of each side.
    const QRect selection = r.adjusted(1, 0, -2, -1);
    // This opaque coat hides the column and the gradient, so that the translucent highlight over
    // it gives one even colour.
    painter->fillRect(selection, face.lighter(118));
    painter->fillRect(selection, fill);
    painter->setPen(highlight);
    painter->drawRect(selection);
  }

  if (!item->icon.isNull()) {
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = item->icon.pixmap(QSize(16, 16), mode);
    // Centres the picture in the column: 4 pixels from the left and, in a row 22 high, 3 from the
    // top.
    painter->drawPixmap(column.left() + (kIconWidth - 16) / 2, column.top() + (r.height() - 16) / 2,
                        pixmap);
  }

  QString text = item->text;
  QString shortcut;
  // The shortcut follows a tab in the item's text: "Open\tCtrl+O" becomes the caption "Open" and
  // the shortcut "Ctrl+O".
  if (const int tab = text.indexOf('\t'); tab >= 0) {
    shortcut = text.mid(tab + 1);
    text.truncate(tab);
  }
  const QColor pen = enabled ? palette.color(QPalette::WindowText)
                             : palette.color(QPalette::Disabled, QPalette::WindowText);
  painter->setPen(pen);
  painter->setFont(item->font);
  // The right margin keeps the shortcut clear of the submenu arrow. In an item covering x 0 to 199
  // the text runs from 32 to 183 and the arrow from 185 to 193.
  const QRect text_rect = body.adjusted(kTextGap, 0, -kArrowWidth, 0);
  painter->drawText(text_rect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, text);
  if (!shortcut.isEmpty())
    painter->drawText(text_rect, Qt::AlignVCenter | Qt::AlignRight, shortcut);

  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
    QStyleOption arrow = *option;
    arrow.rect = QRect(r.right() - kArrowWidth + 2, r.top() + (r.height() - 9) / 2, 9, 9);
    arrow.palette.setColor(QPalette::ButtonText, pen);
    QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
  }
  painter->restore();
}
