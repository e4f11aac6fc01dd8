// Linux's view of the storage under a file system, through sysfs and
// /proc/self/mountinfo. Other POSIX systems get "unknown" from every call.
#ifndef KORVANDEL_PLATFORM_POSIX_LINUX_BLOCK_DEVICES_H_
#define KORVANDEL_PLATFORM_POSIX_LINUX_BLOCK_DEVICES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "media_info.h"

namespace kv::platform::linux_block {

// What lies under one block device.
struct BlockMedia {
  MediaKind media = MediaKind::kUnknown;
  bool discard = false;            // the top device's queue/discard_max_bytes is above zero
  bool loop = false;               // a loop device was passed on the way down
  std::string device;              // the top device's name ("sda1", "loop0", "dm-0")
  std::vector<std::string> stack;  // every device visited, top first
  std::vector<std::string> disks;  // the devices at the bottom
};

// Walks from the block device MAJOR:MINOR down to the disks under it, in the
// sysfs tree mounted at `sysfs`:
//   - a partition is replaced by the disk that holds it;
//   - a loop device leads to the device of the file system holding its
//     backing file (loop/backing_file), found again with BlockDeviceOf;
//   - a device with slaves (device-mapper, md) leads to each slave;
//   - anything else is a disk, whose queue/rotational says "1" for a
//     spinning disk and "0" for flash.
// The medium is that of the disks when they all agree; a disk of the other
// kind, a backing file whose device cannot be found or a device sysfs does
// not know makes it unknown. The walk visits each device once and goes at
// most 16 levels deep, so a loop of loops cannot hold it.
BlockMedia InspectBlockDevice(uint32_t major, uint32_t minor, const std::string& sysfs = "/sys");

// One mount as /proc/self/mountinfo describes it.
struct MountEntry {
  uint32_t major = 0;
  uint32_t minor = 0;
  std::string mount_point;  // octal escapes resolved
  std::string type;         // "ext4", "btrfs", "fuse.sshfs"
  std::string source;       // "/dev/sda1", "server:/export", "tmpfs"
  std::string options;      // the file system's own options: "rw,data=journal"
};

// Parses the text of a mountinfo file; lines that do not parse are skipped.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// One field of a mount table line with its octal escapes ("\040" for a
// blank, and tabs, newlines and backslashes alike) resolved.
std::string UnescapeMountField(std::string_view escaped);

// The first mount of the file system with device number `device` in
// /proc/self/mountinfo. False when none is listed.
bool FindMount(uint64_t device, MountEntry& out);

// The block device that holds the file system whose files carry the device
// number `device`: `device` itself when sysfs knows it as a block device;
// otherwise (btrfs and others give their files a device number of their
// own) the block device named as the mount's source. False when there is
// none (tmpfs, NFS).
bool BlockDeviceOf(uint64_t device, uint32_t& major, uint32_t& minor,
                   const std::string& sysfs = "/sys");

// The file system, its class and the medium of the file open as `fd`
// (a descriptor of any kind, O_PATH included).
std::error_code InspectMediaOfDescriptor(int fd, MediaInfo& out);

// The name and class of a file system from its statfs type number; the
// name is empty and the class unknown for a type not in the table.
void ClassifyFileSystemType(uint64_t type, std::string& name, FileSystemClass& fs_class);

}  // namespace kv::platform::linux_block

#endif  // KORVANDEL_PLATFORM_POSIX_LINUX_BLOCK_DEVICES_H_
