/*
 * Shows the program's help in a window of its own: contents, index and search on the left, the
 * page on the right. The engine opens a copy of the help files in the cache folder where one can
 * be made, renewed when a stamp of the originals changes. Links and lists reach the viewer through
 * ShowPage, while Back and Forward act on it directly; its sourceChanged signal then moves the
 * contents tree along. HelpViewer reads from the same engine, which must exist before it.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSaveFile>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "Dialogs.h"
#include "PathText.h"
#include "system_info.h"

namespace {

QString collection_file;  // empty: the default beside the program

// Pages and what they refer to (style sheet, pictures) come out of the help
// file; nothing is read from anywhere else.
class HelpViewer : public QTextBrowser {
 public:
  HelpViewer(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

  // The type asked for is ignored, as the bytes come back alike for pages, style sheets and
  // pictures; a relative name is completed from the page shown.
  QVariant loadResource(int, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != "qthelp")
      return {};
    return engine_->fileData(url);
  }

 private:
  QHelpEngine* engine_;
};

}  // namespace

// The name looked up is the one the constructor sets: without that match, each call would make
// another window. Only direct children count, so each owner has its own.
HelpWindow* HelpWindow::Of(QWidget* owner) {
  auto* window = owner->findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly);
  return window != nullptr ? window : new HelpWindow(owner);
}

void HelpWindow::SetCollectionFile(const QString& path) {
  collection_file = path;
}

QString HelpWindow::CollectionFile() {
  if (!collection_file.isEmpty())
    return collection_file;
  const std::filesystem::path installed = kv::platform::InstalledDataFolder();
  if (!installed.empty())
    return DisplayText(installed / "kvhelp.qhc");
  return QCoreApplication::applicationDirPath() + "/kvhelp.qhc";
}

namespace {

// What identifies one build of the help: where it lies, and the size and
// time of both of its files.
QByteArray HelpStamp(const QFileInfo& collection, const QFileInfo& help) {
  QByteArray stamp = collection.absoluteFilePath().toUtf8();
  for (const QFileInfo& file : {collection, help}) {
    // Adds a line such as "4096 5000" for 4096 bytes last changed 5000 ms after the epoch, so a
    // rebuild in place shows even when the path stays.
    stamp += '\n' + QByteArray::number(file.size()) + ' ' +
             QByteArray::number(file.lastModified().toMSecsSinceEpoch());
  }
  return stamp;
}

// Replaces `target` with a copy of `source`, so that a reader never finds a
// half-written file.
bool CopyOver(const QString& source, const QString& target) {
  const QString part = target + ".part";
  // QFile::copy and QFile::rename refuse to replace an existing file, so a part left from an
  // earlier try goes first, and the old target goes just before the rename.
  QFile::remove(part);
  if (!QFile::copy(source, part))
    return false;
  QFile::remove(target);
  return QFile::rename(part, target);
}

}  // namespace

// Returns the cached copy when its stamp still fits, else makes a new one; when a file is absent,
// there is no cache folder or a step fails, the original collection is returned instead.
QString HelpWindow::WorkingCollectionFile() {
  const QFileInfo collection(CollectionFile());
  const QFileInfo help(collection.absolutePath() + "/kvhelp.qch");
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (!collection.isFile() || !help.isFile() || cache.isEmpty())
    return collection.filePath();
  const QString folder = cache + "/help";
  const QString copy = folder + "/kvhelp.qhc";
  const QString stamp_file = folder + "/source";
  const QByteArray stamp = HelpStamp(collection, help);
  QFile old_stamp(stamp_file);
  if (old_stamp.open(QIODevice::ReadOnly) && old_stamp.readAll() == stamp && QFile::exists(copy) &&
      QFile::exists(folder + "/kvhelp.qch"))
    return copy;
  // Windows does not remove a file that is still open, and the stamp lies in the folder removed
  // next.
  old_stamp.close();
  // Another build of the help: the old copy and its search index go.
  QDir(folder).removeRecursively();
  // The stamp is written last: if copying stops halfway, none is there and the next call starts
  // afresh.
  QSaveFile new_stamp(stamp_file);
  if (!QDir().mkpath(folder) || !CopyOver(help.filePath(), folder + "/kvhelp.qch") ||
      !CopyOver(collection.filePath(), copy) || !new_stamp.open(QIODevice::WriteOnly) ||
      new_stamp.write(stamp) != stamp.size() || !new_stamp.commit())
    return collection.filePath();
  // QFile::copy carries the source's permissions over, so a copy of a read-only installed file
  // would be read-only too.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  return copy;
}

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), engine_(new QHelpEngine(WorkingCollectionFile(), this)) {
  setObjectName("HelpWindow");
  engine_->setUsesFilterEngine(true);

  // Contents and Index come first; the search engine is created after the
  // setup, so that it indexes only when the Search tab is first opened.
  QHelpContentWidget* contents = engine_->contentWidget();
  QHelpIndexWidget* index = engine_->indexWidget();
  ready_ = engine_->setupData();

  tabs_ = new QTabWidget;
  tabs_->setObjectName("HelpTabs");
  tabs_->addTab(contents, "Contents");

  auto* index_page = new QWidget;
  auto* index_filter = new QLineEdit;
  index_filter->setObjectName("IndexFilter");
  index_filter->setPlaceholderText("Type the first letters of a word");
  index_filter->setClearButtonEnabled(true);
  auto* index_layout = new QVBoxLayout(index_page);
  index_layout->setContentsMargins(4, 4, 4, 4);
  index_layout->addWidget(index_filter);
  index_layout->addWidget(index);
  tabs_->addTab(index_page, "Index");

  QHelpSearchEngine* search = engine_->searchEngine();
  QHelpSearchQueryWidget* query = search->queryWidget();
  QHelpSearchResultWidget* results = search->resultWidget();
  auto* search_page = new QWidget;
  auto* search_layout = new QVBoxLayout(search_page);
  search_layout->setContentsMargins(4, 4, 4, 4);
  search_layout->addWidget(query);
  search_layout->addWidget(results, 1);
  tabs_->addTab(search_page, "Search");

  viewer_ = new HelpViewer(engine_, this);
  viewer_->setObjectName("HelpViewer");
  // The viewer must not follow a clicked link itself; OpenLink decides where it goes.
  viewer_->setOpenLinks(false);

  auto* back = new QToolButton;
  back->setText("< Back");
  back->setEnabled(false);
  auto* forward = new QToolButton;
  forward->setText("Forward >");
  forward->setEnabled(false);
  auto* page = new QWidget;
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* page_layout = new QVBoxLayout(page);
  page_layout->setContentsMargins(0, 0, 0, 0);
  page_layout->addLayout(buttons);
  page_layout->addWidget(viewer_, 1);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(page);
  splitter->setStretchFactor(1, 1);
  // Of the 780 pixels set below the margins take 12; tabs and page share the rest about one to
  // two, and later growth goes to the page.
  splitter->setSizes({240, 520});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  setWindowTitle(engine_->customValue("WindowTitle", "Korvandel Help").toString());
  // Without a defaultHomepage in the collection this is an empty address, which ShowPage ignores.
  start_page_ = QUrl(engine_->customValue("defaultHomepage").toString());
  resize(780, 540);

  connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
  // A single click opens a page as well; where it also activates the item, the second ShowPage
  // finds the page already shown.
  connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& at) {
    if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(at))
      ShowPage(item->url());
  });
  // The tree is filled in the background, so a page shown before that is looked up again once the
  // tree is there.
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
          [this] { SelectInContents(viewer_->source()); });
  connect(index_filter, &QLineEdit::textChanged, index,
          [index](const QString& text) { index->filterIndices(text); });
  connect(index_filter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
  connect(index, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& document) { ShowPage(document.url); });
  connect(index, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& documents) {
            if (!documents.isEmpty())
              ShowPage(documents.first().url);
          });
  connect(query, &QHelpSearchQueryWidget::search, search,
          [search, query] { search->search(query->searchInput()); });
  connect(search, &QHelpSearchEngine::indexingStarted, query,
          [query] { query->setEnabled(false); });
  connect(search, &QHelpSearchEngine::indexingFinished, query,
          [query] { query->setEnabled(true); });
  connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowPage);
  connect(tabs_, &QTabWidget::currentChanged, this, [this, search_page](int tab) {
    if (ready_ && !indexed_ && tabs_->widget(tab) == search_page) {
      // Set before the indexing starts, so leaving the tab and coming back does not begin it a
      // second time.
      indexed_ = true;
      engine_->searchEngine()->reindexDocumentation();
    }
  });
  connect(viewer_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
  connect(viewer_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(viewer_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(back, &QToolButton::clicked, viewer_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, viewer_, &QTextBrowser::forward);
  // Covers links, search hits, Back and Forward alike; setting the tree's current row from code
  // emits neither clicked nor linkActivated, so no loop arises.
  connect(viewer_, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectInContents);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpWindow::ShowFinder() {
  tabs_->setCurrentIndex(0);
  ShowPage(start_page_);
  Present();
}

void HelpWindow::ShowTopic(const QString& id) {
  // An identifier the help does not know opens the start page instead of nothing.
  const QList<QHelpLink> documents = engine_->documentsForIdentifier(id);
  ShowPage(documents.isEmpty() ? start_page_ : documents.first().url);
  Present();
}

void HelpWindow::ShowPage(const QUrl& url) {
  if (url.isValid() && url != viewer_->source())
    viewer_->setSource(url);
}

// Help pages open in the viewer; addresses outside the help file go to the
// desktop (browser, mail program).
void HelpWindow::OpenLink(const QUrl& link) {
  // A relative link takes the scheme of the page shown and so stays in the viewer.
  const QUrl url = viewer_->source().resolved(link);
  if (url.scheme() == "qthelp")
    ShowPage(url);
  else
    Dialogs::OpenUrl(url);
}

// Keeps the contents tree on the page shown.
void HelpWindow::SelectInContents(const QUrl& url) {
  QHelpContentWidget* contents = engine_->contentWidget();
  const QModelIndex at = contents->indexOf(url);
  // A page that the contents do not list leaves the selection where it was.
  if (!at.isValid())
    return;
  contents->setCurrentIndex(at);
  contents->scrollTo(at);
}

void HelpWindow::Present() {
  // show() alone would leave a minimised window minimised.
  if (isMinimized())
    showNormal();
  else
    show();
  raise();
  activateWindow();
}
