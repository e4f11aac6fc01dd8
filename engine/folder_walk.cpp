#include "folder_walk.h"

#include <system_error>

namespace kv {
namespace fs = std::filesystem;

namespace {

// Walks the folder `root`, which is not delivered itself.
void WalkFolder(const fs::path& root, const std::function<void(const fs::path&)>& deliver) {
  std::vector<fs::directory_iterator> stack;
  std::error_code ec;
  fs::directory_iterator first(root, ec);
  if (ec)
    return;
  stack.push_back(std::move(first));
  while (!stack.empty()) {
    fs::directory_iterator& it = stack.back();
    if (it == fs::directory_iterator()) {
      stack.pop_back();
      continue;
    }
    const fs::directory_entry& entry = *it;
    // The entry's type comes from the enumeration where the file system
    // reports it, so listing a tree costs no call per file.
    const bool is_folder = !entry.is_symlink(ec) && entry.is_directory(ec);
    fs::path found = entry.path();
    it.increment(ec);
    if (ec) {
      // The folder cannot be read any further: what was listed stands.
      stack.back() = fs::directory_iterator();
      ec.clear();
    }
    if (is_folder) {
      fs::directory_iterator sub(found, ec);
      if (!ec)
        stack.push_back(std::move(sub));
      ec.clear();
    } else {
      deliver(found);
    }
  }
}

}  // namespace

void WalkItems(std::span<const fs::path> items,
               const std::function<void(const fs::path&)>& deliver) {
  for (const fs::path& item : items) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(item, ec);
    if (ec || !fs::exists(status))
      continue;
    if (fs::is_directory(status)) {
      WalkFolder(item, deliver);
    } else {
      deliver(item);
    }
  }
}

std::vector<fs::path> ExpandItems(std::span<const fs::path> items) {
  std::vector<fs::path> paths;
  WalkItems(items, [&paths](const fs::path& path) { paths.push_back(path); });
  return paths;
}

}  // namespace kv
