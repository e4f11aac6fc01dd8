/*
 * Recognises and runs the free-space mode of the command line. WantsFreeSpace only scans the
 * arguments to say whether the mode is asked for; RunFreeSpace then parses them strictly, hands
 * the folder to CleanFreeSpace and turns the result into an optional log, one line for a refusal,
 * failure or stop, a summary and an exit status. While the engine works it calls back into
 * ConsoleProgress, which must be cleared before anything else is printed. The one piece of shared
 * state is the stop flag: the interrupt handler sets it, the engine sees it through the options,
 * and RunFreeSpace reads it last to choose the exit status.
 */
#include "kvwipe_free_space.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "free_space.h"
#include "free_space_text.h"
#include "last_action_log.h"
#include "system_info.h"

namespace kv::cli {

namespace {

namespace fs = std::filesystem;

// Set by Ctrl+C; the engine checks it after every write request. Lock-free,
// of static storage, so the signal handler may set it.
StopFlag interrupted;

void Interrupt() {
  interrupted.Request();
}

// Returns the exit status for usage errors, so that a caller can print and leave in one statement.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "kvwipe: %s\nTry 'kvwipe --help' for more information.\n", message.c_str());
  return 2;
}

std::string Exact(uint64_t bytes) {
  return std::to_string(bytes) + " bytes (" + SizeText(bytes) + ")";
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// One line on standard error, redrawn at most ten times a second, when it
// is a terminal.
class ConsoleProgress : public FreeSpaceObserver {
 public:
  explicit ConsoleProgress(bool show) : show_(show) {}
  // Erases the line on every way out of the scope, so no half-drawn progress stays on the
  // terminal.
  ~ConsoleProgress() override { Clear(); }

  void Progress(const FreeSpaceProgress& progress) override {
    if (!show_)
      return;
    const auto now = std::chrono::steady_clock::now();
    // The first call draws at once, because last_ means nothing until something has been drawn;
    // later calls within 100 ms are dropped.
    if (drawn_ && now - last_ < std::chrono::milliseconds(100))
      return;
    last_ = now;
    // Nothing expected counts as 0 and avoids a division by zero. The cap matters when more is
    // done than was expected: 250 of 200 gives 125, shown as 100.
    const int percent =
        progress.expected == 0
            ? 0
            : static_cast<int>(std::min<uint64_t>(100, progress.done * 100 / progress.expected));
    // The journal is tested first, since its phase has its own wording whatever the method is.
    const char* verb = progress.journal                            ? "overwriting the journal"
                       : progress.method == FreeSpaceMethod::kTrim ? "discarding"
                                                                   : "filling";
    // The carriage return and the erase sequence wipe the old line first; otherwise a shorter text
    // would leave the tail of a longer one behind.
    std::string line = "\r\033[K" + std::string(verb) + ": " + std::to_string(percent) + "% " +
                       SizeText(progress.done) + " of " + SizeText(progress.expected);
    // A negative value stands for no estimate, and the phrase is left out.
    if (progress.seconds_left >= 0)
      line += ", about " + DurationText(progress.seconds_left) + " left";
    if (progress.others_may_find_disk_full)
      line += " (other programs may find the disk full until the end)";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    drawn_ = true;
  }

  void Clear() {
    // Does nothing unless a line is drawn, so the explicit call in RunFreeSpace and the later one
    // from the destructor do not erase twice.
    if (drawn_) {
      std::fputs("\r\033[K", stderr);
      std::fflush(stderr);
      drawn_ = false;
    }
  }

 private:
  bool show_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// A label of the summary, padded so that the values line up.
std::string Line(std::string label) {
  label += ':';
  // Pads to 15 columns but keeps at least one space after the colon: "Time:" grows from 5 to 15
  // characters, and a label of 20 with its colon becomes 21.
  label.resize(std::max<size_t>(label.size() + 1, 15), ' ');
  return label;
}

// The devices from the file system down, for people: "loop0 > vda".
std::string Stack(const platform::MediaInfo& media) {
  std::string text;
  for (const std::string& device : media.stack)
    text += (text.empty() ? "" : " > ") + device;
  return text;
}

// Gathers the whole summary in one string and writes it once. Write errors are not checked here;
// RunFreeSpace finds them when it flushes standard output.
void PrintSummary(const fs::path& folder, const FreeSpaceResult& result, bool verbose,
                  QuotePathFn quote_path) {
  const platform::MediaInfo& media = result.media;
  std::string out = "Free space of " + quote_path(folder) + "\n";
  std::string system = media.filesystem.empty() ? std::string("unknown") : media.filesystem;
  system += std::string(" (") + platform::FileSystemClassText(media.fs_class) + ")";
  if (!media.device.empty())
    system += " on " + media.device;
  system += std::string(", ") + platform::MediaKindText(media.media) + " medium, " +
            (media.discard ? "takes discards" : "no discards");
  out += Line("File system") + system + "\n";
  if (verbose && !media.stack.empty())
    out += Line("Devices") + Stack(media) + "\n";
  out += Line("Method") + FreeSpaceMethodText(result.method) + "\n";
  const char* status = "complete";
  if (result.status == FreeSpaceStatus::kStopped)
    status = "stopped: every block written was given back";
  else if (result.status == FreeSpaceStatus::kFailed)
    status = "failed";
  out += Line("Result") + status + "\n";
  if (verbose)
    out += Line("Free at start") + Exact(result.free_at_start) + "\n";
  if (result.method == FreeSpaceMethod::kFill) {
    out += Line("Reached") + Exact(result.reached) + " of zeros on the device\n";
    if (verbose) {
      out += Line("Written") + Exact(result.written) + " in " + std::to_string(result.files) +
             (result.files == 1 ? " file\n" : " files\n");
    }
  } else {
    out += Line("Reached") + Exact(result.reached) + " discarded, as the file system counts them\n";
  }
  for (const UnreachedSpace& space : result.unreached)
    out += Line("Not reached") + Exact(space.bytes) + ": " + UnreachedText(space.why) + "\n";
  if (const std::string journal = JournalText(result); !journal.empty())
    out += Line("Journal") + journal + "\n";
  if (result.method != FreeSpaceMethod::kNone) {
    for (const std::string& trace : UnclearedTraces(result.media, result.privileged))
      out += Line("Not cleared") + trace + "\n";
  }
  char time[160];
  const int length =
      std::snprintf(time, sizeof time, "%.1f s, %.0f ms of it from the last %s to the result",
                    Seconds(result.elapsed), Seconds(result.end_time) * 1000.0,
                    result.method == FreeSpaceMethod::kFill ? "write" : "request");
  // snprintf returns the length the full text would need, so the suffix is added only if the first
  // part was neither an error nor cut short. Writing at that offset replaces the terminating zero.
  if (result.journal.elapsed.count() > 0 && length > 0 && static_cast<size_t>(length) < sizeof time)
    std::snprintf(time + length, sizeof time - static_cast<size_t>(length),
                  ", %.1f s for the journal", Seconds(result.journal.elapsed));
  out += Line("Time") + time + "\n";
  for (const std::string& note : FreeSpaceNotes(result))
    out += Line("Note") + note + "\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace

namespace {

// An argument as text to match against the options, which are plain ASCII:
// other characters become "?", so no name can pass for an option.
std::string OptionText(const fs::path& arg) {
  std::string text;
  for (const auto c : arg.native())
    text.push_back(static_cast<unsigned>(c) < 0x80 ? static_cast<char>(c) : '?');
  return text;
}

}  // namespace

// --fill alone counts too, so that RunFreeSpace can report the missing folder. A help or version
// option wins even after --free-space, except in the folder's place: in "--free-space --help" it
// is skipped as the folder.
bool WantsFreeSpace(const std::vector<fs::path>& args) {
  bool wanted = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = OptionText(args[i]);
    if (arg == "--")
      break;
    if (arg == "--help" || arg == "-h" || arg == "--version")
      return false;
    if (arg == "--free-space" || arg == "--fill")
      wanted = true;
    if (arg == "--free-space")
      ++i;  // its folder may look like an option
  }
  return wanted;
}

int RunFreeSpace(const std::vector<fs::path>& args, QuotePathFn quote_path,
                 QuoteTextFn quote_text) {
  bool have_folder = false;
  fs::path folder;
  bool fill = false;
  bool save_log = false;
  bool verbose = false;
  bool options_done = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = OptionText(args[i]);
    if (options_done) {
      return UsageError("--free-space takes one folder, and no other path (" + quote_text(arg) +
                        ")");
    } else if (arg == "--free-space") {
      if (i + 1 >= args.size())
        return UsageError("--free-space needs a folder");
      if (have_folder)
        return UsageError("--free-space takes one folder");
      // Keeps the argument as the system passed it, not its OptionText, which would lose non-ASCII
      // characters.
      folder = args[++i];
      have_folder = true;
    } else if (arg == "--fill") {
      fill = true;
    } else if (arg == "--log") {
      save_log = true;
    } else if (arg == "--verbose" || arg == "-v") {
      verbose = true;
    } else if (arg == "--") {
      options_done = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError(quote_text(arg) + " does not go with --free-space");
    } else {
      return UsageError("--free-space takes one folder, and no other path (" + quote_text(arg) +
                        ")");
    }
  }
  if (!have_folder)
    return UsageError("--fill goes with --free-space FOLDER");
  // An empty argument after --free-space passes the check above, as a folder was given, and is
  // caught here.
  if (folder.empty())
    return UsageError("--free-space needs a folder");

  // Installed before the engine starts, so an early Ctrl+C already reaches the flag it polls.
  platform::OnInterrupt(&Interrupt);
  ConsoleProgress progress(platform::StderrIsTerminal());
  FreeSpaceOptions options;
  options.fill_flash = fill;
  options.StopRequested = &interrupted;
  const FreeSpaceResult result = CleanFreeSpace(folder, options, &progress);
  progress.Clear();

  // Written whatever the outcome, refusals and failures included.
  if (save_log) {
    LastActionLog log;
    WriteFreeSpaceLog(log, folder, result);
  }

  const std::string where = "kvwipe: " + quote_path(folder) + ": ";
  int status = 0;
  switch (result.status) {
    case FreeSpaceStatus::kComplete:
      break;
    case FreeSpaceStatus::kRefused: {
      std::string line = where + "refused: " + result.refusal;
      // The hint appears only where --fill could change the answer: on flash, when it was not
      // given.
      if (result.media.media == platform::MediaKind::kFlash && !fill)
        line += " (--fill asks for it)";
      std::fprintf(stderr, "%s\n", line.c_str());
      status = 1;
      break;
    }
    case FreeSpaceStatus::kFailed: {
      std::string line = where + FreeSpaceStepText(result.step) + ": " + result.error.message();
      // The hints belong to the discard step alone; the same error codes from another step get
      // only the system's message.
      if (result.step == FreeSpaceStep::kTrim &&
          (result.error == std::errc::operation_not_permitted ||
           result.error == std::errc::permission_denied)) {
        line += " (the file system discards its free blocks only for root)";
      } else if (result.step == FreeSpaceStep::kTrim &&
                 result.error == std::errc::operation_not_supported) {
        line += " (the file system or its device takes no discards; --fill fills with zeros)";
      }
      std::fprintf(stderr, "%s\n", line.c_str());
      status = 1;
      break;
    }
    case FreeSpaceStatus::kStopped:
      std::fprintf(stderr, "%sinterrupted: every block written was given back\n", where.c_str());
      status = 1;
      break;
  }
  // A failed or stopped run still gets its summary, provided a method had been chosen.
  if (result.method != FreeSpaceMethod::kNone)
    PrintSummary(folder, result, verbose, quote_path);
  // Output may sit in the buffer until now, so a full disk or closed pipe may show only at this
  // flush. It turns even a complete run into status 1.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "kvwipe: write error on standard output: %s\n", std::strerror(errno));
    status = 1;
  }
  // A requested stop outranks whatever status was set above.
  return interrupted.Requested() ? 130 : status;
}

}  // namespace kv::cli
