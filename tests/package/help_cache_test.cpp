// The help of an installed program: its folder is never written, the help
// window works on a copy in the user's cache folder, search finds pages, and
// a changed help replaces the copy.
#include <QDir>
#include <QFile>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "HelpWindow.h"

class HelpCacheTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString installed_;

  QStringList InstalledFiles() const {
    return QDir(installed_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toLocal8Bit());
    // The help as the package installs it, in a folder of its own.
    installed_ = dir_.filePath("share/korvandel");
    QVERIFY(QDir().mkpath(installed_));
    const QString built = QCoreApplication::applicationDirPath();
    for (const char* name : {"kvhelp.qhc", "kvhelp.qch"})
      QVERIFY(QFile::copy(built + "/" + name, installed_ + "/" + name));
    HelpWindow::SetCollectionFile(installed_ + "/kvhelp.qhc");
  }

  void topicAndSearchWorkFromTheCacheCopy() {
    const QString working = HelpWindow::WorkingCollectionFile();
    QCOMPARE(working, dir_.filePath("cache") + "/" + QCoreApplication::applicationName() +
                          "/help/kvhelp.qhc");
    QWidget owner;
    HelpWindow* window = HelpWindow::Of(&owner);
    window->ShowTopic("2");
    QCOMPARE(window->findChild<QTextBrowser*>("HelpViewer")->source().fileName(),
             QString("wipe_page.html"));

    auto* search = window->findChild<QHelpSearchEngine*>();
    QVERIFY(search != nullptr);
    // The engine may start an indexing of its own besides the one asked for
    // here: the search waits until every indexing that started has finished.
    QSignalSpy started(search, &QHelpSearchEngine::indexingStarted);
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    const auto settled = [&] { return started.count() > 0 && indexed.count() == started.count(); };
    do {
      QTRY_VERIFY_WITH_TIMEOUT(settled(), 30000);
      QTest::qWait(300);
    } while (!settled());
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search("overwritten");
    QVERIFY(searched.wait(30000));
    QVERIFY(search->searchResultCount() > 0);

    // Nothing was written beside the installed help: no index, no journal.
    QCOMPARE(InstalledFiles(), (QStringList{"kvhelp.qch", "kvhelp.qhc"}));
  }

  void aChangedHelpReplacesTheCopy() {
    const QString working = HelpWindow::WorkingCollectionFile();
    const QString marker = QFileInfo(working).absolutePath() + "/left-from-before";
    QFile(marker).open(QIODevice::WriteOnly);
    QCOMPARE(HelpWindow::WorkingCollectionFile(), working);  // unchanged: kept
    QVERIFY(QFile::exists(marker));

    QFile help(installed_ + "/kvhelp.qch");
    QVERIFY(help.open(QIODevice::ReadWrite));
    QVERIFY(help.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
    help.close();
    QCOMPARE(HelpWindow::WorkingCollectionFile(), working);
    QVERIFY(!QFile::exists(marker));
    QVERIFY(QFile::exists(working));
  }
};

QTEST_MAIN(HelpCacheTest)
#include "help_cache_test.moc"
