// The main window under the palettes of light, dark and high-contrast
// desktops, and its pictures at the screens' pixel ratio. Every colour is read
// back from the shown widgets, so that what is checked is what is drawn.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Application.h"
#include "Colours.h"
#include "Form1.h"
#include "Form2.h"

namespace {

kv::colours::Rgb ToRgb(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

double Contrast(const QColor& a, const QColor& b) {
  return kv::colours::ContrastRatio(ToRgb(a), ToRgb(b));
}

struct Roles {
  QColor window, window_text, base, text, button, button_text, highlight, highlighted_text;
};

QPalette MakePalette(const Roles& roles) {
  QPalette palette(roles.window_text, roles.button, roles.button.lighter(130),
                   roles.button.darker(130), roles.button.darker(115), roles.text,
                   roles.window_text, roles.base, roles.window);
  palette.setColor(QPalette::ButtonText, roles.button_text);
  palette.setColor(QPalette::Highlight, roles.highlight);
  palette.setColor(QPalette::HighlightedText, roles.highlighted_text);
  return palette;
}

// What the widget's text is drawn on: the nearest widget that fills its own
// background, up to the window.
QColor BackgroundBehind(const QWidget* widget) {
  for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (up->autoFillBackground() || up->isWindow())
      return up->palette().color(QPalette::Window);
  }
  return widget->palette().color(QPalette::Window);
}

// Each enabled text of the window with its background: labels and check
// boxes on their surface, the group boxes' captions, the button on its face,
// the text box and the list on their base.
struct TextPair {
  QString name;
  QColor text;
  QColor background;
};

QList<TextPair> TextPairs(QWidget* window) {
  QList<TextPair> pairs;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isEnabled())
      continue;
    const QPalette& p = widget->palette();
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty())
      pairs.append({label->objectName(), p.color(QPalette::WindowText), BackgroundBehind(label)});
    else if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QGroupBox*>(widget))
      pairs.append({widget->objectName(), p.color(QPalette::WindowText), BackgroundBehind(widget)});
    else if (qobject_cast<QPushButton*>(widget) != nullptr)
      pairs.append(
          {widget->objectName(), p.color(QPalette::ButtonText), p.color(QPalette::Button)});
    else if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QListView*>(widget))
      pairs.append({widget->objectName(), p.color(QPalette::Text), p.color(QPalette::Base)});
  }
  return pairs;
}

}  // namespace

class ThemeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> config_;
  QPalette start_palette_;

 private slots:
  void initTestCase() { start_palette_ = QApplication::palette(); }

  void init() {
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    new TForm1();
    new TForm2();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void cleanup() {
    delete Form2;
    delete Form1;
    QApplication::setPalette(start_palette_);
  }

  void everyTextKeepsItsContrast_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << MakePalette({QColor(240, 240, 240), Qt::black, Qt::white, Qt::black,
                                           QColor(240, 240, 240), Qt::black, QColor(0, 120, 215),
                                           Qt::white});
    // GTK's Adwaita in its dark variant.
    QTest::newRow("dark") << MakePalette({QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
                                          QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec),
                                          QColor(0x3a, 0x3a, 0x3a), QColor(0xee, 0xee, 0xec),
                                          QColor(0x15, 0x53, 0x9e), Qt::white});
    // The high-contrast schemes, black on white and white on black.
    QTest::newRow("high contrast black")
        << MakePalette({Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white,
                        QColor(0x1a, 0xeb, 0xff), Qt::black});
    QTest::newRow("high contrast white")
        << MakePalette({Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::black,
                        QColor(0x37, 0x00, 0x6e), Qt::white});
  }

  // Under each palette, every text the window shows reaches 4.5:1 against
  // what it stands on: the fixed panels keep their own text colour, the
  // coloured texts on the pages take a shade for the page's colour.
  void everyTextKeepsItsContrast() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    const QList<TextPair> pairs = TextPairs(Form1);
    QVERIFY(pairs.size() > 30);
    QStringList low;
    // The least contrast on the fixed panels and on the palette's own colours.
    double least[2] = {21, 21};
    QString least_name[2];
    for (const TextPair& pair : pairs) {
      const double ratio = Contrast(pair.text, pair.background);
      const int own = pair.background == palette.color(QPalette::Window) ||
                      pair.background == palette.color(QPalette::Base) ||
                      pair.background == palette.color(QPalette::Button);
      if (ratio < least[own]) {
        least[own] = ratio;
        least_name[own] = pair.name;
      }
      if (ratio < kv::colours::kMinimumContrast) {
        low << QString("%1 %2 on %3: %4")
                   .arg(pair.name, pair.text.name(), pair.background.name())
                   .arg(ratio, 0, 'f', 2);
      }
    }
    qInfo(
        "%s: %lld texts; least contrast on the panels %.2f (%s), on the palette's "
        "colours %.2f (%s)",
        QTest::currentDataTag(), static_cast<long long>(pairs.size()), least[0],
        qPrintable(least_name[0]), least[1], qPrintable(least_name[1]));
    QVERIFY2(low.isEmpty(), qPrintable(low.join("; ")));
  }

  // The pictures are drawn for the screens' pixel ratio (run at 1, 1.5 and 2
  // through QT_SCALE_FACTOR): each has one device pixel per device pixel of
  // the screen, none stretched from a 100% picture.
  void picturesHaveEveryDevicePixel() {
    const qreal ratio = qApp->devicePixelRatio();
    qInfo("device pixel ratio %.2f", ratio);
    for (const char* name : {"Image1", "Image2", "Image3"}) {
      auto* image = Form1->findChild<QLabel*>(name);
      QVERIFY(image != nullptr);
      const QPixmap pixmap = image->pixmap();
      QCOMPARE(pixmap.devicePixelRatio(), ratio);
      QCOMPARE(pixmap.deviceIndependentSize().toSize(), image->size());
    }
    for (QToolButton* button : Form1->findChildren<QToolButton*>()) {
      const QPixmap glyph = button->icon().pixmap(button->iconSize());
      QCOMPARE(glyph.size(), (QSizeF(button->iconSize()) * ratio).toSize());
    }
  }
};

int main(int argc, char** argv) {
  Application application(argc, argv);
  ThemeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "theme_test.moc"
