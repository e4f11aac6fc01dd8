// What a file or folder is stored on: its file system, how that file system
// writes, and the medium under it. One implementation per platform.
//
// On Linux the answer comes from statfs, /proc/self/mountinfo and sysfs: the
// file's device number leads to /sys/dev/block/MAJOR:MINOR, and from there
// down through partitions, loop devices (to the device that holds the
// backing file, recursively), device-mapper and md devices (their slaves) to
// the physical disks, whose queue/rotational tells spinning disks from flash.
// On Windows the volume is asked through IOCTL_STORAGE_QUERY_PROPERTY (seek
// penalty, TRIM). Wherever the system cannot tell, the answer is "unknown":
// nothing here ever guesses a medium.
#ifndef KORVANDEL_PLATFORM_MEDIA_INFO_H_
#define KORVANDEL_PLATFORM_MEDIA_INFO_H_

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kv::platform {

// The medium under a file system, as far as the system can tell.
enum class MediaKind {
  kUnknown,     // no device, a device the system says nothing about, or disks of both kinds
  kRotational,  // every disk found is a spinning disk
  kFlash,       // every disk found is flash (SSD, NVMe, USB stick, memory card)
};

// How a file system treats the blocks of a file that is written.
enum class FileSystemClass {
  kUnknown,      // not a file system known to write in place
  kInPlace,      // writes over a file's blocks in place: ext2/3/4, XFS, FAT, exFAT, NTFS
  kCopyOnWrite,  // writes new blocks and keeps old ones (btrfs, ZFS, bcachefs, ReFS), or
                 // log-structured (F2FS, NILFS2)
  kNetwork,      // the blocks are on another machine (NFS, SMB/CIFS, Ceph, 9p, ...)
  kMemory,       // no disk at all (tmpfs, ramfs)
};

struct MediaInfo {
  // The file system's name as the system calls it ("ext4", "xfs", "vfat",
  // "btrfs", "NTFS", ...); empty when it cannot be found.
  std::string filesystem;
  FileSystemClass fs_class = FileSystemClass::kUnknown;
  MediaKind media = MediaKind::kUnknown;
  // The device that holds the file system accepts discards (TRIM): on Linux
  // its queue/discard_max_bytes is above zero; on Windows TRIM is enabled.
  bool discard = false;
  // A loop device lies between the file system and the disks: its blocks
  // are those of a file on another file system.
  bool loop = false;
  // Identifies the file system for this run (st_dev; the volume serial
  // number on Windows), so that a note can be given once per device.
  uint64_t device_id = 0;
  // The device that holds the file system ("sda1", "loop0", "dm-0", or the
  // volume's name on Windows); empty when there is none (tmpfs, NFS).
  std::string device;
  // Every device passed on the way down, from `device` to the physical
  // disks, in the order visited ("loop0", "vda"; "dm-0", "md0", "sda", "sdb").
  std::vector<std::string> stack;
  // The physical disks found at the bottom ("sda", "nvme0n1",
  // "PhysicalDrive0").
  std::vector<std::string> disks;
};

// "rotational", "flash" or "unknown".
const char* MediaKindText(MediaKind kind);

// "in place", "copy-on-write", "network", "memory" or "unknown".
const char* FileSystemClassText(FileSystemClass fs_class);

// Finds what `path` is stored on. The last component is looked at itself,
// never through a link, and no link is followed in the folders above it
// (WipeErrc::kLinkInPath), so the answer is about the very file or folder
// named. Fails only when `path` cannot be reached; a medium or file system
// that cannot be told is reported as unknown, without an error.
std::error_code InspectMedia(const std::filesystem::path& path, MediaInfo& out);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_MEDIA_INFO_H_
