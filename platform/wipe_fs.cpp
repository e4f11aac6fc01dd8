// What the shredder's primitives do alike on every platform.
#include "wipe_fs.h"

namespace kv::platform {

NodeInfo InspectNode(const std::filesystem::path& path) {
  NodeInfo node;
  std::unique_ptr<EntryRef> entry;
  if (std::error_code ec = EntryRef::Open(path, entry)) {
    node.kind = IsMissingError(ec) ? NodeKind::kMissing : NodeKind::kUnknown;
    return node;
  }
  if (entry->Inspect(node))
    node.kind = NodeKind::kUnknown;
  return node;
}

}  // namespace kv::platform
