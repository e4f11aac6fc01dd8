// What kvwipe shows of a wipe run: progress on a terminal, one line per
// problem on standard error, the verbose listing on standard output, and
// what the report keeps of each file.
#ifndef KORVANDEL_CLI_KVWIPE_CONSOLE_H_
#define KORVANDEL_CLI_KVWIPE_CONSOLE_H_

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kvwipe_report.h"
#include "risk_reasons.h"
#include "wipe_run.h"

namespace kv::cli {

// What the console knows of one listed entry before the run.
struct ListedEntry {
  // It gets a warning when it is overwritten and deleted, with these
  // reasons ("; "-joined; empty: none known).
  bool warn_risky = false;
  std::string risky_reasons;
  // Every reason its mark was given when it was listed ("; "-joined), for
  // the report.
  std::string reasons;
  // The device number of its file as it was listed (empty: it named
  // nothing then), so that the storage under it is asked once per device
  // and not looked up file by file.
  std::optional<uint64_t> device;
};

// The console's side of a run. Progress is one line on standard error,
// redrawn at most ten times a second, when standard error is a terminal;
// it is cleared before any other line is written.
class ConsoleHost : public RunObserver {
 public:
  ConsoleHost(bool show_progress, bool verbose) : show_(show_progress), verbose_(verbose) {}

  // One line `kvwipe: PATH: WHAT: REASON` (": REASON" left out when empty)
  // on standard error, the path quoted. `failure` marks the run as not
  // complete.
  void Report(const std::filesystem::path& path, std::string_view what, const std::string& reason,
              bool failure = true);

  // What is known of each entry of the run's list, in list order.
  void SetEntries(std::vector<ListedEntry> entries) { entries_ = std::move(entries); }

  // Keeps an entry for the report of every file handed to the shredder.
  void KeepReport(bool keep) { keep_report_ = keep; }
  std::vector<ReportEntry>& report_entries() { return report_entries_; }

  // What the report says of `path`, listed on the file system with device
  // number `device`, besides the outcome: the storage under it and, when a
  // report is kept, the reasons its overwrite may miss old copies.
  ReportEntry Describe(const std::filesystem::path& path, std::optional<uint64_t> device);

  // Whether anything reported failed the run.
  bool failed() const { return failed_; }
  void MarkFailed() { failed_ = true; }
  // Takes one entry of `path` that repeated a file listed earlier in the
  // run; false when there is none left to take.
  bool TakeRepeated(const std::filesystem::path& path);
  // Tells that the old name of `path`, deleted, may remain on the disk, and
  // why: a warning for a name that could not be hidden; for a file system
  // that keeps names beyond its folders' entries, one note for each file
  // system met (`device`, where known) in the run. Neither fails the run.
  void ReportNameLeft(const std::filesystem::path& path, NameLeft left,
                      const std::error_code& reason, std::optional<uint64_t> device);

  // How many files a stop left in place: the first entries the run gives
  // back as not reached.
  size_t left_in_place() const { return left_in_place_; }

  void RunStarted(size_t count) override { total_ = count; }
  void FileStarted(const std::filesystem::path& path, size_t index) override;
  void FileProgress(int percent, int) override;
  void FileWaiting() override { Draw(); }
  void RunEnded(const RunSummary&) override { ClearProgress(); }
  // Keeps the file's report entry, and tells a failure, or a risky file's
  // warning and, with --verbose, the path of a file wiped; and a warning
  // for a deleted file whose old name may remain on the disk.
  void FileDone(const std::filesystem::path& path, size_t index,
                const WipeOutcome& outcome) override;

 private:
  void KeepForReport(ReportEntry entry, const WipeOutcome& outcome);
  void ReportFailure(const std::filesystem::path& path, const WipeOutcome& outcome);
  void ReportWiped(const std::filesystem::path& path, size_t index);
  void NoteFlash(const std::filesystem::path& path, const ReportEntry& seen);
  void ClearProgress();
  void Draw();

  bool show_;
  bool verbose_;
  bool drawn_ = false;
  bool failed_ = false;
  std::multiset<std::filesystem::path::string_type> repeated_;
  size_t total_ = 0;
  size_t index_ = 0;
  int file_bar_ = 0;
  std::vector<ListedEntry> entries_;
  bool keep_report_ = false;
  std::vector<ReportEntry> report_entries_;
  // What was seen of each file handed to the shredder, from its start to
  // the moment it is told: a batch starts several files before it tells
  // the first.
  std::map<size_t, ReportEntry> described_;
  StorageCache storage_;
  std::set<uint64_t> flash_noted_;
  // The file systems noted for keeping names in their records; any at all
  // for a folder, whose device is not known.
  std::set<uint64_t> records_noted_;
  size_t left_in_place_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace kv::cli

#endif  // KORVANDEL_CLI_KVWIPE_CONSOLE_H_
