/*
 * Finds a file's recorded holder by linear search and words a holder as text.
 */
#include "open_files.h"

#include <algorithm>

namespace kv::platform {

std::string HolderText(const FileHolder& holder) {
  return "in use by " + (holder.name.empty() ? std::string("another program") : holder.name) +
         " (PID " + std::to_string(holder.pid) + ")";
}

const FileHolder* OpenWriters::Holder(const FileIdentity& file) const {
  const auto found = std::find_if(found_.begin(), found_.end(),
                                  [&file](const auto& pair) { return pair.first == file; });
  // The pointer leads into found_, so a later change to that vector can leave it dangling.
  return found == found_.end() ? nullptr : &found->second;
}

}  // namespace kv::platform
