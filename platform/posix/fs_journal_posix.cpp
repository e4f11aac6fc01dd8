#include "fs_journal_posix.h"

#include <dirent.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "posix_support.h"

namespace kv::platform::posix {

namespace {

constexpr uint32_t kExt4Type = 0xEF53;
constexpr uint32_t kXfsType = 0x58465342;

std::error_code Errno(int value) {
  return std::error_code(value, std::system_category());
}

// A small text file whole; empty when it cannot be read.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// The number that `text` holds right after `label`, or right before it
// when `before` is set; false where there is none.
bool NumberBeside(std::string_view text, std::string_view label, bool before, uint64_t& out) {
  const size_t at = text.find(label);
  if (at == std::string_view::npos)
    return false;
  size_t begin = at + label.size();
  size_t end = begin;
  if (before) {
    end = at;
    while (end > 0 && text[end - 1] == ' ')
      --end;
    begin = end;
    while (begin > 0 && text[begin - 1] >= '0' && text[begin - 1] <= '9')
      --begin;
  } else {
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
      ++end;
  }
  if (begin == end)
    return false;
  out = std::strtoull(std::string(text.substr(begin, end - begin)).c_str(), nullptr, 10);
  return true;
}

#ifdef __linux__
// XFS_IOC_FSGEOMETRY_V1 as XFS's own header declares it; every kernel with
// XFS answers it, to any user.
struct XfsGeometryV1 {
  uint32_t blocksize;
  uint32_t rtextsize;
  uint32_t agblocks;
  uint32_t agcount;
  uint32_t logblocks;
  uint32_t sectsize;
  uint32_t inodesize;
  uint32_t imaxpct;
  uint64_t datablocks;
  uint64_t rtblocks;
  uint64_t rtextents;
  uint64_t logstart;
  unsigned char uuid[16];
  uint32_t sunit;
  uint32_t swidth;
  int32_t version;
  uint32_t flags;
  uint32_t logsectsize;
  uint32_t rtsectsize;
  uint32_t dirblocksize;
};
constexpr unsigned long kXfsFsGeometryV1 = _IOR('X', 100, XfsGeometryV1);

// EXT4_IOC_CHECKPOINT and its flags as ext4's own header declares them.
constexpr unsigned long kExt4Checkpoint = _IOW('f', 43, uint32_t);
constexpr uint32_t kCheckpointDiscard = 0x1;
constexpr uint32_t kCheckpointZeroOut = 0x2;

// /proc/fs/jbd2/DEVICE-INODE, the journal of the file system on `device`;
// empty when there is none.
std::string Jbd2Folder(const std::string& device) {
  const std::string root = "/proc/fs/jbd2";
  DIR* dir = opendir(root.c_str());
  if (dir == nullptr)
    return {};
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= device.size() + 1 || name.substr(0, device.size()) != device ||
        name[device.size()] != '-' ||
        name.substr(device.size() + 1).find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    found = root + "/" + std::string(name);
    break;
  }
  closedir(dir);
  return found;
}

std::error_code Ext4Journal(const std::string& device, uint64_t block_size, JournalState& out) {
  const std::string folder = Jbd2Folder(device);
  if (folder.empty())
    return {};  // no journal (ext2), or no statistics to tell of one
  out.present = true;
  uint64_t low = 0, high = 0, largest = 0;
  if (!ParseJbd2Info(ReadText(folder + "/info"), block_size, low, high, largest))
    return {};
  // A quarter of the journal for most kernels, a third for later ones: four
  // times the largest transaction, and the blocks a division drops, are at
  // least the journal either way.
  out.size = (4 * largest + 3) * block_size;
  out.counted = true;
  out.written_min = low;
  out.written_max = high;
  return {};
}

std::error_code XfsJournal(const std::string& device, int fd, JournalState& out) {
  out.present = true;
  XfsGeometryV1 geometry{};
  if (RetryAfterSignal(-1, ioctl, fd, kXfsFsGeometryV1, &geometry) != 0)
    return LastError();
  out.size = uint64_t{geometry.logblocks} * geometry.blocksize;
  const uint64_t basic_blocks = out.size / 512;
  if (device.empty() || device.find('/') != std::string::npos || basic_blocks == 0)
    return {};
  // "cycle:block": the log has been written round `cycle` times (from 1),
  // and the head stands at `block`, in 512-byte units.
  const std::string head = ReadText("/sys/fs/xfs/" + device + "/log/log_head_lsn");
  unsigned long long cycle = 0, block = 0;
  if (std::sscanf(head.c_str(), "%llu:%llu", &cycle, &block) != 2)
    return {};
  out.counted = true;
  out.written_min = out.written_max = (cycle * basic_blocks + block) * 512;
  return {};
}
#endif

}  // namespace

bool ParseJbd2Info(std::string_view info, uint64_t block_size, uint64_t& written_min,
                   uint64_t& written_max, uint64_t& max_transaction) {
  // "N transactions (M requested), each up to X blocks", then, once there
  // is a transaction, the averages: "  A logged blocks per transaction".
  uint64_t transactions = 0;
  if (!NumberBeside(info, " transaction", true, transactions) ||
      !NumberBeside(info, "each up to ", false, max_transaction) || max_transaction == 0) {
    return false;
  }
  uint64_t average = 0;
  if (transactions > 0 && !NumberBeside(info, " logged blocks per transaction", true, average))
    return false;
  // The kernel divides the sum by the count and drops the rest.
  written_min = transactions * average * block_size;
  written_max = transactions == 0 ? 0 : transactions * (average + 1) * block_size;
  return true;
}

std::error_code ReadJournalState(uint32_t fs_type, const std::string& device, int fd,
                                 uint64_t block_size, JournalState& out) {
  out = JournalState{};
#ifdef __linux__
  if (fs_type == kExt4Type)
    return Ext4Journal(device, block_size, out);
  if (fs_type == kXfsType)
    return XfsJournal(device, fd, out);
#else
  (void)fs_type;
  (void)device;
  (void)fd;
  (void)block_size;
#endif
  return {};
}

std::error_code CheckpointAndEraseJournal(uint32_t fs_type, int fd, bool discard) {
#ifdef __linux__
  if (fs_type != kExt4Type)
    return Errno(EOPNOTSUPP);
  uint32_t flags = discard ? kCheckpointDiscard : kCheckpointZeroOut;
  if (RetryAfterSignal(-1, ioctl, fd, kExt4Checkpoint, &flags) == 0)
    return {};
  // Kernels before 5.13 do not know the request.
  if (errno == ENOTTY || errno == EINVAL)
    return Errno(EOPNOTSUPP);
  return LastError();
#else
  (void)fs_type;
  (void)fd;
  (void)discard;
  return Errno(EOPNOTSUPP);
#endif
}

}  // namespace kv::platform::posix
