// What two extent maps of a file prove about its overwrite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extent_map.h"

namespace kv::platform {
namespace {

// An extent as a test writes it: logical, physical, length, and flags.
Extent Data(uint64_t logical, uint64_t physical, uint64_t length) {
  // The braces fill only the three numbers, so the flags keep their defaults. The cases rely on
  // those defaults meaning written, unshared data at a known place.
  return {logical, physical, length};
}
// Which map holds such an extent decides its effect: before the overwrite its range had nothing to
// lose and may move, but after it, over former data, it counts as moved even at the same physical
// address.
Extent Unwritten(uint64_t logical, uint64_t physical, uint64_t length) {
  Extent extent{logical, physical, length};
  extent.unwritten = true;
  return extent;
}
// Equal addresses in both maps are not enough here: the expected answer is kShared, not kInPlace.
Extent Shared(uint64_t logical, uint64_t physical, uint64_t length) {
  Extent extent{logical, physical, length};
  extent.shared = true;
  return extent;
}
// The physical 0 is only a filler; `located` tells that it is no address to compare.
Extent Unplaced(uint64_t logical, uint64_t length) {
  Extent extent{logical, 0, length};
  extent.located = false;
  return extent;
}

TEST(Placement, TheMapsBeforeAndAfterTheOverwriteAreCompared) {
  constexpr uint64_t K = 4096;
  struct Case {
    const char* name;
    // Pieces need not match one to one; what counts is where each logical byte lies. With 0 at 100
    // K, logical 3 K belongs at 103 K, so finding it at 900 K is a move, while 4 K at 104 K is
    // still in place.
    std::vector<Extent> before, after;
    // Bytes of the old content that count. With 4 K, an extent starting at logical 4 K may go from
    // 200 K to 800 K and the result stays kInPlace.
    uint64_t length;
    Placement expected;
  } cases[] = {
      {"the same blocks",
       {Data(0, 100 * K, 8 * K)},
       {Data(0, 100 * K, 8 * K)},
       8 * K,
       Placement::kInPlace},
      {"the same blocks, reported in two pieces",
       {Data(0, 100 * K, 8 * K)},
       {Data(0, 100 * K, 3 * K), Data(3 * K, 103 * K, 5 * K)},
       8 * K,
       Placement::kInPlace},
      {"two pieces that became one",
       {Data(0, 100 * K, 2 * K), Data(2 * K, 102 * K, 2 * K)},
       {Data(0, 100 * K, 4 * K)},
       4 * K,
       Placement::kInPlace},
      {"copy-on-write: all new blocks",
       {Data(0, 100 * K, 8 * K)},
       {Data(0, 500 * K, 8 * K)},
       8 * K,
       Placement::kMoved},
      {"one block of the middle moved",
       {Data(0, 100 * K, 8 * K)},
       {Data(0, 100 * K, 3 * K), Data(3 * K, 900 * K, K), Data(4 * K, 104 * K, 4 * K)},
       8 * K,
       Placement::kMoved},
      {"the data became a hole",
       {Data(0, 100 * K, 8 * K)},
       {Data(0, 100 * K, 4 * K)},
       8 * K,
       Placement::kMoved},
      {"the old blocks now read as zeros without being written",
       {Data(0, 100 * K, 8 * K)},
       {Unwritten(0, 100 * K, 8 * K)},
       8 * K,
       Placement::kMoved},
      {"preallocated blocks held nothing and may move",
       {Data(0, 100 * K, 4 * K), Unwritten(4 * K, 200 * K, 4 * K)},
       {Data(0, 100 * K, 4 * K), Data(4 * K, 700 * K, 4 * K)},
       8 * K,
       Placement::kInPlace},
      {"holes of a sparse file held nothing",
       {Data(0, 100 * K, K), Data(64 * K, 300 * K, K)},
       {Data(0, 100 * K, K), Data(64 * K, 300 * K, K)},
       65 * K,
       Placement::kInPlace},
      {"blocks past the old length do not count",
       {Data(0, 100 * K, 4 * K), Data(4 * K, 200 * K, 4 * K)},
       {Data(0, 100 * K, 4 * K), Data(4 * K, 800 * K, 4 * K)},
       4 * K,
       Placement::kInPlace},
      {"data whose place was not told",
       {Unplaced(0, 60)},
       {Data(0, 100 * K, K)},
       60,
       Placement::kUnknown},
      {"a moved block outweighs one not told",
       {Unplaced(0, K), Data(K, 100 * K, K)},
       {Data(0, 50 * K, K), Data(K, 600 * K, K)},
       2 * K,
       Placement::kMoved},
      {"shared blocks",
       {Data(0, 100 * K, K), Shared(K, 200 * K, K)},
       {Data(0, 100 * K, K), Shared(K, 200 * K, K)},
       2 * K,
       Placement::kShared},
      {"an empty file", {}, {}, 0, Placement::kInPlace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order of the maps matters: swapped, the preallocated case would turn from kInPlace to
    // kMoved.
    EXPECT_EQ(ComparePlacement(ExtentMap{c.before}, ExtentMap{c.after}, c.length), c.expected);
  }
}

}  // namespace
}  // namespace kv::platform
