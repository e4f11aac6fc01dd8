// The file shredder: destroys one listed file.
#ifndef KORVANDEL_ENGINE_SHREDDER_H_
#define KORVANDEL_ENGINE_SHREDDER_H_

#include <cstdint>
#include <filesystem>

namespace kv {

// 0 when every step succeeded, otherwise the code of the last step that
// failed. Callers only test it for greater than 0.
using WipeResult = int32_t;

inline constexpr WipeResult kWipeOk = 0;
inline constexpr WipeResult kAttributesFailed = 10;
inline constexpr WipeResult kLengthFailed = 5;
inline constexpr WipeResult kPassFailed = 15;
inline constexpr WipeResult kTruncateFailed = 20;
inline constexpr WipeResult kDeleteFailed = 25;

// What the shredder needs from the windows: the per-file bar (range 0 to 100;
// a value above 100 is shown full) and a turn of the message loop, during
// which the Stop button may set StopRequested.
class ShredHost {
 public:
  virtual ~ShredHost() = default;
  virtual void SetFileBarPosition(int position) = 0;
  virtual void ProcessMessages() = 0;
};

// The per-file bar for `offset` bytes written of a file of `length` bytes:
// offset / length * 100 rounded to nearest, halves to even (62.5 gives 62),
// or 100 for an empty file.
int FileBarPosition(uint64_t offset, int64_t length);

// Destroys the file at `path`:
//   1. makes it writable by its owner (code 10 on failure);
//   2. reads its length once (code 5 when it cannot be opened);
//   3. overwrites it from byte 0 with zeros `passes` times (none when
//      passes <= 0); each pass writes whole 20-byte chunks up to the first
//      multiple of 20 at or past the length, at least one chunk, and flushes
//      them to the device; a pass that cannot open the file, or whose write or
//      flush fails, gives code 15;
//   4. cuts it to zero length, creating it when missing (code 20); a large
//      file is cut in steps, with messages processed after each;
//   5. deletes the name (code 25).
// Every step runs whatever happened before; the result is the code of the
// last step that failed. After each write request the bar is set, messages
// are processed and StopRequested is tested: a stop ends the current pass,
// each remaining pass then writes one chunk, and the file is still cut and
// deleted.
//
// Only what the user listed is destroyed: a symbolic link, a regular file
// with more than one hard link, and anything that is not a regular file or a
// folder are never opened; only the listed name is deleted (0, or 25 when
// that fails). A folder is never emptied or removed.
//
// Nothing is left open on return. `host` may be null.
WipeResult WipeFile(const std::filesystem::path& path, int16_t passes, ShredHost* host = nullptr);

}  // namespace kv

#endif  // KORVANDEL_ENGINE_SHREDDER_H_
