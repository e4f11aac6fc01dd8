// The main window's logic: wiping the user's trash, from the pop-up menu,
// under the progress window, through the same run as a wipe of the list.
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "folder_removal.h"
#include "trash_walk.h"
#include "wipe_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// At most this many paths are named in the result; the rest are counted.
constexpr size_t kNamedProblems = 10;

// `count` and the noun for it, in the chosen language: `one` and `many`
// are marked for the catalog where they are written.
std::string Count(size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + Tr(count == 1 ? one : many);
}

// The catalog's marked noun pairs, named once so that each is one entry.
constexpr const char* kFileWas = KV_TR_NOOP("file was");
constexpr const char* kFilesWere = KV_TR_NOOP("files were");

// What the trash holds, listed for one run, and what became of it.
struct TrashListing {
  FileList files;
  WalkedFolders folders;
  size_t shown = 0;
  size_t total = 0;  // files listed
  bool stopped = false;
  // "PATH: reason" of every trash folder, folder or item left out.
  std::vector<std::string> problems;
};

std::string ProblemLine(const fs::path& path, const std::string& reason) {
  return Unit1::PathText(path) + ": " + TrReasons(reason);
}

void ListTrash(const platform::TrashPlaces& places, TrashListing& listing) {
  const TrashWalk walk = WalkTrash(
      places, [&listing](FileEntry&& entry) { AddEntry(listing.files, std::move(entry)); },
      [&listing](const fs::path& path, std::error_code ec) {
        listing.problems.push_back(ProblemLine(path, ec.message()));
        listing.folders.KeepAround(path);
      },
      [&listing](const fs::path& path, const platform::FileIdentity& identity) {
        listing.folders.Add(path, identity);
      });
  listing.shown = walk.shown;
  listing.total = EntryCount(listing.files);
}

// Wipes what was listed, then removes the folders the run emptied.
void WipeListed(TrashListing& listing, const TRunOptions& options, Unit2& progress, RunLog& log) {
  if (listing.total > 0) {
    FileList results;
    kv::RunWipe(listing.files, results, options, progress.StopRequested, progress, log);
  }
  // After the run the list holds its failures, then, after a stop, the
  // files not reached.
  for (const FileEntry& entry : listing.files.entries) {
    listing.folders.KeepAround(entry.path);
    listing.stopped = listing.stopped || entry.mark != EntryMark::kFailed;
  }
  // A stop ends the work: nothing more is removed.
  if (!listing.stopped) {
    listing.folders.RemoveEmptied([&listing](const fs::path& folder, std::error_code ec) {
      listing.problems.push_back(ProblemLine(folder, ec.message()));
    });
  }
}

std::vector<FileEntry> FailedEntries(const FileList& list) {
  std::vector<FileEntry> failed;
  for (const FileEntry& entry : list.entries) {
    if (entry.mark == EntryMark::kFailed)
      failed.push_back(entry);
  }
  return failed;
}

// The result's lines: what was wiped, then every path left with its reason.
std::vector<std::string> TrashReport(const TrashListing& listing) {
  const FileList& left = listing.files;
  const std::vector<std::string>& problems = listing.problems;
  size_t failed = 0;
  std::vector<std::string> named;
  for (const FileEntry& entry : left.entries) {
    if (entry.mark == EntryMark::kFailed) {
      ++failed;
      named.push_back(ProblemLine(entry.path, entry.reason));
    }
  }
  const size_t wiped = listing.total - EntryCount(left);
  std::vector<std::string> lines;
  if (listing.stopped) {
    lines.push_back(
        TrArgs(Tr("Wiping the Trash was stopped: %1 wiped and %2 left in place, the "
                  "one in progress perhaps partly overwritten."),
               {Count(wiped, kFileWas, kFilesWere),
                Count(EntryCount(left) - failed, KV_TR_NOOP("was"), KV_TR_NOOP("were"))}));
  } else if (listing.total == 0 && listing.shown == 0) {
    lines.push_back(Tr("Nothing in the Trash was wiped:"));
  } else if (failed > 0 || !problems.empty()) {
    lines.push_back(
        TrArgs(Tr("The Trash was not wiped completely: %1 wiped, %2 not."),
               {Count(wiped, kFileWas, kFilesWere), Count(failed, kFileWas, kFilesWere)}));
  } else {
    lines.push_back(TrArgs(Tr("The Trash was wiped: %1 overwritten and deleted."),
                           {Count(wiped, kFileWas, kFilesWere)}));
  }
  if (failed > 0)
    lines.push_back(Tr("The files not wiped are in the list, marked, with the reason."));
  named.insert(named.end(), problems.begin(), problems.end());
  for (size_t i = 0; i < named.size() && i < kNamedProblems; ++i)
    lines.push_back(named[i]);
  if (named.size() > kNamedProblems)
    lines.push_back(
        TrArgs(Tr("... and %1 more."), {std::to_string(named.size() - kNamedProblems)}));
  return lines;
}

// The notice, or the error box when anything was left but by a stop.
void ShowTrashResult(MainView& view, const TrashListing& listing) {
  std::string text;
  for (const std::string& line : TrashReport(listing))
    text += (text.empty() ? "" : "\n") + line;
  const bool whole = FailedEntries(listing.files).empty() && listing.problems.empty();
  if (whole || listing.stopped)
    view.ShowNotice(text);
  else
    view.ShowErrorBox(text);
}

}  // namespace

std::string Unit1::TrashQuestion(size_t shown, size_t files) {
  if (shown == 0) {
    return TrArgs(Tr("The Trash Holds No Items, But %1 Of Earlier Ones. Are You Sure To Wipe "
                     "Them From Disk?"),
                  {Count(files, KV_TR_NOOP("Record"), KV_TR_NOOP("Records"))});
  }
  return TrArgs(Tr("The Trash Holds %1. Are You Sure To Wipe Everything In It From Disk?"),
                {Count(shown, KV_TR_NOOP("Item"), KV_TR_NOOP("Items"))});
}

void Unit1::WipeTrash1Click() {
  if (RunInProgress)
    return;
  TrashListing listing;
  ListTrash(trash_places_ ? *trash_places_ : platform::SystemTrashPlaces(), listing);
  if (listing.total == 0 && listing.shown == 0) {
    // Nothing to ask about: the trash is empty, or none of it could be had.
    if (listing.problems.empty())
      View.ShowNotice(kv::Tr(kTrashEmptyNotice));
    else
      ShowTrashResult(View, listing);
    return;
  }
  if (!View.Ask(QuestionKind::kWarning, TrashQuestion(listing.shown, listing.total)))
    return;
  std::unique_ptr<LastActionLog> last_log;
  RunLog& log = LogForRun(last_log);
  RunUnderProgress([&](Unit2& progress) { WipeListed(listing, RunOptions, progress, log); }, {},
                   [&] {
                     std::vector<FileEntry> failed = FailedEntries(listing.files);
                     if (!failed.empty()) {
                       AddEntries(std::move(failed));
                       UpdateSelectionLabel();
                     }
                     // A session that ends is not held by a box.
                     if (!ending_)
                       ShowTrashResult(View, listing);
                   });
}

}  // namespace kv
