#include "file_list.h"

#include <utility>

#include "kvsys.h"
#include "system_info.h"
#include "wipe_fs.h"

namespace kv {

EntryMark MarkForPath(const std::filesystem::path& path) {
  const std::string text = platform::NarrowText(path);
  return FileIsRisky(text.c_str()) != 0 ? EntryMark::emRisky : EntryMark::emNormal;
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

FileEntry EntryForPath(std::filesystem::path path) {
  FileEntry entry;
  entry.mark = MarkForPath(path);
  entry.identity = platform::IdentityOf(platform::InspectNode(path));
  entry.path = std::move(path);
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
