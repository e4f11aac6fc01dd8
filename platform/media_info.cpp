// The texts of the media description, shared by every platform.
#include "media_info.h"

namespace kv::platform {

const char* MediaKindText(MediaKind kind) {
  switch (kind) {
    case MediaKind::kRotational:
      return "rotational";
    case MediaKind::kFlash:
      return "flash";
    // Breaks out to the last return, which also covers a value that matches no enumerator, so the
    // result is never null.
    case MediaKind::kUnknown:
      break;
  }
  return "unknown";
}

const char* FileSystemClassText(FileSystemClass fs_class) {
  switch (fs_class) {
    case FileSystemClass::kInPlace:
      return "in place";
    case FileSystemClass::kCopyOnWrite:
      return "copy-on-write";
    case FileSystemClass::kNetwork:
      return "network";
    case FileSystemClass::kMemory:
      return "memory";
    // With no default label in this switch, a compiler can warn when a new enumerator has no text.
    case FileSystemClass::kUnknown:
      break;
  }
  return "unknown";
}

}  // namespace kv::platform
