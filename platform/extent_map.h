// Where a file's data lies on its device, as the file system reports it, and
// what comparing two such maps proves about an overwrite.
//
// The shredder reads the map of a file before its first write and again once
// the last pass is on the device. Blocks that another file or a snapshot
// shares would keep the content whatever is written (the file is refused);
// blocks that moved between the two maps were never overwritten (the file is
// left in place). Linux answers through the FIEMAP ioctl; where a file system
// has no map to give (tmpfs, FUSE, network file systems, Windows here), the
// placement is "unknown": nothing is refused for it and nothing is claimed.
#ifndef KORVANDEL_PLATFORM_EXTENT_MAP_H_
#define KORVANDEL_PLATFORM_EXTENT_MAP_H_

#include <cstdint>
#include <system_error>
#include <vector>

namespace kv::platform {

// One run of bytes of the file stored in one run of bytes of the device.
struct Extent {
  uint64_t logical = 0;   // offset in the file
  uint64_t physical = 0;  // offset on the device; meaningless unless `located`
  uint64_t length = 0;
  bool shared = false;     // another file or a snapshot holds these blocks too
  bool unwritten = false;  // allocated but never written: reads as zeros, holds nothing
  // The file system told where the bytes lie. False for data not placed yet
  // (delayed allocation), kept inside metadata (inline data, tails) or at a
  // place the file system does not tell.
  bool located = true;
};

// A file's extents in the order of their offsets in the file. Holes have
// none.
struct ExtentMap {
  std::vector<Extent> extents;

  // True when any extent is shared with another file or a snapshot.
  bool Shared() const;
};

// What the two maps of an overwritten file show.
enum class Placement {
  kUnknown,  // no map could be read, or the file system did not tell where data lay
  kInPlace,  // every byte of old data was mapped to the same device bytes after the last pass
  kMoved,    // some old data is no longer where it was: its blocks were not overwritten
  kShared,   // blocks shared with another file or a snapshot (the file is refused)
};

// "in place", "moved", "shared" or "unknown".
const char* PlacementText(Placement placement);

// Compares the map of a file before its overwrite with the map after its
// last pass, over the file's old length `length`. Only data the file held
// counts: unwritten extents and holes of `before` held nothing. kInPlace
// when every located byte of old data is mapped by `after` to the same
// device offset; kMoved when any of it is mapped elsewhere or not at all;
// kUnknown when `before` holds old data whose place was not told; kShared
// when `before` has shared extents.
Placement ComparePlacement(const ExtentMap& before, const ExtentMap& after, uint64_t length);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_EXTENT_MAP_H_
