// A file system's own reserve of free blocks, lowered for a fill and put
// back by a watchdog process however this process ends.
#ifndef KORVANDEL_PLATFORM_POSIX_FS_RESERVE_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_FS_RESERVE_POSIX_H_

#include <cstdint>
#include <memory>
#include <string>
#include <system_error>

#include "free_space_fs.h"

namespace kv::platform::posix {

// Lowers to none the reserve of the file system of magic number `fs_type`
// on the block device named `device` (as sysfs names it): ext4's
// /sys/fs/ext4/DEVICE/reserved_clusters, or XFS's reserve pool through
// `fs_fd`, a descriptor open for reading on that file system. Before it
// lowers anything, a watchdog process is forked that holds the original
// value and writes it back once the pipe from this process closes: when
// `out` restores or is destroyed, or when this process dies, kill -9
// included. An exclusive lock on the reserve's sysfs entry, held by the
// watchdog until it has restored, keeps two runs from taking each other's
// lowered value for the original (EBUSY). operation_not_supported for other
// file systems, or where the kernel shows no such entry.
std::error_code LowerFileSystemReserve(uint32_t fs_type, const std::string& device, int fs_fd,
                                       std::unique_ptr<LoweredReserve>& out);

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_FS_RESERVE_POSIX_H_
