// File-system primitives of the shredder, one implementation per platform.
//
// Every function reports its own outcome only; none of them throws. Paths
// are used exactly as given: no normalisation, no resolving of links.
#ifndef KORVANDEL_PLATFORM_WIPE_FS_H_
#define KORVANDEL_PLATFORM_WIPE_FS_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace kv::platform {

// What a path names, seen without following links.
enum class NodeKind {
  kMissing,  // nothing of that name, or its folder is missing
  kUnknown,  // the name could not be inspected (for example, no access)
  kRegular,  // a regular file
  kFolder,   // a folder
  kLink,     // a symbolic link or another reparse point
  kOther,    // a device, FIFO or socket
};

struct NodeInfo {
  NodeKind kind = NodeKind::kUnknown;
  uint64_t links = 0;  // hard links of a regular file
  uint64_t device = 0;
  uint64_t inode = 0;
  uint32_t mode = 0;  // permission or attribute bits as the platform keeps them
};

// Inspects `path` without following a final link.
NodeInfo InspectNode(const std::filesystem::path& path);

// Makes the file writable by its owner so that it can be overwritten and
// removed: on Windows the attributes become FILE_ATTRIBUTE_ARCHIVE alone; on
// POSIX the owner's read and write bits are added when missing, every other
// bit is kept, no call is made when nothing is missing, and a link is never
// followed. Returns false when the platform call fails.
bool MakeWritable(const std::filesystem::path& path, const NodeInfo& node);

// The largest single write request, a multiple of the 20-byte chunk.
inline constexpr size_t kMaxWriteRequest = 52428 * 20;  // 1,048,560 bytes

// An open regular file, positioned for overwriting. Closed by its destructor.
class WipeHandle {
 public:
  // Opens the existing file at `path` for reading and writing, sharing read
  // and write access but not deletion, and never through a link. Succeeds only
  // when the opened object is a regular file with a single name and, when
  // `expected` identifies a file, that very file. Returns null on failure.
  static std::unique_ptr<WipeHandle> OpenExisting(const std::filesystem::path& path,
                                                  const NodeInfo& expected);

  ~WipeHandle();
  WipeHandle(const WipeHandle&) = delete;
  WipeHandle& operator=(const WipeHandle&) = delete;

  // The file's length in bytes, or -1 when it cannot be read.
  int64_t Length() const;

  // Writes `count` zero bytes at `offset` (count <= kMaxWriteRequest) and
  // starts their write-back to the device, waiting for older ranges so that
  // the data not yet on the device stays bounded. Returns the number of bytes
  // written, which is less than `count` only when a write failed.
  size_t WriteZerosAt(uint64_t offset, size_t count);

  // Brings everything written through this handle to the storage device.
  // Calls `between` after each bounded wait and about every 10 ms while the
  // final flush runs, so a caller can keep its windows alive while the device
  // catches up. Returns false when the device reports a
  // failure.
  bool Flush(const std::function<void()>& between);

 private:
  struct State;
  explicit WipeHandle(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// Re-creates the file empty, with create-always semantics: an existing file
// that is still the one `expected` identifies is cut to zero length, a missing
// one is created. A link is never followed. A long file is cut back from its
// end in steps, with `between` called after each, because freeing a large
// file's blocks can take the file system a long while and the caller's
// windows must stay alive meanwhile. Nothing stays open on return.
bool RecreateEmpty(const std::filesystem::path& path, const NodeInfo& expected,
                   const std::function<void()>& between);

// How much of a file one step of RecreateEmpty frees.
inline constexpr uint64_t kTruncateStep = uint64_t{64} << 20;

// Removes the name `path` (a link is removed itself, never its target).
bool DeleteName(const std::filesystem::path& path);

}  // namespace kv::platform

#endif  // KORVANDEL_PLATFORM_WIPE_FS_H_
