// The Wipe page: the file list, adding by dialog and by drop, removing,
// clearing, opening an entry's folder, and Start Wiping.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

#include "Dialogs.h"
#include "EventHook.h"
#include "FileListModel.h"
#include "PathText.h"
#include "Unit1.h"
#include "Unit2.h"
#include "folder_walk.h"
#include "last_action_log.h"
#include "run_state.h"
#include "system_info.h"
#include "wipe_run.h"

namespace {

// The windows, as a run needs them: the main window steps aside for the
// progress window, and the message loop turns inside the run.
class FormsRunHost : public kv::RunHost {
 public:
  void HideMainWindow() override {
    place_ = Form1->pos();
    Form1->hide();
  }
  // The main window comes back where the user left it, neither minimised nor
  // behind other windows, whatever state it had before the run. A window
  // that was minimised and then restored by the window manager can still
  // carry "start minimised" for its next showing, which the window manager
  // honours: the state is set afresh, through minimised, so that the
  // platform states it again. Setting the position again is what makes a
  // window manager keep it when the window is mapped anew.
  void ShowMainWindow() override {
    Form1->setWindowState(Qt::WindowMinimized);
    Form1->setWindowState(Qt::WindowNoState);
    Form1->move(place_);
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
  }
  void ShowProgressWindow() override {
    Form2->show();
    Form2->raise();
  }
  void CloseProgressWindow() override { Form2->close(); }
  void StartAnimation() override { Form2->Animate1->setActive(true); }
  void SetFileBarRange(int minimum, int maximum) override {
    Form2->ProgressBar1->setRange(minimum, maximum);
  }
  void SetFileBarPosition(int position) override {
    // A value past the end (the last chunk runs past a file's end) shows full.
    QProgressBar* bar = Form2->ProgressBar1;
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
  }
  void SetOverallBarRange(int minimum, int maximum) override {
    Form2->ProgressBar2->setRange(minimum, maximum);
  }
  void SetOverallBarPosition(int position) override { Form2->ProgressBar2->setValue(position); }
  void SetLabelText(const std::filesystem::path::string_type& text) override {
    Form2->Label1->setText(DisplayText(std::filesystem::path(text)));
  }
  void ProcessMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
  void UpdateSelectionLabel() override { Form1->UpdateSelectionLabel(); }

 private:
  QPoint place_;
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
  if (kv::RunOptions.ConfirmRemoveItems && any_selected) {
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
  if (kv::RunOptions.ConfirmClearList && kv::EntryCount(ListBox1Items) > 0 &&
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
  if (kv::RunOptions.ConfirmDelete &&
      !Dialogs::AskYesCancel(this, Dialogs::Kind::Warning,
                             "Are You Sure To Wipe Selected Files From Disk?")) {
    return;
  }
  RunWipe();
}

void TForm1::RunWipe() {
  FormsRunHost host;
  kv::LastActionLog log;
  RunInProgress = true;
  Form2->RunInProgress = true;
  ListBox1Model->beginChange();
  kv::RunWipe(ListBox1Items, ListBox2, host, log);
  ListBox1Model->endChange();
  RunInProgress = false;
  Form2->RunInProgress = false;
  ListBox1->clearSelection();
  ListBox1->scrollToTop();
  if (close_after_run_) {
    close_after_run_ = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}
