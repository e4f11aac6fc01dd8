// kvwipe's report of a run, `--report FILE`: JSON Lines, one object per
// listed file in list order, then one summary object. It records what was
// done to each file and what was seen of it; it certifies nothing.
//
// Every file's object has these keys:
//   path           the path as given or walked (see JsonPath)
//   absolute_path  the same path made absolute from the working folder, by
//                  its text alone (no link followed, no name rewritten);
//                  null when the working folder cannot be read
//   size           its length in bytes when it was opened; null if never opened
//   bytes_written  zero bytes written over all passes
//   passes         passes written and flushed to the device
//   verified       true or false from the read-back; null when not asked or not reached
//   placement      "in place", "moved", "shared" or "unknown"
//   filesystem     the file system's name ("ext4"); null when it cannot be found
//   media          "rotational", "flash" or "unknown"
//   discard        whether the device under the file system takes discards
//   risky_reasons  a list of short phrases
//   result         the shredder's code (0 deleted, 5, 10, 15, 20, 25); null when not reached
//   step           the step that failed last ("overwrite failed"); null when none
//   reason         the operating system's message or the refusal; null when none
//   deleted        whether the name is gone
// The summary has "summary": true, "files", "deleted", "failed",
// "not_reached", "stopped", "passes" (as asked), "verify", "exit_status",
// "traces": what the deletions left on the disk besides the content, each
// as a short phrase that says whether a free-space cleaning clears it,
// "version": the program's, and "started" and "ended": the run's start and
// end in UTC, as ISO 8601 ("2026-12-18T08:30:12Z").
#ifndef KORVANDEL_CLI_KVWIPE_REPORT_H_
#define KORVANDEL_CLI_KVWIPE_REPORT_H_

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "media_info.h"
#include "output_file.h"
#include "shredder.h"

namespace kv::cli {

// A JSON string literal, quotes included, for text that should be UTF-8:
// each well-formed UTF-8 sequence stands as itself (control characters,
// '"' and '\' escaped), and each byte that is not part of one is written as
// the lone surrogate \udc80 to \udcff, the escape that Python's
// "surrogateescape" decoding gives it, so that any name can be told apart
// and turned back into its bytes.
std::string JsonText(std::string_view bytes);

// A path's JSON string literal: on POSIX its bytes as JsonText writes them;
// on Windows its UTF-16 characters, an unpaired surrogate written as its
// own \uXXXX escape.
std::string JsonPath(const std::filesystem::path& path);

// What the report says of one listed file.
struct ReportEntry {
  std::filesystem::path path;
  std::optional<WipeOutcome> outcome;  // empty when the file was not reached
  bool media_known = false;            // the storage under the file could be found
  platform::MediaInfo media;
  std::vector<std::string> risky_reasons;
};

// One line of the report for `entry`, without its line end.
std::string EntryLine(const ReportEntry& entry);

struct ReportSummary {
  size_t files = 0;
  size_t deleted = 0;
  size_t failed = 0;
  size_t repeated = 0;  // entries of a file that came earlier in the run
  size_t not_reached = 0;
  bool stopped = false;
  int passes = 0;
  bool verify = false;
  int exit_status = 0;
  std::vector<std::string> traces;  // no phrase twice
  std::string version;
  std::chrono::system_clock::time_point started;
  std::chrono::system_clock::time_point ended;
};

// `when` in UTC as ISO 8601, to the second: "2026-12-18T08:30:12Z".
std::string UtcTimeText(std::chrono::system_clock::time_point when);

// The summary line, without its line end.
std::string SummaryLine(const ReportSummary& summary);

// The report file. Written to a temporary beside it that replaces it only
// when the report is complete (platform::OutputFile): a run that is killed
// leaves the previous report whole, and a link or anything but a regular
// file under the name is never replaced or followed.
class RunReport {
 public:
  // Whether `file` may take a report: no name at all, or a regular file
  // with a single name. A link, folder, device or FIFO gives its refusal.
  static std::error_code CheckTarget(const std::filesystem::path& file);

  // Starts the temporary.
  std::error_code Open(const std::filesystem::path& file);
  void Add(const ReportEntry& entry);
  // Writes the summary and puts the report in place.
  std::error_code Finish(const ReportSummary& summary);

 private:
  std::unique_ptr<platform::OutputFile> out_;
};

}  // namespace kv::cli

#endif  // KORVANDEL_CLI_KVWIPE_REPORT_H_
