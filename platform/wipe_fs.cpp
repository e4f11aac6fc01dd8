// What the shredder's primitives do alike on every platform.
#include "wipe_fs.h"

#include <random>
#include <string_view>

namespace kv::platform {

namespace {

// Whether Windows takes `name` for a device (CON, NUL, COM1.TXT, ...) when a
// path reaches it by name: such a name is drawn again.
bool IsDeviceName(std::string_view name) {
  const std::string_view base = name.substr(0, name.find('.'));
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (base == device)
      return true;
  }
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '0' && base[3] <= '9';
}

}  // namespace

NameTrace (*g_deleted_names_found)(NameTrace found) = nullptr;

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

std::string RandomEntryName(const NameShape& shape) {
  static constexpr char kSymbols[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // Seeded once per thread from the system's entropy: the names must be
  // unlike any other, not secret.
  thread_local std::mt19937_64 random(std::random_device{}());
  std::uniform_int_distribution<size_t> pick(0, sizeof kSymbols - 2);
  std::string name(shape.units, '.');
  do {
    for (size_t i = 0; i < shape.units; ++i) {
      if (i != shape.dot)
        name[i] = kSymbols[pick(random)];
    }
  } while (IsDeviceName(name));
  return name;
}

}  // namespace kv::platform
