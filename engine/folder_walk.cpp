#include "folder_walk.h"

#include "tree_walk.h"
#include "wipe_fs.h"

namespace kv {
namespace fs = std::filesystem;

void WalkItems(std::span<const fs::path> items, const std::function<void(fs::path&&)>& deliver,
               const WalkProblemFn& problem) {
  for (const fs::path& item : items) {
    const platform::NodeInfo node = platform::InspectNode(item);
    switch (node.kind) {
      case platform::NodeKind::kMissing:
        continue;
      case platform::NodeKind::kFolder:
        platform::WalkFolder(item, deliver, problem);
        continue;
      case platform::NodeKind::kUnknown: {
        // Its folder path could not be followed safely (a link in it, no
        // access): nothing is listed, and the caller is told why.
        std::unique_ptr<platform::EntryRef> entry;
        std::error_code ec = platform::EntryRef::Open(item, entry);
        if (!ec) {
          platform::NodeInfo again;
          ec = entry->Inspect(again);
        }
        if (ec) {
          if (problem)
            problem(item, ec);
          continue;
        }
        deliver(fs::path(item));
        continue;
      }
      default:
        deliver(fs::path(item));
    }
  }
}

std::vector<fs::path> ExpandItems(std::span<const fs::path> items) {
  std::vector<fs::path> paths;
  WalkItems(items, [&paths](fs::path&& path) { paths.push_back(std::move(path)); });
  return paths;
}

}  // namespace kv
