// Enumerates every file below a folder, for the folder walk of a drop.
#ifndef KORVANDEL_PLATFORM_TREE_WALK_H_
#define KORVANDEL_PLATFORM_TREE_WALK_H_

#include <filesystem>
#include <functional>
#include <system_error>

namespace kv::platform {

// Calls `deliver` for every entry below the folder `root` that is not a
// folder, depth first: each folder in the file system's enumeration order, a
// sub-folder's contents coming where the sub-folder was met, "." and ".."
// skipped, hidden files included. `root` itself is not delivered.
//   - `root` is reached without following a link in any component, and
//     every sub-folder is opened relative to its parent's handle, never
//     following a link: a link is delivered as itself, never walked into.
//   - Another mounted file system or a bind mount below `root` (a folder or
//     a file) is neither entered nor delivered: `problem` is told with
//     WipeErrc::kMountPoint.
//   - A folder that cannot be opened or read is reported to `problem` with
//     the reason; what was read of it before stands.
// Paths keep their exact bytes; a root that ends in a separator gets no
// second one. Trees of any depth and paths of any length work, and the walk
// holds only a few handles open at a time.
// Each path is handed over as an rvalue, so a caller that keeps it can take
// it without a copy.
void WalkFolder(const std::filesystem::path& root,
                const std::function<void(std::filesystem::path&&)>& deliver,
                const std::function<void(const std::filesystem::path&, std::error_code)>& problem);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_TREE_WALK_H_
