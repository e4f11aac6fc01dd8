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
  return FileIsRiskyNative(path.c_str()) != 0 ? EntryMark::emRisky : EntryMark::emNormal;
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

// The mark and reason of a path, given what an inspection of it found.
void Classify(FileEntry& entry, std::error_code open_error, const platform::NodeInfo& node) {
  entry.reason.clear();
  if (open_error == platform::WipeErrc::kLinkInPath) {
    entry.mark = EntryMark::emRisky;
    entry.reason = kReasonThroughLink;
  } else if (!open_error && node.kind == platform::NodeKind::kDevice) {
    entry.mark = EntryMark::emRisky;
    entry.reason = kReasonDevice;
  } else if (!open_error && node.pseudo_fs && node.kind != platform::NodeKind::kMissing) {
    entry.mark = EntryMark::emRisky;
    entry.reason = kReasonPseudoFile;
  } else {
    entry.mark = MarkForPath(entry.path);
    if (!open_error && node.kind == platform::NodeKind::kRegular) {
      // The list is filled from one thread; the lock keeps the shared
      // answers whole should another thread list files too.
      static std::mutex lock;
      static StorageCache cache;
      const std::lock_guard<std::mutex> hold(lock);
      const RiskReasons risks = RiskReasonsFor(entry.path, node.device, cache);
      if (risks.risky)
        entry.mark = EntryMark::emRisky;
      entry.reason = JoinReasons(risks.reasons);
    }
  }
}

// What `path` names now, without following a link; `open_error` tells why
// its folder could not be reached.
platform::NodeInfo Look(const std::filesystem::path& path, std::error_code& open_error) {
  platform::NodeInfo node;
  node.kind = platform::NodeKind::kUnknown;
  std::unique_ptr<platform::EntryRef> ref;
  open_error = platform::EntryRef::Open(path, ref);
  if (!open_error && ref->Inspect(node))
    node.kind = platform::NodeKind::kUnknown;
  return node;
}

}  // namespace

FileEntry EntryForPath(std::filesystem::path path) {
  FileEntry entry;
  entry.path = std::move(path);
  std::error_code open_error;
  const platform::NodeInfo node = Look(entry.path, open_error);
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
                         platform::NodeKind kind, bool pseudo_fs) {
  FileEntry entry;
  entry.path = std::move(path);
  entry.identity = identity;
  platform::NodeInfo node;
  node.kind = kind;
  node.pseudo_fs = pseudo_fs;
  node.device = identity.device;
  Classify(entry, {}, node);
  return entry;
}

size_t EntryCount(const FileList& list) {
  return list.entries.size();
}

const std::filesystem::path& EntryPath(const FileList& list, size_t index) {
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
