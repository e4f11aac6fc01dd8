#include "file_list.h"

#include <memory>
#include <mutex>
#include <utility>

#include "kvsys.h"
#include "risk_reasons.h"
#include "wipe_fs.h"

namespace kv {

EntryMark MarkForPath(const std::filesystem::path& path) {
  // The path's own characters: on Windows the ANSI code page could turn the
  // name into another file's.
  return FileIsRiskyNative(path.c_str()) != 0 ? EntryMark::kRisky : EntryMark::kNormal;
}

void AddEntry(FileList& list, std::filesystem::path path, EntryMark mark) {
  FileEntry entry;
  entry.path = std::move(path);
  entry.mark = mark;
  list.entries.push_back(std::move(entry));
}

void AddEntry(FileList& list, FileEntry entry) {
  list.entries.push_back(std::move(entry));
}

namespace {

// The answers about storage that every list shares, by device number. The
// list is filled from one thread; the lock keeps them whole should another
// thread list files too.
std::mutex storage_lock;
StorageCache& SharedStorage() {
  static StorageCache cache;
  return cache;
}

// The mark and reasons of an entry that the companion library answered
// `risk` for and whose storage gives `risks`.
void SetMark(FileEntry& entry, unsigned char risk, const RiskReasons& risks) {
  bool risky = false;
  entry.reason = CombinedReasons(risk, risks, risky);
  entry.mark = risky ? EntryMark::kRisky : EntryMark::kNormal;
}

// The companion library's answer for `path`, given what an inspection of it
// found: from the facts that inspection read, where it read them, as
// FileIsRisky would read them again; none for a path that names nothing
// (its folder is not there, or it has no such name), as FileIsRisky
// answers; otherwise FileIsRisky's own look.
unsigned char CompanionRisk(const ListedPath& path, std::error_code open_error,
                            const platform::NodeInfo& node) {
  if (platform::IsMissingError(open_error) ||
      (!open_error && node.kind == platform::NodeKind::kMissing))
    return KVSYS_RISK_NONE;
  if (!open_error && node.kind != platform::NodeKind::kUnknown) {
    KvsysFileFacts facts{};
    facts.mode = node.mode;
    facts.inline_data = -1;
    facts.links = node.links;
    facts.device = node.device;
    facts.inode = node.inode;
    facts.mount = node.mount_id;
    facts.size = node.size;
    return FileIsRiskyKnownNative(path.c_str(), &facts);
  }
  // The path's own characters: on Windows the ANSI code page could turn the
  // name into another file's.
  return FileIsRiskyNative(path.c_str());
}

// The mark and reason of a path, given what an inspection of it found.
void Classify(FileEntry& entry, std::error_code open_error, const platform::NodeInfo& node) {
  entry.reason.clear();
  if (open_error == platform::WipeErrc::kLinkInPath) {
    entry.mark = EntryMark::kRisky;
    entry.reason = kReasonThroughLink;
  } else if (!open_error && node.kind == platform::NodeKind::kDevice) {
    entry.mark = EntryMark::kRisky;
    entry.reason = kReasonDevice;
  } else if (!open_error && node.pseudo_fs && node.kind != platform::NodeKind::kMissing) {
    entry.mark = EntryMark::kRisky;
    entry.reason = kReasonPseudoFile;
  } else {
    const unsigned char risk = CompanionRisk(entry.path, open_error, node);
    RiskReasons risks;
    if (!open_error && node.kind == platform::NodeKind::kRegular) {
      const std::lock_guard<std::mutex> hold(storage_lock);
      risks = RiskReasonsFor(entry.path, node.device, node.size, SharedStorage());
    }
    SetMark(entry, risk, risks);
  }
}

// What `path` names now, without following a link; `open_error` tells why
// its folder could not be reached.
platform::NodeInfo Look(const std::filesystem::path& path, std::error_code& open_error,
                        platform::FolderCache* folders = nullptr) {
  platform::NodeInfo node;
  node.kind = platform::NodeKind::kUnknown;
  std::unique_ptr<platform::EntryRef> ref;
  open_error = platform::EntryRef::Open(path, ref, folders);
  if (!open_error && ref->Inspect(node))
    node.kind = platform::NodeKind::kUnknown;
  return node;
}

}  // namespace

FileEntry EntryForPath(std::filesystem::path path, platform::FolderCache* folders) {
  std::error_code open_error;
  const platform::NodeInfo node = Look(path, open_error, folders);
  FileEntry entry;
  entry.path = std::move(path);
  if (!open_error)
    entry.identity = platform::IdentityOf(node);
  Classify(entry, open_error, node);
  return entry;
}

void RefreshMark(FileEntry& entry) {
  std::error_code open_error;
  const platform::NodeInfo node = Look(entry.path, open_error);
  Classify(entry, open_error, node);
}

FileEntry EntryForWalked(std::filesystem::path path, const platform::FileIdentity& identity,
                         const platform::NodeInfo& node) {
  FileEntry entry;
  entry.path = std::move(path);
  entry.identity = identity;
  Classify(entry, {}, node);
  return entry;
}

WalkMarks::WalkMarks() = default;
WalkMarks::~WalkMarks() = default;

const platform::MediaInfo* WalkMarks::Storage(const std::filesystem::path::string_type& path,
                                              uint64_t device) {
  if (!asked_ || device != device_) {
    asked_ = true;
    device_ = device;
    media_.reset();
    const std::lock_guard<std::mutex> hold(storage_lock);
    if (const platform::MediaInfo* media =
            SharedStorage().Find(std::filesystem::path(path), device))
      media_ = std::make_unique<platform::MediaInfo>(*media);
  }
  return media_.get();
}

FileEntry EntryForWalked(platform::WalkedEntry&& found, WalkMarks& marks) {
  if (!found.looked) {
    // Only the enumeration's word on the file: its length is not known.
    platform::NodeInfo node;
    node.kind = found.kind;
    node.pseudo_fs = found.pseudo_fs;
    node.device = found.identity.device;
    node.size = -1;
    return EntryForWalked(std::move(found.path), found.identity, node);
  }
  const platform::NodeInfo& node = found.node;
  FileEntry entry;
  entry.identity = found.identity;
  if (node.kind == platform::NodeKind::kDevice) {
    entry.mark = EntryMark::kRisky;
    entry.reason = kReasonDevice;
  } else if (node.pseudo_fs) {
    entry.mark = EntryMark::kRisky;
    entry.reason = kReasonPseudoFile;
  } else {
    const bool regular = node.kind == platform::NodeKind::kRegular;
    const platform::MediaInfo* media = regular ? marks.Storage(found.path, node.device) : nullptr;
    platform::FileStorage file;
    bool read = false;
    if (media != nullptr && node.size > 0) {
      const FileLook look = FileLookFor(*media, node.size);
      read = look.Any() && !platform::InspectWalkedStorage(found, look.sharing, file);
      if (!read)
        file = platform::FileStorage{};
    }
    KvsysFileFacts facts{};
    facts.mode = node.mode;
    facts.inline_data = read ? (file.inline_data ? 1 : 0) : -1;
    facts.links = node.links;
    facts.device = node.device;
    facts.inode = node.inode;
    facts.mount = node.mount_id;
    facts.size = node.size;
    const unsigned char risk = FileIsRiskyKnownNative(found.path.c_str(), &facts);
    SetMark(entry, risk, media != nullptr ? ReasonsFrom(*media, file) : RiskReasons{});
  }
  entry.path = ListedPath(std::move(found.path));
  return entry;
}

size_t EntryCount(const FileList& list) {
  return list.entries.size();
}

const ListedPath& EntryPath(const FileList& list, size_t index) {
  return list.entries[index].path;
}

void ClearEntries(FileList& list) {
  list.entries.clear();
}

void ReplaceEntries(FileList& list, const FileList& source) {
  if (&list == &source)
    return;
  list.entries = source.entries;
}

void RemoveEntries(FileList& list, std::span<const size_t> indexes) {
  auto& entries = list.entries;
  size_t next = 0;  // position in `indexes` of the next entry to drop
  size_t kept = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (next < indexes.size() && indexes[next] == i) {
      ++next;
      continue;
    }
    if (kept != i)
      entries[kept] = std::move(entries[i]);
    ++kept;
  }
  entries.resize(kept);
}

}  // namespace kv
