// The help of an installed program: its folder is never written, the help
// window works on a copy in the user's cache folder, search finds pages, a
// changed help replaces the copy, and the cache never removes or writes
// anything that is not its own.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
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

  static void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  static void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                             QFileDevice::FileModificationTime));
  }

  // Builds the window's search index and searches it: `word` must be found.
  static void Search(HelpWindow* window, const QString& word) {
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
    search->search(word);
    QVERIFY(searched.wait(30000));
    QVERIFY(search->searchResultCount() > 0);
  }

  // Every entry below `root`, links not followed: its path, its kind, its
  // owner and mode, and a file's content or a link's target.
  static QStringList Tree(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info(it.next());
      QString entry = info.filePath().mid(root.size()) + " " + QString::number(info.ownerId()) +
                      " " + QString::number(static_cast<int>(info.permissions()), 16) + " ";
      if (info.isSymLink()) {
        entry += "-> " + info.symLinkTarget();
      } else if (info.isFile()) {
        QFile file(info.filePath());
        entry += file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "?";
      } else {
        entry += "folder";
      }
      entries << entry;
    }
    entries.sort();
    return entries;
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

    Search(window, "overwritten");

    // Nothing was written beside the installed help: no index, no journal.
    QCOMPARE(InstalledFiles(), (QStringList{"kvhelp.qch", "kvhelp.qhc"}));
  }

  // A changed help replaces the copy and its search index, and nothing else
  // in the folder: a file of another name stays, files and links named like
  // the cache's temporaries too, and links in the place of the cache's own
  // names go as links, never followed.
  void aChangedHelpReplacesOnlyItsOwnFiles() {
    const QString working = HelpWindow::WorkingCollectionFile();
    const QString folder = QFileInfo(working).absolutePath();
    QVERIFY(QFileInfo(folder + "/.kvhelp").isDir());  // the index the search built
    const QString marker = folder + "/left-from-before";
    QVERIFY(QFile(marker).open(QIODevice::WriteOnly));
    QCOMPARE(HelpWindow::WorkingCollectionFile(), working);  // unchanged: kept
    QVERIFY(QFile::exists(marker));

    const QString victims = dir_.filePath("victims");
    QVERIFY(QDir().mkpath(victims + "/folder/sub"));
    for (const char* name : {"folder/a.txt", "folder/sub/b.txt", "file.txt"})
      WriteText(victims + "/" + name, QString(name));
    // Files named like the cache's temporaries that it did not make, and a
    // link of such a name: they stay, and what the link names too.
    const QStringList not_its_own = {folder + "/.kvhelp.qch.MyNote.tmp",
                                     folder + "/.kvhelp.qhc.AbCdEf123456.tmp",
                                     folder + "/kvhelp.qch.part"};
    for (const QString& path : not_its_own)
      WriteText(path, "the user's");
    QVERIFY(QFile::link(victims + "/file.txt", folder + "/.source.LinkToFile12.tmp"));
    const QStringList before = Tree(victims);
    // The search index as the engine left it, with a folder and a link to
    // another folder planted in it; then a link in the index's place.
    for (const bool index_is_a_link : {false, true}) {
      const QString index = folder + "/.kvhelp";
      if (index_is_a_link) {
        QVERIFY(QFile::link(victims + "/folder", index));
      } else {
        QVERIFY(QFileInfo(index + "/fts").isFile());
        QVERIFY(QDir().mkpath(index + "/deeper/still"));
        WriteText(index + "/deeper/still/notes", "index");
        QVERIFY(QFile::link(victims + "/folder", index + "/deeper/link"));
      }
      QVERIFY(QFile::remove(folder + "/kvhelp.qch"));
      QVERIFY(QFile::link(victims + "/file.txt", folder + "/kvhelp.qch"));

      Touch(installed_ + "/kvhelp.qch");
      QCOMPARE(HelpWindow::WorkingCollectionFile(), working);
      QCOMPARE(Tree(victims), before);
      QVERIFY(QFile::exists(marker));
      for (const QString& path : not_its_own)
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
      QVERIFY(QFileInfo(folder + "/.source.LinkToFile12.tmp").isSymLink());
      QVERIFY(!QFileInfo(index).exists() && !QFileInfo(index).isSymLink());
      QVERIFY(!QFileInfo(folder + "/kvhelp.qch").isSymLink());
      QCOMPARE(QFileInfo(folder + "/kvhelp.qch").size(),
               QFileInfo(installed_ + "/kvhelp.qch").size());
      QVERIFY(QFile::exists(working));
    }
  }

  // Where the cache's folder should be there is something the cache must
  // not write in or empty: a link (to a folder, a file, or nothing), a file,
  // a folder that others may write in, another user's folder. The window
  // then works on a copy in a fresh private folder, removed with it: pages
  // and search work, and nothing is removed or written anywhere else.
  void aFolderThatIsNotTheCachesOwnIsNeverUsed_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"link to a folder", "link to a file", "dangling link", "a file",
                             "writable by others", "another user's"})
      QTest::newRow(kind) << QString(kind);
  }

  void aFolderThatIsNotTheCachesOwnIsNeverUsed() {
    QFETCH(QString, kind);
    if (kind == "another user's" && geteuid() != 0)
      QSKIP("only root can give a folder to another user");
    QTemporaryDir scratch;
    const QString cache = scratch.filePath("cache");
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    const QString base = cache + "/" + QCoreApplication::applicationName();
    const QString folder = base + "/help";
    QVERIFY(QDir().mkpath(base));
    const QString victims = scratch.filePath("victims");
    QVERIFY(QDir().mkpath(victims + "/folder/sub"));
    for (const char* name : {"folder/a.txt", "folder/sub/b.txt", "file.txt"})
      WriteText(victims + "/" + name, QString(name));
    if (kind == "link to a folder")
      QVERIFY(QFile::link(victims + "/folder", folder));
    if (kind == "link to a file")
      QVERIFY(QFile::link(victims + "/file.txt", folder));
    if (kind == "dangling link")
      QVERIFY(QFile::link(victims + "/made-through-the-link", folder));
    if (kind == "a file")
      WriteText(folder, "a file of the user's");
    if (kind == "writable by others" || kind == "another user's") {
      QVERIFY(QDir().mkpath(folder));
      WriteText(folder + "/kvhelp.qch", "planted");
      WriteText(folder + "/source", "planted");
      if (kind == "writable by others")
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0777), 0);
      else
        QCOMPARE(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    }
    const QStringList victims_before = Tree(victims);
    const QStringList cache_before = Tree(cache);

    QCOMPARE(HelpWindow::WorkingCollectionFile(), installed_ + "/kvhelp.qhc");
    const QString temp = scratch.filePath("tmp");
    QVERIFY(QDir().mkpath(temp));
    qputenv("TMPDIR", temp.toLocal8Bit());
    {
      QWidget owner;
      HelpWindow* window = HelpWindow::Of(&owner);
      window->ShowTopic("2");
      QCOMPARE(window->findChild<QTextBrowser*>("HelpViewer")->source().fileName(),
               QString("wipe_page.html"));
      QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
      Search(window, "overwritten");
    }
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
    qunsetenv("TMPDIR");
    QCOMPARE(Tree(victims), victims_before);
    QCOMPARE(Tree(cache), cache_before);
    QCOMPARE(InstalledFiles(), (QStringList{"kvhelp.qch", "kvhelp.qhc"}));
    qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toLocal8Bit());
  }
};

QTEST_MAIN(HelpCacheTest)
#include "help_cache_test.moc"
