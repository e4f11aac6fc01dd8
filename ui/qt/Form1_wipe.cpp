// The Wipe page: the file list, adding by dialog and by drop, removing,
// clearing, opening an entry's folder, and Start Wiping.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>
#include <climits>

#include "Dialogs.h"
#include "EventHook.h"
#include "FileListModel.h"
#include "PathText.h"
#include "Form1.h"
#include "Form2.h"
#include "folder_walk.h"
#include "last_action_log.h"
#include "system_info.h"
#include "wipe_run.h"

namespace {

// The progress window, drawn from what the run tells, with the message loop
// turned inside every call so that its Stop button can be pressed.
class FormsRunObserver : public kv::RunObserver {
 public:
  void RunStarted(size_t count) override {
    Form2->ProgressBar1->setRange(0, 100);
    Form2->ProgressBar1->setValue(0);
    Form2->ProgressBar2->setRange(0, Clamp(count));
    Form2->ProgressBar2->setValue(0);
    Form2->Label1->setText(QString());
  }
  void FileStarted(const std::filesystem::path& path, size_t index) override {
    ProcessMessages();
    if (Form2->StopRequested.Requested())
      return;  // the run starts no file after a stop
    Form2->ProgressBar2->setValue(Clamp(index));
    Form2->Label1->setText("Wiping " + DisplayText(std::filesystem::path(kv::FileNamePart(path))));
  }
  void FileProgress(int percent, int pass) override {
    // A value past the end (the last chunk runs past a file's end) shows full.
    QProgressBar* bar = Form2->ProgressBar1;
    bar->setValue(std::clamp(percent, bar->minimum(), bar->maximum()));
    if (pass > 0)
      ProcessMessages();  // after a write, the Stop button's turn
  }
  void FileWaiting() override { ProcessMessages(); }
  void FileDone(const std::filesystem::path&, size_t, const kv::WipeOutcome&) override {
    ProcessMessages();
  }

 private:
  static int Clamp(size_t value) { return static_cast<int>(std::min<size_t>(value, INT_MAX)); }
  static void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

}  // namespace

void TForm1::BindWipePage() {
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  EventHook::On(ListBox1->viewport(), QEvent::MouseButtonDblClick, [this](QEvent*) {
    ListBox1DblClick();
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
    dragDropFiles(items);
    return true;
  });
}

void TForm1::TabSheet1Show(QObject*) {
  Timer1->stop();
}

void TForm1::AddEntries(std::vector<kv::FileEntry> entries) {
  ListBox1Model->beginAppend(static_cast<int>(entries.size()));
  for (kv::FileEntry& entry : entries)
    kv::AddEntry(ListBox1Items, std::move(entry));
  ListBox1Model->endAppend();
}

void TForm1::SpeedButton1Click() {
  if (const auto files = Dialogs::OpenFiles(this, "Select File(s)")) {
    // Each entry records the file its name leads to now, and the run wipes
    // only that file.
    std::vector<kv::FileEntry> entries;
    entries.reserve(static_cast<size_t>(files->size()));
    for (const QString& file : *files)
      entries.push_back(kv::EntryForPath(PathFromText(file)));
    AddEntries(std::move(entries));
  }
  UpdateSelectionLabel();
}

void TForm1::dragDropFiles(const std::vector<std::filesystem::path>& items) {
  if (PageControl1->currentIndex() != 0)
    return;
  AddEntries(kv::ExpandItems(items));
  UpdateSelectionLabel();
}

void TForm1::RemoveSelectedEntries() {
  // The selection as ranges: listing it row by row through selectedRows()
  // grows with the square of a scattered selection.
  std::vector<size_t> rows;
  for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) {
      rows.push_back(static_cast<size_t>(row));
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  ListBox1Model->beginChange();
  kv::RemoveEntries(ListBox1Items, rows);
  ListBox1Model->endChange();
}

void TForm1::SpeedButton2Click() {
  const bool any_selected = ListBox1->selectionModel()->hasSelection();
  if (RunOptions.ConfirmRemoveItems && any_selected) {
    if (!Dialogs::AskYesCancel(this, Dialogs::Kind::Confirmation,
                               "Are You Sure To Remove Selected File(s) From List?")) {
      return;
    }
    RemoveSelectedEntries();
    ListBox1->viewport()->update();
    UpdateSelectionLabel();
    return;
  }
  RemoveSelectedEntries();
  UpdateSelectionLabel();
}

void TForm1::SpeedButton3Click() {
  if (RunOptions.ConfirmClearList && kv::EntryCount(ListBox1Items) > 0 &&
      !Dialogs::AskYesCancel(this, Dialogs::Kind::Confirmation,
                             "Are You Sure To Remove All Selected File(s) From List?")) {
    return;
  }
  ListBox1Model->beginChange();
  kv::ClearEntries(ListBox1Items);
  ListBox1Model->endChange();
  UpdateSelectionLabel();
}

void TForm1::UpdateSelectionLabel() {
  const size_t count = kv::EntryCount(ListBox1Items);
  Label1->setText(count == 0 ? QString("There Is No Selected File.")
                             : QString::number(count) + " Selected File(s).");
  Label1->adjustSize();
}

void TForm1::ListBox1DblClick() {
  const QModelIndex focused = ListBox1->currentIndex();
  if (!focused.isValid())
    return;
  // The folder part: everything up to and including the last separator.
  const auto& text = ListBox1Items.entries[static_cast<size_t>(focused.row())].path.native();
  size_t end = text.size();
  while (end > 0 && !kv::platform::IsNameSeparator(text[end - 1]))
    --end;
  if (end == 0)
    return;
  // The folder goes to the file manager as one item, never as a command line.
  Dialogs::OpenUrl(UrlFromPath(std::filesystem::path(text.substr(0, end))));
}

void TForm1::BitBtn1Click() {
  if (kv::EntryCount(ListBox1Items) == 0)
    return;
  if (RunOptions.ConfirmDelete &&
      !Dialogs::AskYesCancel(this, Dialogs::Kind::Warning,
                             "Are You Sure To Wipe Selected Files From Disk?")) {
    return;
  }
  RunWipe();
}

void TForm1::RunWipe() {
  FormsRunObserver observer;
  kv::LastActionLog log;
  RunInProgress = true;
  Form2->RunInProgress = true;
  ListBox1Model->beginChange();
  // The main window steps aside for the progress window.
  const QPoint place = pos();
  hide();
  Form2->show();
  Form2->raise();
  Form2->StopRequested.Clear();
  Form2->Animate1->setActive(true);
  kv::RunWipe(ListBox1Items, ListBox2, RunOptions, Form2->StopRequested, observer, log);
  // Set so that the progress window's close guard admits the close.
  Form2->StopRequested.Request();
  Form2->close();
  // The main window comes back where the user left it, neither minimised nor
  // behind other windows, whatever state it had before the run. A window
  // that was minimised and then restored by the window manager can still
  // carry "start minimised" for its next showing, which the window manager
  // honours: the state is set afresh, through minimised, so that the
  // platform states it again. Setting the position again is what makes a
  // window manager keep it when the window is mapped anew. Showing it clears
  // StopRequested and stops the animation (FormShow).
  setWindowState(Qt::WindowMinimized);
  setWindowState(Qt::WindowNoState);
  move(place);
  show();
  raise();
  activateWindow();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  ListBox1Model->endChange();
  UpdateSelectionLabel();
  RunInProgress = false;
  Form2->RunInProgress = false;
  ListBox1->clearSelection();
  ListBox1->scrollToTop();
  if (close_after_run_) {
    close_after_run_ = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}
