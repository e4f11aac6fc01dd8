// The progress window's logic.
#include "Unit2.h"

#include <algorithm>
#include <climits>

#include "translation.h"

namespace kv {
namespace {

int BarValue(size_t value) {
  return static_cast<int>(std::min<size_t>(value, INT_MAX));
}

// The time left is told only once the run has gone on this long: before,
// its pace says too little.
constexpr std::chrono::seconds kQuietStart{3};
// Label1 follows the progress within a file at most this often.
constexpr std::chrono::seconds kLabelEvery{1};

// `text` (UTF-8) with `name` in place of its "%1", as a path: the file name
// keeps its exact bytes until the label draws it.
std::filesystem::path WithName(const std::string& text,
                               const std::filesystem::path::string_type& name) {
  const size_t at = text.find("%1");
  const auto part = [](std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).native();
  };
  if (at == std::string::npos)
    return std::filesystem::path(part(text));
  return std::filesystem::path(part(std::string_view(text).substr(0, at)) + name +
                               part(std::string_view(text).substr(at + 2)));
}

}  // namespace

Unit2::Unit2(ProgressView& view, const TRunOptions& RunOptions)
    : View(view), RunOptions_(RunOptions) {}

void Unit2::BitBtn1Click() {
  if (RunOptions_.ConfirmStop && !View.AskStop(kv::Tr(kStopQuestion)))
    return;
  StopRequested.Request();
  View.Close();
}

void Unit2::FormCloseQuery(bool& CanClose) const {
  CanClose = StopRequested.Requested() || !RunInProgress;
}

std::string Unit2::TimeLeftText(std::chrono::seconds left) {
  const long long s = std::max<long long>(left.count(), 1);
  if (s < 60) {
    const long long rounded = std::min<long long>((s + 4) / 5 * 5, 55);
    return TrArgs(Tr("about %1 s left"), {std::to_string(rounded)});
  }
  const long long minutes = (s + 59) / 60;
  if (minutes < 60)
    return TrArgs(Tr("about %1 min left"), {std::to_string(minutes)});
  return TrArgs(Tr("about %1 h %2 min left"),
                {TrCount(static_cast<std::uint64_t>(minutes / 60)), std::to_string(minutes % 60)});
}

void Unit2::RunStarted(size_t count) {
  count_ = count;
  started_ = Clock();
  View.SetFileBar(0, 100, 0);
  View.SetOverallBar(0, BarValue(count), 0);
  View.SetLabel1({});
}

void Unit2::ShowPlace() {
  shown_ = Clock();
  const std::string index = TrCount(index_ + 1);
  const std::string count = TrCount(count_);
  const auto elapsed = shown_ - started_;
  const double done = static_cast<double>(index_) + file_done_;
  if (elapsed < kQuietStart || done <= 0) {
    View.SetLabel1(WithName(TrArgs(Tr("Wiping %1 (%2 of %3)"), {"%1", index, count}), name_));
    return;
  }
  // The pace so far, in files, carried on to the end of the list.
  const double rest = static_cast<double>(count_) - done;
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::duration<double>(elapsed) * (rest / done));
  View.SetLabel1(WithName(
      TrArgs(Tr("Wiping %1 (%2 of %3), %4"), {"%1", index, count, TimeLeftText(left)}), name_));
}

void Unit2::FileStarted(const std::filesystem::path& path, size_t index) {
  View.ProcessMessages();
  if (StopRequested.Requested())
    return;  // the run starts no file after a stop
  // The overall bar shows the file in progress, 0 for the first, so it never
  // reaches its end while the window is shown.
  View.SetOverallBarPosition(BarValue(index));
  index_ = index;
  name_ = FileNamePart(path);
  file_done_ = 0;
  ShowPlace();
}

void Unit2::FileProgress(int percent, int pass) {
  View.SetFileBarPosition(percent);
  if (pass > 0) {
    const int passes = std::max(RunOptions_.Passes, 1);
    file_done_ = std::clamp((pass - 1 + std::min(percent, 100) / 100.0) / passes, 0.0, 1.0);
    if (Clock() - shown_ >= kLabelEvery)
      ShowPlace();
    View.ProcessMessages();  // after a write: Stop's turn
  }
}

void Unit2::FileWaiting() {
  View.ProcessMessages();
}

void Unit2::FileDone(const std::filesystem::path&, size_t, const WipeOutcome&) {
  View.ProcessMessages();
}

void Unit2::RunEnded(const RunSummary& summary) {
  last_run_ = summary;
}

}  // namespace kv
