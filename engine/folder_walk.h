// Turns dropped or named items into the file entries they deliver.
#ifndef KORVANDEL_ENGINE_FOLDER_WALK_H_
#define KORVANDEL_ENGINE_FOLDER_WALK_H_

#include <filesystem>
#include <functional>
#include <span>
#include <system_error>
#include <vector>

#include "file_list.h"
#include "wipe_fs.h"

namespace kv {

// Told of what a walk could not list: a folder that could not be opened or
// read (with the operating system's reason), and a mount point below a
// folder, which is never entered (platform::WipeErrc::kMountPoint, or
// kMountUnknown where that cannot be told).
using WalkProblemFn = std::function<void(const std::filesystem::path&, std::error_code)>;

// Told of every folder a walk enters, with its identity (see
// platform::WalkFolder).
using WalkFolderFn =
    std::function<void(const std::filesystem::path&, const platform::FileIdentity&)>;

// Calls `deliver` with an entry for every file that `items` deliver, in
// order, each with its mark, its reason and the identity of the file that
// was met (see FileEntry):
//   - a folder is not delivered itself; it is walked depth first, each folder
//     in the file system's enumeration order, a sub-folder's contents coming
//     where the sub-folder was met, "." and ".." skipped, hidden files
//     included;
//   - every folder is opened relative to its parent without following a
//     link, and another mounted file system or bind mount inside a folder is
//     neither entered nor listed;
//   - anything else is delivered unchanged, a link included: a link to a
//     folder is never walked into, so no walk can loop;
//   - an item whose path goes through a symbolic link (a folder of its path
//     is one) is delivered as given, never walked, marked kRisky with the
//     reason kReasonThroughLink, and without an identity: the run then
//     refuses it with that reason. So are devices (kReasonDevice) and kernel
//     pseudo files (kReasonPseudoFile), with their identities;
//   - items that no longer exist deliver nothing, silently; folders that
//     cannot be listed deliver nothing and are reported to `problem`;
//   - nothing is sorted or de-duplicated.
// Paths keep their exact bytes, and a folder that ends in a separator gets no
// second one. Each entry is handed over as an rvalue, so a caller that keeps
// it takes it without a copy. Depth and path length are not limited, and the
// walk holds only a few handles open at a time. `folder`, when given, is told
// of every folder walked, each before anything inside it.
void WalkItems(std::span<const std::filesystem::path> items,
               const std::function<void(FileEntry&&)>& deliver, const WalkProblemFn& problem = {},
               const WalkFolderFn& folder = {});

// The same, collected into a vector.
std::vector<FileEntry> ExpandItems(std::span<const std::filesystem::path> items);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FOLDER_WALK_H_
