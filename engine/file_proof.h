// What a wipe can show about one file beyond its own steps: that its blocks
// were its own, that the zeros went where its data was, and, when asked,
// that the storage gives zeros back. The shredder calls FileProof at two
// points of a file: before the first write, and once the last pass is on
// the device, before the file is cut.
#ifndef KORVANDEL_ENGINE_FILE_PROOF_H_
#define KORVANDEL_ENGINE_FILE_PROOF_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <system_error>

#include "extent_map.h"
#include "run_state.h"
#include "wipe_fs.h"

namespace kv {

// What was done to a file and seen of it.
struct WipeProof {
  int64_t size = -1;           // its length when it was opened; -1 when it never was
  uint64_t bytes_written = 0;  // zero bytes written, over all passes
  int passes = 0;              // passes that were written and reached the device
  platform::Placement placement = platform::Placement::kUnknown;
  // The read-back: true when every data range read back as zeros, false
  // when one did not; empty when it was not asked for or not reached.
  std::optional<bool> verified;
  // The read-back bypassed the system's cache. False where the file system
  // refused direct reads: the ranges were flushed and dropped from the cache
  // first, and read through it.
  bool verified_direct = false;
};

class FileProof {
 public:
  // `verify`: read every data range back after the last pass.
  explicit FileProof(bool verify = false) : verify_(verify) {}

  // Before the first write, on the file open for its length: reads the
  // extent map, with the file's data brought to the device first so that
  // every byte has its place. Blocks shared with another file or a snapshot
  // give WipeErrc::kSharedBlocks: the file must be left alone. A map that
  // cannot be read refuses nothing; the placement stays unknown.
  std::error_code BeforeFirstWrite(const platform::WipeHandle& file, WipeProof& proof);

  // Whether AfterLastPass has anything to do.
  bool Wanted() const { return have_map_ || verify_; }

  // Once the last pass is on the device and before the file is cut, on the
  // file open again: compares the extent map with the one read before
  // (WipeErrc::kMoved when old data is no longer where it was), and with
  // `verify` reads every data range of the old `length` back
  // (WipeErrc::kNotOnStorage when a byte is not zero). Either failure means
  // the file must stay in place. `between` is called after each piece read;
  // a stop requested then ends the read-back with `stopped` set.
  std::error_code AfterLastPass(platform::WipeHandle& file, uint64_t length, const StopFlag& stop,
                                const platform::KeepAlive& between, WipeProof& proof,
                                bool& stopped);

 private:
  bool verify_;
  bool have_map_ = false;
  platform::ExtentMap before_;
};

}  // namespace kv

#endif  // KORVANDEL_ENGINE_FILE_PROOF_H_
