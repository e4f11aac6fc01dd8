#include "folder_removal.h"

#include <memory>

#include "system_info.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

// The text of a path without its trailing separators, the key under which
// the walked folders are found; a path of separators alone stays as it is.
fs::path::string_type FolderKey(const fs::path& path) {
  fs::path::string_type text = path.native();
  while (text.size() > 1 && IsTypedSeparator(text.back()))
    text.pop_back();
  return text;
}

// The key of the folder that holds `key`; empty when it has none.
fs::path::string_type ParentKey(const fs::path::string_type& key) {
  size_t end = key.size();
  while (end > 0 && !IsTypedSeparator(key[end - 1]))
    --end;
  while (end > 1 && IsTypedSeparator(key[end - 1]))
    --end;
  return key.substr(0, end);
}

// Removes the folder of `entry`, renamed to a random name first and its
// parent filled (NameHider). Gives it its own name back when it stays:
// then the failure to do so is the reason, if there is one.
std::error_code RemoveRenamed(platform::EntryRef& entry, const platform::FileIdentity& identity,
                              NameLeft& left, std::error_code& why) {
  platform::NodeInfo node;
  if (std::error_code ec = entry.Inspect(node))
    return ec;
  if (node.kind == platform::NodeKind::kMissing)
    return std::make_error_code(std::errc::no_such_file_or_directory);
  if (node.kind != platform::NodeKind::kFolder || !platform::IsIdentified(node, identity) ||
      node.mount_root || node.mount_unknown) {
    return entry.RemoveFolder(identity);  // refuses it, and says why
  }
  NameHider names;
  names.Rename(entry, node, left, why);
  names.Fill();
  // The identity as the renamed folder has it: FAT on Windows derives it
  // from the place of the entry.
  std::error_code ec = entry.RemoveFolder(platform::IdentityOf(node));
  if (ec) {
    left = NameLeft::kGone;
    why.clear();
    if (std::error_code back = entry.RestoreName(node))
      ec = back;
  }
  names.Release();
  return ec;
}

// Removes `path` when it is still the empty folder `identity` names; `left`
// and `why` tell what may remain of its name.
std::error_code RemoveFolder(const fs::path& path, const platform::FileIdentity& identity,
                             NameLeft& left, std::error_code& why) {
  left = NameLeft::kGone;
  why.clear();
  if (FolderKey(path).find_first_not_of(fs::path("/").native()) == fs::path::string_type::npos)
    return std::make_error_code(std::errc::device_or_resource_busy);  // the root
  std::unique_ptr<platform::EntryRef> entry;
  if (std::error_code ec = platform::EntryRef::Open(path, entry))
    return ec;
  if (entry->DeletedNames() == platform::NameTrace::kNone)
    return entry->RemoveFolder(identity);
  return RemoveRenamed(*entry, identity, left, why);
}

}  // namespace

bool IsTypedSeparator(fs::path::value_type c) {
  return platform::IsNameSeparator(c) || c == fs::path::value_type('/');
}

void WalkedFolders::Add(const fs::path& path, const platform::FileIdentity& identity) {
  const auto key = FolderKey(path);
  const auto [known, added] =
      by_identity_.emplace(std::make_pair(identity.device, identity.inode), folders_.size());
  if (added)
    folders_.push_back(Folder{fs::path(key), identity, false});
  by_path_.emplace(key, known->second);
}

void WalkedFolders::KeepAround(const fs::path& path) {
  for (auto key = FolderKey(path); !key.empty();) {
    if (const auto found = by_path_.find(key); found != by_path_.end())
      folders_[found->second].keep = true;
    const auto parent = ParentKey(key);
    if (parent == key)
      break;
    key = parent;
  }
}

void WalkedFolders::RemoveEmptied(const FolderKeptFn& kept, const FolderNameFn& named) {
  // Reverse walking order puts every folder after those inside it.
  std::vector<size_t> pending;
  for (size_t i = folders_.size(); i-- > 0;)
    pending.push_back(i);
  for (;;) {
    bool removed = false;
    const auto busy = RemovePass(pending, kept, named, removed);
    if (busy.empty() || !removed) {
      for (const auto& [i, ec] : busy) {
        if (!folders_[i].keep)
          Keep(kept, folders_[i], ec);
      }
      return;
    }
    pending.clear();
    for (const auto& [i, ec] : busy)
      pending.push_back(i);
  }
}

std::vector<std::pair<size_t, std::error_code>> WalkedFolders::RemovePass(
    const std::vector<size_t>& pending, const FolderKeptFn& kept, const FolderNameFn& named,
    bool& removed) {
  std::vector<std::pair<size_t, std::error_code>> busy;
  for (size_t i : pending) {
    if (folders_[i].keep)
      continue;
    NameLeft left = NameLeft::kGone;
    std::error_code why;
    const std::error_code ec = RemoveFolder(folders_[i].path, folders_[i].identity, left, why);
    if (!ec && left != NameLeft::kGone && named)
      named(folders_[i].path, left, why);
    if (!ec || ec == std::errc::no_such_file_or_directory) {
      removed = true;  // gone, as it should be
    } else if (ec == std::errc::directory_not_empty || ec == std::errc::file_exists) {
      busy.emplace_back(i, ec);
    } else {
      Keep(kept, folders_[i], ec);
    }
  }
  return busy;
}

void WalkedFolders::Keep(const FolderKeptFn& kept, const Folder& folder, std::error_code ec) {
  kept(folder.path, ec);
  KeepAround(folder.path);
}

}  // namespace kv
