// The journal of an ext4 or XFS file system on Linux, as any user may read
// it, and ext4's request that clears it.
#ifndef KORVANDEL_PLATFORM_POSIX_FS_JOURNAL_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_FS_JOURNAL_POSIX_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "free_space_fs.h"

namespace kv::platform::posix {

// The journal of the file system of magic number `fs_type`, open for
// reading as `fd`, on the block device `device` (as sysfs names it), with
// blocks of `block_size` bytes:
//   - ext4 (jbd2): present when /proc/fs/jbd2/DEVICE-INODE exists. Its
//     size is not shown to ordinary users; its largest transaction is, and
//     that is a quarter of the journal (a third since Linux 6.x), so four
//     times it, plus three blocks, is at least the journal's size. The bytes
//     written are the number of transactions times the blocks each logged
//     on average, which the kernel rounds down: a range.
//   - XFS: always present; the size from XFS_IOC_FSGEOMETRY, the bytes
//     written from the head of the log (/sys/fs/xfs/DEVICE/log/log_head_lsn,
//     its cycle and block), exactly.
// Other file systems have none (`out` left empty). Fails only where the
// file system has a journal and nothing of it can be read.
std::error_code ReadJournalState(uint32_t fs_type, const std::string& device, int fd,
                                 uint64_t block_size, JournalState& out);

// The bytes jbd2's statistics (the text of /proc/fs/jbd2/*/info) show as
// written to the journal since it was mounted, as a range, and the largest
// transaction in blocks; false where the text does not show them.
bool ParseJbd2Info(std::string_view info, uint64_t block_size, uint64_t& written_min,
                   uint64_t& written_max, uint64_t& max_transaction);

// ext4's EXT4_IOC_CHECKPOINT through `fd`, with its ZEROOUT flag or, with
// `discard`, its DISCARD flag (see FreeSpaceVolume::ClearJournal).
// operation_not_supported for other file systems and kernels without the
// request.
std::error_code CheckpointAndEraseJournal(uint32_t fs_type, int fd, bool discard);

}  // namespace kv::platform::posix

#endif  // KORVANDEL_PLATFORM_POSIX_FS_JOURNAL_POSIX_H_
