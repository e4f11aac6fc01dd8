// The help requests, driven through the main window's controls: the topic
// pages, the Help Topics window's contents, index and search, and a missing
// help file. The help file is the one built beside this program.
#include <QDir>
#include <QHelpContentWidget>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "HelpWindow.h"

namespace {

template <typename T>
T* Find(QObject* parent, const char* name = nullptr) {
  T* found = name != nullptr ? parent->findChild<T*>(name) : parent->findChild<T*>();
  if (found == nullptr)
    qFatal("no %s under %s", name != nullptr ? name : "such widget",
           qPrintable(parent->objectName()));
  return found;
}

HelpWindow* Window() {
  return Form1->findChild<HelpWindow*>("HelpWindow");
}

QTextBrowser* Viewer() {
  return Find<QTextBrowser>(Window(), "HelpViewer");
}

QString Rect(const QRect& rect) {
  return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString PageShown() {
  return Viewer()->source().fileName();
}

void Click(const char* name) {
  QWidget* widget = Find<QWidget>(Form1, name);
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->click();
  else
    QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir elsewhere_;

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", elsewhere_.path().toLocal8Bit());
    // The help file must be found beside the program, not in the current
    // folder.
    QDir::setCurrent(elsewhere_.path());
    new TForm1();
    new TForm2();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
  }

  void topicHelpOpensThePageOfItsTopic_data() {
    QTest::addColumn<QString>("page");  // the button that shows the control's page
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Wipe page button") << "SpeedButton8"
                                      << "SpeedButton4"
                                      << "wipe_page.html";
    QTest::newRow("Wipe page link") << "SpeedButton8"
                                    << "Label2"
                                    << "wipe_page.html";
    QTest::newRow("Options page button") << "SpeedButton12"
                                         << "SpeedButton5"
                                         << "options_page.html";
    QTest::newRow("Options page link") << "SpeedButton12"
                                       << "Label27"
                                       << "options_page.html";
  }

  void topicHelpOpensThePageOfItsTopic() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    // Each request starts from a closed window on the start page.
    if (Window() != nullptr) {
      Window()->ShowFinder();
      Window()->close();
    }
    Click(qPrintable(page));
    Click(qPrintable(control));
    QVERIFY(Window() != nullptr);
    QVERIFY(Window()->isVisible());
    QCOMPARE(PageShown(), shown);
    QVERIFY(Viewer()->toPlainText().contains(shown == "wipe_page.html" ? "The Wipe Page"
                                                                       : "The Options Page"));
  }

  void finderOpensOnContentsWithIndexAndLinks_data() {
    QTest::addColumn<int>("how");  // 0 the button, 1 the key, 2 the menu item
    QTest::newRow("SpeedButton9") << 0;
    QTest::newRow("F1") << 1;
    QTest::newRow("Help1") << 2;
  }

  void finderOpensOnContentsWithIndexAndLinks() {
    QFETCH(int, how);
    Click("SpeedButton8");
    Click("SpeedButton4");
    Window()->close();
    auto* tabs = Find<QTabWidget>(Window(), "HelpTabs");
    tabs->setCurrentIndex(1);
    if (how == 0)
      Click("SpeedButton9");
    else if (how == 1)
      QTest::keyClick(Form1->windowHandle(), Qt::Key_F1);  // as a user's key arrives
    else
      Form1->findChild<QAction*>("Help1")->trigger();
    QVERIFY(Window()->isVisible());
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Contents"));
    QCOMPARE(PageShown(), QString("index.html"));
    auto* contents = Find<QHelpContentWidget>(Window());
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    // The tree follows the page shown.
    QCOMPARE(contents->currentIndex().data().toString(), QString("Korvandel Help"));

    // A link in the page opens in the viewer: the second link of the page's
    // navigation bar, reached with the keyboard.
    Viewer()->setFocus();
    QTest::keyClick(Viewer(), Qt::Key_Tab);
    QTest::keyClick(Viewer(), Qt::Key_Tab);
    QTest::keyClick(Viewer(), Qt::Key_Return);
    QCOMPARE(PageShown(), QString("wipe_page.html"));
  }

  void indexFiltersAndOpensTheKeywordsPage() {
    Click("SpeedButton9");
    auto* index = Find<QHelpIndexWidget>(Window());
    QTRY_VERIFY(index->model()->rowCount() > 0);
    auto* filter = Find<QLineEdit>(Window(), "IndexFilter");
    filter->clear();
    QTest::keyClicks(filter, "wear l");
    QCOMPARE(index->currentIndex().data().toString(), QString("wear levelling"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(PageShown(), QString("wiping_limits.html"));
    QCOMPARE(Viewer()->source().fragment(), QString("flash-storage"));
  }

  void searchFindsPagesByTheirWords() {
    Click("SpeedButton9");
    auto* engine = Find<QHelpSearchEngine>(Window());
    QSignalSpy indexed(engine, &QHelpSearchEngine::indexingFinished);
    QSignalSpy searched(engine, &QHelpSearchEngine::searchingFinished);
    auto* tabs = Find<QTabWidget>(Window(), "HelpTabs");
    tabs->setCurrentIndex(2);  // the first opening of Search builds its index
    QVERIFY(indexed.wait(30000));
    auto* query = Find<QLineEdit>(Find<QHelpSearchQueryWidget>(Window()));
    query->clear();
    QTest::keyClicks(query, "bcachefs");
    QTest::keyClick(query, Qt::Key_Return);
    QVERIFY(searched.count() > 0 || searched.wait(30000));
    QStringList pages;
    for (const QHelpSearchResult& result : engine->searchResults(0, engine->searchResultCount()))
      pages << result.url().fileName();
    QCOMPARE(pages, QStringList{"wiping_limits.html"});
  }

  // The Help Topics window opens inside the available area of the screen
  // that holds the main window, its frame included, and is made smaller
  // where the screen is smaller than the window.
  void helpWindowOpensInsideTheMainWindowsScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
      delete Window();
      const QRect area = screen->availableGeometry();
      // The main window in the screen's bottom right corner.
      const QSize outer = Form1->frameGeometry().size();
      Form1->move(area.bottomRight() - QPoint(outer.width(), outer.height()) + QPoint(1, 1));
      QTRY_COMPARE(Form1->screen(), screen);
      Click("SpeedButton9");
      QTRY_VERIFY(Window()->isVisible());
      QVERIFY2(area.contains(Window()->frameGeometry()),
               qPrintable(QString("%1 is outside %2 of %3")
                              .arg(Rect(Window()->frameGeometry()), Rect(area), screen->name())));
    }
    delete Window();
  }

  void missingHelpFileShowsAnEmptyWindow() {
    delete Window();
    HelpWindow::SetCollectionFile(elsewhere_.filePath("missing/kvhelp.qhc"));
    for (const char* control : {"SpeedButton9", "SpeedButton4", "SpeedButton5"}) {
      Click(control);
      QVERIFY(Window()->isVisible());
      QVERIFY(Viewer()->toPlainText().isEmpty());
    }
    QCoreApplication::processEvents();
    QCOMPARE(Find<QHelpContentWidget>(Window())->model()->rowCount(), 0);
    QCOMPARE(Find<QHelpIndexWidget>(Window())->model()->rowCount(), 0);
    Find<QTabWidget>(Window(), "HelpTabs")->setCurrentIndex(2);
    delete Window();
    HelpWindow::SetCollectionFile({});
  }
};

int main(int argc, char** argv) {
  Application application(argc, argv);
  HelpTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "help_test.moc"
