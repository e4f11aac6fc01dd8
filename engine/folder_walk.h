// Turns dropped or named items into the file paths they deliver.
#ifndef KORVANDEL_ENGINE_FOLDER_WALK_H_
#define KORVANDEL_ENGINE_FOLDER_WALK_H_

#include <filesystem>
#include <functional>
#include <span>
#include <system_error>
#include <vector>

namespace kv {

// Told of what a walk could not list: a folder that could not be opened or
// read (with the operating system's reason), a path whose folders contain a
// link, and a mount point below a folder, which is never entered
// (platform::WipeErrc::kMountPoint).
using WalkProblemFn = std::function<void(const std::filesystem::path&, std::error_code)>;

// Calls `deliver` for every path that `items` deliver, in order:
//   - a folder is not delivered itself; it is walked depth first, each folder
//     in the file system's enumeration order, a sub-folder's contents coming
//     where the sub-folder was met, "." and ".." skipped, hidden files
//     included;
//   - every folder is opened relative to its parent without following a
//     link, and another mounted file system or bind mount inside a folder is
//     neither entered nor listed;
//   - anything else is delivered unchanged, a link included: a link to a
//     folder is never walked into, so no walk can loop;
//   - items that no longer exist deliver nothing, silently; folders that
//     cannot be listed deliver nothing and are reported to `problem`;
//   - nothing is sorted or de-duplicated.
// Paths keep their exact bytes, and a folder that ends in a separator gets no
// second one. Each path is handed over as an rvalue, so a caller that keeps
// it takes it without a copy. Depth and path length are not limited, and the walk holds only
// a few handles open at a time.
void WalkItems(std::span<const std::filesystem::path> items,
               const std::function<void(std::filesystem::path&&)>& deliver,
               const WalkProblemFn& problem = {});

// The same, collected into a vector.
std::vector<std::filesystem::path> ExpandItems(std::span<const std::filesystem::path> items);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FOLDER_WALK_H_
