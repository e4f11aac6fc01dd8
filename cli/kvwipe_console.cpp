#include "kvwipe_console.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "kvwipe_quote.h"
#include "media_info.h"
#include "wipe_fs.h"

namespace kv::cli {

namespace fs = std::filesystem;

namespace {

// The step a failure names; "failed" when it has no step to name (an
// unexpected failure).
std::string What(const WipeOutcome& outcome) {
  if (outcome.step == WipeStep::kNone)
    return "failed";
  return WipeStepText(outcome.step);
}

// The reasons a listed entry's mark was given (`listed`, "; "-joined) that
// `entry` does not hold yet, put first: what the list said of the file, then
// what was seen of its storage when it was wiped.
void AddListedReasons(ReportEntry& entry, const std::string& listed) {
  std::vector<std::string> reasons;
  for (size_t at = 0; at < listed.size();) {
    size_t end = listed.find("; ", at);
    if (end == std::string::npos)
      end = listed.size();
    std::string reason = listed.substr(at, end - at);
    if (!reason.empty() && std::find(entry.risky_reasons.begin(), entry.risky_reasons.end(),
                                     reason) == entry.risky_reasons.end()) {
      reasons.push_back(std::move(reason));
    }
    at = end + 2;
  }
  entry.risky_reasons.insert(entry.risky_reasons.begin(), reasons.begin(), reasons.end());
}

// Whether any of `reasons` ("; "-joined) says that the overwrite may miss
// the file's old blocks: the others (a system folder, the program's own
// files) say why removing the file may harm, not that its content stays.
bool MayMissOldBlocks(const std::string& reasons) {
  for (const char* reason : {kReasonCopyOnWrite, kReasonNetwork, kReasonInlineData,
                             kReasonSharedBlocks, kReasonJournal, kReasonFuse}) {
    if (reasons.find(reason) != std::string::npos)
      return true;
  }
  return reasons.empty();
}

}  // namespace

void ConsoleHost::Report(const fs::path& path, std::string_view what, const std::string& reason,
                         bool failure) {
  ClearProgress();
  std::string line = "kvwipe: " + QuotePath(path) + ": " + std::string(what);
  if (!reason.empty())
    line += ": " + reason;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  if (failure)
    failed_ = true;
}

ReportEntry ConsoleHost::Describe(const fs::path& path, std::optional<uint64_t> device) {
  ReportEntry entry;
  entry.path = path;
  if (!device)
    return entry;
  if (const platform::MediaInfo* media = storage_.Find(path, *device)) {
    entry.media = *media;
    entry.media_known = true;
  }
  if (keep_report_) {
    const platform::NodeInfo node = platform::InspectNode(path);
    if (node.kind == platform::NodeKind::kRegular && node.device == *device)
      entry.risky_reasons = RiskReasonsFor(path, node.device, node.size, storage_).reasons;
  }
  return entry;
}

bool ConsoleHost::TakeRepeated(const fs::path& path) {
  const auto found = repeated_.find(path.native());
  if (found == repeated_.end())
    return false;
  repeated_.erase(found);
  return true;
}

void ConsoleHost::FileStarted(const fs::path& path, size_t index) {
  index_ = index;
  file_bar_ = 0;
  // Looked at before the file goes: afterwards there is nothing to see.
  described_[index] =
      Describe(path, index < entries_.size() ? entries_[index].device : std::nullopt);
  if (keep_report_ && index < entries_.size())
    AddListedReasons(described_[index], entries_[index].reasons);
  Draw();
}

void ConsoleHost::FileProgress(int percent, int) {
  file_bar_ = percent > 100 ? 100 : percent;
  Draw();
}

void ConsoleHost::FileDone(const fs::path& path, size_t index, const WipeOutcome& outcome) {
  ReportEntry entry;
  if (auto found = described_.find(index); found != described_.end()) {
    entry = std::move(found->second);
    described_.erase(found);
  }
  entry.path = path;
  if (outcome.deleted && outcome.proof.passes > 0)
    NoteFlash(path, entry);
  if (keep_report_)
    KeepForReport(std::move(entry), outcome);
  if (outcome.stopped) {
    ++left_in_place_;
  } else if (outcome.duplicate) {
    // Its first entry said what became of the file.
    repeated_.insert(path.native());
  } else if (outcome.code > kWipeOk) {
    ReportFailure(path, outcome);
  } else {
    ReportWiped(path, index);
  }
  if (outcome.deleted && outcome.name_left != NameLeft::kGone) {
    ReportNameLeft(path, outcome.name_left, outcome.name_reason,
                   index < entries_.size() ? entries_[index].device : std::nullopt);
  }
}

void ConsoleHost::KeepForReport(ReportEntry entry, const WipeOutcome& outcome) {
  if (outcome.stopped && outcome.proof.bytes_written > 0)
    entry.risky_reasons.insert(entry.risky_reasons.begin(), kReasonPartlyOverwritten);
  if (outcome.deleted && outcome.name_left != NameLeft::kGone)
    entry.risky_reasons.push_back(kReasonNameKept);
  entry.outcome = outcome;
  report_entries_.push_back(std::move(entry));
}

void ConsoleHost::ReportFailure(const fs::path& path, const WipeOutcome& outcome) {
  std::string reason = ReasonText(outcome);
  if (outcome.deleted) {
    // A step after a complete overwrite failed, but the name is gone.
    reason += " (the file was deleted all the same)";
  } else if (outcome.step == WipeStep::kOverwrite &&
             outcome.reason != std::errc::no_such_file_or_directory) {
    reason += " (the file is left in place, not deleted)";
  }
  Report(path, What(outcome), reason);
}

void ConsoleHost::ReportWiped(const fs::path& path, size_t index) {
  if (index < entries_.size() && entries_[index].warn_risky) {
    std::string warning = MayMissOldBlocks(entries_[index].risky_reasons)
                              ? "risky file: the overwrite may not reach the old blocks"
                              : "risky file";
    if (!entries_[index].risky_reasons.empty())
      warning += " (" + entries_[index].risky_reasons + ")";
    Report(path, "warning", warning, false);
  }
  if (verbose_) {
    ClearProgress();
    const std::string line = QuotePath(path) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

void ConsoleHost::ReportNameLeft(const fs::path& path, NameLeft left, const std::error_code& reason,
                                 std::optional<uint64_t> device) {
  if (left != NameLeft::kInRecords) {
    Report(path, "warning", NameLeftWarning(left, reason), false);
    return;
  }
  if (device ? !records_noted_.insert(*device).second : !records_noted_.empty())
    return;
  if (!device)
    records_noted_.insert(UINT64_MAX);
  Report(path, "note", NameRecordsNote(), false);
}

// One note per device per run for files overwritten on flash storage: the
// warning concerns the whole disk, not each file.
void ConsoleHost::NoteFlash(const fs::path& path, const ReportEntry& seen) {
  if (!seen.media_known || seen.media.media != platform::MediaKind::kFlash)
    return;
  if (!flash_noted_.insert(seen.media.device_id).second)
    return;
  std::string device = seen.media.device.empty() ? "the device" : seen.media.device;
  Report(path, "note",
         device +
             " is flash storage: old copies may stay in cells the drive hides; only "
             "full-disk encryption or the drive's own sanitize or secure erase removes them",
         false);
}

void ConsoleHost::ClearProgress() {
  if (drawn_) {
    std::fputs("\r\033[K", stderr);
    drawn_ = false;
  }
}

void ConsoleHost::Draw() {
  if (!show_)
    return;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_ < std::chrono::milliseconds(100))
    return;
  last_ = now;
  std::fprintf(stderr, "\r\033[K[%zu/%zu] %3d%%", index_ + 1, total_, file_bar_);
  std::fflush(stderr);
  drawn_ = true;
}

}  // namespace kv::cli
