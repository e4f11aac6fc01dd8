// kvwipe: the wipe engine from the command line, for scripts and benchmarks.
//
//   kvwipe [--passes N | --no-overwrite] [--verify] [--log] [--verbose]
//          [--report FILE] [--no-preserve-root] [--] PATH...
//
// Folders are expanded as a drop expands them; every path is marked and run
// through the same RunWipe as the windows use, which wipes an entry only
// while its path still leads to the file that was listed. The folders that
// the run emptied are then removed, deepest first, each only while it is
// still the folder that was walked.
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
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "file_list.h"
#include "folder_walk.h"
#include "kvwipe_free_space.h"
#include "kvwipe_report.h"
#include "last_action_log.h"
#include "media_info.h"
#include "risk_reasons.h"
#include "run_state.h"
#include "system_info.h"
#include "utf8.h"
#include "wipe_fs.h"
#include "wipe_run.h"

#ifndef KV_VERSION
#define KV_VERSION "unknown"
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "Usage: kvwipe [--passes N | --no-overwrite] [--verify] [--log] [--verbose]\n"
    "              [--report FILE] [--no-preserve-root] [--] PATH...\n"
    "       kvwipe --free-space FOLDER [--fill] [--log] [--verbose]\n"
    "Overwrites each file with zeros N times (1 to 3, default 1), flushing every\n"
    "pass to the device, then cuts it to zero length and deletes it. Folders are\n"
    "walked, every file below them is wiped, and then the folders are removed.\n"
    "A path that ends in . or .. is refused.\n"
    "\n"
    "  --passes N          overwrite passes, 1 to 3 (default 1)\n"
    "  --no-overwrite      only cut the files to zero length and delete them\n"
    "  --verify            after the last pass, read each file back from the\n"
    "                      device; one that does not read as zeros is kept\n"
    "  --log               write the last-action log KV_LastLog.Txt\n"
    "  --report FILE       write what was done to each file and what was seen\n"
    "                      of it to FILE, as JSON Lines (see man kvwipe)\n"
    "  --verbose           list every file wiped on standard output\n"
    "  --no-preserve-root  allow / and the home folder itself to be listed\n"
    "  --free-space FOLDER clean the free space of the file system holding FOLDER:\n"
    "                      fill it with zeros (spinning disks), or have the file\n"
    "                      system discard it (flash, loop and thin devices); the\n"
    "                      summary goes to standard output\n"
    "  --fill              with --free-space: fill with zeros whatever the medium\n"
    "  --help              show this text and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "A file whose overwrite fails or is interrupted is left in place, never cut\n"
    "or deleted; so is one whose zeros went to new blocks, and one that does not\n"
    "read back as zeros with --verify. A file whose blocks another file or a\n"
    "snapshot shares is left alone. Every problem is one line on standard error:\n"
    "  kvwipe: PATH: WHAT: REASON\n"
    "Exit status: 0 when every file was overwritten as asked and deleted, every\n"
    "folder removed and the log written; 1 when anything was not; 2 for a usage\n"
    "error; 130 after Ctrl+C, which stops at once and names the file left in\n"
    "place and every file not reached.\n";

// Set by Ctrl+C, and the run's StopRequested: a signal handler reaches only
// a flag of static storage. Nothing clears it, so an interrupt during the
// walk stops the run before its first file.
kv::StopFlag interrupted;

void Interrupt() {
  interrupted.Request();
}

void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

// Path text as a shell would read it back, in the manner of GNU coreutils'
// shell-escape quoting: plain when every character is harmless, inside '...'
// when it has blanks or shell characters, and inside $'...' with \n, \t and
// \ooo escapes when it has control characters (C0, DEL and C1, which carry
// terminal escape sequences) or bytes that are not UTF-8. The result never
// holds a control byte, so no name can move the cursor, set the title or
// split a diagnostic line.
// Characters that need no quoting besides letters and digits. The name
// separator of Windows paths, "\", is one of them there.
constexpr const char* kPlainPunctuation =
    std::filesystem::path::preferred_separator == '\\' ? "%+,-./:=@_^\\" : "%+,-./:=@_^";

std::string QuoteText(std::string_view text) {
  if (text.empty())
    return "''";
  bool plain = true;
  bool escaped = false;
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const size_t length = kv::platform::Utf8Sequence(text.substr(i), code);
    if (length == 0 || code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      escaped = true;
      break;
    }
    if (length == 1 && !(std::isalnum(static_cast<unsigned char>(code)) != 0 ||
                         std::strchr(kPlainPunctuation, static_cast<int>(code)) != nullptr)) {
      plain = false;
    }
    i += length;
  }
  if (!escaped && plain && text[0] != '-' && text[0] != '^')
    return std::string(text);
  std::string out;
  if (!escaped) {
    out = "'";
    for (char c : text) {
      if (c == '\'')
        out += "'\\''";
      else
        out += c;
    }
    out += "'";
    return out;
  }
  out = "$'";
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    const size_t length = kv::platform::Utf8Sequence(text.substr(i), code);
    if (length == 0) {
      AppendOctal(out, static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
      switch (code) {
        case '\a':
          out += "\\a";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\v':
          out += "\\v";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\r':
          out += "\\r";
          break;
        default:
          for (size_t k = 0; k < length; ++k)
            AppendOctal(out, static_cast<unsigned char>(text[i + k]));
      }
    } else if (code == '\\' || code == '\'') {
      out += '\\';
      out += static_cast<char>(code);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  out += "'";
  return out;
}

// The path's text for the user's terminal: its bytes on POSIX, UTF-8 on
// Windows.
template <typename Char>
std::string TerminalText(const std::basic_string<Char>& native, const fs::path& path) {
  if constexpr (sizeof(Char) == 1) {
    (void)path;
    return std::string(native.begin(), native.end());
  } else {
    try {
      const std::u8string utf8 = path.u8string();
      return std::string(utf8.begin(), utf8.end());
    } catch (...) {
      return kv::platform::NarrowText(path);
    }
  }
}

std::string QuotePath(const fs::path& path) {
  return QuoteText(TerminalText(path.native(), path));
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvwipe: %s\nTry 'kvwipe --help' for more information.\n", message.c_str());
  return 2;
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

// What the console shows of a run: progress on a terminal (one line on
// standard error, redrawn at most ten times a second), the diagnostics, and
// the verbose listing.
class ConsoleHost : public kv::RunObserver {
 public:
  ConsoleHost(bool show_progress, bool verbose) : show_(show_progress), verbose_(verbose) {}

  // One line `kvwipe: PATH: WHAT: REASON` on standard error. `failure` marks
  // the run as not complete.
  void Report(const fs::path& path, std::string_view what, const std::string& reason,
              bool failure = true) {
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

  // Paths that get a warning when they are overwritten and deleted, and the
  // reasons the warning gives (empty: none known).
  void SetRisky(std::vector<bool> risky, std::vector<std::string> reasons) {
    risky_ = std::move(risky);
    risky_reasons_ = std::move(reasons);
  }

  // The device number of each entry's file as it was listed (empty: it
  // named nothing then), so that the storage under it is asked once per
  // device and not looked up file by file.
  void SetDevices(std::vector<std::optional<uint64_t>> devices) { devices_ = std::move(devices); }

  // Keeps an entry for the report of every file handed to the shredder.
  void KeepReport(bool keep) { keep_report_ = keep; }
  std::vector<kv::cli::ReportEntry>& report_entries() { return report_entries_; }

  // What the report says of `path`, listed on the file system with device
  // number `device`, besides the outcome: the storage under it and, when a
  // report is kept, the reasons its overwrite may miss old copies.
  kv::cli::ReportEntry Describe(const fs::path& path, std::optional<uint64_t> device) {
    kv::cli::ReportEntry entry;
    entry.path = path;
    if (!device)
      return entry;
    if (const kv::platform::MediaInfo* media = storage_.Find(path, *device)) {
      entry.media = *media;
      entry.media_known = true;
    }
    if (keep_report_) {
      const kv::platform::NodeInfo node = kv::platform::InspectNode(path);
      if (node.kind == kv::platform::NodeKind::kRegular && node.device == *device)
        entry.risky_reasons = kv::RiskReasonsFor(path, node.device, node.size, storage_).reasons;
    }
    return entry;
  }

  bool failed() const { return failed_; }
  // Takes one entry of `path` that repeated a file listed earlier in the
  // run; false when there is none left to take.
  bool TakeRepeated(const fs::path& path) {
    const auto found = repeated_.find(path.native());
    if (found == repeated_.end())
      return false;
    repeated_.erase(found);
    return true;
  }
  void MarkFailed() { failed_ = true; }
  // How many files a stop left in place: the first entries the run gives
  // back as not reached.
  size_t left_in_place() const { return left_in_place_; }

  void RunStarted(size_t count) override { total_ = count; }
  void FileStarted(const fs::path& path, size_t index) override {
    index_ = index;
    file_bar_ = 0;
    // Looked at before the file goes: afterwards there is nothing to see.
    described_[index] = Describe(path, index < devices_.size() ? devices_[index] : std::nullopt);
    Draw(false);
  }
  void FileProgress(int percent, int) override {
    file_bar_ = percent > 100 ? 100 : percent;
    Draw(false);
  }
  void FileWaiting() override { Draw(false); }
  void RunEnded(const kv::RunSummary&) override { ClearProgress(); }

  void FileDone(const fs::path& path, size_t index, const kv::WipeOutcome& outcome) override {
    kv::cli::ReportEntry entry;
    if (auto found = described_.find(index); found != described_.end()) {
      entry = std::move(found->second);
      described_.erase(found);
    }
    entry.path = path;
    if (outcome.deleted && outcome.proof.passes > 0)
      NoteFlash(path, entry);
    if (keep_report_) {
      if (outcome.stopped && outcome.proof.bytes_written > 0)
        entry.risky_reasons.insert(entry.risky_reasons.begin(), kv::kReasonPartlyOverwritten);
      entry.outcome = outcome;
      report_entries_.push_back(std::move(entry));
    }
    if (outcome.stopped) {
      ++left_in_place_;
      return;
    }
    if (outcome.duplicate) {
      // Its first entry said what became of the file.
      repeated_.insert(path.native());
      return;
    }
    if (outcome.code > kv::kWipeOk) {
      std::string reason = kv::ReasonText(outcome);
      if (outcome.deleted) {
        // A step after a complete overwrite failed, but the name is gone.
        reason += " (the file was deleted all the same)";
      } else if (outcome.step == kv::WipeStep::kOverwrite &&
                 outcome.reason != std::errc::no_such_file_or_directory) {
        reason += " (the file is left in place, not deleted)";
      }
      Report(path, What(outcome), reason);
      return;
    }
    if (index < risky_.size() && risky_[index]) {
      std::string warning = "risky file: the overwrite may not reach the old blocks";
      if (index < risky_reasons_.size() && !risky_reasons_[index].empty())
        warning += " (" + risky_reasons_[index] + ")";
      Report(path, "warning", warning, false);
    }
    if (verbose_) {
      ClearProgress();
      const std::string line = QuotePath(path) + '\n';
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
  }

 private:
  static std::string What(const kv::WipeOutcome& outcome) {
    if (outcome.step == kv::WipeStep::kNone)
      return "failed";  // no step to name: an unexpected failure
    return kv::WipeStepText(outcome.step);
  }

  // One note per device per run for files overwritten on flash storage:
  // the warning concerns the whole disk, not each file.
  void NoteFlash(const fs::path& path, const kv::cli::ReportEntry& seen) {
    if (!seen.media_known || seen.media.media != kv::platform::MediaKind::kFlash)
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

  void ClearProgress() {
    if (drawn_) {
      std::fputs("\r\033[K", stderr);
      drawn_ = false;
    }
  }

  void Draw(bool force) {
    if (!show_)
      return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - last_ < std::chrono::milliseconds(100))
      return;
    last_ = now;
    std::fprintf(stderr, "\r\033[K[%zu/%zu] %3d%%", index_ + 1, total_, file_bar_);
    std::fflush(stderr);
    drawn_ = true;
  }

  bool show_;
  bool verbose_;
  bool drawn_ = false;
  bool failed_ = false;
  std::multiset<fs::path::string_type> repeated_;
  size_t total_ = 0;
  size_t index_ = 0;
  int file_bar_ = 0;
  std::vector<bool> risky_;
  std::vector<std::string> risky_reasons_;
  std::vector<std::optional<uint64_t>> devices_;
  bool keep_report_ = false;
  std::vector<kv::cli::ReportEntry> report_entries_;
  // What was seen of each file handed to the shredder, from its start to
  // the moment it is told: a batch starts several files before it tells
  // the first.
  std::map<size_t, kv::cli::ReportEntry> described_;
  kv::StorageCache storage_;
  std::set<uint64_t> flash_noted_;
  size_t left_in_place_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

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

// True when `c` ends a component of a path the user typed: the platform's
// name separators, and "/", which Windows takes as well.
bool IsSeparator(fs::path::value_type c) {
  return kv::platform::IsNameSeparator(c) || c == fs::path::value_type('/');
}

// True when the last component of `item` is "." or "..": such a path names
// its folder or the folder above, which the user did not spell out. Trailing
// separators do not count ("x/../" ends in "..").
bool EndsInDots(const fs::path& item) {
  const auto& text = item.native();
  size_t end = text.size();
  while (end > 0 && IsSeparator(text[end - 1]))
    --end;
  size_t start = end;
  while (start > 0 && !IsSeparator(text[start - 1]))
    --start;
  const auto last = text.substr(start, end - start);
  return last == fs::path(".").native() || last == fs::path("..").native();
}

// The text of a path without its trailing separators, the key under which
// the walked folders are found; a path of separators alone stays as it is.
fs::path::string_type FolderKey(const fs::path& path) {
  fs::path::string_type text = path.native();
  while (text.size() > 1 && IsSeparator(text.back()))
    text.pop_back();
  return text;
}

// The key of the folder that holds `key`; empty when it has none.
fs::path::string_type ParentKey(const fs::path::string_type& key) {
  size_t end = key.size();
  while (end > 0 && !IsSeparator(key[end - 1]))
    --end;
  while (end > 1 && IsSeparator(key[end - 1]))
    --end;
  return key.substr(0, end);
}

// The folders that the walk entered, in the order it entered them (every
// folder before anything inside it), and what the run left in them.
class WalkedFolders {
 public:
  // A folder walked twice (listed twice, or also inside another listed
  // folder, under any spelling) is kept once, as the first walk met it.
  void Add(const fs::path& path, const kv::platform::FileIdentity& identity) {
    const auto key = FolderKey(path);
    const auto [known, added] =
        by_identity_.emplace(std::make_pair(identity.device, identity.inode), folders_.size());
    if (added)
      folders_.push_back(Folder{fs::path(key), identity, false});
    by_path_.emplace(key, known->second);
  }

  // Something below `path` (or `path` itself) stays: every walked folder
  // that holds it stays too, without a word of its own, since `path` was
  // reported already.
  void KeepAround(const fs::path& path) {
    for (auto key = FolderKey(path); !key.empty();) {
      if (const auto found = by_path_.find(key); found != by_path_.end())
        folders_[found->second].keep = true;
      const auto parent = ParentKey(key);
      if (parent == key)
        break;
      key = parent;
    }
  }

  // Removes the folders, deepest first, each only while it is still the
  // folder that was walked and empty; never through a link (its parent is
  // reached without one) and never a mount point. A folder that stays gets
  // one line "folder kept", and fails the run.
  void RemoveEmptied(ConsoleHost& host) {
    std::vector<size_t> pending;
    for (size_t i = folders_.size(); i-- > 0;)
      pending.push_back(i);
    // Reverse walking order puts every folder after those inside it; a
    // folder listed again under another spelling may still come first, so
    // one that is not empty yet is tried again once the others have gone.
    for (;;) {
      std::vector<std::pair<size_t, std::error_code>> busy;
      bool removed = false;
      for (size_t i : pending) {
        if (folders_[i].keep)
          continue;
        const std::error_code ec = Remove(folders_[i]);
        if (!ec || ec == std::errc::no_such_file_or_directory) {
          removed = true;  // gone, as it should be
        } else if (ec == std::errc::directory_not_empty || ec == std::errc::file_exists) {
          busy.emplace_back(i, ec);
        } else {
          Keep(host, folders_[i], ec);
        }
      }
      if (busy.empty() || !removed) {
        for (const auto& [i, ec] : busy) {
          if (!folders_[i].keep)
            Keep(host, folders_[i], ec);
        }
        return;
      }
      pending.clear();
      for (const auto& [i, ec] : busy)
        pending.push_back(i);
    }
  }

 private:
  struct Folder {
    fs::path path;
    kv::platform::FileIdentity identity;
    bool keep;
  };

  static std::error_code Remove(const Folder& folder) {
    if (FolderKey(folder.path).find_first_not_of(fs::path("/").native()) ==
        fs::path::string_type::npos) {
      return std::make_error_code(std::errc::device_or_resource_busy);  // the root
    }
    std::unique_ptr<kv::platform::EntryRef> entry;
    if (std::error_code ec = kv::platform::EntryRef::Open(folder.path, entry))
      return ec;
    return entry->RemoveFolder(folder.identity);
  }

  void Keep(ConsoleHost& host, const Folder& folder, std::error_code ec) {
    host.Report(folder.path, "folder kept", ec.message());
    KeepAround(folder.path);
  }

  std::vector<Folder> folders_;
  std::map<std::pair<uint64_t, uint64_t>, size_t> by_identity_;
  std::unordered_map<fs::path::string_type, size_t> by_path_;
};

// `args` is the command line, the program's name first.
int Run(const std::vector<fs::path>& args) {
  if (kv::cli::WantsFreeSpace(args))
    return kv::cli::RunFreeSpace(args, &QuotePath, &QuoteText);
  // Options are matched as text; paths are taken as the system passed them.
  std::vector<std::string> argv;
  for (const fs::path& arg : args)
    argv.push_back(TerminalText(arg.native(), arg));
  const int argc = static_cast<int>(argv.size());
  int passes = 1;
  bool passes_given = false;
  bool overwrite = true;
  bool save_log = false;
  bool verbose = false;
  bool verify = false;
  bool preserve_root = true;
  std::optional<fs::path> report_file;
  std::vector<fs::path> items;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_done && arg == "--") {
      options_done = true;
    } else if (!options_done && (arg == "--help" || arg == "-h")) {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!options_done && arg == "--version") {
      std::fputs("kvwipe (Korvandel) " KV_VERSION "\n", stdout);
      return 0;
    } else if (!options_done && arg == "--passes") {
      if (i + 1 >= argc)
        return UsageError("--passes needs a number from 1 to 3");
      const std::string_view value = argv[++i];
      if (value.size() != 1 || value[0] < '1' || value[0] > '3') {
        return UsageError("--passes needs a number from 1 to 3, not " +
                          QuoteText(std::string(value)));
      }
      passes = value[0] - '0';
      passes_given = true;
    } else if (!options_done && arg == "--no-overwrite") {
      overwrite = false;
    } else if (!options_done && arg == "--report") {
      if (i + 1 >= argc)
        return UsageError("--report needs a file name");
      report_file = args[static_cast<size_t>(++i)];
      if (report_file->empty())
        return UsageError("--report needs a file name");
    } else if (!options_done && arg == "--verify") {
      verify = true;
    } else if (!options_done && arg == "--log") {
      save_log = true;
    } else if (!options_done && arg == "--verbose") {
      verbose = true;
    } else if (!options_done && arg == "--no-preserve-root") {
      preserve_root = false;
    } else if (!options_done && arg == "--preserve-root") {
      preserve_root = true;
    } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option " + QuoteText(std::string(arg)));
    } else {
      items.push_back(args[static_cast<size_t>(i)]);
    }
  }
  if (passes_given && !overwrite)
    return UsageError("--passes and --no-overwrite exclude each other");
  if (verify && !overwrite)
    return UsageError("--verify and --no-overwrite exclude each other");
  if (items.empty())
    return UsageError("no path given");

  kv::platform::OnInterrupt(&Interrupt);
  ConsoleHost host(kv::platform::StderrIsTerminal(), verbose);
  host.KeepReport(report_file.has_value());

  // Folders are walked as a drop walks them, so a stray blank in a command
  // line ("kvwipe / tmp/x") must not reach the system: the root and the home
  // folder are refused, and then nothing at all is wiped.
  std::vector<bool> walk(items.size(), false);
  bool refused = false;
  for (size_t i = 0; i < items.size(); ++i) {
    std::error_code ec;
    walk[i] = fs::is_directory(fs::symlink_status(items[i], ec));
    // The root and the home folder are named as such however they are
    // spelt, "home/sub/.." included: that reason says the most.
    if (walk[i] && preserve_root) {
      if (const char* why = Protected(items[i])) {
        host.Report(items[i], "refused", std::string(why) + " (--no-preserve-root allows it)");
        refused = true;
        continue;
      }
    }
    // As rm does: "x/.." or "." would wipe a folder the user did not name.
    if (EndsInDots(items[i])) {
      host.Report(items[i], "refused", "a path that ends in . or .. is not taken");
      refused = true;
    }
  }
  // The report replaces only a regular file of a single name, never
  // through a link.
  if (report_file) {
    if (const std::error_code ec = kv::cli::RunReport::CheckTarget(*report_file)) {
      host.Report(*report_file, "cannot write the report there", ec.message());
      refused = true;
    }
  }
  if (refused) {
    std::fputs("kvwipe: nothing was wiped\n", stderr);
    return 1;
  }

  kv::FileList files;
  std::vector<bool> risky;
  std::vector<std::optional<uint64_t>> devices;
  std::vector<std::string> risky_reasons;
  WalkedFolders folders;
  // Every entry is listed as the walk met it, with the identity of the file
  // its path led to; the run wipes it only while the path still leads there.
  const auto add = [&](kv::FileEntry&& entry) {
    bool warn = false;
    std::string reasons;
    // Entries risky for what the run refuses (a link in the path, a device,
    // a pseudo file) fail instead; flash storage gets one note per device.
    if (entry.mark == kv::EntryMark::emRisky && overwrite &&
        entry.reason != kv::kReasonThroughLink && entry.reason != kv::kReasonDevice &&
        entry.reason != kv::kReasonPseudoFile) {
      const kv::platform::NodeInfo node = kv::platform::InspectNode(entry.path);
      warn = node.kind == kv::platform::NodeKind::kRegular && node.links <= 1;
      reasons = WithoutFlash(entry.reason);
    }
    kv::AddEntry(files, std::move(entry));
    risky.push_back(warn);
    risky_reasons.push_back(std::move(reasons));
    devices.push_back(ListedDevice(files.entries.back()));
  };
  const kv::WalkProblemFn problem = [&host, &folders](const fs::path& path, std::error_code ec) {
    const bool refusal = ec.category() == kv::platform::WipeCategory();
    host.Report(path, refusal ? "left alone" : "cannot read the folder", ec.message());
    folders.KeepAround(path);
  };
  const kv::WalkFolderFn walked = [&folders](const fs::path& path,
                                             const kv::platform::FileIdentity& identity) {
    folders.Add(path, identity);
  };
  for (size_t i = 0; i < items.size(); ++i) {
    // Any path that is not a folder is listed as given, as the open dialog
    // lists a typed name: one that names nothing is reported instead of
    // being passed over in silence.
    if (walk[i])
      kv::WalkItems(std::span(&items[i], 1), add, problem, walked);
    else
      add(kv::EntryForPath(items[i]));
  }
  host.SetRisky(std::move(risky), std::move(risky_reasons));
  host.SetDevices(std::move(devices));

  // The report must not replace a file the run is to wipe, and is started
  // before the run so that a report that cannot be written stops it early.
  kv::cli::RunReport report;
  if (report_file) {
    const kv::platform::FileIdentity target =
        kv::platform::IdentityOf(kv::platform::InspectNode(*report_file));
    std::error_code ec;
    for (const kv::FileEntry& entry : files.entries) {
      if (target.known && entry.identity == target)
        ec = std::make_error_code(std::errc::file_exists);
    }
    if (ec) {
      host.Report(*report_file, "cannot write the report there", "it is listed for wiping");
    } else if ((ec = report.Open(*report_file))) {
      host.Report(*report_file, "cannot write the report", ec.message());
    }
    if (ec) {
      std::fputs("kvwipe: nothing was wiped\n", stderr);
      return 1;
    }
  }

  kv::LastActionLog log;
  if (kv::EntryCount(files) > 0) {
    kv::TRunOptions options;
    options.Overwrite = overwrite;
    options.Passes = overwrite ? passes : 0;
    options.SaveLog = save_log;
    options.Verify = verify;
    kv::FileList results;
    NoLog no_log;
    kv::RunWipe(files, results, options, interrupted, host,
                save_log ? static_cast<kv::RunLog&>(log) : no_log);
    if (save_log && log.error()) {
      if (log.file().empty()) {
        std::fputs("kvwipe: cannot write the log: no folder for it can be found\n", stderr);
        host.MarkFailed();
      } else {
        host.Report(log.file(), "cannot write the log", log.error().message());
      }
    }
  }

  // After the run the list holds the failed entries (already reported),
  // then, after a stop, the files left in place and those not reached, with
  // fresh marks.
  size_t given_back = 0;
  bool unreached = false;
  size_t not_reached = 0;
  for (const kv::FileEntry& entry : files.entries) {
    // A repeated entry stands for a file wiped, or failed, under its first
    // entry: it keeps no folder of its own.
    if (entry.mark == kv::EntryMark::emFailed && host.TakeRepeated(entry.path))
      continue;
    folders.KeepAround(entry.path);
    if (entry.mark == kv::EntryMark::emFailed)
      continue;
    if (given_back++ < host.left_in_place()) {
      host.Report(entry.path, "interrupted",
                  "left in place, partly overwritten, neither cut nor deleted");
    } else {
      host.Report(entry.path, "interrupted", "not reached");
      if (report_file) {
        host.report_entries().push_back(host.Describe(entry.path, ListedDevice(entry)));
      }
      ++not_reached;
    }
    unreached = true;
  }
  // A stop ends the work: nothing more is removed.
  if (!interrupted.Requested())
    folders.RemoveEmptied(host);

  int status = host.failed() || unreached ? 1 : 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kvwipe: write error on standard output: %s\n", std::strerror(errno));
    status = 1;
  }
  if (interrupted.Requested())
    status = 130;
  if (report_file) {
    kv::cli::ReportSummary summary;
    for (const kv::cli::ReportEntry& entry : host.report_entries()) {
      report.Add(entry);
      if (!entry.outcome)
        continue;
      if (entry.outcome->deleted)
        ++summary.deleted;
      else if (entry.outcome->duplicate)
        ++summary.repeated;
      else if (!entry.outcome->stopped)
        ++summary.failed;
    }
    summary.files = host.report_entries().size();
    summary.not_reached = summary.files - summary.deleted - summary.failed - summary.repeated;
    summary.stopped = host.left_in_place() > 0 || not_reached > 0;
    summary.passes = overwrite ? passes : 0;
    summary.verify = verify;
    summary.exit_status = status;
    if (const std::error_code ec = report.Finish(summary)) {
      host.Report(*report_file, "cannot write the report", ec.message());
      if (status == 0)
        status = 1;
    }
  }
  return status;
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
