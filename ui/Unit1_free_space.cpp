// The main window's logic: cleaning the free space of a file system, from
// the pop-up menu, under the progress window.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Unit1.h"
#include "free_space_text.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The progress window follows the cleaning: both bars by the bytes done, the
// label with the method (or the journal), the share done and the time left.
// The message loop turns after every write or discard request and every few
// files made for the journal, so Stop answers within one.
// The window shows only once the cleaning has gone on for half a second: a
// cleaning over in a moment goes without it, and until it shows the message
// loop does not turn (nothing could be pressed in a window not shown).
class FreeSpaceProgressWindow : public FreeSpaceObserver {
 public:
  FreeSpaceProgressWindow(Unit2& progress, std::function<void()> show)
      : view_(progress.View), clock_(progress.Clock), show_(std::move(show)), started_(clock_()) {
    view_.SetFileBar(0, 100, 0);
    view_.SetOverallBar(0, kOverallSteps, 0);
    view_.SetLabel1({});
  }

  void Progress(const FreeSpaceProgress& progress) override {
    Follow(progress);
    if (!shown_ && clock_() - started_ >= kQuietStart) {
      shown_ = true;
      show_();
    }
    if (shown_)
      view_.ProcessMessages();
  }

 private:
  static constexpr int kOverallSteps = 1000;
  static constexpr std::chrono::milliseconds kQuietStart{500};

  // The bars and the label, drawn whether the window shows yet or not.
  void Follow(const FreeSpaceProgress& progress) {
    const uint64_t expected = std::max<uint64_t>(progress.expected, 1);
    const uint64_t done = std::min(progress.done, expected);
    const int steps = static_cast<int>(done * kOverallSteps / expected);
    const int percent = static_cast<int>(done * 100 / expected);
    if (steps != steps_) {
      steps_ = steps;
      view_.SetOverallBarPosition(steps);
    }
    if (percent != percent_) {
      percent_ = percent;
      view_.SetFileBarPosition(percent);
    }
    std::string label = std::string(kv::Tr("Cleaning Free Space, ")) +
                        (progress.journal ? kv::Tr("overwriting the journal")
                                          : kv::Tr(FreeSpaceMethodText(progress.method))) +
                        ": " + std::to_string(percent) + "%";
    // Whole seconds under a minute, whole minutes above: the label does not
    // flicker with every request.
    if (progress.seconds_left >= 0) {
      const double left = progress.seconds_left < 60.0
                              ? std::ceil(progress.seconds_left)
                              : std::ceil(progress.seconds_left / 60.0) * 60.0;
      label += kv::Tr(", about ") + DurationText(left) + kv::Tr(" left");
    }
    if (progress.others_may_find_disk_full)
      label += kv::Tr(" (other programs may find the disk full until the end)");
    if (label != label_) {
      label_ = label;
      view_.SetLabel1(fs::path(label));
    }
  }

  ProgressView& view_;
  std::function<std::chrono::steady_clock::time_point()> clock_;
  std::function<void()> show_;
  std::chrono::steady_clock::time_point started_;
  bool shown_ = false;
  int steps_ = 0;
  int percent_ = 0;
  std::string label_;
};

// The error box's text for a run that was refused or failed.
std::string FreeSpaceError(const fs::path& folder, const FreeSpaceResult& result) {
  std::string text = kv::Tr("The free space of the file system that holds ") +
                     Unit1::PathText(folder) + kv::Tr(" was not cleaned: ");
  if (result.status == FreeSpaceStatus::kRefused)
    return text + result.refusal;
  text += std::string(kv::Tr(FreeSpaceStepText(result.step))) + ": " + result.error.message();
  if (result.step == FreeSpaceStep::kTrim && (result.error == std::errc::operation_not_permitted ||
                                              result.error == std::errc::permission_denied)) {
    text += kv::Tr(" (the file system discards its free blocks only for an administrator)");
  } else if (result.step == FreeSpaceStep::kTrim &&
             result.error == std::errc::operation_not_supported) {
    text += kv::Tr(" (the file system or its device takes no discards)");
  }
  if (result.method == FreeSpaceMethod::kFill)
    text += kv::Tr(". Every block written was given back.");
  return text;
}

}  // namespace

std::string Unit1::FreeSpaceQuestion(const fs::path& folder) {
  return kv::Tr("Clean The Free Space Of The File System That Holds ") + Unit1::PathText(folder) +
         "?";
}

std::vector<std::string> Unit1::FreeSpaceReport(const fs::path& folder,
                                                const FreeSpaceResult& result) {
  std::vector<std::string> lines;
  if (result.status == FreeSpaceStatus::kStopped)
    lines.push_back(kv::Tr("Cleaning of the free space of ") + Unit1::PathText(folder) +
                    kv::Tr(" was stopped: every block written was given back."));
  else
    lines.push_back(kv::Tr("The free space of ") + Unit1::PathText(folder) +
                    kv::Tr(" was cleaned."));
  lines.push_back(std::string(kv::Tr("Method: ")) + kv::Tr(FreeSpaceMethodText(result.method)) +
                  ".");
  if (result.method == FreeSpaceMethod::kTrim)
    lines.push_back(kv::Tr("Reached: ") + SizeText(result.reached) + " (" +
                    std::to_string(result.reached) +
                    kv::Tr(" bytes) discarded, as the file system counts them."));
  else
    lines.push_back(kv::Tr("Reached: ") + SizeText(result.reached) + " (" +
                    std::to_string(result.reached) + kv::Tr(" bytes) of zeros on the device."));
  for (const UnreachedSpace& space : result.unreached)
    lines.push_back(kv::Tr("Not reached: ") + SizeText(space.bytes) + " (" +
                    std::to_string(space.bytes) + kv::Tr(" bytes): ") +
                    kv::Tr(UnreachedText(space.why)));
  if (const std::string journal = JournalText(result); !journal.empty())
    lines.push_back(kv::Tr("Journal: ") + std::string(kv::Tr(journal.c_str())) + ".");
  for (const std::string& trace : UnclearedTraces(result.media, result.privileged))
    lines.push_back(kv::Tr("Not cleared: ") + std::string(kv::Tr(trace.c_str())) + ".");
  for (const std::string& note : FreeSpaceNotes(result))
    lines.push_back(kv::Tr(note.c_str()));
  return lines;
}

std::vector<std::string> Unit1::FreeSpaceSummary(const fs::path& folder,
                                                 const FreeSpaceResult& result) {
  std::vector<std::string> lines;
  if (result.status == FreeSpaceStatus::kStopped)
    lines.push_back(TrArgs(Tr("Cleaning of the free space of %1 was stopped: every block written "
                              "was given back."),
                           {Unit1::PathText(folder)}));
  else
    lines.push_back(TrArgs(Tr("The free space of %1 was cleaned."), {Unit1::PathText(folder)}));
  lines.push_back(TrArgs(Tr("Reached: %1, by %2."),
                         {SizeText(result.reached), FreeSpaceMethodText(result.method)}));
  for (const UnreachedSpace& space : result.unreached)
    lines.push_back(
        TrArgs(Tr("Not reached: %1: %2."), {SizeText(space.bytes), UnreachedText(space.why)}));
  const bool journal_left = result.journal.action == JournalAction::kNotCleared;
  if (journal_left || !UnclearedTraces(result.media, result.privileged).empty())
    lines.push_back(Tr("Some traces of deleted files may remain: see More Details."));
  return lines;
}

void Unit1::CleanFreeSpace1Click() {
  if (RunInProgress)
    return;
  const std::optional<fs::path> folder = View.ChooseFolder(kv::Tr(kFolderDialogTitle));
  if (!folder || folder->empty())
    return;
  if (!View.Ask(QuestionKind::kConfirmation, FreeSpaceQuestion(*folder)))
    return;
  RunFreeSpace(*folder);
}

void Unit1::RunFreeSpace(const fs::path& folder) {
  FreeSpaceResult result;
  RunUnderProgress(
      [&](Unit2& progress) {
        {
          FreeSpaceProgressWindow window(progress, [this] { ShowProgressWindow(); });
          FreeSpaceOptions options;
          options.StopRequested = &progress.StopRequested;
          result = free_space_cleaner_ ? free_space_cleaner_(folder, options, &window)
                                       : CleanFreeSpace(folder, options, &window);
        }
        if (RunOptions.SaveLog)
          LogFreeSpace(folder, result);
      },
      {}, [&] { ShowFreeSpaceResult(folder, result); }, false);
}

void Unit1::LogFreeSpace(const fs::path& folder, const FreeSpaceResult& result) {
  // The wipe run's log, when it is the last-action log; a log of another
  // kind records no free-space section.
  std::unique_ptr<LastActionLog> own;
  LastActionLog* log = nullptr;
  if (run_log_ == nullptr) {
    own = std::make_unique<LastActionLog>();
    log = own.get();
  } else {
    log = dynamic_cast<LastActionLog*>(run_log_);
  }
  if (log != nullptr)
    WriteFreeSpaceLog(*log, folder, result);
}

void Unit1::ShowFreeSpaceResult(const fs::path& folder, const FreeSpaceResult& result) {
  // A session that ends is not held by a box.
  if (ending_)
    return;
  if (result.status == FreeSpaceStatus::kRefused || result.status == FreeSpaceStatus::kFailed) {
    View.ShowErrorBox(FreeSpaceError(folder, result));
    return;
  }
  const auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
      text += (text.empty() ? "" : "\n") + line;
    return text;
  };
  View.ShowNoticeWithDetails(joined(FreeSpaceSummary(folder, result)),
                             joined(FreeSpaceReport(folder, result)));
}

}  // namespace kv
