// The words of free-space cleaning: its results as people read them, and
// its record in the last-action log. The cleaning itself is free_space.h.
#ifndef KORVANDEL_ENGINE_FREE_SPACE_TEXT_H_
#define KORVANDEL_ENGINE_FREE_SPACE_TEXT_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "free_space.h"

namespace kv {

class LastActionLog;

// "fill with zeros", "discard (FITRIM)" or "none".
const char* FreeSpaceMethodText(FreeSpaceMethod method);

// A short text for `step` ("creating a fill file", ...).
const char* FreeSpaceStepText(FreeSpaceStep step);

// A sentence on `why`, for people.
const char* UnreachedText(Unreached why);

// What the run did to the journal, and what may remain there: "cleared
// (checkpoint with zero-out)", "overwritten by the program's own metadata
// (64.0 MiB)", "names of deleted files may remain in the ext4 journal: ...".
// Empty where there is nothing to say (no journal, a run that did not get
// as far).
std::string JournalText(const FreeSpaceResult& result);

// Sentences on what the result means and does not reach, in the order to
// show them: for a discard, that it is no sanitize; for a loop device, where
// the blocks went; always, what free-space cleaning never reaches.
std::vector<std::string> FreeSpaceNotes(const FreeSpaceResult& result);

// The traces of deleted files that a complete free-space cleaning of a file
// system on `media` cannot clear, as short phrases for a summary ("names in
// NTFS's $LogFile and USN journal", "deleted data and names in blocks only
// root's cleaning reaches"), for a run as root (`privileged`) or as an
// ordinary user; empty where such a run reaches them all. The answers for
// ext4 and XFS follow what raw images showed after a wipe and a cleaning.
std::vector<std::string> UnclearedTraces(const platform::MediaInfo& media, bool privileged);

// The traces that wiping files on a file system on `media` leaves besides
// their content, as short phrases for the summary of a wipe run: first
// those a later free-space cleaning of that file system clears, saying so
// ("names in the ext4 journal and in the blocks of removed folders (Clean
// Free Space clears them)"), then those it cannot clear (UnclearedTraces),
// for a run as root (`privileged`) or as an ordinary user.
std::vector<std::string> WipeTraces(const platform::MediaInfo& media, bool privileged);

// Writes the run to the last-action log, in the wipe run's manner: the
// header; the folder under "[Canceled By Error]" when the run was refused or
// failed, under "[Canceled By User]" when it was stopped; a "[Free Space]"
// section; then the time and the summary. Its failures are swallowed.
void WriteFreeSpaceLog(LastActionLog& log, const std::filesystem::path& folder,
                       const FreeSpaceResult& result);

// A byte count for a person: "1.5 GiB", "300 KiB", "12 bytes" (binary
// units, one decimal).
std::string SizeText(uint64_t bytes);

// A time left for a person: "2 h 5 min", "3 min 20 s", "15 s", "under 1 s".
std::string DurationText(double seconds);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FREE_SPACE_TEXT_H_
