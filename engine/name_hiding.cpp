#include "name_hiding.h"
#include "translation.h"

#include <utility>

namespace kv {

namespace {

// The shape of the short fillers: an upper-case 8.3 name, which FAT keeps
// in one entry and exFAT in three, the fewest it takes.
constexpr platform::NameShape kShortFiller{12, 8};

// How many fillers are made between two calls of the keep-alive.
constexpr size_t kFillersBetweenCalls = 64;

}  // namespace

const char* NameLeftText(NameLeft left) {
  switch (left) {
    case NameLeft::kGone:
      return "";
    case NameLeft::kNotRenamed:
      return KV_TR_NOOP("it could not be renamed first");
    case NameLeft::kNotCovered:
      return KV_TR_NOOP("the free entries of its folder could not all be overwritten");
    case NameLeft::kInRecords:
      return KV_TR_NOOP(
          "the file system keeps names in its file records, folder index and journal");
  }
  return "";
}

std::string NameLeftWarning(NameLeft left, const std::error_code& reason) {
  std::string text = std::string(kReasonNameKept) + ": " + NameLeftText(left);
  if (reason)
    text += " (" + reason.message() + ")";
  return text;
}

const char* NameRecordsNote() {
  return KV_TR_NOOP(
      "its file system keeps the names of deleted files in its file records, folder index "
      "and journal: old names may remain on the disk");
}

// The renamed entries of one folder.
struct NameHider::Folder {
  platform::EntryRef* first = nullptr;  // through which the folder is reached
  platform::NameTrace trace = platform::NameTrace::kNone;
  std::vector<platform::NameShape> shapes;  // of the names renamed
  std::vector<std::pair<NameLeft*, std::error_code*>> told;
  std::unique_ptr<platform::NameFillers> fillers;
};

NameHider::NameHider(platform::KeepAlive between) : between_(std::move(between)) {}

NameHider::~NameHider() = default;

void NameHider::Rename(platform::EntryRef& entry, platform::NodeInfo& node, NameLeft& left,
                       std::error_code& reason) {
  left = NameLeft::kGone;
  reason.clear();
  const platform::NameTrace trace = entry.DeletedNames();
  if (trace == platform::NameTrace::kNone)
    return;
  if (std::error_code ec = entry.RenameToRandom(node)) {
    left = NameLeft::kNotRenamed;
    reason = ec;
    return;
  }
  left = trace == platform::NameTrace::kRecords ? NameLeft::kInRecords : NameLeft::kGone;
  Folder* folder = nullptr;
  for (const auto& known : folders_) {
    if (known->first->SameFolder(entry))
      folder = known.get();
  }
  if (folder == nullptr) {
    folders_.push_back(std::make_unique<Folder>());
    folder = folders_.back().get();
    folder->first = &entry;
    folder->trace = trace;
  }
  folder->shapes.push_back(entry.Shape());
  folder->told.emplace_back(&left, &reason);
}

void NameHider::Fill() {
  for (const auto& folder : folders_)
    FillFolder(*folder);
}

void NameHider::FillFolder(Folder& folder) {
  // Renames that never reached the device may reach it only after the
  // removals, or never: the entries cannot be counted as covered.
  const std::error_code unsynced = folder.first->SyncFolder();
  std::error_code failure = unsynced;
  folder.fillers = std::make_unique<platform::NameFillers>(*folder.first);
  platform::NameFillers& fillers = *folder.fillers;
  const bool entries = folder.trace == platform::NameTrace::kFolderEntries;
  uint64_t start = 0;
  if (std::error_code ec = fillers.FolderSize(start); ec && !failure)
    failure = ec;
  // Whether no free place of the folder is left that a filler could take.
  bool taken = false;
  const auto add = [&](const platform::NameShape& shape) {
    bool full = false;
    if (std::error_code ec = fillers.Add(shape, full)) {
      if (!failure)
        failure = ec;
      return false;
    }
    if (between_ && fillers.size() % kFillersBetweenCalls == 0)
      between_();
    uint64_t now = 0;
    taken = full || (entries && !fillers.FolderSize(now) && start > 0 && now > start);
    return !taken;
  };
  for (const platform::NameShape& shape : folder.shapes) {
    if (!add(shape))
      break;
  }
  if (!entries)
    return;  // NTFS: its entries stay kInRecords, flushed or not
  if (!taken && !failure && start > 0) {
    for (size_t i = 0; i < kFillLimit && add(kShortFiller); ++i) {
    }
  }
  if (!taken && !failure)
    failure = platform::WipeErrc::kFillUnproven;
  if (!taken || unsynced) {
    for (auto [left, reason] : folder.told) {
      *left = NameLeft::kNotCovered;
      *reason = failure;
    }
  }
}

void NameHider::Release() {
  for (const auto& folder : folders_) {
    if (folder->fillers)
      (void)folder->fillers->Clear();
  }
  folders_.clear();
}

}  // namespace kv
