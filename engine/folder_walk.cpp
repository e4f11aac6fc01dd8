#include "folder_walk.h"

#include <memory>

#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv {
namespace fs = std::filesystem;

void WalkItems(std::span<const fs::path> items, const std::function<void(FileEntry&&)>& deliver,
               const WalkProblemFn& problem, const WalkFolderFn& folder) {
  for (const fs::path& item : items) {
    const platform::NodeInfo node = platform::InspectNode(item);
    switch (node.kind) {
      case platform::NodeKind::kMissing:
        continue;
      case platform::NodeKind::kFolder: {
        WalkMarks marks;
        platform::WalkFolder(
            item,
            [&deliver, &marks](platform::WalkedEntry&& found) {
              deliver(EntryForWalked(std::move(found), marks));
            },
            problem, folder);
        continue;
      }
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
