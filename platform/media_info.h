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
#include <memory>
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
  // The file system writes file data to its journal before it writes it in
  // place (ext3 or ext4 mounted with data=journal): older copies of a
  // file's blocks may stay in the journal, where no overwrite reaches them.
  bool journal_data = false;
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

// Tells whether any file system was mounted or unmounted since the last
// call (the first call: since the watch was made), so that answers kept by
// device number are dropped when the number may have passed to another file
// system. Linux polls the process's mount table, one system call per
// question; where the system cannot tell, every call answers true. Windows
// answers false: its device numbers are volume serial numbers, which stay
// with their volume. One caller at a time.
class MountWatch {
 public:
  MountWatch();
  ~MountWatch();
  MountWatch(const MountWatch&) = delete;
  MountWatch& operator=(const MountWatch&) = delete;

  bool Changed();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// What a regular file itself tells about where its data is kept.
struct FileStorage {
  bool inline_data = false;   // kept inside the inode (ext4): written as metadata, via the journal
  bool journal_data = false;  // its data goes through the journal (the file's own "j" attribute)
  bool shared = false;        // blocks shared with another file or a snapshot (a reflinked copy)
};

// Looks at the regular file `path`, opened for reading only, never through
// a link in any component or in its name. With `check_shared` the extent
// map is read (without flushing the file) for shared blocks. Fails when the
// name is not a regular file or cannot be opened; a fact the file system
// does not keep stays false. Windows tells none of them.
std::error_code InspectFileStorage(const std::filesystem::path& path, bool check_shared,
                                   FileStorage& out);

struct WalkedEntry;

// InspectFileStorage for a regular file as the folder walk delivers it,
// while it is being delivered: on POSIX the file is opened relative to the
// folder the walk holds (no path lookup, no link followed), and only when it
// is still the file the walk saw (WipeErrc::kReplaced otherwise). Where the
// walk handed over no place, the entry's path is used.
std::error_code InspectWalkedStorage(const WalkedEntry& entry, bool check_shared, FileStorage& out);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_MEDIA_INFO_H_
