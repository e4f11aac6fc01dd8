// The user's trash: where its folders are and what lies at their top.
//
// On Linux, the freedesktop.org trash: the home trash in the user's data
// folder, and on each mounted volume the shared "$topdir/.Trash/$uid" (only
// inside a real ".Trash" folder with the sticky bit) and the user's own
// "$topdir/.Trash-$uid". Each keeps the trashed items in files/, a
// .trashinfo record with the original path of each in info/, and may keep
// expunged/ and the cache file directorysizes. On Windows, the user's
// "$Recycle.Bin\<SID>" folder of each drive, which keeps each item as a
// "$R..." name and its name and path in a "$I..." file beside it.
//
// Nothing here follows a link: a trash folder, or a folder of one, that is a
// link is refused with the reason, never read through.
#ifndef KORVANDEL_PLATFORM_TRASH_H_
#define KORVANDEL_PLATFORM_TRASH_H_

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "wipe_fs.h"

namespace kv::platform {

// Why a trash folder is not taken although it is there.
enum class TrashErrc {
  kLink = 1,     // the folder is a symbolic link (or reparse point)
  kNotAFolder,   // the name is there, but is no folder
  kNoStickyBit,  // the shared ".Trash" folder lacks the sticky bit
  kOtherOwner,   // the folder belongs to another user
  kReplaced,     // the folder was replaced or moved after it was found
};

const std::error_category& TrashCategory();
std::error_code make_error_code(TrashErrc e);

// Where the trash folders are looked for. Gathered from the running system
// by SystemTrashPlaces; a test makes up its own.
struct TrashPlaces {
  // The home trash ($XDG_DATA_HOME/Trash). Empty: none (Windows has none).
  std::filesystem::path home_trash;
  // The tops of the volumes whose trash folders count: the mount points
  // (POSIX), the drives' roots such as "C:\" (Windows).
  std::vector<std::filesystem::path> volumes;
  // Whose trash it is: the user's number as decimal text ("1000") on POSIX,
  // the user's SID as text ("S-1-5-21-...") on Windows.
  std::filesystem::path::string_type user;
};

// The places of the running system: on POSIX the home trash under
// $XDG_DATA_HOME when it is an absolute path, otherwise under
// $HOME/.local/share (the password database's home when HOME is unset or
// empty); every mount point of /proc/self/mountinfo but those of kernel
// pseudo file systems and automount points, which hold no trash and must
// not be woken; and the real user ID. On Windows the root of every fixed
// drive and the SID of the process's user. A place that cannot be found is
// left empty.
TrashPlaces SystemTrashPlaces();

// One item at the top of a trash folder: what the run lists as if it had
// been dropped (a folder is walked, anything else listed as it is).
struct TrashItem {
  std::filesystem::path path;
  // One of the items the trash shows the user (in files/; a "$R..." name),
  // rather than a record about one (info/, expunged/, directorysizes, "$I...").
  bool shown = false;
};

// A trash folder, or a folder of one, that is not taken or not read, with
// the reason: a TrashErrc refusal, WipeErrc::kLinkInPath for a link on its
// way, or the system's reason.
struct TrashProblem {
  std::filesystem::path path;
  std::error_code reason;
};

// What the user's trash holds.
struct TrashContents {
  std::vector<std::filesystem::path> folders;  // every trash folder taken, in order
  std::vector<TrashItem> items;                // their items, folder by folder
  std::vector<TrashProblem> problems;          // what was not taken, and why
};

// Finds the user's trash folders in `places` and lists what lies at their
// top, reading each folder through a handle opened without following a
// link in any component:
//   - POSIX: the home trash, then for each volume "$topdir/.Trash/$user" and
//     "$topdir/.Trash-$user". A trash folder must be a real folder of the
//     user's own; ".Trash" must be a real folder with the sticky bit, else
//     ".Trash/$user" is not taken. Its items are every name in files/,
//     info/ and expunged/ (each a real folder; one that is missing is
//     skipped) and the file directorysizes. The folders themselves stay.
//   - Windows: "$Recycle.Bin\$user" on each volume, a real folder below a
//     real "$Recycle.Bin"; its items are every name in it but desktop.ini,
//     which stays with the folder.
// A trash folder that is missing is passed over in silence; one that is
// refused, or whose folder of items is refused (a link, not a folder),
// gives no item at all and one problem. A folder of items that cannot be
// read is one problem, with the system's reason; what the others hold
// still counts. A trash reached twice (a volume mounted at two places) is
// taken once. Paths keep their exact bytes.
TrashContents ListTrash(const TrashPlaces& places);

}  // namespace kv::platform

namespace std {
template <>
struct is_error_code_enum<kv::platform::TrashErrc> : true_type {};
}  // namespace std

#endif  // KORVANDEL_PLATFORM_TRASH_H_
