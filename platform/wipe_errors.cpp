// Messages of the refusals that the platform layer reports itself.
#include <string>

#include "wipe_fs.h"

namespace kv::platform {
namespace {

// Kept in the unnamed namespace so that WipeCategory() is the one way to reach it: error
// categories compare by address, and a second instance would make equal codes compare unequal.
class WipeCategoryImpl : public std::error_category {
 public:
  // Streaming an error_code prints this name, a colon and the number, so value 5 comes out as
  // "kv.wipe:5".
  const char* name() const noexcept override { return "kv.wipe"; }
  std::string message(int value) const override {
    // The switch has no default, so a compiler can warn when a new enumerator lacks a text. An
    // error_code can carry any int, and a number without a case leaves the switch for the fallback
    // below it.
    switch (static_cast<WipeErrc>(value)) {
      case WipeErrc::kLinkInPath:
        return "a folder of the path is a symbolic link";
      case WipeErrc::kHardLinked:
        return "the file has other hard links, which would keep its content";
      case WipeErrc::kMountPoint:
        return "it is a mount point";
      case WipeErrc::kPseudoFile:
        return "it is a kernel pseudo file, not data on a disk";
      case WipeErrc::kInUseByProgram:
        return "it is in use by this program";
      case WipeErrc::kKeptGrowing:
        return "the file kept growing while it was overwritten";
      case WipeErrc::kNotAFile:
        return "it is a folder";
      case WipeErrc::kChanged:
        return "the name was replaced by another file meanwhile";
      case WipeErrc::kStopped:
        return "stopped by the user";
      case WipeErrc::kInternal:
        return "internal error";
      case WipeErrc::kReplaced:
        return "it was replaced or moved after it was listed";
      case WipeErrc::kDevice:
        return "it is a device; this program wipes files";
      case WipeErrc::kMountUnknown:
        return "cannot tell whether it is a mount point";
      case WipeErrc::kFileSystemUnknown:
        return "cannot tell whether it is a kernel pseudo file";
      case WipeErrc::kBadName:
        return "its name is not a single path component";
      case WipeErrc::kSharedBlocks:
        // The two literals join into one string; the space before the break keeps the words apart.
        return "its blocks are shared with another file or a snapshot, which would keep its "
               "content";
      case WipeErrc::kMoved:
        return "the file system wrote the zeros to new blocks; its old blocks are free but not "
               "overwritten";
      case WipeErrc::kNotOnStorage:
        return "it did not read back as zeros: the storage dropped or redirected the writes";
      case WipeErrc::kWrittenMeanwhile:
        return "another program wrote to it while it was being wiped";
      case WipeErrc::kInUseByOther:
        return "another program has it open for writing";
      case WipeErrc::kAlreadyWiped:
        return "the same file came earlier in this run; that entry tells what became of it";
      case WipeErrc::kFillUnproven:
        return "the file system does not show when every free entry of the folder is taken";
    }
    return "unknown error";
  }
};

}  // namespace

const std::error_category& WipeCategory() {
  // Built on the first call, which C++11 makes safe across threads, and shared by all later calls.
  static const WipeCategoryImpl category;
  return category;
}

// Argument-dependent lookup finds this by its exact name when a WipeErrc converts to
// std::error_code, so it must stay in the enum's namespace. The number is kept as is, and an
// error_code of value 0 tests as success, so no refusal may be numbered 0.
std::error_code make_error_code(WipeErrc e) {
  return std::error_code(static_cast<int>(e), WipeCategory());
}

}  // namespace kv::platform
