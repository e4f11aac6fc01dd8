// The POSIX trash places, from values the caller reads from the system: the
// part of SystemTrashPlaces that tests give made-up values.
#ifndef KORVANDEL_PLATFORM_POSIX_TRASH_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_TRASH_POSIX_H_

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trash.h"

namespace kv::platform::posix {

// The places for the user `uid`: the home trash is `xdg_data_home`/Trash
// when `xdg_data_home` is an absolute path (null: unset), otherwise
// `home`/.local/share/Trash (none when `home` is empty too); the volumes
// are MountedVolumes(`mount_table`).
TrashPlaces TrashPlacesFrom(const char* xdg_data_home, const std::filesystem::path& home, uid_t uid,
                            const std::filesystem::path& mount_table);

// The mount points that the mount table `mount_table` (the format of
// /proc/self/mountinfo) lists, each once, in its order, without those of
// kernel pseudo file systems (proc, sysfs, cgroup, ...) and automount
// points, which hold no trash and must not be woken. Empty when the table
// cannot be read.
std::vector<std::filesystem::path> MountedVolumes(const std::filesystem::path& mount_table);

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_TRASH_POSIX_H_
