// The main window in Qt: the Wipe page, its file list and drops.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <algorithm>

#include "Dialogs.h"
#include "EventHook.h"
#include "FileListModel.h"
#include "Form1.h"
#include "PathText.h"

void TForm1::BindWipePage() {
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { Logic.SpeedButton1Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { Logic.SpeedButton2Click(); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { Logic.SpeedButton3Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Logic.BitBtn1Click(); });
  EventHook::On(ListBox1->viewport(), QEvent::MouseButtonDblClick, [this](QEvent*) {
    Logic.ListBox1DblClick();
    return false;
  });

  // Drops are taken anywhere on the window; the handler decides by page.
  EventHook::On(this, QEvent::DragEnter, [](QEvent* event) {
    auto* drag = static_cast<QDragEnterEvent*>(event);
    if (drag->mimeData()->hasUrls())
      drag->acceptProposedAction();
    return true;
  });
  EventHook::On(this, QEvent::DragMove, [](QEvent* event) {
    static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
    return true;
  });
  EventHook::On(this, QEvent::Drop, [this](QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    std::vector<std::filesystem::path> items;
    for (const QUrl& url : drop->mimeData()->urls()) {
      if (auto path = PathFromUrl(url))
        items.push_back(std::move(*path));
    }
    drop->acceptProposedAction();
    Logic.dragDropFiles(items);
    return true;
  });
}

std::optional<std::vector<std::filesystem::path>> TForm1::ChooseFiles(const std::string& title) {
  const auto files = Dialogs::OpenFiles(this, QString::fromStdString(title));
  if (!files)
    return std::nullopt;
  std::vector<std::filesystem::path> paths;
  paths.reserve(static_cast<size_t>(files->size()));
  for (const QString& file : *files)
    paths.push_back(PathFromText(file));
  return paths;
}

std::optional<std::filesystem::path> TForm1::ChooseFolder(const std::string& title) {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QString::fromStdString(title), QString(),
      QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
  if (folder.isEmpty())
    return std::nullopt;
  return PathFromText(folder);
}

void TForm1::ListRowsAppended(size_t first, size_t count) {
  ListBox1Model->RowsAppended(first, count);
}

void TForm1::ListRowsChanged() {
  ListBox1Model->Reset();
  ListBox1->viewport()->update();
}

bool TForm1::AnyRowSelected() const {
  return ListBox1->selectionModel()->hasSelection();
}

std::vector<size_t> TForm1::SelectedRows() const {
  // The selection as ranges: listing it row by row through selectedRows()
  // grows with the square of a scattered selection.
  std::vector<size_t> rows;
  for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row)
      rows.push_back(static_cast<size_t>(row));
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

std::optional<size_t> TForm1::FocusedRow() const {
  const QModelIndex focused = ListBox1->currentIndex();
  if (!focused.isValid())
    return std::nullopt;
  return static_cast<size_t>(focused.row());
}

void TForm1::ClearSelection() {
  ListBox1->clearSelection();
}

void TForm1::ScrollToTop() {
  ListBox1->scrollToTop();
}

void TForm1::ShowStatusText(const std::string& text) {
  Label1->setText(QString::fromStdString(text));
  Label1->adjustSize();
}

void TForm1::OpenFolder(const std::filesystem::path& folder) {
  // The folder goes to the file manager as one item, never as a command line.
  Dialogs::OpenUrl(UrlFromPath(folder));
}
