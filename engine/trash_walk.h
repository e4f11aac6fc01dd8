// The user's trash as a run's list: every item of every trash folder,
// walked as a drop's folders are walked, so that the same run wipes it.
#ifndef KORVANDEL_ENGINE_TRASH_WALK_H_
#define KORVANDEL_ENGINE_TRASH_WALK_H_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

#include "folder_walk.h"
#include "trash.h"

namespace kv {

// What a walk of the trash found besides its entries.
struct TrashWalk {
  // The trash folders taken (platform::TrashContents::folders).
  std::vector<std::filesystem::path> folders;
  // The items the trash shows the user (platform::TrashItem::shown) that
  // were there to walk: what the user knows as the number of items in it.
  size_t shown = 0;
};

// Finds the user's trash folders in `places` (platform::ListTrash) and
// walks every item at their top as WalkItems walks a dropped item: a
// folder's files (links as links, never followed) go to `deliver` and the
// folder itself, with every folder below it, to `folder`, so that it can be
// removed once emptied; anything else goes to `deliver` as it is. The trash
// folders and their folders of items are never delivered nor told to
// `folder`: they stay. `problem` is told of every trash folder or folder of
// one that is refused or cannot be read (platform::TrashProblem), of every
// folder the walks cannot read, and of an item that is a mount point
// (WipeErrc::kMountPoint, or kMountUnknown where that cannot be told),
// which is neither entered nor listed. An item gone meanwhile delivers
// nothing.
TrashWalk WalkTrash(const platform::TrashPlaces& places,
                    const std::function<void(FileEntry&&)>& deliver, const WalkProblemFn& problem,
                    const WalkFolderFn& folder);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_TRASH_WALK_H_
