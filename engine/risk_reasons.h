// Why overwriting a file in place may not destroy its content, as short
// phrases for the user: the list's row shows them, the report lists them.
#ifndef KORVANDEL_ENGINE_RISK_REASONS_H_
#define KORVANDEL_ENGINE_RISK_REASONS_H_

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "media_info.h"
#include "translation.h"

namespace kv {

inline constexpr const char* kReasonCopyOnWrite = KV_TR_NOOP("copy-on-write file system");
inline constexpr const char* kReasonNetwork = KV_TR_NOOP("network file system");
inline constexpr const char* kReasonInlineData = KV_TR_NOOP("inline data");
inline constexpr const char* kReasonSharedBlocks = KV_TR_NOOP("shared blocks");
inline constexpr const char* kReasonJournal =
    KV_TR_NOOP("the journal may keep copies of its blocks");
inline constexpr const char* kReasonFlash =
    KV_TR_NOOP("on flash storage: old copies may stay in cells the drive hides");
inline constexpr const char* kReasonFuse =
    KV_TR_NOOP("FUSE file system: where the data goes is up to the program behind it");

// The reasons behind the companion library's answers (KvsysRisk) that no
// other reason here says.
inline constexpr const char* kReasonSymlink =
    KV_TR_NOOP("it is a symbolic link: only the link itself is removed");
inline constexpr const char* kReasonReparsePoint = KV_TR_NOOP(
    "it is a reparse point: a link, or data that a file-system filter keeps its own way");
inline constexpr const char* kReasonProgramFile =
    KV_TR_NOOP("it is one of this program's own files");
inline constexpr const char* kReasonProgramFolder =
    KV_TR_NOOP("it lies in this program's own folder");
inline constexpr const char* kReasonSystemFolder =
    KV_TR_NOOP("it lies in the system's own folders");
inline constexpr const char* kReasonFileSystemUnknown =
    KV_TR_NOOP("its file system could not be asked");

// Why the companion library called a file risky, for its nonzero answer
// `risk` (a KvsysRisk); empty for zero. The reasons the shredder also
// refuses a file for (hard links, a device, a kernel pseudo file) are worded
// as its refusal is.
std::string CompanionReason(unsigned char risk);

// What is known of the storage under each file system met, by its device
// number, so that a folder of many files asks the system once. Every answer
// is dropped when a file system is mounted or unmounted (MountWatch): a
// device number freed by an unmount may pass to another file system at
// once. An answer is also asked again after a few seconds.
class StorageCache {
 public:
  // The storage under the file system with device number `device` that
  // holds `path`; null when it cannot be found out.
  const platform::MediaInfo* Find(const std::filesystem::path& path, uint64_t device);

 private:
  struct Known {
    platform::MediaInfo media;
    std::chrono::steady_clock::time_point when;
  };
  std::map<uint64_t, Known> known_;
  platform::MountWatch mounts_;
};

struct RiskReasons {
  // Every reason found, in a fixed order; flash last.
  std::vector<std::string> reasons;
  // A reason that makes the file risky to wipe by itself. Flash storage
  // alone does not: it concerns the whole disk, not this file, and says so
  // in its own note.
  bool risky = false;
};

// What the reasons need of a file of `size` bytes itself on a given
// storage: its extent map where files can share blocks, and its inode flags
// where the file system can keep a file that short inline (ext4, below one
// block of 4 KiB). The file's own data-journal attribute (chattr +j) is read
// with those flags only: reading every file's flags would cost each listed
// file an open, for an attribute only an administrator can set, while the
// mount's data=journal, which journals every file, is known without one.
// A file of length zero needs nothing: it holds no data to keep or share. A
// length below zero stands for one that is not known: everything is read.
struct FileLook {
  bool flags = false;
  bool sharing = false;
  bool Any() const { return flags || sharing; }
};
FileLook FileLookFor(const platform::MediaInfo& media, int64_t size);

// The reasons for a regular file on `media`, given what was read of the file
// itself (nothing, where it could not be read).
RiskReasons ReasonsFrom(const platform::MediaInfo& media, const platform::FileStorage& file);

// The reasons for the regular file at `path`, `size` bytes long, on the
// file system with device number `device`: a copy-on-write or network file
// system, FUSE, a data journal (the mount's, or the file's own as FileLook
// reads it), inline data, blocks shared with another file or a snapshot,
// flash storage. A file that cannot be looked at gets the reasons of its file
// system alone.
RiskReasons RiskReasonsFor(const std::filesystem::path& path, uint64_t device, int64_t size,
                           StorageCache& cache);

// The reasons as one text, joined by "; ".
std::string JoinReasons(const std::vector<std::string>& reasons);

// The reasons of a file that the companion library answered `risk` for and
// whose storage gives `risks`, as one text: the library's reason first, then
// those of the storage that it does not already say, joined by "; ". Sets
// `risky` when the library's answer or any reason but flash storage makes
// the file risky.
std::string CombinedReasons(unsigned char risk, const RiskReasons& risks, bool& risky);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_RISK_REASONS_H_
