#include "folder_walk.h"

#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv {
namespace fs = std::filesystem;

namespace {

// The threads that walk one folder: the caller's and, where the machine
// has a second processor, one more. Both walk, look and mark; the caller
// alone hands entries over.
unsigned WalkThreads() {
  return std::thread::hardware_concurrency() > 1 ? 2 : 1;
}

// A problem or a folder met by a part's walk, and how many of its entries
// came before it.
struct Note {
  size_t at = 0;
  fs::path path;
  std::error_code problem;  // set for a problem, clear for a folder
  platform::FileIdentity identity;
};

// What one part of a folder's walk met and has not handed over yet, in its
// order. Only the thread that walks the part touches it until it is done.
struct Part {
  WalkMarks marks;
  std::vector<FileEntry> entries;
  std::vector<Note> notes;
  bool done = false;  // guarded by Handover::lock
};

// Hands a folder's walk over to the caller in WalkFolder's order, while the
// parts are walked on several threads. The calling thread hands a part over
// as it walks it when every part before it is handed over already; any
// other part is kept until then.
class Handover {
 public:
  Handover(const std::function<void(FileEntry&&)>& deliver, const WalkProblemFn& problem,
           const WalkFolderFn& folder)
      : deliver_(deliver), problem_(problem), folder_(folder) {}

  void Parts(size_t count) {
    const std::lock_guard<std::mutex> hold(lock_);
    parts_ = std::make_unique<Part[]>(count);
    count_ = count;
  }

  void Entry(size_t part, platform::WalkedEntry&& found) {
    if (Direct(part)) {
      deliver_(EntryForWalked(std::move(found), first_marks_));
      return;
    }
    Part& kept = parts_[part];
    kept.entries.push_back(EntryForWalked(std::move(found), kept.marks));
  }

  void Problem(size_t part, const fs::path& path, std::error_code ec) {
    if (!problem_)
      return;
    if (Direct(part))
      problem_(path, ec);
    else
      parts_[part].notes.push_back(Note{parts_[part].entries.size(), path, ec, {}});
  }

  void Folder(size_t part, const fs::path& path, const platform::FileIdentity& identity) {
    if (!folder_)
      return;
    if (Direct(part))
      folder_(path, identity);
    else
      parts_[part].notes.push_back(Note{parts_[part].entries.size(), path, {}, identity});
  }

  // Marks a part done; on the calling thread, hands over every part that
  // can go now.
  void Done(size_t part) {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      if (part < count_)
        parts_[part].done = true;
    }
    if (std::this_thread::get_id() == caller_)
      HandOverDone();
  }

  // Hands over every part that is done and has none before it left.
  void HandOverDone() {
    for (;;) {
      {
        const std::lock_guard<std::mutex> hold(lock_);
        if (head_ >= count_ || !parts_[head_].done)
          return;
      }
      Part& part = parts_[head_];
      size_t note = 0;
      for (size_t i = 0; i <= part.entries.size(); ++i) {
        for (; note < part.notes.size() && part.notes[note].at == i; ++note)
          Tell(part.notes[note]);
        if (i < part.entries.size())
          deliver_(std::move(part.entries[i]));
      }
      part.entries = {};
      part.notes = {};
      ++head_;
    }
  }

 private:
  // Whether a call for `part` goes straight to the caller: on the calling
  // thread, for the first part not handed over. Only the calling thread
  // moves `head_`, and only once its own part is done.
  bool Direct(size_t part) const { return part == head_ && std::this_thread::get_id() == caller_; }
  void Tell(const Note& note) const {
    if (note.problem)
      problem_(note.path, note.problem);
    else
      folder_(note.path, note.identity);
  }

  const std::function<void(FileEntry&&)>& deliver_;
  const WalkProblemFn& problem_;
  const WalkFolderFn& folder_;
  const std::thread::id caller_ = std::this_thread::get_id();
  WalkMarks first_marks_;  // for the parts handed over as they are walked
  std::mutex lock_;
  std::unique_ptr<Part[]> parts_;
  size_t count_ = 0;
  size_t head_ = 0;  // the first part not handed over
};

// Walks the folder `item` (see WalkItems), on WalkThreads() threads.
void WalkTree(const fs::path& item, const std::function<void(FileEntry&&)>& deliver,
              const WalkProblemFn& problem, const WalkFolderFn& folder) {
  Handover handover(deliver, problem, folder);
  platform::WalkPartsSink sink;
  sink.parts = [&handover](size_t count) { handover.Parts(count); };
  sink.deliver = [&handover](size_t part, platform::WalkedEntry&& found) {
    handover.Entry(part, std::move(found));
  };
  sink.problem = [&handover](size_t part, const fs::path& path, std::error_code ec) {
    handover.Problem(part, path, ec);
  };
  if (folder)
    sink.folder = [&handover](size_t part, const fs::path& path,
                              const platform::FileIdentity& identity) {
      handover.Folder(part, path, identity);
    };
  sink.done = [&handover](size_t part) { handover.Done(part); };
  platform::WalkFolderInParts(item, WalkThreads(), sink);
  handover.HandOverDone();
}

}  // namespace

void WalkItems(std::span<const fs::path> items, const std::function<void(FileEntry&&)>& deliver,
               const WalkProblemFn& problem, const WalkFolderFn& folder) {
  for (const fs::path& item : items) {
    const platform::NodeInfo node = platform::InspectNode(item);
    switch (node.kind) {
      case platform::NodeKind::kMissing:
        continue;
      case platform::NodeKind::kFolder:
        WalkTree(item, deliver, problem, folder);
        continue;
      case platform::NodeKind::kUnknown: {
        // Its folder path could not be followed safely (a link in it, no
        // access). A path through a link is listed, marked, for the run to
        // refuse where the user sees it; anything else is reported.
        std::unique_ptr<platform::EntryRef> entry;
        std::error_code ec = platform::EntryRef::Open(item, entry);
        if (!ec) {
          platform::NodeInfo again;
          ec = entry->Inspect(again);
        }
        if (ec == platform::WipeErrc::kLinkInPath) {
          deliver(EntryForPath(item));
          continue;
        }
        if (ec) {
          if (problem)
            problem(item, ec);
          continue;
        }
        deliver(EntryForPath(item));
        continue;
      }
      default:
        deliver(EntryForWalked(item, platform::IdentityOf(node), node));
    }
  }
}

std::vector<FileEntry> ExpandItems(std::span<const fs::path> items) {
  std::vector<FileEntry> entries;
  WalkItems(items, [&entries](FileEntry&& entry) { entries.push_back(std::move(entry)); });
  return entries;
}

}  // namespace kv
