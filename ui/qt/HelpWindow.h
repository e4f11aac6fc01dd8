// The Help Topics window: the contents, index and full-text search of the
// help file that lies beside the program, and a page viewer. The help file is
// a Qt Help collection (kvhelp.qhc with kvhelp.qch), built from help/.
#ifndef KORVANDEL_UI_QT_HELPWINDOW_H_
#define KORVANDEL_UI_QT_HELPWINDOW_H_

#include <QString>
#include <QUrl>
#include <QWidget>

class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  // The one help window of `owner`, created on first use as its child.
  static HelpWindow* Of(QWidget* owner);

  // The help that windows created from now on open: kvhelp.qhc in the
  // program's folder (a build tree, or a copy in a folder of its own), or in
  // the installed data folder (share/korvandel), unless set otherwise (the
  // tests point it elsewhere). An empty path restores the default.
  static void SetCollectionFile(const QString& path);
  static QString CollectionFile();
  // The collection that a window opens: a working copy of CollectionFile()
  // and its help file in the user's cache folder (<cache>/help), made or
  // renewed from them at first use, because the help engine writes into the
  // collection and keeps its search index beside it, and the installed help
  // folder is not writable. The cache removes nothing but its own names in
  // that folder, never through a link, and uses no folder that is a link,
  // another user's, or writable by others. CollectionFile() itself when no
  // copy can be made there; a window then works on a copy in a fresh
  // private folder of its own, removed with it, or, when even that cannot be
  // made, only reads the help in place and never indexes it.
  static QString WorkingCollectionFile();

  explicit HelpWindow(QWidget* owner);

  // Shows the window on its Contents tab, at the help's start page.
  void ShowFinder();
  // Shows the window at the first page the help file gives for the topic
  // identifier `id`; at the start page when it gives none.
  void ShowTopic(const QString& id);

 private:
  // Opens the help engine on the working collection, or on a private copy
  // of it, and says whether it may index.
  void OpenEngine();
  // The finder's tabs: Contents, Index (with its filter) and Search.
  QWidget* CreateTabs(QHelpContentWidget* contents, QHelpIndexWidget* index);
  QWidget* CreateIndexPage(QHelpIndexWidget* index);
  QWidget* CreateSearchPage();
  // The page viewer with its Back and Forward buttons.
  QWidget* CreatePageView();
  void ShowPage(const QUrl& url);
  void OpenLink(const QUrl& link);
  void SelectInContents(const QUrl& url);
  void Place();
  void Present();

  QHelpEngine* engine_;
  QTabWidget* tabs_;
  QTextBrowser* viewer_;
  QUrl start_page_;
  bool ready_ = false;
  bool indexed_ = false;
  bool can_index_ = true;
  bool placed_ = false;  // placed for its first showing
};

#endif  // KORVANDEL_UI_QT_HELPWINDOW_H_
