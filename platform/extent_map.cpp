// Comparing extent maps, the same on every platform.
#include "extent_map.h"

#include <algorithm>

namespace kv::platform {

bool ExtentMap::Shared() const {
  return std::any_of(extents.begin(), extents.end(),
                     [](const Extent& extent) { return extent.shared; });
}

const char* PlacementText(Placement placement) {
  switch (placement) {
    case Placement::kInPlace:
      return "in place";
    case Placement::kMoved:
      return "moved";
    case Placement::kShared:
      return "shared";
    case Placement::kUnknown:
      break;
  }
  return "unknown";
}

namespace {

// True when `after` maps every byte of [from, to) of the file to the device
// bytes that `old` gave them, as written data.
bool StillThere(const Extent& old, uint64_t from, uint64_t to, const ExtentMap& after) {
  // The first extent of `after` that ends past `from`.
  auto it = std::upper_bound(
      after.extents.begin(), after.extents.end(), from,
      [](uint64_t at, const Extent& extent) { return at < extent.logical + extent.length; });
  uint64_t at = from;
  for (; it != after.extents.end() && at < to; ++it) {
    // A gap (a hole now), a block not told, or one that reads as zeros
    // without having been written: the old bytes were not shown overwritten.
    if (it->logical > at || !it->located || it->unwritten)
      return false;
    if (it->physical + (at - it->logical) != old.physical + (at - old.logical))
      return false;
    at = std::min(to, it->logical + it->length);
  }
  return at >= to;
}

}  // namespace

Placement ComparePlacement(const ExtentMap& before, const ExtentMap& after, uint64_t length) {
  if (before.Shared())
    return Placement::kShared;
  bool unknown = false;
  for (const Extent& old : before.extents) {
    if (old.unwritten || old.logical >= length || old.length == 0)
      continue;  // held nothing of the file's content
    const uint64_t end = std::min(length, old.logical + old.length);
    if (!old.located) {
      unknown = true;
      continue;
    }
    if (!StillThere(old, old.logical, end, after))
      return Placement::kMoved;
  }
  return unknown ? Placement::kUnknown : Placement::kInPlace;
}

}  // namespace kv::platform
