// Removes the folders that a walk entered and a run emptied, as `rm -r`
// removes them after their files: deepest first, each only while it is
// still the folder that was walked.
#ifndef KORVANDEL_ENGINE_FOLDER_REMOVAL_H_
#define KORVANDEL_ENGINE_FOLDER_REMOVAL_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "name_hiding.h"
#include "wipe_fs.h"

namespace kv {

// True when `c` ends a component of a path the user typed: the platform's
// name separators (platform::IsNameSeparator), and "/", which Windows takes
// as well.
bool IsTypedSeparator(std::filesystem::path::value_type c);

// Told of a walked folder that stays after RemoveEmptied, with the system's
// reason or the refusal.
using FolderKeptFn = std::function<void(const std::filesystem::path&, std::error_code)>;

// Told of a walked folder that RemoveEmptied removed while its old name may
// remain on the disk (name_hiding.h), with why and the system's reason.
using FolderNameFn =
    std::function<void(const std::filesystem::path&, NameLeft, const std::error_code&)>;

// The folders that a walk entered (see WalkFolderFn), in the order it
// entered them (every folder before anything inside it), and what the run
// left in them.
class WalkedFolders {
 public:
  // Takes a folder the walk entered. A folder walked twice (listed twice, or
  // also inside another listed folder, under any spelling) is kept once, as
  // the first walk met it; each spelling still finds it for KeepAround.
  // Trailing separators do not count.
  void Add(const std::filesystem::path& path, const platform::FileIdentity& identity);

  // Something below `path` (or `path` itself) stays: every walked folder
  // whose path text holds it, under any spelling it was added with, stays
  // too, without a word of its own, since the caller reported `path`
  // already.
  void KeepAround(const std::filesystem::path& path);

  // Removes the folders that nothing kept, deepest first, each only while
  // it is still the folder that was walked and empty; never through a link
  // (its parent is reached without one), never a mount point and never the
  // root. A folder that is gone already counts as removed. One that is not
  // empty is tried again once the others have gone (the same folder walked
  // under another spelling may come first). Every folder that stays is told
  // to `kept` once, and keeps the folders around it in turn. Where the file
  // system keeps deleted names, a folder is renamed to a random name of the
  // same shape right before it goes and its parent filled, as the shredder
  // does for files (NameHider); one that then stays gets its own name back.
  // A folder removed while its old name may remain is told to `named`.
  void RemoveEmptied(const FolderKeptFn& kept, const FolderNameFn& named = {});

 private:
  struct Folder {
    std::filesystem::path path;
    platform::FileIdentity identity;
    bool keep;
  };

  // Tries every folder of `pending` once; returns the busy ones (not empty
  // yet) with their reasons, and sets `removed` when any went.
  std::vector<std::pair<size_t, std::error_code>> RemovePass(const std::vector<size_t>& pending,
                                                             const FolderKeptFn& kept,
                                                             const FolderNameFn& named,
                                                             bool& removed);
  void Keep(const FolderKeptFn& kept, const Folder& folder, std::error_code ec);

  std::vector<Folder> folders_;
  std::map<std::pair<uint64_t, uint64_t>, size_t> by_identity_;
  std::unordered_map<std::filesystem::path::string_type, size_t> by_path_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FOLDER_REMOVAL_H_
