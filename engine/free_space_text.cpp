/*
 * Turns a free-space run into words: short phrases for its enum values, notes and lists of
 * leftover traces for people, and the section written to the last-action log. WriteFreeSpaceLog
 * drives the log side, where LogLines gathers label and value lines from the small text helpers
 * and hands back the sum of unreached bytes for the summary. JournalText and UnclearedTraces share
 * the NTFS phrase, and WipeTraces puts one more line ahead of what UnclearedTraces returns.
 * Nothing here keeps state between calls; the order of calls matters only on the log, which is
 * opened first and closed last.
 */
#include "free_space_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "last_action_log.h"
#include "system_info.h"
#include "translation.h"

namespace kv {

namespace {

// The traces UnclearedTraces names, and JournalText where they apply.
constexpr char kNtfsJournals[] = KV_TR_NOOP("names in NTFS's $LogFile and USN journal");
// These arrays are initialised from the macro, which works only while KV_TR_NOOP yields a plain
// string literal; it cannot become a function call here.
constexpr char kNtfsRecords[] = KV_TR_NOOP("names in the MFT records of deleted files");
// Listed only for a run without privilege, and only for ext2/3/4 and XFS.
constexpr char kRootOnly[] =
    KV_TR_NOOP("deleted data and names in blocks only root's cleaning reaches");
constexpr char kKeptByXfs[] = KV_TR_NOOP("deleted data and names in blocks XFS keeps for itself");
constexpr char kFlashCells[] = KV_TR_NOOP("old copies in cells the flash drive hides");
constexpr char kCopyOnWrite[] = KV_TR_NOOP("old copies that copy-on-write and snapshots keep");
constexpr char kOnTheServer[] = KV_TR_NOOP("copies on the server, which only it can clean");
// Used for a file system of unknown class, in place of any finer account of what stays behind.
constexpr char kNotCleaned[] =
    KV_TR_NOOP("deleted data and names in free space, which is not cleaned here");

// Exact, case-sensitive match on the name the platform reports. It decides the journal's name, the
// hint about root and the traces listed, so a further ext variant has to be added here to get all
// three.
bool IsExt(const std::string& filesystem) {
  return filesystem == "ext2" || filesystem == "ext3" || filesystem == "ext4";
}

// Accepts both the upper-case name and the lower-case names ntfs and ntfs3; a spelling missing
// here would silently lose the NTFS lines in JournalText and UnclearedTraces.
bool IsNtfs(const std::string& filesystem) {
  return filesystem == "NTFS" || filesystem == "ntfs" || filesystem == "ntfs3";
}

// "the ext4 journal", "the XFS log", ...
std::string JournalName(const std::string& filesystem) {
  // The ext name goes in as reported, so ext3 gives "the ext3 journal"; a name that is neither ext
  // nor xfs, an empty one included, gets the general wording below.
  if (IsExt(filesystem))
    return "the " + filesystem + " journal";
  if (filesystem == "xfs")
    return KV_TR_NOOP("the XFS log");
  return KV_TR_NOOP("the file system's journal");
}

// Why a journal was not cleared, for people.
std::string NotClearedReason(const std::error_code& error) {
  // Comparing with std::errc goes through error conditions, so an equivalent code from the system
  // category matches as well as one from the generic category.
  if (error == std::errc::operation_canceled)
    return KV_TR_NOOP("the run was stopped before it had gone round");
  if (error == std::errc::operation_not_supported)
    return KV_TR_NOOP("the system does not tell enough of it to go round it");
  // This comparison builds an error_code from the enumerator, which the is_error_code_enum
  // specialisation in the header allows, and needs the same category and value. The category's own
  // message is the entire reason here, without the "going round it failed" prefix that other
  // errors get.
  if (error == FreeSpaceErrc::kJournalNotCounted)
    return error.message();
  return "going round it failed: " + error.message();
}

// A log line: the label padded to the log's column, then the value.
std::string LogValue(std::string_view label, const std::string& value) {
  std::string line(label);
  // The max keeps resize from cutting a label longer than 21 characters; such a label only pushes
  // its "=" to the right. "Folder" has 6 characters, so it gets 15 spaces before the sign.
  line.resize(std::max<size_t>(line.size(), 21), ' ');
  return line + "= " + value;
}

// Exact count for the log, with no scaling to larger units, so that the "Not Reached" lines add up
// to the summary's figure.
std::string Bytes(uint64_t bytes) {
  return std::to_string(bytes) + " bytes";
}

std::string Millis(std::chrono::steady_clock::duration d) {
  char text[32];
  // The conversion to a floating-point duration needs no cast and loses no fraction; rounding
  // happens only in the format, so 1234.6 ms is logged as "1235 ms" and anything well under half a
  // millisecond as "0 ms".
  std::snprintf(text, sizeof text, "%.0f ms", std::chrono::duration<double, std::milli>(d).count());
  return text;
}

// The log's "Medium" value: its kind, whether it takes discards, and the
// devices it passes through.
std::string MediumText(const platform::MediaInfo& media) {
  std::string medium = platform::MediaKindText(media.media);
  medium += media.discard ? ", takes discards" : ", no discards";
  // An empty stack leaves the word "through" out altogether; otherwise the devices follow in the
  // order the stack holds them, separated by spaces.
  if (!media.stack.empty()) {
    medium += ", through";
    for (const std::string& device : media.stack)
      medium += " " + device;
  }
  return medium;
}

// The log's "Result" value: how the run ended, with the refusal's or the
// failure's reason.
std::string OutcomeText(const FreeSpaceResult& result) {
  switch (result.status) {
    case FreeSpaceStatus::kComplete:
      return "complete";
    case FreeSpaceStatus::kRefused:
      return "refused: " + result.refusal;
    case FreeSpaceStatus::kFailed:
      // Two parts joined by a colon: the step in our words, then the system's message. A failed
      // write would read "failed: filling: " and the message. The std::string up front is needed
      // because two character pointers cannot be added.
      return std::string("failed: ") + FreeSpaceStepText(result.step) + ": " +
             result.error.message();
    case FreeSpaceStatus::kStopped:
      return "stopped";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // warn when a new status is not handled.
  return {};
}

// The "[Free Space]" section's lines; `unreached` gets the bytes they name
// as not reached.
std::vector<std::string> LogLines(const std::filesystem::path& folder,
                                  const FreeSpaceResult& result, uint64_t& unreached) {
  std::vector<std::string> lines;
  lines.push_back(LogValue("Folder", platform::NarrowText(folder)));
  const platform::MediaInfo& media = result.media;
  const std::string filesystem = media.filesystem.empty() ? "unknown" : media.filesystem;
  lines.push_back(LogValue(
      "File System", filesystem + " (" + platform::FileSystemClassText(media.fs_class) + ")"));
  lines.push_back(LogValue("Medium", MediumText(media)));
  lines.push_back(LogValue("Method", FreeSpaceMethodText(result.method)));
  lines.push_back(LogValue("Result", OutcomeText(result)));
  lines.push_back(LogValue("Free At Start", Bytes(result.free_at_start)));
  // "Written" has a meaning only for a fill; for a discard the count of bytes passed on appears in
  // the summary instead.
  if (result.method == FreeSpaceMethod::kFill)
    lines.push_back(LogValue("Written", Bytes(result.written)));
  // Reset before adding, so the caller gets the sum of this run's entries whatever the variable
  // held before. Each entry gets its own line with its reason; entries of 4096 and 8192 bytes give
  // two lines and a sum of 12288.
  unreached = 0;
  for (const UnreachedSpace& space : result.unreached) {
    lines.push_back(LogValue("Not Reached", Bytes(space.bytes) + ": " + UnreachedText(space.why)));
    unreached += space.bytes;
  }
  // An empty text means there is nothing to say about a journal, and the line is left out. The
  // method is not checked, so a refused run on NTFS still gets one.
  if (const std::string journal = JournalText(result); !journal.empty())
    lines.push_back(LogValue("Journal", journal));
  if (result.method != FreeSpaceMethod::kNone)
    lines.push_back(
        LogValue("End", Millis(result.end_time) + " from the last request to the result"));
  return lines;
}

}  // namespace

// Powers of 1024 with one decimal: 1536 gives "1.5 KiB", and 5000000 becomes 4882.8 KiB and then
// "4.8 MiB". Below 1024 the count is exact, with "byte" for 1 alone.
std::string SizeText(uint64_t bytes) {
  static const char* const kUnits[] = {"KiB", "MiB", "GiB", "TiB", "PiB"};
  if (bytes < 1024)
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
  double value = static_cast<double>(bytes) / 1024.0;
  size_t unit = 0;
  // The second condition keeps the index inside kUnits: past PiB the number just grows, up to
  // "16384.0 PiB" for the largest uint64_t, which still fits the buffer.
  while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
    value /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
  return text;
}

std::string DurationText(double seconds) {
  // Also catches negative values, which FreeSpaceProgress uses for "no estimate": a caller that
  // wants to show those differently must test for them first. What passes is at least 1, so the
  // cast to unsigned below is sound.
  if (seconds < 1.0)
    return "under 1 s";
  // Rounded before the unit is chosen, so 59.6 becomes "1 min 0 s" and never "60 s". From an hour
  // up, the seconds are dropped: 3725 gives 1 h, and 3725 % 3600 / 60 = 125 / 60 = 2 min.
  const auto total = static_cast<unsigned long long>(std::llround(seconds));
  char text[48];
  if (total >= 3600)
    std::snprintf(text, sizeof text, "%llu h %llu min", total / 3600, total % 3600 / 60);
  else if (total >= 60)
    std::snprintf(text, sizeof text, "%llu min %llu s", total / 60, total % 60);
  else
    std::snprintf(text, sizeof text, "%llu s", total);
  return text;
}

// Each enumerator has its case and there is no default, so a compiler can point out a new one;
// kNone shares the text after the switch with values outside the enum. The two functions below
// follow the same pattern.
const char* FreeSpaceMethodText(FreeSpaceMethod method) {
  switch (method) {
    case FreeSpaceMethod::kFill:
      return KV_TR_NOOP("fill with zeros");
    case FreeSpaceMethod::kTrim:
      return KV_TR_NOOP("discard (FITRIM)");
    case FreeSpaceMethod::kNone:
      break;
  }
  return KV_TR_NOOP("none");
}

const char* FreeSpaceStepText(FreeSpaceStep step) {
  switch (step) {
    case FreeSpaceStep::kFolder:
      return KV_TR_NOOP("reaching the folder");
    case FreeSpaceStep::kInspect:
      return KV_TR_NOOP("inspecting the file system");
    case FreeSpaceStep::kCreate:
      return KV_TR_NOOP("creating a fill file");
    case FreeSpaceStep::kWrite:
      return KV_TR_NOOP("filling");
    case FreeSpaceStep::kFlush:
      return KV_TR_NOOP("flushing");
    case FreeSpaceStep::kTrim:
      return KV_TR_NOOP("discarding");
    case FreeSpaceStep::kSync:
      return KV_TR_NOOP("syncing the file system");
    case FreeSpaceStep::kLowerReserve:
      return KV_TR_NOOP("lowering the file system's own reserve");
    case FreeSpaceStep::kRestoreReserve:
      return KV_TR_NOOP("putting back the file system's own reserve");
    case FreeSpaceStep::kJournal:
      return KV_TR_NOOP("clearing the journal");
    case FreeSpaceStep::kNone:
      break;
  }
  // Follows "failed: " in the log's result line when a failure names no step.
  return KV_TR_NOOP("failed");
}

// Worded to stand after a byte count and a colon, as LogLines joins them, which is why the phrases
// begin in lower case.
const char* UnreachedText(Unreached why) {
  switch (why) {
    case Unreached::kReservedForRoot:
      return KV_TR_NOOP(
          "reserved for the administrator, and deleted data and names may sit there: run as "
          "root to reach it");
    case Unreached::kQuota:
      return KV_TR_NOOP("beyond this user's disk quota");
    case Unreached::kKeptByFileSystem:
      return KV_TR_NOOP(
          "kept by the file system for its own structures: no file can take it, so old data "
          "there stays until the file system uses it");
    case Unreached::kReserveNeedsRoot:
      return KV_TR_NOOP(
          "kept back by the file system for its own use, and deleted data and names may sit "
          "there: a run as root lowers this reserve for the fill");
    case Unreached::kUnconfirmed:
      return KV_TR_NOOP(
          "taken during the run, but not known to hold zeros: the fill files' own block "
          "lists, writes the file system could not place, or other programs' files");
    case Unreached::kLeftFree:
      return KV_TR_NOOP(
          "still free at the end: freed by other programs after the fill ended, or held back "
          "by the file system");
    case Unreached::kStopped:
      return KV_TR_NOOP("not reached: the run was stopped");
    case Unreached::kNotCovered:
      return KV_TR_NOOP("not reached: the fill ended early");
  }
  return KV_TR_NOOP("not reached");
}

// The method picks the notes, not the status, so a run that failed or was stopped after its method
// was set gets them too. The last note is added in every case, so the list is never empty.
std::vector<std::string> FreeSpaceNotes(const FreeSpaceResult& result) {
  std::vector<std::string> notes;
  if (result.method == FreeSpaceMethod::kTrim) {
    notes.push_back(KV_TR_NOOP(
        "A discard drops the drive's mapping of the freed blocks: reading them back gives zeros "
        "or nothing. It is no sanitize: the drive may keep the old content in cells it hides "
        "until it reuses them."));
    if (result.media.loop) {
      notes.push_back(KV_TR_NOOP(
          "The loop device gave the freed blocks back to the file system that holds its backing "
          "file; their old content now lies in that file system's free space, which this run "
          "did not clean."));
    }
    notes.push_back(KV_TR_NOOP(
        "File systems count discards differently: ext4 counts the free blocks it discarded and "
        "skips what it has discarded since it was mounted, so a second run may count little; XFS "
        "counts the whole range it went through."));
  }
  // Happens when a fill was made on flash, which the fill_flash option allows.
  if (result.method == FreeSpaceMethod::kFill &&
      result.media.media == platform::MediaKind::kFlash) {
    notes.push_back(KV_TR_NOOP(
        "On flash, the zeros go to cells the drive chooses: old copies may stay in cells it "
        "hides."));
  }
  const JournalAction journal = result.journal.action;
  // Lists the three actions that count as cleared. A new clearing action has to be added here, or
  // the closing note would go on naming the journal as not reached.
  const bool journal_cleared = journal == JournalAction::kCheckpointZeroOut ||
                               journal == JournalAction::kCheckpointDiscard ||
                               journal == JournalAction::kOverwritten;
  notes.push_back(std::string("Free-space cleaning does not reach names and metadata kept in "
                              "folders that still exist") +
                  (journal_cleared ? "" : " and in the journal") +
                  ", blocks that snapshots still hold, or cells a flash drive hides.");
  return notes;
}

// Returns an empty string when there is nothing to report, which LogLines relies on to leave the
// line out.
std::string JournalText(const FreeSpaceResult& result) {
  const JournalResult& journal = result.journal;
  const std::string& filesystem = result.media.filesystem;
  switch (journal.action) {
    case JournalAction::kCheckpointZeroOut:
      return KV_TR_NOOP("cleared (checkpoint with zero-out)");
    case JournalAction::kCheckpointDiscard:
      return KV_TR_NOOP("cleared (checkpoint with discard)");
    case JournalAction::kOverwritten:
      return "overwritten by the program's own metadata (" + SizeText(journal.written) + ")";
    // The braces are required: without them, the jump to the kNone label would pass over the
    // initialisation of `text`, which C++ does not allow.
    case JournalAction::kNotCleared: {
      std::string text = "names of deleted files may remain in " + JournalName(filesystem) + ": " +
                         NotClearedReason(journal.error);
      // The hint appears only where a run as root could do more: an ext file system cleaned
      // without privilege. XFS results and privileged runs end after the reason.
      if (!result.privileged && IsExt(filesystem))
        text += " (root can clear them with Clean Free Space)";
      return text;
    }
    // Leaves the switch instead of returning, so that the NTFS check below still gets its turn;
    // other file systems come out empty.
    case JournalAction::kNone:
      break;
  }
  // Windows lets no program clear these.
  if (IsNtfs(filesystem))
    return std::string(kNtfsJournals) + " may remain";
  return {};
}

// Copy-on-write, network and memory classes return at once, so the NTFS and flash lines are never
// added to them. Unknown and in-place classes go on to those checks. XFS on flash without
// privilege, for instance, gives three lines: blocks kept by XFS, blocks only root reaches, and
// hidden cells.
std::vector<std::string> UnclearedTraces(const platform::MediaInfo& media, bool privileged) {
  using platform::FileSystemClass;
  std::vector<std::string> traces;
  switch (media.fs_class) {
    case FileSystemClass::kCopyOnWrite:
      return {kCopyOnWrite};
    case FileSystemClass::kNetwork:
      return {kOnTheServer};
    case FileSystemClass::kMemory:
      return {};
    case FileSystemClass::kUnknown:
      // No return here: an NTFS name or a flash medium can still be known when the class is not,
      // and adds its lines below.
      traces.push_back(kNotCleaned);
      break;
    case FileSystemClass::kInPlace:
      // ext4's journal is cleared by root and gone round by anybody, XFS's
      // log gone round by anybody; FAT and exFAT keep none. Their reserves
      // (ext4's blocks for root and reserved clusters, XFS's reserve pool)
      // only root's fill reaches; some blocks XFS keeps, nobody's.
      if (media.filesystem == "xfs")
        traces.push_back(kKeptByXfs);
      if ((IsExt(media.filesystem) || media.filesystem == "xfs") && !privileged)
        traces.push_back(kRootOnly);
      break;
  }
  if (IsNtfs(media.filesystem)) {
    traces.push_back(kNtfsJournals);
    traces.push_back(kNtfsRecords);
  }
  if (media.media == platform::MediaKind::kFlash)
    traces.push_back(kFlashCells);
  return traces;
}

// What a wipe of files, as opposed to a free-space cleaning, may leave behind. The first line
// names what Clean Free Space would remove, and the rest is what UnclearedTraces says stays even
// then.
std::vector<std::string> WipeTraces(const platform::MediaInfo& media, bool privileged) {
  std::vector<std::string> traces;
  // A deletion leaves names in the journal's copies of folder blocks, and a
  // removed folder's blocks are freed with the names in them; a free-space
  // cleaning fills those blocks and clears or goes round the journal.
  if (media.fs_class == platform::FileSystemClass::kInPlace &&
      (IsExt(media.filesystem) || media.filesystem == "xfs")) {
    traces.push_back("names in " + JournalName(media.filesystem) +
                     " and in the blocks of removed folders (Clean Free Space clears them)");
  }
  // The loop keeps the returned vector alive until it ends, and its strings are not const, so they
  // can be moved instead of copied.
  for (std::string& trace : UnclearedTraces(media, privileged))
    traces.push_back(std::move(trace));
  return traces;
}

// The folder's place relative to the cancel heading tells how the run ended: before it for a
// refused or failed run, after it for a stopped one, and absent for a complete one. The calls on
// the log must therefore keep this order.
void WriteFreeSpaceLog(LastActionLog& log, const std::filesystem::path& folder,
                       const FreeSpaceResult& result) {
  log.OpenLastLog();
  if (result.status == FreeSpaceStatus::kRefused || result.status == FreeSpaceStatus::kFailed)
    log.WriteLogPath(folder);
  log.WriteUserCancelHeading();
  if (result.status == FreeSpaceStatus::kStopped)
    log.WriteLogPath(folder);
  uint64_t unreached = 0;
  // Fills `unreached` as a side effect, so it must come before the summary, which would otherwise
  // report 0 bytes not reached.
  log.WriteSection("Free Space", LogLines(folder, result, unreached));
  log.CloseWithSummary({LogValue("Free Space Reached", Bytes(result.reached)),
                        LogValue("Not Reached", Bytes(unreached))});
}

}  // namespace kv
