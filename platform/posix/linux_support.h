// The Linux-specific calls of the POSIX platform layer, in one place. Each
// has a portable fallback for other POSIX systems, chosen at compile time in
// linux_support.cpp.
#ifndef KORVANDEL_PLATFORM_POSIX_LINUX_SUPPORT_H_
#define KORVANDEL_PLATFORM_POSIX_LINUX_SUPPORT_H_

#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace kv::platform::linux_support {

// Opens `folder` (empty: the current folder) as a descriptor usable as the
// base of *at() calls, without following a link in any component: openat2
// with RESOLVE_NO_SYMLINKS where the kernel has it, otherwise one openat with
// O_NOFOLLOW | O_DIRECTORY per component, which also serves paths longer
// than PATH_MAX. A link in the path gives WipeErrc::kLinkInPath.
std::error_code OpenFolderNoFollow(const std::string& folder, int& fd);

// Opens the entry `name` of the folder `parent` as a folder, refusing a link
// (WipeErrc::kLinkInPath) and anything that is not a folder.
std::error_code OpenSubfolder(int parent, const char* name, int flags, int& fd);

struct StatResult {
  uint32_t mode = 0;
  uint64_t links = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t blocks = 0;          // 512-byte blocks allocated
  uint64_t mount_id = 0;       // the mount's unique id (Linux 6.8 and later); 0 where unknown
  bool mount_root = false;     // the name is the root of a mount, bind mounts included
  bool mount_unknown = false;  // whether it is could not be told
};

// Inspects `name` in `folder` without following it. A name whose device
// differs from its folder's is a mount root. On the same device (a bind
// mount of the same file system), statx's mount-root attribute answers
// where the kernel has it (Linux 5.8); without it (older kernels, or a
// filter that answers statx with ENOSYS or EPERM) the name's mount id is
// compared with its folder's (name_to_handle_at), and where the file system
// cannot give one, the name is looked up in /proc/self/mountinfo. When none
// of them answers, `mount_unknown` is set: callers refuse such a name.
// "." and ".." are never mount roots of their folder.
// `folder_device` saves a call when the caller knows the folder's device.
std::error_code StatNoFollow(int folder, const char* name, StatResult& out,
                             const uint64_t* folder_device = nullptr);

// The mount points strictly below the folder open as `folder`, as absolute
// paths without links (the form /proc/self/mountinfo gives), and that
// folder's own path in the same form. Both empty where the system cannot
// tell; callers then rely on device numbers alone.
void MountPointsBelow(int folder, std::string& folder_path, std::vector<std::string>& points);

// Whether the file open as `fd` lies on a kernel pseudo file system (proc,
// sysfs, debugfs and the like), in `pseudo`, and the file system's type
// number in `type` when asked for. Returns the reason when the system cannot
// tell (fstatfs failed); `pseudo` is then false, and callers that would
// write refuse. Non-Linux systems answer false and type 0.
std::error_code OnPseudoFileSystem(int fd, bool& pseudo, uint64_t* type = nullptr);

// True when syncfs(2) flushes a file system of type `type` to the device
// (its own flush, cache flush included) and reports every write-back
// failure on it since the descriptor was opened (Linux 5.8 and later). Only
// ext4 is taken: others flush the device's cache in their fsync alone.
bool SyncfsCoversWrites(uint64_t type);

// Whether the running process has a file of this device and inode mapped.
bool IsMappedByThisProcess(uint64_t device, uint64_t inode);

// Every file the running process has mapped, as device and inode pairs, in
// `files` (empty where the table cannot be read).
void MappedFiles(std::vector<std::pair<uint64_t, uint64_t>>& files);

// Starts writing [offset, offset + count) of `fd` back to the device.
void StartWriteBack(int fd, uint64_t offset, uint64_t count);

// Waits until [offset, offset + count) of `fd` has reached the device.
std::error_code WaitWriteBack(int fd, uint64_t offset, uint64_t count);

}  // namespace kv::platform::linux_support

namespace kv::platform {

// A walked entry's place (tree_walk.h): the descriptor of the folder the
// walk holds open, and the entry's name in it. Both stay valid only while
// the entry is being delivered.
struct WalkedPlace {
  int folder;
  const char* name;
};

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_POSIX_LINUX_SUPPORT_H_
