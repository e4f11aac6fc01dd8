// File-system type numbers as Linux's statfs(2) reports them, in the
// groups that decide how a file is treated. Shared by the platform layer and
// the companion library, so that both judge a file system alike.
#ifndef KORVANDEL_PLATFORM_POSIX_LINUX_FS_TYPES_H_
#define KORVANDEL_PLATFORM_POSIX_LINUX_FS_TYPES_H_

#include <cstdint>
#include <string_view>

namespace kv::linux_fs {

// Kernel pseudo file systems: their "files" are views of kernel state, not
// data on a disk. Writing one changes the running system (an empty
// /proc/sys/kernel/hostname empties the host name), so they are never opened
// for writing and never removed.
inline constexpr uint32_t kPseudoFileSystems[] = {
    0x9FA0,      // proc
    0x62656572,  // sysfs
    0x64626720,  // debugfs
    0x74726163,  // tracefs
    0x73636673,  // securityfs
    0x0027E0EB,  // cgroup
    0x63677270,  // cgroup2
    0x62656570,  // configfs
    0xCAFE4A11,  // bpf
    0x1CD1,      // devpts
    0xDE5E81E4,  // efivarfs
    0x6165676C,  // pstore
    0xF97CFF8C,  // selinuxfs
    0x43415D53,  // smackfs
    0x42494E4D,  // binfmt_misc
    0x65735543,  // fusectl
    0x19800202,  // mqueue
    0x6E736673,  // nsfs
    0x67596969,  // rpc_pipefs
};

// File systems on which writing over a file does not write over its old
// blocks: copy-on-write, log-structured, overlay.
inline constexpr uint32_t kCopyOnWriteFileSystems[] = {
    0x9123683E,  // btrfs
    0x2FC12FC1,  // ZFS
    0xCA451A4E,  // bcachefs
    0xF2F52010,  // F2FS
    0x3434,      // NILFS2
    0x794C7630,  // overlayfs: a write copies the lower file up, leaving it intact
};

// File systems whose blocks live on another machine.
inline constexpr uint32_t kNetworkFileSystems[] = {
    0x6969,      // NFS
    0xFF534D42,  // CIFS
    0x517B,      // SMB
    0xFE534D42,  // SMB2
};

// FUSE: one number for every file system served by a program ("fuse",
// "fuseblk" and each "fuse.NAME" of the mount table); where a write goes
// is up to that program.
inline constexpr uint32_t kFuse = 0x65735546;

inline constexpr uint32_t kExt4 = 0xEF53;  // ext2, ext3 and ext4 share it

// File systems that keep a deleted entry's name where the entry was: FAT and
// exFAT mark the entry free and leave the name in it.
inline constexpr uint32_t kFolderEntryFileSystems[] = {
    0x4D44,      // msdos and vfat
    0x2011BAB0,  // exfat
};

// NTFS, whose file records, folder index and journal keep names.
inline constexpr uint32_t kNtfsFileSystems[] = {
    0x7366746E,  // ntfs3
    0x5346544E,  // the older ntfs driver
};

template <size_t N>
constexpr bool Contains(const uint32_t (&table)[N], uint32_t type) {
  for (uint32_t entry : table) {
    if (entry == type)
      return true;
  }
  return false;
}

inline bool IsPseudo(uint64_t type) {
  return Contains(kPseudoFileSystems, static_cast<uint32_t>(type));
}
inline bool IsCopyOnWrite(uint64_t type) {
  return Contains(kCopyOnWriteFileSystems, static_cast<uint32_t>(type));
}
inline bool IsNetwork(uint64_t type) {
  return Contains(kNetworkFileSystems, static_cast<uint32_t>(type));
}

// Whether a FUSE mount whose type the mount table gives as `type`
// ("fuse.sshfs") is served over the network: its subtype names a program
// known to keep the files on another machine.
inline bool IsNetworkFuse(std::string_view type) {
  constexpr std::string_view kPrefix = "fuse.";
  if (!type.starts_with(kPrefix))
    return false;
  const std::string_view program = type.substr(kPrefix.size());
  constexpr std::string_view kNetworkPrograms[] = {
      "sshfs",     "s3fs",     "gcsfuse", "curlftpfs", "glusterfs",
      "ceph-fuse", "smbnetfs", "goofys",  "juicefs",   "mfs",
  };

  for (std::string_view known : kNetworkPrograms) {
    if (program == known)
      return true;
  }
  return false;
}

// What the program behind a FUSE mount keeps of a deleted name, as far as
// the mount table's type tells.
enum class FuseNames {
  kUntold,         // a program that names no file system that keeps names
  kFolderEntries,  // "fuse.exfat", "fuse.fusefat": FAT or exFAT
  // "fuse.ntfs-3g": NTFS; and "fuseblk", the type of every FUSE program on
  // a block device that names no subtype, ntfs-3g and exfat-fuse among them
  kRecords,
};

inline FuseNames FuseNameTrace(std::string_view type) {
  if (type == "fuseblk")
    return FuseNames::kRecords;
  constexpr std::string_view kPrefix = "fuse.";
  if (!type.starts_with(kPrefix))
    return FuseNames::kUntold;
  const std::string_view program = type.substr(kPrefix.size());
  for (std::string_view known : {"exfat", "exfat-fuse", "fusefat", "vfat", "fat"}) {
    if (program == known)
      return FuseNames::kFolderEntries;
  }
  for (std::string_view known : {"ntfs", "ntfs-3g", "ntfs3g", "lowntfs-3g"}) {
    if (program == known)
      return FuseNames::kRecords;
  }
  return FuseNames::kUntold;
}

}  // namespace kv::linux_fs

#endif  // KORVANDEL_PLATFORM_POSIX_LINUX_FS_TYPES_H_
