#include "file_proof.h"

#include <algorithm>

namespace kv {
namespace {

// The read-back goes in pieces of this size, with the caller's windows
// served and a stop tested between them.
constexpr uint64_t kReadBackPiece = uint64_t{1} << 20;

}  // namespace

std::error_code FileProof::BeforeFirstWrite(const platform::WipeHandle& file, WipeProof& proof) {
  have_map_ = !file.ReadExtentMap(before_, true);
  if (!have_map_)
    return {};
  if (before_.Shared()) {
    proof.placement = platform::Placement::kShared;
    return platform::WipeErrc::kSharedBlocks;
  }
  return {};
}

std::error_code FileProof::AfterLastPass(platform::WipeHandle& file, uint64_t length,
                                         const StopFlag& stop, const platform::KeepAlive& between,
                                         WipeProof& proof, bool& stopped) {
  stopped = false;
  if (have_map_) {
    platform::ExtentMap after;
    proof.placement = file.ReadExtentMap(after, true)
                          ? platform::Placement::kUnknown
                          : platform::ComparePlacement(before_, after, length);
    // Old blocks that were not overwritten hold the content: the file
    // stays, whatever a read-back would show of the new ones.
    if (proof.placement == platform::Placement::kMoved)
      return platform::WipeErrc::kMoved;
  }
  if (!verify_)
    return {};

  bool all_direct = true;
  for (uint64_t offset = 0; offset < length;) {
    uint64_t start = 0, end = 0;
    if (std::error_code ec = file.NextDataRange(offset, length, start, end))
      return ec;
    if (start >= length)
      break;  // only holes remain, which hold nothing
    for (offset = start; offset < end;) {
      const uint64_t count = std::min(kReadBackPiece, end - offset);
      bool zeros = true, direct = true;
      if (std::error_code ec = file.ReadBackZeros(offset, count, zeros, direct))
        return ec;
      all_direct = all_direct && direct;
      if (!zeros) {
        proof.verified = false;
        proof.verified_direct = all_direct;
        return platform::WipeErrc::kNotOnStorage;
      }
      offset += count;
      if (between)
        between();
      if (stop.Requested()) {
        stopped = true;
        return {};
      }
    }
  }
  proof.verified = true;
  proof.verified_direct = all_direct;
  return {};
}

}  // namespace kv
