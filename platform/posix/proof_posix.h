// What the POSIX platform layer looks at to prove an overwrite, on an open
// descriptor: the file's extent map and its bytes read back from the device.
#ifndef KORVANDEL_PLATFORM_POSIX_PROOF_POSIX_H_
#define KORVANDEL_PLATFORM_POSIX_PROOF_POSIX_H_

#include <cstdint>
#include <system_error>

#include "extent_map.h"

namespace kv::platform::proof {

// The FIEMAP of the regular file open as `fd`. With `sync`, the file's data
// is written to the device first, so that data waiting for delayed
// allocation gets its blocks and a place in the map. Fails where the file
// system keeps no map (EOPNOTSUPP, ENOTTY) and on systems without FIEMAP.
std::error_code ReadExtentMap(int fd, bool sync, ExtentMap& out);

// Reads [offset, offset + count) of the file open as `fd` from the device,
// past the page cache (O_DIRECT, switched on for the reads and off again),
// and sets `zeros` to whether every byte is zero. Where the file system
// refuses direct reads, the range is flushed and dropped from the cache and
// read again through it, and `direct` is false. Bytes past the end of the
// file are not read.
std::error_code ReadBackZeros(int fd, uint64_t offset, uint64_t count, bool& zeros, bool& direct);

}  // namespace kv::platform::proof

#endif  // KORVANDEL_PLATFORM_POSIX_PROOF_POSIX_H_
