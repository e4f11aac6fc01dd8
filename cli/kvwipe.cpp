// kvwipe: the wipe engine from the command line, for scripts and benchmarks.
//
//   kvwipe [--passes N | --no-overwrite] [--verify] [--log] [--verbose]
//          [--report FILE] [--no-preserve-root] [--] PATH...
//   kvwipe --trash [...]
//
// With --trash the items of the user's trash (platform/trash.h) take the
// paths' place: the trash folders stay, everything in them goes. Folders are expanded as a drop
// expands them; every path is marked and run through the same RunWipe as the windows use, which
// wipes an entry only while its path still leads to the file that was listed. The folders that the
// run emptied are then removed, deepest first, each only while it is still the folder that was
// walked.
//
// Standard output carries only what the user asked to see: with --verbose,
// each file wiped, one per line. Every problem is one line on standard error:
//
//   kvwipe: PATH: WHAT: REASON
//
// Every path is shown quoted (see QuotePath), so no file name can drive the
// terminal or split a line. Exit status: 0 only when every listed file and
// every file below every listed folder was overwritten as asked and deleted,
// every listed folder and every folder below it was removed, and the log
// (with --log) was written; 1 for anything else; 2 for a usage error
// (nothing touched); 130 after Ctrl+C, which leaves the file in progress in
// place.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "file_list.h"
#include "folder_removal.h"
#include "folder_walk.h"
#include "free_space_text.h"
#include "kvwipe_console.h"
#include "kvwipe_free_space.h"
#include "kvwipe_options.h"
#include "kvwipe_quote.h"
#include "kvwipe_report.h"
#include "last_action_log.h"
#include "program_version.h"
#include "risk_reasons.h"
#include "run_state.h"
#include "system_info.h"
#include "trash.h"
#include "trash_walk.h"
#include "wipe_fs.h"
#include "wipe_run.h"

namespace {

namespace fs = std::filesystem;
using kv::cli::ConsoleHost;
using kv::cli::WipeCommand;

// Set by Ctrl+C, and the run's StopRequested: a signal handler reaches only
// a flag of static storage. Nothing clears it, so an interrupt during the
// walk stops the run before its first file.
kv::StopFlag interrupted;

void Interrupt() {
  interrupted.Request();
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvwipe: %s\nTry 'kvwipe --help' for more information.\n", message.c_str());
  return 2;
}

// Answers --help, --version or a usage error; returns the exit status.
int Answer(const kv::cli::ParsedCommandLine& parsed) {
  using Action = kv::cli::ParsedCommandLine::Action;
  if (parsed.action == Action::kHelp) {
    std::fputs(kv::cli::UsageText().c_str(), stdout);
    return 0;
  }
  if (parsed.action == Action::kVersion) {
    std::printf("kvwipe (Korvandel) %s\n", kv::ProgramVersion());
    return 0;
  }
  return UsageError(parsed.error);
}

// The last line of a command line refused before anything was touched.
int NothingWiped() {
  std::fputs("kvwipe: nothing was wiped\n", stderr);
  return 1;
}

// The device number of the file `entry` was listed with; empty when its
// name led to nothing then.
std::optional<uint64_t> ListedDevice(const kv::FileEntry& entry) {
  if (!entry.identity.known)
    return std::nullopt;
  return entry.identity.device;
}

// The entry's reasons, "; "-joined, without the flash note, which is given
// once per device instead.
std::string WithoutFlash(const std::string& reasons) {
  std::string out;
  size_t at = 0;
  while (at <= reasons.size()) {
    size_t end = reasons.find("; ", at);
    if (end == std::string::npos)
      end = reasons.size();
    const std::string reason = reasons.substr(at, end - at);
    if (!reason.empty() && reason != kv::kReasonFlash)
      out += (out.empty() ? "" : "; ") + reason;
    at = end + 2;
  }
  return out;
}

class NoLog : public kv::RunLog {
 public:
  void OpenLastLog() override {}
  void WriteLogPath(const fs::path&) override {}
  void WriteUserCancelHeading() override {}
  void CloseLastLog(size_t, size_t, bool, int32_t) override {}
};

// Why `item` must not be walked without --no-preserve-root: it is the root
// of its file system or the user's home folder itself. The comparison is by
// file identity, so "/.", "//", "C:\.\", "\\?\C:\" or a home spelt another
// way are caught too.
const char* Protected(const fs::path& item) {
  if (kv::platform::IsRootFolder(item))
    return "it is the root folder";
  const fs::path home = kv::platform::HomeFolder();
  if (!home.empty() && kv::platform::SameNode(item, home))
    return "it is the home folder";
  return nullptr;
}

// True when the last component of `item` is "." or "..": such a path names
// its folder or the folder above, which the user did not spell out. Trailing
// separators do not count ("x/../" ends in "..").
bool EndsInDots(const fs::path& item) {
  const auto& text = item.native();
  size_t end = text.size();
  while (end > 0 && kv::IsTypedSeparator(text[end - 1]))
    --end;
  size_t start = end;
  while (start > 0 && !kv::IsTypedSeparator(text[start - 1]))
    --start;
  const auto last = text.substr(start, end - start);
  return last == fs::path(".").native() || last == fs::path("..").native();
}

// For each item, whether it is a folder to walk (not a link to one).
std::vector<bool> FoldersToWalk(const std::vector<fs::path>& items) {
  std::vector<bool> walk(items.size(), false);
  for (size_t i = 0; i < items.size(); ++i) {
    std::error_code ec;
    walk[i] = fs::is_directory(fs::symlink_status(items[i], ec));
  }
  return walk;
}

// Reports every item and report file that the command line must not touch;
// true when there was one, and then nothing at all is wiped. Folders are
// walked as a drop walks them, so a stray blank in a command line
// ("kvwipe / tmp/x") must not reach the system: the root and the home folder
// are refused.
bool Refused(const WipeCommand& command, const std::vector<bool>& walk, ConsoleHost& host) {
  bool refused = false;
  for (size_t i = 0; i < command.items.size(); ++i) {
    const fs::path& item = command.items[i];
    // The root and the home folder are named as such however they are
    // spelt, "home/sub/.." included: that reason says the most.
    if (walk[i] && command.preserve_root) {
      if (const char* why = Protected(item)) {
        host.Report(item, "refused", std::string(why) + " (--no-preserve-root allows it)");
        refused = true;
        continue;
      }
    }
    // As rm does: "x/.." or "." would wipe a folder the user did not name.
    if (EndsInDots(item)) {
      host.Report(item, "refused", "a path that ends in . or .. is not taken");
      refused = true;
    }
  }
  // The report replaces only a regular file of a single name, never
  // through a link.
  if (command.report_file) {
    if (const std::error_code ec = kv::cli::RunReport::CheckTarget(*command.report_file)) {
      host.Report(*command.report_file, "cannot write the report there", ec.message());
      refused = true;
    }
  }
  return refused;
}

// What the command line lists: the files to wipe, and the folders walked.
struct Listing {
  kv::FileList files;
  kv::WalkedFolders folders;
};

// Whether `entry` gets the risky file's warning when it is wiped, and with
// which reasons. Entries risky for what the run refuses (a link in the
// path, a device, a pseudo file) fail instead; flash storage gets one note
// per device.
kv::cli::ListedEntry RiskOf(const kv::FileEntry& entry, bool overwrite) {
  kv::cli::ListedEntry listed;
  listed.reasons = entry.reason;
  if (entry.mark == kv::EntryMark::kRisky && overwrite && entry.reason != kv::kReasonThroughLink &&
      entry.reason != kv::kReasonDevice && entry.reason != kv::kReasonPseudoFile) {
    const kv::platform::NodeInfo node = kv::platform::InspectNode(entry.path);
    listed.warn_risky = node.kind == kv::platform::NodeKind::kRegular && node.links <= 1;
    listed.risky_reasons = WithoutFlash(entry.reason);
  }
  return listed;
}

// Gathers what walks deliver into a listing, and tells the host what it
// knows of each entry once the listing is done.
class Lister {
 public:
  Lister(const WipeCommand& command, ConsoleHost& host) : command_(command), host_(host) {}

  // Keeps the entry with the identity of the file its path led to: the run
  // wipes it only while the path still leads there.
  void Add(kv::FileEntry&& entry) {
    listed_.push_back(RiskOf(entry, command_.overwrite));
    kv::AddEntry(listing_.files, std::move(entry));
    listed_.back().device = ListedDevice(listing_.files.entries.back());
  }
  // A folder not listed, or refused, keeps the folders around it.
  void Problem(const fs::path& path, std::error_code ec) {
    const bool refusal = ec.category() == kv::platform::WipeCategory() ||
                         ec.category() == kv::platform::TrashCategory();
    host_.Report(path, refusal ? "left alone" : "cannot read the folder", ec.message());
    listing_.folders.KeepAround(path);
  }
  void Walked(const fs::path& path, const kv::platform::FileIdentity& identity) {
    listing_.folders.Add(path, identity);
  }

  const std::function<void(kv::FileEntry&&)> add = [this](kv::FileEntry&& e) { Add(std::move(e)); };
  const kv::WalkProblemFn problem = [this](const fs::path& p, std::error_code ec) {
    Problem(p, ec);
  };
  const kv::WalkFolderFn walked = [this](const fs::path& p,
                                         const kv::platform::FileIdentity& identity) {
    Walked(p, identity);
  };

  Listing Finish() {
    host_.SetEntries(std::move(listed_));
    return std::move(listing_);
  }

 private:
  const WipeCommand& command_;
  ConsoleHost& host_;
  Listing listing_;
  std::vector<kv::cli::ListedEntry> listed_;
};

// Lists the items: every entry as the walk met it, and tells the host what
// it knows of each.
Listing ListItems(const WipeCommand& command, const std::vector<bool>& walk, ConsoleHost& host) {
  Lister lister(command, host);
  for (size_t i = 0; i < command.items.size(); ++i) {
    // Any path that is not a folder is listed as given, as the open dialog
    // lists a typed name: one that names nothing is reported instead of
    // being passed over in silence.
    if (walk[i])
      kv::WalkItems(std::span(&command.items[i], 1), lister.add, lister.problem, lister.walked);
    else
      lister.Add(kv::EntryForPath(command.items[i]));
  }
  return lister.Finish();
}

// Lists every item of the user's trash as ListItems lists a walked folder:
// the trash folders themselves stay, and one that is refused is reported
// with the reason.
Listing ListTrash(const WipeCommand& command, ConsoleHost& host) {
  Lister lister(command, host);
  kv::WalkTrash(kv::platform::SystemTrashPlaces(), lister.add, lister.problem, lister.walked);
  return lister.Finish();
}

// Starts the report in `report_file`; false, with the reason reported, when
// it cannot be written. The report must not replace a file the run is to
// wipe, and is started before the run so that a report that cannot be
// written stops it early.
bool StartReport(const fs::path& report_file, const kv::FileList& files, ConsoleHost& host,
                 kv::cli::RunReport& report) {
  const kv::platform::FileIdentity target =
      kv::platform::IdentityOf(kv::platform::InspectNode(report_file));
  for (const kv::FileEntry& entry : files.entries) {
    if (target.known && entry.identity == target) {
      host.Report(report_file, "cannot write the report there", "it is listed for wiping");
      return false;
    }
  }
  if (const std::error_code ec = report.Open(report_file)) {
    host.Report(report_file, "cannot write the report", ec.message());
    return false;
  }
  return true;
}

// Runs the list through the engine, and writes the log when asked.
void WipeFiles(const WipeCommand& command, kv::FileList& files, ConsoleHost& host) {
  if (kv::EntryCount(files) == 0)
    return;
  kv::RunOptions options;
  options.Overwrite = command.overwrite;
  options.Passes = command.overwrite ? command.passes : 0;
  options.SaveLog = command.save_log;
  options.Verify = command.verify;
  kv::FileList results;
  kv::LastActionLog log;
  NoLog no_log;
  kv::RunWipe(files, results, options, interrupted, host,
              command.save_log ? static_cast<kv::RunLog&>(log) : no_log);
  if (!command.save_log || !log.error())
    return;
  if (log.file().empty()) {
    std::fputs("kvwipe: cannot write the log: no folder for it can be found\n", stderr);
    host.MarkFailed();
  } else {
    host.Report(log.file(), "cannot write the log", log.error().message());
  }
}

// What a run left of the list besides its failures.
struct Leftovers {
  bool any = false;        // a file was left in place or not reached
  size_t not_reached = 0;  // files the run did not start
};

// Reports the files a stop left, and keeps every walked folder that holds
// an entry still on the list. After the run the list holds the failed
// entries (already reported), then, after a stop, the files left in place
// and those not reached, with fresh marks.
Leftovers ReportLeftovers(const kv::FileList& files, bool keep_report, kv::WalkedFolders& folders,
                          ConsoleHost& host) {
  Leftovers left;
  size_t given_back = 0;
  for (const kv::FileEntry& entry : files.entries) {
    // A repeated entry stands for a file wiped, or failed, under its first
    // entry: it keeps no folder of its own.
    if (entry.mark == kv::EntryMark::kFailed && host.TakeRepeated(entry.path))
      continue;
    folders.KeepAround(entry.path);
    if (entry.mark == kv::EntryMark::kFailed)
      continue;
    if (given_back++ < host.left_in_place()) {
      host.Report(entry.path, "interrupted",
                  "left in place, partly overwritten, neither cut nor deleted");
    } else {
      host.Report(entry.path, "interrupted", "not reached");
      if (keep_report)
        host.report_entries().push_back(host.Describe(entry.path, ListedDevice(entry)));
      ++left.not_reached;
    }
    left.any = true;
  }
  return left;
}

// The exit status of the run so far, once standard output is flushed.
int ExitStatus(const ConsoleHost& host, const Leftovers& left) {
  int status = host.failed() || left.any ? 1 : 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kvwipe: write error on standard output: %s\n", std::strerror(errno));
    status = 1;
  }
  if (interrupted.Requested())
    status = 130;
  return status;
}

// Adds what deleting a file on `media` leaves besides its content to
// `traces`, each phrase once; `administrator`: the run has the rights that
// a free-space cleaning needs to reach everything.
// Adds `trace` to `traces` unless it is there already.
void AddTrace(std::vector<std::string>& traces, std::string trace) {
  if (std::find(traces.begin(), traces.end(), trace) == traces.end())
    traces.push_back(std::move(trace));
}

void AddTraces(std::vector<std::string>& traces, const kv::platform::MediaInfo& media,
               bool administrator) {
  for (std::string& trace : kv::WipeTraces(media, administrator))
    AddTrace(traces, std::move(trace));
}

// Writes the report's entries and summary and puts it in place; returns
// the exit status, 1 instead of 0 when the report could not be finished.
int FinishReport(kv::cli::RunReport& report, const WipeCommand& command, ConsoleHost& host,
                 const Leftovers& left, int status, std::chrono::system_clock::time_point started) {
  kv::cli::ReportSummary summary;
  summary.version = kv::ProgramVersion();
  summary.started = started;
  const bool administrator = kv::platform::RunsAsAdministrator();
  for (const kv::cli::ReportEntry& entry : host.report_entries()) {
    report.Add(entry);
    if (!entry.outcome)
      continue;
    if (entry.outcome->deleted) {
      ++summary.deleted;
      if (entry.media_known)
        AddTraces(summary.traces, entry.media, administrator);
      if (entry.outcome->name_left == kv::NameLeft::kNotRenamed ||
          entry.outcome->name_left == kv::NameLeft::kNotCovered) {
        AddTrace(summary.traces, "old names of deleted files in their folders' free entries");
      }
    } else if (entry.outcome->duplicate)
      ++summary.repeated;
    else if (!entry.outcome->stopped)
      ++summary.failed;
  }
  summary.files = host.report_entries().size();
  summary.not_reached = summary.files - summary.deleted - summary.failed - summary.repeated;
  summary.stopped = host.left_in_place() > 0 || left.not_reached > 0;
  summary.passes = command.overwrite ? command.passes : 0;
  summary.verify = command.verify;
  summary.exit_status = status;
  summary.ended = std::chrono::system_clock::now();
  if (const std::error_code ec = report.Finish(summary)) {
    host.Report(*command.report_file, "cannot write the report", ec.message());
    if (status == 0)
      status = 1;
  }
  return status;
}

// Wipes what `command` lists; returns the exit status.
int Wipe(const WipeCommand& command) {
  const auto started = std::chrono::system_clock::now();
  kv::platform::OnInterrupt(&Interrupt);
  ConsoleHost host(kv::platform::StderrIsTerminal(), command.verbose);
  host.KeepReport(command.report_file.has_value());
  const std::vector<bool> walk = FoldersToWalk(command.items);
  if (Refused(command, walk, host))
    return NothingWiped();
  // With --trash there are no items: only the report is checked above.
  Listing listing = command.trash ? ListTrash(command, host) : ListItems(command, walk, host);
  kv::cli::RunReport report;
  if (command.report_file && !StartReport(*command.report_file, listing.files, host, report))
    return NothingWiped();
  WipeFiles(command, listing.files, host);
  const Leftovers left =
      ReportLeftovers(listing.files, command.report_file.has_value(), listing.folders, host);
  // A stop ends the work: nothing more is removed.
  if (!interrupted.Requested()) {
    listing.folders.RemoveEmptied(
        [&host](const fs::path& folder, std::error_code ec) {
          host.Report(folder, "folder kept", ec.message());
        },
        [&host](const fs::path& folder, kv::NameLeft name, const std::error_code& why) {
          host.ReportNameLeft(folder, name, why, std::nullopt);
        });
  }
  const int status = ExitStatus(host, left);
  return command.report_file ? FinishReport(report, command, host, left, status, started) : status;
}

// `args` is the command line, the program's name first.
int Run(const std::vector<fs::path>& args) {
  if (kv::cli::WantsFreeSpace(args))
    return kv::cli::RunFreeSpace(args, &kv::cli::QuotePath, &kv::cli::QuoteText);
  const kv::cli::ParsedCommandLine parsed = kv::cli::ParseCommandLine(args);
  if (parsed.action != kv::cli::ParsedCommandLine::Action::kWipe)
    return Answer(parsed);
  return Wipe(parsed.command);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Not argv on Windows: its names went through the ANSI code page.
    return Run(kv::platform::ProgramArguments(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvwipe: internal error: %s\n", e.what());
  } catch (...) {
    std::fputs("kvwipe: internal error\n", stderr);
  }
  return 1;
}
