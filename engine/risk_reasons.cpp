#include "risk_reasons.h"

#include <algorithm>

#include "kvsys.h"
#include "wipe_fs.h"

namespace kv {
namespace {

// How long an answer about a device is taken as still true.
constexpr auto kStorageLifetime = std::chrono::seconds(5);

// File systems whose files can share blocks with other files (reflinks,
// snapshots): only there is the extent map read for a look at a file.
bool CanShareBlocks(const std::string& filesystem) {
  return filesystem == "xfs" || filesystem == "btrfs" || filesystem == "bcachefs" ||
         filesystem == "ocfs2";
}

// Files shorter than this may keep their data inline in the inode: the
// inline area is part of the inode, which is never larger than a block.
constexpr int64_t kInlineLimit = 4096;

// File systems that keep data inline or journal it per file.
bool KeepsFileFlags(const std::string& filesystem) {
  return filesystem == "ext3" || filesystem == "ext4";
}

// FUSE mounts as the mount table names them: "fuse", "fuseblk" (a program
// serving a block device) and "fuse.PROGRAM".
bool IsFuse(const std::string& filesystem) {
  return filesystem == "fuse" || filesystem == "fuseblk" || filesystem.starts_with("fuse.");
}

std::string Refusal(platform::WipeErrc refusal) {
  return platform::make_error_code(refusal).message();
}

}  // namespace

const platform::MediaInfo* StorageCache::Find(const std::filesystem::path& path, uint64_t device) {
  const auto now = std::chrono::steady_clock::now();
  if (mounts_.Changed())
    known_.clear();
  if (const auto found = known_.find(device);
      found != known_.end() && now - found->second.when < kStorageLifetime) {
    return &found->second.media;
  }
  platform::MediaInfo media;
  if (platform::InspectMedia(path, media))
    return nullptr;
  if (media.device_id != device)
    return nullptr;  // the name leads elsewhere now: answer nothing for it
  Known& entry = known_[device];
  entry.media = std::move(media);
  entry.when = now;
  return &entry.media;
}

FileLook FileLookFor(const platform::MediaInfo& media, int64_t size) {
  FileLook look;
  look.flags = KeepsFileFlags(media.filesystem) && size != 0 && size < kInlineLimit;
  look.sharing = CanShareBlocks(media.filesystem) && size != 0;
  return look;
}

RiskReasons ReasonsFrom(const platform::MediaInfo& media, const platform::FileStorage& file) {
  RiskReasons out;
  const auto add = [&out](const char* reason, bool risky) {
    out.reasons.emplace_back(reason);
    out.risky = out.risky || risky;
  };
  if (media.fs_class == platform::FileSystemClass::kCopyOnWrite)
    add(kReasonCopyOnWrite, true);
  if (media.fs_class == platform::FileSystemClass::kNetwork)
    add(kReasonNetwork, true);
  else if (IsFuse(media.filesystem))
    add(kReasonFuse, true);
  if (media.journal_data || file.journal_data)
    add(kReasonJournal, true);
  if (file.inline_data)
    add(kReasonInlineData, true);
  if (file.shared)
    add(kReasonSharedBlocks, true);
  if (media.media == platform::MediaKind::kFlash)
    add(kReasonFlash, false);
  return out;
}

RiskReasons RiskReasonsFor(const std::filesystem::path& path, uint64_t device, int64_t size,
                           StorageCache& cache) {
  const platform::MediaInfo* media = cache.Find(path, device);
  if (media == nullptr)
    return {};
  platform::FileStorage file;
  const FileLook look = FileLookFor(*media, size);
  if (look.Any() && platform::InspectFileStorage(path, look.sharing, file))
    file = platform::FileStorage{};
  return ReasonsFrom(*media, file);
}

std::string JoinReasons(const std::vector<std::string>& reasons) {
  std::string text;
  for (const std::string& reason : reasons) {
    if (!text.empty())
      text += "; ";
    text += reason;
  }
  return text;
}

std::string CompanionReason(unsigned char risk) {
  switch (risk) {
    case KVSYS_RISK_NONE:
      return {};
    case KVSYS_RISK_LINK:
      return kReasonSymlink;
    case KVSYS_RISK_REPARSE_POINT:
      return kReasonReparsePoint;
    case KVSYS_RISK_DEVICE:
      return Refusal(platform::WipeErrc::kDevice);
    case KVSYS_RISK_HARD_LINKS:
      return Refusal(platform::WipeErrc::kHardLinked);
    case KVSYS_RISK_PROGRAM_FILE:
      return kReasonProgramFile;
    case KVSYS_RISK_PSEUDO_FS:
      return Refusal(platform::WipeErrc::kPseudoFile);
    case KVSYS_RISK_FS_UNKNOWN:
      return kReasonFileSystemUnknown;
    case KVSYS_RISK_COPY_ON_WRITE:
      return kReasonCopyOnWrite;
    case KVSYS_RISK_NETWORK:
      return kReasonNetwork;
    case KVSYS_RISK_FUSE:
      return kReasonFuse;
    case KVSYS_RISK_INLINE_DATA:
      return kReasonInlineData;
    case KVSYS_RISK_SYSTEM_FOLDER:
      return kReasonSystemFolder;
    case KVSYS_RISK_PROGRAM_FOLDER:
      return kReasonProgramFolder;
  }
  // An answer of a newer library: risky all the same, for a reason not known here.
  return "the companion library calls it risky (" + std::to_string(risk) + ")";
}

std::string CombinedReasons(unsigned char risk, const RiskReasons& risks, bool& risky) {
  std::vector<std::string> reasons;
  if (risk != KVSYS_RISK_NONE)
    reasons.push_back(CompanionReason(risk));
  for (const std::string& reason : risks.reasons) {
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
      reasons.push_back(reason);
  }
  risky = risk != KVSYS_RISK_NONE || risks.risky;
  return JoinReasons(reasons);
}

}  // namespace kv
