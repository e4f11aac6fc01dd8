// Enumerates every file below a folder, for the folder walk of a drop.
#ifndef KORVANDEL_PLATFORM_TREE_WALK_H_
#define KORVANDEL_PLATFORM_TREE_WALK_H_

#include <cstddef>
#include <filesystem>
#include <functional>
#include <system_error>

#include "wipe_fs.h"

namespace kv::platform {

// The folder that holds a walked entry, held open by the walk, and the
// entry's name in it. Defined by each platform.
struct WalkedPlace;

// One entry that the walk delivers, as the walk saw it.
struct WalkedEntry {
  // The path's exact characters: whoever keeps it makes a
  // std::filesystem::path of it only where it needs one.
  std::filesystem::path::string_type path;
  // The file the name led to when the walk met it: the run later wipes the
  // entry only while the name still leads there.
  FileIdentity identity;
  NodeKind kind = NodeKind::kRegular;  // kRegular, kLink, kDevice or kOther
  bool pseudo_fs = false;              // it lies on a kernel pseudo file system
  // True when `node` holds the walk's own look at the entry (its kind,
  // links, identity, size, blocks and mount, never through a link), so that
  // whoever marks it needs no look of its own. False where the walk read
  // only the folder's enumeration.
  bool looked = false;
  NodeInfo node;
  // Where the entry sits, valid only while `deliver` runs: a closer look at
  // the file goes through its folder's handle, never through the path.
  const WalkedPlace* place = nullptr;
};

// Calls `deliver` for every entry below the folder `root` that is not a
// folder, depth first: each folder in the file system's enumeration order, a
// sub-folder's contents coming where the sub-folder was met, "." and ".."
// skipped, hidden files included. `root` itself is not delivered.
//   - `root` is reached without following a link in any component, and
//     every sub-folder is opened relative to its parent's handle, never
//     following a link: a link is delivered as itself, never walked into.
//   - Another mounted file system or a bind mount below `root` (a folder or
//     a file) is neither entered nor delivered: `problem` is told with
//     WipeErrc::kMountPoint. A folder for which that cannot be told
//     (WipeErrc::kMountUnknown) is not entered either.
//   - A folder that cannot be opened or read is reported to `problem` with
//     the reason; what was read of it before stands.
//   - Each entry comes with its identity. On POSIX every name is looked at
//     once, relative to its folder's handle, and the look is handed over
//     with the entry (`looked`, `node`, `place`): the marks need its link
//     count and size anyway, so marking it costs no second look. On Windows
//     the identity comes from the folder's enumeration where it is reliable
//     (checked once per folder against a full look at one of its names),
//     otherwise from a look at each name; `looked` stays false.
//   - `folder`, when given, is told of every folder the walk enters, `root`
//     first and every folder before anything inside it, with its identity.
// Paths keep their exact bytes; a root that ends in a separator gets no
// second one. On Windows a path is delivered in "\\?\" form when the plain
// spelling would not lead back to the entry (a name that ends in a dot or a
// blank, a device name such as CON or aux.txt), and a name that cannot stand
// as one path component (one holding "\", ":" or "/") is reported to
// `problem` with WipeErrc::kBadName instead of being delivered. Trees of
// any depth and paths of any length work, and the walk holds only a few
// handles open at a time.
// Each entry is handed over as an rvalue, so a caller that keeps its path
// can take it without a copy.
void WalkFolder(
    const std::filesystem::path& root, const std::function<void(WalkedEntry&&)>& deliver,
    const std::function<void(const std::filesystem::path&, std::error_code)>& problem,
    const std::function<void(const std::filesystem::path&, const FileIdentity&)>& folder = {});

// What a walk in parts tells its caller (see WalkFolderInParts). Each call
// names the part it belongs to.
struct WalkPartsSink {
  // The number of parts, told once before any call for a part above 0.
  std::function<void(size_t)> parts;
  std::function<void(size_t, WalkedEntry&&)> deliver;
  std::function<void(size_t, const std::filesystem::path&, std::error_code)> problem;
  std::function<void(size_t, const std::filesystem::path&, const FileIdentity&)> folder;
  // Told when a part is over, after its last call, on the thread that
  // walked it.
  std::function<void(size_t)> done;
};

// WalkFolder's walk, on up to `threads` threads at once, cut into parts
// numbered from 0. Part 0 is the root itself: its `folder` call, and the
// failure to open or read it. Every further part is a slice of the root's
// names, in their order, with everything below them. Calls for one part come
// from one thread, one at a time, in WalkFolder's order, and `place` is valid
// during `deliver` on that thread; calls for different parts may come at the
// same time. Taken part by part in order, the calls are those WalkFolder
// makes, with every rule of WalkFolder kept: each part is walked from the
// root's own handle, never following a link, and every entry's identity is
// the one its look saw. One difference where the tree changes meanwhile: a
// folder moved during the walk ends the walk of its part, not of the whole
// root. A walk that is not split (on Windows) is all part 0.
void WalkFolderInParts(const std::filesystem::path& root, unsigned threads,
                       const WalkPartsSink& sink);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_TREE_WALK_H_
