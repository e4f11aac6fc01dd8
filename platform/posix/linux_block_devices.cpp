// Linux's view of the storage under a file system: sysfs for the devices,
// /proc/self/mountinfo for names and sources, statfs for the type.
#include "linux_block_devices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#ifdef __linux__
#include <sys/statfs.h>
#endif

#include "linux_fs_types.h"
#include "posix_support.h"

namespace kv::platform::linux_block {

namespace fs = std::filesystem;

namespace {

// Finds the storage medium under an open descriptor. InspectMediaOfDescriptor takes the device
// number from fstat and the type from statfs, refines the type with the mount table, then has
// BlockDeviceOf turn the number into a block device from which Walker descends through sysfs.
// Walker gathers names and flags while it recurses and judges the medium only once the recursion
// is over. A loop device sends it back through BlockDeviceOf for the backing file. Outside Linux
// the lookups find nothing, and the result gets just its device number.
struct FsType {
  uint32_t magic;
  const char* name;
  FileSystemClass fs_class;
};

// Types as Linux's statfs reports them. The name stands in until the mount
// table gives the exact one ("ext3" rather than "ext4", "nfs4", "msdos").
constexpr FsType kFsTypes[] = {
    {0xEF53, "ext4", FileSystemClass::kInPlace},  // ext2, ext3 and ext4 share it
    {0x58465342, "xfs", FileSystemClass::kInPlace},
    {0x4D44, "vfat", FileSystemClass::kInPlace},
    {0x2011BAB0, "exfat", FileSystemClass::kInPlace},
    {0x9123683E, "btrfs", FileSystemClass::kCopyOnWrite},
    {0x2FC12FC1, "zfs", FileSystemClass::kCopyOnWrite},
    {0xCA451A4E, "bcachefs", FileSystemClass::kCopyOnWrite},
    {0xF2F52010, "f2fs", FileSystemClass::kCopyOnWrite},
    {0x3434, "nilfs2", FileSystemClass::kCopyOnWrite},
    {0x6969, "nfs", FileSystemClass::kNetwork},
    {0xFF534D42, "cifs", FileSystemClass::kNetwork},
    {0x517B, "smb", FileSystemClass::kNetwork},
    {0xFE534D42, "smb2", FileSystemClass::kNetwork},
    {0x00C36400, "ceph", FileSystemClass::kNetwork},
    {0x01021997, "9p", FileSystemClass::kNetwork},
    {0x6B414653, "afs", FileSystemClass::kNetwork},
    {0x5346414F, "afs", FileSystemClass::kNetwork},
    {0x73757245, "coda", FileSystemClass::kNetwork},
    {0x0BD00BD0, "lustre", FileSystemClass::kNetwork},
    {0x01021994, "tmpfs", FileSystemClass::kMemory},
    {0x858458F6, "ramfs", FileSystemClass::kMemory},
    {0x794C7630, "overlay", FileSystemClass::kUnknown},
    // Where a FUSE mount's data goes is up to the program behind it.
    {0x65735546, "fuse", FileSystemClass::kUnknown},
};

// The first line of a small sysfs file, without its line end; empty when it
// cannot be read.
std::string ReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line))
    return {};
  // getline has already taken the newline; a carriage return or trailing blanks would still spoil
  // exact comparisons such as with "0" and "1".
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
    line.pop_back();
  return line;
}

// True when the comma-separated `options` hold `option` itself.
bool HasOption(std::string_view options, std::string_view option) {
  while (!options.empty()) {
    const size_t comma = options.find(',');
    // Without a comma left, find gives npos and substr takes the whole rest, so the last option is
    // compared too: "rw,data=journal" is tried as "rw", then as "data=journal".
    if (options.substr(0, comma) == option)
      return true;
    if (comma == std::string_view::npos)
      break;
    options.remove_prefix(comma + 1);
  }
  return false;
}

// Holds the state of a single walk. Nothing resets the names, the visited set or the flags, so
// each walk needs a fresh object.
class Walker {
 public:
  explicit Walker(const std::string& sysfs) : sysfs_(sysfs) {}

  BlockMedia Walk(uint32_t major, uint32_t minor) {
    fs::path node;
    if (!Resolve(major, minor, node)) {
      Unknown();
    } else {
      // The top device: a partition keeps its own name, the discard limit
      // is its disk's.
      out_.device = node.filename().string();
      // sysfs nests a partition's directory in its disk's, so the parent of .../sda/sda1 is
      // .../sda, where the queue directory is.
      const fs::path disk = IsPartition(node) ? node.parent_path() : node;
      const std::string discard = ReadLine(disk / "queue" / "discard_max_bytes");
      out_.discard = !discard.empty() && discard != "0";
      Visit(node, 0);
    }
    // Both flags set means disks of different kinds, neither means that no disk gave an answer. A
    // single unknown branch overrides what the other disks said.
    if (unknown_ || (rotational_ && flash_) || (!rotational_ && !flash_))
      out_.media = MediaKind::kUnknown;
    else
      out_.media = rotational_ ? MediaKind::kRotational : MediaKind::kFlash;
    return out_;
  }

 private:
  static bool IsPartition(const fs::path& node) {
    std::error_code ec;
    return fs::exists(node / "partition", ec);
  }

  bool Resolve(uint32_t major, uint32_t minor, fs::path& node) const {
    std::error_code ec;
    // The entry is a link. Its real path is needed both for parent_path to lead from partition to
    // disk and for seen_ to know a device by one spelling.
    node = fs::canonical(
        fs::path(sysfs_) / "dev" / "block" / (std::to_string(major) + ":" + std::to_string(minor)),
        ec);
    return !ec;
  }

  void Unknown() { unknown_ = true; }

  void Visit(fs::path node, int depth) {
    // Depth grows by one for each slave or backing file followed; the step from partition to disk
    // is free. Names gathered before the limit stay in the result.
    if (depth > 16) {
      Unknown();
      return;
    }
    if (IsPartition(node)) {
      // A partition is marked apart from its disk. With sda1 and sda2 both under md0, the stack
      // becomes md0, sda1, sda, sda2, and the second arrival at sda stops below, so sda is listed
      // once.
      if (!seen_.insert(node.string()).second)
        return;
      out_.stack.push_back(node.filename().string());
      node = node.parent_path();
    }
    if (!seen_.insert(node.string()).second)
      return;
    const std::string name = node.filename().string();
    out_.stack.push_back(name);
    std::error_code ec;
    // Tested before slaves and disks, so a loop device is never listed as a disk and its own
    // rotational value is not consulted.
    if (fs::exists(node / "loop", ec)) {
      out_.loop = true;
      VisitBackingFile(ReadLine(node / "loop" / "backing_file"), depth);
      return;
    }
    std::vector<fs::path> slaves;
    // The error-code overloads keep a missing slaves folder from throwing; the list then stays
    // empty and the device counts as a disk.
    for (auto it = fs::directory_iterator(node / "slaves", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
      slaves.push_back(it->path());
    }
    if (!slaves.empty()) {
      std::sort(slaves.begin(), slaves.end());  // the same order on every run
      for (const fs::path& slave : slaves) {
        std::error_code resolve_ec;
        // Entries in slaves are links too, resolved so that seen_ can match them. One that fails
        // makes the medium unknown, but its siblings are still visited.
        const fs::path target = fs::canonical(slave, resolve_ec);
        if (resolve_ec)
          Unknown();
        else
          Visit(target, depth + 1);
      }
      return;
    }
    out_.disks.push_back(name);
    const std::string rotational = ReadLine(node / "queue" / "rotational");
    if (rotational == "1")
      rotational_ = true;
    else if (rotational == "0")
      flash_ = true;
    else
      Unknown();
  }

  // A loop device's blocks are those of its backing file: the medium is
  // that of the device holding the file.
  void VisitBackingFile(std::string backing, int depth) {
    constexpr std::string_view kDeleted = " (deleted)";
    if (backing.empty() || backing.ends_with(kDeleted)) {
      Unknown();  // not bound, or its file is gone from every folder
      return;
    }
    struct stat st;
    uint32_t major = 0, minor = 0;
    fs::path node;
    // Each step needs the one before: the file gives a device number, that gives a block device,
    // and that gives its sysfs directory. Passing sysfs_ keeps both lookups in the same tree.
    if (stat(backing.c_str(), &st) != 0 ||
        !BlockDeviceOf(static_cast<uint64_t>(st.st_dev), major, minor, sysfs_) ||
        !Resolve(major, minor, node)) {
      Unknown();
      return;
    }
    Visit(node, depth + 1);
  }

  std::string sysfs_;
  BlockMedia out_;
  // Real sysfs paths of the partitions and devices visited so far.
  std::set<std::string> seen_;
  bool rotational_ = false;
  bool flash_ = false;
  bool unknown_ = false;
};

}  // namespace

std::string UnescapeMountField(std::string_view escaped) {
  std::string out;
  for (size_t i = 0; i < escaped.size(); ++i) {
    // Three characters must follow the backslash; a shorter tail is copied as it stands.
    if (escaped[i] == '\\' && i + 3 < escaped.size()) {
      const std::string digits(escaped.substr(i + 1, 3));
      char* rest = nullptr;
      const long value = std::strtol(digits.c_str(), &rest, 8);
      // The end is reached only if strtol used all three characters: "040" gives 32, a blank,
      // while "09x" stops at the 9 and the backslash is kept.
      if (rest == digits.c_str() + 3) {
        out.push_back(static_cast<char>(value));
        // Skips the digits; the loop's own step passes the backslash.
        i += 3;
        continue;
      }
    }
    out.push_back(escaped[i]);
  }
  return out;
}

BlockMedia InspectBlockDevice(uint32_t major, uint32_t minor, const std::string& sysfs) {
#ifdef __linux__
  return Walker(sysfs).Walk(major, minor);
#else
  (void)major;
  (void)minor;
  (void)sysfs;
  return {};
#endif
}

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
  // "id parent major:minor root mount-point options [tags...] - type source
  // super-options", with blanks, tabs, newlines and backslashes in paths
  // written as octal escapes.
  std::vector<MountEntry> mounts;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos)
      end = text.size();
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
      size_t stop = line.find(' ', pos);
      if (stop == std::string_view::npos)
        stop = line.size();
      // Two blanks in a row yield an empty field, so later fields keep their index.
      fields.push_back(line.substr(pos, stop - pos));
      pos = stop + 1;
    }
    // Six fixed fields come first, then any number of tags up to the dash. In "30 1 8:1 / / rw
    // shared:1 - ext4 /dev/sda1 rw" the dash is field 7, the type 8, the source 9 and the options
    // 10.
    size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-")
      ++dash;
    // Type and source must follow the dash; the options after them may be absent.
    if (fields.size() < 5 || dash + 2 >= fields.size())
      continue;
    const std::string numbers(fields[2]);
    char* rest = nullptr;
    const unsigned long major = std::strtoul(numbers.c_str(), &rest, 10);
    if (rest == numbers.c_str() || *rest != ':')
      continue;
    // Points into numbers, which must outlive both conversions.
    const char* minor_text = rest + 1;
    const unsigned long minor = std::strtoul(minor_text, &rest, 10);
    // The whole field must be used up, so "8:1x" drops the line.
    if (rest == minor_text || *rest != '\0')
      continue;
    MountEntry entry;
    entry.major = static_cast<uint32_t>(major);
    entry.minor = static_cast<uint32_t>(minor);
    entry.mount_point = UnescapeMountField(fields[4]);
    entry.type = UnescapeMountField(fields[dash + 1]);
    entry.source = UnescapeMountField(fields[dash + 2]);
    if (dash + 3 < fields.size())
      entry.options = UnescapeMountField(fields[dash + 3]);
    mounts.push_back(std::move(entry));
  }
  return mounts;
}

bool FindMount(uint64_t device, MountEntry& out) {
#ifdef __linux__
  std::ifstream in("/proc/self/mountinfo", std::ios::binary);
  // If the table cannot be opened, the text is empty and the search ends with false.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (MountEntry& entry : ParseMountInfo(text)) {
    // Joins the two numbers into the form st_dev has. Without a match, out is left untouched.
    if (makedev(entry.major, entry.minor) == device) {
      out = std::move(entry);
      return true;
    }
  }
#else
  (void)device;
  (void)out;
#endif
  return false;
}

bool BlockDeviceOf(uint64_t device, uint32_t& major, uint32_t& minor, const std::string& sysfs) {
#ifdef __linux__
  major = ::major(device);
  minor = ::minor(device);
  std::error_code ec;
  // Major 0 belongs to device numbers with no block device behind them, so those go straight to
  // the mount table.
  if (major != 0 && fs::exists(fs::path(sysfs) / "dev" / "block" /
                                   (std::to_string(major) + ":" + std::to_string(minor)),
                               ec)) {
    return true;
  }
  MountEntry mount;
  struct stat st;
  // A source can be free text such as "tmpfs", which stat would take for a relative path; hence
  // the prefix test first.
  if (FindMount(device, mount) && mount.source.starts_with("/dev/") &&
      stat(mount.source.c_str(), &st) == 0 && S_ISBLK(st.st_mode)) {
    // st_rdev is the number of the device the node stands for; st_dev would be that of the file
    // system holding /dev.
    major = ::major(st.st_rdev);
    minor = ::minor(st.st_rdev);
    return true;
  }
#else
  (void)device;
  (void)sysfs;
#endif
  // Both may already hold the numbers tried above, so a failure clears them.
  major = minor = 0;
  return false;
}

void ClassifyFileSystemType(uint64_t type, std::string& name, FileSystemClass& fs_class) {
  for (const FsType& entry : kFsTypes) {
    // Only the low 32 bits count: where f_type is signed, 0x9123683E can arrive sign-extended as
    // 0xFFFFFFFF9123683E.
    if (entry.magic == static_cast<uint32_t>(type)) {
      name = entry.name;
      fs_class = entry.fs_class;
      return;
    }
  }
  name.clear();
  fs_class = FileSystemClass::kUnknown;
}

std::error_code InspectMediaOfDescriptor(int fd, MediaInfo& out) {
  // Cleared first, so that an early error return leaves nothing from a previous call.
  out = MediaInfo{};
  struct stat st;
  if (fstat(fd, &st) != 0)
    return posix::LastError();
  out.device_id = static_cast<uint64_t>(st.st_dev);
#ifdef __linux__
  struct statfs fs_info;
  if (fstatfs(fd, &fs_info) != 0)
    return posix::LastError();
  ClassifyFileSystemType(static_cast<uint64_t>(fs_info.f_type), out.filesystem, out.fs_class);
  MountEntry mount;
  // Runs after the statfs lookup because it overrides its name; with no mount found, the table's
  // name and class stand.
  if (FindMount(out.device_id, mount) && !mount.type.empty()) {
    out.filesystem = mount.type;
    // One statfs number serves every FUSE mount; the mount table's subtype
    // tells a program that keeps the files on another machine.
    if (linux_fs::IsNetworkFuse(mount.type))
      out.fs_class = FileSystemClass::kNetwork;
    out.journal_data =
        (mount.type == "ext3" || mount.type == "ext4") && HasOption(mount.options, "data=journal");
  }
  uint32_t major = 0, minor = 0;
  // Having no block device is not an error: the medium fields keep their defaults and the call
  // still succeeds.
  if (BlockDeviceOf(out.device_id, major, minor)) {
    BlockMedia block = InspectBlockDevice(major, minor);
    out.media = block.media;
    out.discard = block.discard;
    out.loop = block.loop;
    out.device = std::move(block.device);
    out.stack = std::move(block.stack);
    out.disks = std::move(block.disks);
  }
#endif
  return {};
}

}  // namespace kv::platform::linux_block
