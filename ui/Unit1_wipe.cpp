// The main window's logic: the Wipe page, its file list and the wipe run.
#include <algorithm>
#include <memory>

#include "Unit1.h"
#include "folder_walk.h"
#include "system_info.h"
#include "translation.h"
#include "wipe_run.h"

namespace kv {

std::string Unit1::SelectionText(size_t count) {
  if (count == 0)
    return kv::Tr("There Is No Selected File.");
  return std::to_string(count) + kv::Tr(" Selected File(s).");
}

std::string Unit1::RunResultText(const RunSummary& summary) {
  const size_t wiped = summary.total - std::min(summary.not_deleted, summary.total);
  std::string text;
  if (summary.not_deleted == 0 && !summary.stopped) {
    text = summary.total == 1 ? std::string(Tr("The File Was Wiped."))
                              : TrArgs(Tr("All %1 Files Wiped."), {TrCount(summary.total)});
  } else {
    text = TrArgs(Tr("%1 Of %2 Files Wiped; %3 Left In The List."),
                  {TrCount(wiped), TrCount(summary.total), TrCount(summary.not_deleted)});
  }
  return summary.stopped ? TrArgs(Tr("Stopped: %1"), {text}) : text;
}

std::string Unit1::PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string Unit1::MarkSpeech(const FileEntry& entry) {
  const char* word = Tr("Normal");
  if (entry.mark == EntryMark::kRisky)
    word = Tr("Risky");
  if (entry.mark == EntryMark::kFailed)
    word = Tr("Failed");
  if (entry.reason.empty())
    return word;
  return TrArgs(Tr("%1: %2"), {word, TrReasons(entry.reason)});
}

std::string Unit1::RowSpeech(std::string_view shown_path, const FileEntry& entry) {
  return TrArgs(Tr("%1, %2"), {shown_path, MarkSpeech(entry)});
}

void Unit1::UpdateSelectionLabel() {
  View.ShowStatusText(SelectionText(EntryCount(ListBox1)));
}

void Unit1::TabSheet1Show() {
  View.SetTimer1Enabled(false);
}

void Unit1::AddEntries(std::vector<FileEntry> entries) {
  const size_t first = EntryCount(ListBox1);
  for (FileEntry& entry : entries)
    AddEntry(ListBox1, std::move(entry));
  if (!entries.empty())
    View.ListRowsAppended(first, entries.size());
}

void Unit1::SpeedButton1Click() {
  if (auto files = View.ChooseFiles(kv::Tr(kOpenDialogTitle))) {
    // Each entry records the file its name leads to now, and the run wipes
    // only that file. The dialog's files come folder by folder: each folder
    // is opened (or found missing) once for all of its files.
    std::vector<FileEntry> entries;
    entries.reserve(files->size());
    platform::FolderCache folders(true);
    for (std::filesystem::path& file : *files)
      entries.push_back(EntryForPath(std::move(file), &folders));
    AddEntries(std::move(entries));
  }
  UpdateSelectionLabel();
}

void Unit1::dragDropFiles(std::span<const std::filesystem::path> items) {
  if (ActivePage != Page::kWipe)
    return;
  AddEntries(ExpandItems(items));
  UpdateSelectionLabel();
}

void Unit1::RemoveSelectedEntries() {
  RemoveEntries(ListBox1, View.SelectedRows());
  View.ListRowsChanged();
}

void Unit1::SpeedButton2Click() {
  if (RunOptions.ConfirmRemoveItems && View.AnyRowSelected() &&
      !View.Ask(QuestionKind::kConfirmation, kv::Tr(kRemoveQuestion))) {
    return;
  }
  RemoveSelectedEntries();
  UpdateSelectionLabel();
}

void Unit1::SpeedButton3Click() {
  // The question speaks of selected files; every entry goes.
  if (RunOptions.ConfirmClearList && EntryCount(ListBox1) > 0 &&
      !View.Ask(QuestionKind::kConfirmation, kv::Tr(kClearQuestion))) {
    return;
  }
  ClearEntries(ListBox1);
  View.ListRowsChanged();
  UpdateSelectionLabel();
}

void Unit1::ListBox1DblClick() {
  const std::optional<size_t> focused = View.FocusedRow();
  if (!focused || *focused >= EntryCount(ListBox1))
    return;
  // The folder part: everything up to and including the last separator.
  const auto& text = EntryPath(ListBox1, *focused).native();
  size_t end = text.size();
  while (end > 0 && !platform::IsNameSeparator(text[end - 1]))
    --end;
  if (end == 0)
    return;
  View.OpenFolder(std::filesystem::path(text.substr(0, end)));
}

void Unit1::BitBtn1Click() {
  if (EntryCount(ListBox1) == 0)
    return;
  if (RunOptions.ConfirmDelete && !View.Ask(QuestionKind::kWarning, kv::Tr(kWipeQuestion)))
    return;
  RunWipe();
}

RunLog& Unit1::LogForRun(std::unique_ptr<LastActionLog>& own) {
  if (run_log_ != nullptr)
    return *run_log_;
  own = std::make_unique<LastActionLog>();
  return *own;
}

void Unit1::RunWipe() {
  std::unique_ptr<LastActionLog> last_log;
  RunLog& log = LogForRun(last_log);
  RunUnderProgress(
      // The progress window follows the run, its bars and label, and Stop is
      // pressed inside it (Unit2).
      [&](Unit2& progress) {
        kv::RunWipe(ListBox1, ListBox2, RunOptions, progress.StopRequested, progress, log);
      },
      [&] {
        // A row that a stop left unreached says so; a failed or risky row
        // keeps the reason it has.
        if (Form2->LastRun() && Form2->LastRun()->stopped) {
          for (FileEntry& entry : ListBox1.entries) {
            if (entry.reason.empty())
              entry.reason = kNotReachedReason;
          }
        }
        View.ListRowsChanged();
      },
      // The new list, none selected, from the top, and how the run went.
      [&] {
        if (Form2->LastRun())
          View.ShowStatusText(RunResultText(*Form2->LastRun()));
        else
          UpdateSelectionLabel();
        View.ClearSelection();
        View.ScrollToTop();
      });
}

void Unit1::ShowProgressWindow() {
  if (Form2 == nullptr || progress_shown_)
    return;
  progress_shown_ = true;
  // The main window steps aside for the progress window.
  View.HideWindow();
  Form2->Show();
  Form2->StartAnimation();
}

void Unit1::RunUnderProgress(const std::function<void(Unit2& progress)>& work,
                             const std::function<void()>& back, const std::function<void()>& after,
                             bool at_once) {
  if (Form2 == nullptr)
    return;  // the progress window exists from start-up on
  Unit2& progress = *Form2;
  RunInProgress = true;
  progress.RunInProgress = true;

  progress_shown_ = false;
  progress.StopRequested.Clear();
  if (at_once)
    ShowProgressWindow();
  work(progress);
  if (progress_shown_) {
    // So that the progress window's close guard admits the close.
    progress.StopRequested.Request();
    progress.Close();
    // The main window comes back; showing it clears StopRequested again and
    // stops the animation (FormShow).
    View.ShowWindow();
  } else {
    progress.StopRequested.Clear();
  }
  progress_shown_ = false;
  if (back)
    back();
  View.ProcessMessages();
  if (after)
    after();

  RunInProgress = false;
  progress.RunInProgress = false;
  if (close_after_run_) {
    close_after_run_ = false;
    View.CloseWindowLater();
  }
}

}  // namespace kv
