// The progress window's logic.
#include "Unit2.h"

#include <algorithm>
#include <climits>

namespace kv {
namespace {

int BarValue(size_t value) {
  return static_cast<int>(std::min<size_t>(value, INT_MAX));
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

void Unit2::RunStarted(size_t count) {
  View.SetFileBar(0, 100, 0);
  View.SetOverallBar(0, BarValue(count), 0);
  View.SetLabel1({});
}

void Unit2::FileStarted(const std::filesystem::path& path, size_t index) {
  View.ProcessMessages();
  if (StopRequested.Requested())
    return;  // the run starts no file after a stop
  // The overall bar shows the file in progress, 0 for the first, so it never
  // reaches its end while the window is shown.
  View.SetOverallBarPosition(BarValue(index));
  View.SetLabel1(std::filesystem::path(Tr("Wiping ")).native() + FileNamePart(path));
}

void Unit2::FileProgress(int percent, int pass) {
  View.SetFileBarPosition(percent);
  if (pass > 0)
    View.ProcessMessages();  // after a write: Stop's turn
}

void Unit2::FileWaiting() {
  View.ProcessMessages();
}

void Unit2::FileDone(const std::filesystem::path&, size_t, const WipeOutcome&) {
  View.ProcessMessages();
}

}  // namespace kv
