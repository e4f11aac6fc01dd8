#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "Dialogs.h"
#include "PathText.h"
#include "posix/own_folder_posix.h"
#include "system_info.h"

namespace {

QString collection_file;  // empty: the default beside the program

// Pages and what they refer to (style sheet, pictures) come out of the help
// file; nothing is read from anywhere else.
class HelpViewer : public QTextBrowser {
 public:
  HelpViewer(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {}

  QVariant loadResource(int, const QUrl& name) override {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != "qthelp")
      return {};
    return engine_->fileData(url);
  }

 private:
  QHelpEngine* engine_;
};

// A window's own copy of the help. A child created after the help engine,
// it goes after the engine has closed the files in it.
class PrivateCopy : public QObject {
 public:
  PrivateCopy(std::unique_ptr<QTemporaryDir> folder, QObject* parent)
      : QObject(parent), folder_(std::move(folder)) {}

 private:
  std::unique_ptr<QTemporaryDir> folder_;
};

// The frame that window managers add, as far as room must be kept for it
// before the window is shown: a title bar and thin borders.
constexpr QMargins kExpectedFrame(8, 32, 8, 8);

}  // namespace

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
    stamp += '\n' + QByteArray::number(file.size()) + ' ' +
             QByteArray::number(file.lastModified().toMSecsSinceEpoch());
  }
  return stamp;
}

// The names that the cache writes in its folder, and the folder of the
// search index that the help engine keeps beside the collection. Nothing
// else in the folder is ever removed.
constexpr const char* kCacheFiles[] = {
    "kvhelp.qhc", "kvhelp.qch", "kvhelp.qhc-journal", "kvhelp.qhc-wal", "kvhelp.qhc-shm",
};
constexpr char kSearchIndex[] = ".kvhelp";

}  // namespace

QString HelpWindow::WorkingCollectionFile() {
  const QFileInfo collection(CollectionFile());
  const QFileInfo help(collection.absolutePath() + "/kvhelp.qch");
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (!collection.isFile() || !help.isFile() || cache.isEmpty() ||
      !kv::platform::MakePrivateFolder(PathFromText(cache)))
    return collection.filePath();
  // A link, another user's folder or one that others may write in, where
  // the cache's folder should be, is never used: the help then opens in
  // place.
  using kv::platform::posix::OwnFolder;
  OwnFolder folder =
      OwnFolder::Open(PathFromText(cache + "/help"), OwnFolder::Access::kOthersMayRead);
  if (!folder.IsOpen())
    return collection.filePath();
  const std::string stamp = HelpStamp(collection, help).toStdString();
  if (folder.Read("source", stamp.size()) == stamp && folder.IsFile("kvhelp.qhc") &&
      folder.IsFile("kvhelp.qch"))
    return DisplayText(folder.FilePath("kvhelp.qhc"));
  // Another build of the help: the old copy and its search index go, by
  // their names. The stamp goes first and comes back last, so that a copy
  // cut short is never taken for a whole one.
  bool cleared = folder.RemoveFile("source");
  for (const char* name : kCacheFiles)
    cleared = folder.RemoveFile(name) && cleared;
  cleared = folder.RemoveTree(kSearchIndex) && cleared;
  if (!cleared || !folder.CopyIn(PathFromText(help.filePath()), "kvhelp.qch") ||
      !folder.CopyIn(PathFromText(collection.filePath()), "kvhelp.qhc") ||
      !folder.Write("source", stamp))
    return collection.filePath();
  return DisplayText(folder.FilePath("kvhelp.qhc"));
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("HelpWindow");
  OpenEngine();

  // Contents and Index come first; the search engine is created after the
  // setup, so that it indexes only when the Search tab is first opened.
  QHelpContentWidget* contents = engine_->contentWidget();
  QHelpIndexWidget* index = engine_->indexWidget();
  ready_ = engine_->setupData();

  auto* splitter = new QSplitter;
  splitter->addWidget(CreateTabs(contents, index));
  splitter->addWidget(CreatePageView());
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({240, 520});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);

  setWindowTitle(engine_->customValue("WindowTitle", "Korvandel Help").toString());
  start_page_ = QUrl(engine_->customValue("defaultHomepage").toString());
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpWindow::OpenEngine() {
  QString working = WorkingCollectionFile();
  std::unique_ptr<QTemporaryDir> private_copy;
  const bool in_place =
      QFileInfo(working).absoluteFilePath() == QFileInfo(CollectionFile()).absoluteFilePath();
  if (in_place) {
    // The cache's folder cannot be used: the window works on a copy in a
    // fresh folder of its own (mode 0700), removed with the window.
    private_copy = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/korvandel-help-XXXXXX");
    const QString help = QFileInfo(working).absolutePath() + "/kvhelp.qch";
    if (private_copy->isValid() && QFile::copy(help, private_copy->filePath("kvhelp.qch")) &&
        QFile::copy(working, private_copy->filePath("kvhelp.qhc"))) {
      working = private_copy->filePath("kvhelp.qhc");
    } else {
      private_copy.reset();
    }
  }
  engine_ = new QHelpEngine(working, this);
  // The help in place, when no copy could be made at all, is only read and
  // never indexed: nothing is ever written beside the program's own help.
  can_index_ = !in_place || private_copy != nullptr;
  engine_->setReadOnly(!can_index_);
  if (private_copy != nullptr)
    new PrivateCopy(std::move(private_copy), this);
  engine_->setUsesFilterEngine(true);
}

QWidget* HelpWindow::CreateTabs(QHelpContentWidget* contents, QHelpIndexWidget* index) {
  tabs_ = new QTabWidget;
  tabs_->setObjectName("HelpTabs");
  tabs_->addTab(contents, QString::fromUtf8(kv::Tr("Contents")));
  tabs_->addTab(CreateIndexPage(index), QString::fromUtf8(kv::Tr("Index")));
  QWidget* search_page = CreateSearchPage();
  tabs_->addTab(search_page, QString::fromUtf8(kv::Tr("Search")));

  connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::ShowPage);
  connect(contents, &QHelpContentWidget::clicked, this, [this](const QModelIndex& at) {
    if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(at))
      ShowPage(item->url());
  });
  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this,
          [this] { SelectInContents(viewer_->source()); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this, search_page](int tab) {
    if (ready_ && can_index_ && !indexed_ && tabs_->widget(tab) == search_page) {
      indexed_ = true;
      engine_->searchEngine()->reindexDocumentation();
    }
  });
  return tabs_;
}

QWidget* HelpWindow::CreateIndexPage(QHelpIndexWidget* index) {
  auto* index_page = new QWidget;
  auto* index_filter = new QLineEdit;
  index_filter->setObjectName("IndexFilter");
  index_filter->setPlaceholderText(QString::fromUtf8(kv::Tr("Type the first letters of a word")));
  index_filter->setClearButtonEnabled(true);
  auto* index_layout = new QVBoxLayout(index_page);
  index_layout->setContentsMargins(4, 4, 4, 4);
  index_layout->addWidget(index_filter);
  index_layout->addWidget(index);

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
  return index_page;
}

QWidget* HelpWindow::CreateSearchPage() {
  QHelpSearchEngine* search = engine_->searchEngine();
  QHelpSearchQueryWidget* query = search->queryWidget();
  QHelpSearchResultWidget* results = search->resultWidget();
  auto* search_page = new QWidget;
  auto* search_layout = new QVBoxLayout(search_page);
  search_layout->setContentsMargins(4, 4, 4, 4);
  search_layout->addWidget(query);
  search_layout->addWidget(results, 1);

  connect(query, &QHelpSearchQueryWidget::search, search,
          [search, query] { search->search(query->searchInput()); });
  connect(search, &QHelpSearchEngine::indexingStarted, query,
          [query] { query->setEnabled(false); });
  connect(search, &QHelpSearchEngine::indexingFinished, query,
          [query] { query->setEnabled(true); });
  connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::ShowPage);
  return search_page;
}

QWidget* HelpWindow::CreatePageView() {
  viewer_ = new HelpViewer(engine_, this);
  viewer_->setObjectName("HelpViewer");
  viewer_->setOpenLinks(false);

  auto* back = new QToolButton;
  back->setText(QString::fromUtf8(kv::Tr("< Back")));
  back->setEnabled(false);
  auto* forward = new QToolButton;
  forward->setText(QString::fromUtf8(kv::Tr("Forward >")));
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

  connect(viewer_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
  connect(viewer_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(viewer_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(back, &QToolButton::clicked, viewer_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, viewer_, &QTextBrowser::forward);
  connect(viewer_, &QTextBrowser::sourceChanged, this, &HelpWindow::SelectInContents);
  return page;
}

void HelpWindow::ShowFinder() {
  tabs_->setCurrentIndex(0);
  ShowPage(start_page_);
  Present();
}

void HelpWindow::ShowTopic(const QString& id) {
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
  if (!at.isValid())
    return;
  contents->setCurrentIndex(at);
  contents->scrollTo(at);
}

// Before its first showing, the window is placed inside the available area
// of the screen that holds its owner (or the primary one), made smaller
// where that area is smaller than the window, centred on the owner and moved
// in from any edge it would cross. The frame that the window manager adds is
// known only once the window is shown: room is kept for a title bar and
// borders, and the place is checked again once the frame is known.
void HelpWindow::Place() {
  QWidget* owner = parentWidget();
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  const QRect area = screen->availableGeometry();
  const QRect inner = geometry();
  const QRect outer_now = frameGeometry();
  const QMargins frame =
      isVisible() ? QMargins(inner.left() - outer_now.left(), inner.top() - outer_now.top(),
                             outer_now.right() - inner.right(), outer_now.bottom() - inner.bottom())
                  : kExpectedFrame;
  resize(QSize(780, 540).boundedTo(area.size().shrunkBy(frame)).expandedTo(minimumSizeHint()));
  QRect outer(QPoint(), size().grownBy(frame));
  outer.moveCenter(owner != nullptr && owner->isVisible() ? owner->frameGeometry().center()
                                                          : area.center());
  outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
  outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
  move(outer.topLeft());
}

void HelpWindow::Present() {
  const bool first = !placed_;
  if (first) {
    placed_ = true;
    Place();
  }
  if (isMinimized())
    showNormal();
  else
    show();
  // The frame is known now: a window manager whose frame is larger than the
  // room kept for it would leave the window across an edge.
  if (first) {
    QTimer::singleShot(0, this, [this] {
      const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
      if (screen != nullptr && !screen->availableGeometry().contains(frameGeometry()))
        Place();
    });
  }
  raise();
  activateWindow();
}
