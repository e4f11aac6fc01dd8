// Turns dropped or named items into the file paths they deliver.
#ifndef KORVANDEL_ENGINE_FOLDER_WALK_H_
#define KORVANDEL_ENGINE_FOLDER_WALK_H_

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace kv {

// Calls `deliver` for every path that `items` deliver, in order:
//   - a folder is not delivered itself; it is walked depth first, each folder
//     in the file system's enumeration order, a sub-folder's contents coming
//     where the sub-folder was met, "." and ".." skipped, hidden files
//     included;
//   - anything else is delivered unchanged, a link included: a link to a
//     folder is never walked into, so no walk can loop;
//   - folders that cannot be listed and items that no longer exist deliver
//     nothing, silently;
//   - nothing is sorted or de-duplicated.
// Paths keep their exact bytes, and a folder that ends in a separator gets no
// second one. The walk is iterative, so depth is not limited by the stack.
void WalkItems(std::span<const std::filesystem::path> items,
               const std::function<void(const std::filesystem::path&)>& deliver);

// The same, collected into a vector.
std::vector<std::filesystem::path> ExpandItems(std::span<const std::filesystem::path> items);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FOLDER_WALK_H_
