// Every text of the Qt windows fits its control, in English, in every
// language of the catalog and in the pseudo-translation (40% longer than
// English): the main window's size is fixed, so a longer text must find room
// in its control, never be cut.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <string>

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Translator.h"
#include "translation.h"

namespace {

// The room a widget's text may take: its own rectangle, cut to its
// parent's, as the parent clips it.
QRect Room(const QWidget* widget) {
  QRect room = widget->rect();
  if (const QWidget* parent = widget->parentWidget())
    room &= parent->rect().translated(-widget->pos());
  return room;
}

// The width and height that the label's text takes, as the label lays it
// out: one line as wide as the text, or, with word wrap, the lines at the
// label's width.
QSize TextSize(const QLabel* label) {
  if (label->wordWrap())
    return {0, label->heightForWidth(label->width())};
  return label->sizeHint();
}

// The room a button's caption takes: a check box's size hint (its mark, the
// text and the style's gaps); for a push button its text, icon and margins
// (not its hint, which the style rounds up to a minimum width).
QSize ButtonNeed(const QAbstractButton* button) {
  if (qobject_cast<const QPushButton*>(button) == nullptr)
    return {button->sizeHint().width(), button->fontMetrics().height()};
  QString text = button->text();
  text.remove(QRegularExpression("&(?!&)"));
  int width = button->fontMetrics().horizontalAdvance(text);
  if (!button->icon().isNull())
    width += button->iconSize().width() + 4;
  const QStyle* style = button->style();
  width += 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 +
                style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
  return {width, button->fontMetrics().height()};
}

// What does not fit in `window`, one line per widget: its name, its text,
// what it needs and what it has.
QStringList Misfits(QWidget* window) {
  QStringList misfits;
  const auto report = [&](const QWidget* widget, const QString& text, QSize need, QRect room) {
    if (need.width() <= room.width() && need.height() <= room.height())
      return;
    misfits.append(QString("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(widget->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height()));
  };
  const QList<QLabel*> labels = window->findChildren<QLabel*>();
  for (const QLabel* label : labels) {
    if (label->text().isEmpty() || label->isHidden() || !label->pixmap().isNull())
      continue;
    report(label, label->text(), TextSize(label), Room(label));
    // No two texts of one line run into each other. A word laid over a gap
    // of a sentence lies within the sentence's extent, and is left out.
    const QRect text(label->pos(), TextSize(label));
    for (const QLabel* other : labels) {
      if (other == label || other->parentWidget() != label->parentWidget() ||
          other->text().isEmpty() || other->isHidden() || !other->pixmap().isNull())
        continue;
      const QRect next(other->pos(), TextSize(other));
      const bool within = (next.left() >= text.left() && next.right() <= text.right()) ||
                          (text.left() >= next.left() && text.right() <= next.right());
      if (text.x() < next.x() && text.intersects(next) && !within)
        misfits.append(QString("%1 runs into %2").arg(label->objectName(), other->objectName()));
    }
  }
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || button->isHidden())
      continue;
    report(button, button->text(), ButtonNeed(button), Room(button));
  }
  for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (box->title().isEmpty() || box->isHidden())
      continue;
    const int need = box->fontMetrics().horizontalAdvance(box->title()) + 16;
    report(box, box->title(), QSize(need, 0), Room(box));
  }
  return misfits;
}

class FitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::installTranslator(&translator_);
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }
  void cleanupTestCase() { kv::UseLanguage("C"); }

  // The buttons of Qt's message boxes speak the program's language.
  void messageBoxButtonsComeFromTheCatalog() {
    kv::UseLanguage("en_XA");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::Cancel);
    const QString yes = box.button(QMessageBox::Yes)->text();
    const QString cancel = box.button(QMessageBox::Cancel)->text();
    const QString translated_yes = QString::fromUtf8(kv::Tr("&Yes"));
    const QString translated_cancel = QString::fromUtf8(kv::Tr("Cancel"));
    kv::UseLanguage("C");
    QVERIFY(translated_yes != "&Yes");
    QCOMPARE(yes, translated_yes);
    QCOMPARE(cancel, translated_cancel);
  }

  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString("en");
    for (const std::string& language : kv::CatalogLanguages())
      QTest::newRow(language.c_str()) << QString::fromStdString(language);
  }

  // The main window on each page, with the longest texts the logic shows,
  // and the progress window with a file's name.
  void everyTextFitsItsControl() {
    QFETCH(QString, language);
    QCOMPARE(QString::fromStdString(kv::UseLanguage(language.toStdString())),
             language == "en" ? QString() : language);
    new TForm1();
    new TForm2();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QSize size = Form1->size();
    QStringList misfits;
    Form1->ShowStatusText(kv::Unit1::SelectionText(2016));
    // The About page as it shows: its version line and memory figures.
    Form1->Logic.TabSheet4Show();
    Form1->Logic.Timer1Timer();
    auto* pages = Form1->findChild<QStackedWidget*>("PageControl1");
    QVERIFY(pages != nullptr);
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      QCoreApplication::processEvents();
      misfits += Misfits(pages->widget(page));
    }
    misfits += Misfits(Form1->findChild<QWidget*>("Panel4"));
    Form2->SetLabel1(std::filesystem::path(kv::Tr("Wiping ")).native() + "quarterly-report.ods");
    misfits += Misfits(Form2);
    // The main window keeps its fixed size in every language.
    QCOMPARE(Form1->size(), size);
    delete Form2;
    delete Form1;
    for (const QString& misfit : misfits)
      qWarning("%s: %s", qPrintable(language), qPrintable(misfit));
    QVERIFY2(misfits.isEmpty(), qPrintable(language + ": texts do not fit (above)"));
  }

 private:
  CatalogTranslator translator_;
  QTemporaryDir config_;
};

}  // namespace

int main(int argc, char** argv) {
  Application application(argc, argv);
  FitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "fit_test.moc"
