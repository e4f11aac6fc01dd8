/*
 * Takes one listing of the trash, reports its problems first, then checks each item's current
 * state before passing it to WalkItems on its own.
 */
#include "trash_walk.h"

#include <span>

namespace kv {

TrashWalk WalkTrash(const platform::TrashPlaces& places,
                    const std::function<void(FileEntry&&)>& deliver, const WalkProblemFn& problem,
                    const WalkFolderFn& folder) {
  const platform::TrashContents contents = platform::ListTrash(places);
  TrashWalk walk;
  walk.folders = contents.folders;
  for (const platform::TrashProblem& found : contents.problems)
    problem(found.path, found.reason);
  for (const platform::TrashItem& item : contents.items) {
    const platform::NodeInfo node = platform::InspectNode(item.path);
    if (node.kind == platform::NodeKind::kMissing)
      continue;
    // What is mounted there is another file system's, not the trash's.
    if (node.kind == platform::NodeKind::kFolder && (node.mount_root || node.mount_unknown)) {
      // A known mount point takes precedence when both flags are set.
      problem(item.path, node.mount_root ? platform::WipeErrc::kMountPoint
                                         : platform::WipeErrc::kMountUnknown);
      continue;
    }
    // Counted only past both skips, so a missing or mounted item never adds to the total; items
    // not shown are still walked.
    if (item.shown)
      ++walk.shown;
    WalkItems(std::span(&item.path, 1), deliver, problem, folder);
  }
  return walk;
}

}  // namespace kv
