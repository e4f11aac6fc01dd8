// The Options page's handlers in the real main window: a settings error is
// shown in the error box by the handler that met it and never leaves the
// handler, and after a failed load runs take what the page shows. Runs
// without the program's last-resort catch, so an error that escaped a
// handler fails the test.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "Dialogs.h"
#include "Form1.h"
#include "Form2.h"

namespace fs = std::filesystem;

namespace {

template <typename T>
T* Find(const char* name) {
  T* widget = Form1->findChild<T*>(name);
  if (widget == nullptr)
    qFatal("no widget named %s", name);
  return widget;
}

constexpr char kErrorCaption[] = "Varnholt Korvandel 2003: ";

}  // namespace

class OptionsPageTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir config_;

  fs::path Config() const { return fs::path(config_.path().toStdString()); }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    // Overwriting on, then a pass count that is not a number, then values
    // that weaken every run: the load stops at the pass count.
    fs::create_directories(Config() / "Varnholt");
    std::ofstream(Config() / "Varnholt" / "settings.reg", std::ios::binary)
        << "Windows Registry Editor Version 5.00\r\n\r\n"
           "[HKEY_CURRENT_USER\\Software\\Varnholt]\r\n"
           "\"Overwrite\"=dword:00000001\r\n"
           "\"OVTimes\"=\"abc\"\r\n"
           "\"LogSave\"=dword:00000000\r\n"
           "\"Conf-Delete\"=dword:00000000\r\n"
           "\"Conf-Exit\"=dword:00000000\r\n"
           "\"Conf-operstop\"=dword:00000000\r\n";
    Dialogs::setNextAnswer(QMessageBox::Ok);  // the start-up's error box
    new TForm1();
    new TForm2();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void startUpAfterAFailedLoadRunsWithWhatThePageShows() {
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{QString(kErrorCaption) + "'abc' is not a valid integer value."});
    QVERIFY(Find<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(Find<QLineEdit>("Edit1")->text(), QString("1"));
    for (const char* box : {"CheckBox7", "CheckBox3", "CheckBox6", "CheckBox8"})
      QVERIFY2(Find<QCheckBox>(box)->isChecked(), box);
    QVERIFY(Form1->Logic.RunOptions.Overwrite);
    QCOMPARE(Form1->Logic.RunOptions.Passes, 1);
    QVERIFY(Form1->Logic.RunOptions.SaveLog && Form1->Logic.RunOptions.ConfirmDelete);
    QVERIFY(Form1->Logic.RunOptions.ConfirmExit && Form1->Logic.RunOptions.ConfirmStop);
  }

  void showingThePageShowsTheLoadErrorInsideTheHandler() {
    Dialogs::clearRecords();
    Find<QCheckBox>("CheckBox3")->setChecked(false);  // an edit the load discards
    Dialogs::setNextAnswer(QMessageBox::Ok);
    Find<QToolButton>("SpeedButton12")->click();
    QCOMPARE(Find<QStackedWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{QString(kErrorCaption) + "'abc' is not a valid integer value."});
    QVERIFY(Find<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(Form1->Logic.RunOptions.ConfirmDelete);
  }

  void saveAndLoadDefaultsShowAWriteErrorInsideTheHandler() {
    // A file where the settings folder would be: nothing can be written.
    const fs::path blocked = Config() / "blocked";
    std::ofstream(blocked) << "not a folder";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(blocked.string()));
    for (const char* link : {"Label21", "Label22"}) {
      Dialogs::clearRecords();
      Dialogs::setNextAnswer(QMessageBox::Ok);
      QTest::mouseClick(Find<QLabel>(link), Qt::LeftButton);
      QCOMPARE(Dialogs::shownTexts(),
               QStringList{QString(kErrorCaption) + "Failed to set data for 'Overwrite'"});
    }
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());

    // Once the store can be written, the same click saves and says so.
    Dialogs::clearRecords();
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(Find<QLabel>("Label21"), Qt::LeftButton);
    QCOMPARE(Dialogs::shownTexts(), QStringList{"Information: Configuration Saved Successfully."});
  }

  // A store that is not an export (another program's file in its place) is
  // never replaced: both links show the write error and the file stays.
  void aStoreThatCannotBeParsedIsNeverReplaced() {
    const fs::path other = Config() / "other";
    fs::create_directories(other / "Varnholt");
    const std::string kept = "# another program's notes\nkeep = me\n";
    std::ofstream(other / "Varnholt" / "settings.reg", std::ios::binary) << kept;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(other.string()));
    for (const char* link : {"Label21", "Label22"}) {
      Dialogs::clearRecords();
      Dialogs::setNextAnswer(QMessageBox::Ok);
      QTest::mouseClick(Find<QLabel>(link), Qt::LeftButton);
      QCOMPARE(Dialogs::shownTexts(),
               QStringList{QString(kErrorCaption) + "Failed to set data for 'Overwrite'"});
      std::ifstream in(other / "Varnholt" / "settings.reg", std::ios::binary);
      QCOMPARE(std::string(std::istreambuf_iterator<char>(in), {}), kept);
    }
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  OptionsPageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "options_page_test.moc"
