// Helpers shared by the platform implementations of the companion library.
#ifndef KORVANDEL_COMPANION_KVSYS_COMMON_H_
#define KORVANDEL_COMPANION_KVSYS_COMMON_H_

#include <cstdint>

namespace kvsys {

// Fills the four 64-bit figures; returns false (and leaves them untouched)
// when the platform cannot tell.
bool ReadMemStats(int64_t& total, int64_t& used, int64_t& available, int64_t& load);

// The low 32 bits of `value` as a signed figure: a byte count above 2^31 - 1
// arrives negative, as a 32-bit caller must see it.
inline int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Memory load in whole percent, rounded to nearest.
inline int64_t LoadPercent(int64_t total, int64_t used) {
  if (total <= 0)
    return 0;
  return (used * 100 + total / 2) / total;
}

}  // namespace kvsys

#endif  // KORVANDEL_COMPANION_KVSYS_COMMON_H_
