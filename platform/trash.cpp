// Messages of the trash folders' refusals, shared by every platform.
#include <string>

#include "trash.h"

namespace kv::platform {
namespace {

// Holds no state: the text depends on the number alone, so one instance serves every code.
class TrashCategoryImpl : public std::error_category {
 public:
  const char* name() const noexcept override { return "kv.trash"; }
  std::string message(int value) const override {
    switch (static_cast<TrashErrc>(value)) {
      case TrashErrc::kLink:
        return "it is a symbolic link, which a trash folder must not be";
      case TrashErrc::kNotAFolder:
        return "it is not a folder";
      case TrashErrc::kNoStickyBit:
        return "the shared .Trash folder lacks the sticky bit, so other users may have put "
               "anything there";
      case TrashErrc::kOtherOwner:
        return "it belongs to another user";
      case TrashErrc::kReplaced:
        return "it was replaced or moved after it was found";
    }
    // Reached for a number outside the enum, such as 0, since kLink starts at 1.
    return "unknown error";
  }
};

}  // namespace

const std::error_category& TrashCategory() {
  // Error categories compare by address, so every code must refer to this single object.
  static const TrashCategoryImpl category;
  return category;
}

// Called implicitly when a TrashErrc converts to std::error_code; kLink gives 1, so no refusal
// tests as success, which is 0.
std::error_code make_error_code(TrashErrc e) {
  return std::error_code(static_cast<int>(e), TrashCategory());
}

}  // namespace kv::platform
