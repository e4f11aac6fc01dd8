// The hand-over of a second program's items to the running window, the same
// for every front end: the message, which of its items the window takes, and
// when the window puts them on its list. Each front end brings only its
// transport (a local socket, a named pipe).
//
// The message is the four bytes "KVH1", the number of items, then each item
// as its length in code units of the system's paths followed by those units.
// Every number is 32 bits, least significant byte first; a code unit is a
// byte on POSIX and a UTF-16 unit (least significant byte first) on Windows,
// so every path arrives exactly as it was sent. The running program answers
// with the one byte kTakenAnswer once it has kept the items. An item of no
// text is the request for the window's "Wipe Trash..." question
// (IsWipeTrashRequest): no list takes it, so a program that knows no such
// request drops it, and the message keeps its format.
#ifndef KORVANDEL_UI_HANDOVER_H_
#define KORVANDEL_UI_HANDOVER_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {
class Unit1;
}

namespace kv::hand_over {

using Items = std::vector<std::filesystem::path>;

// The running program's answer once it has kept a message's items.
inline constexpr char kTakenAnswer = 'K';
// A message that claims more than this is refused as soon as its header is
// read: no command line carries as much.
inline constexpr uint32_t kMaxItems = 1000000;
// The longest item, in code units: the longest path Windows has, and the
// longest argument a Linux command line carries.
inline constexpr uint32_t kMaxItemUnits =
    sizeof(std::filesystem::path::value_type) == 2 ? 32767 : 131072;
// The most bytes of item text one message may carry.
inline constexpr uint64_t kMaxTextBytes = uint64_t{64} << 20;

// The message that hands over `items`, every one of them, in order.
std::string Encode(const Items& items);

// Reads one message as its bytes arrive, in pieces of any size, and keeps the
// items that IsTakenItem takes, in order. A message that does not begin with
// "KVH1" or claims more than the limits above is malformed as soon as that
// is seen, so the receiver reads no more of it and keeps none of its items;
// one cut short stays kReading.
class Reader {
 public:
  enum class State { kReading, kWhole, kMalformed };

  // Takes bytes from the front of `bytes`, never past the message's end, and
  // returns how many it took (none once the message is whole or malformed).
  size_t Feed(std::string_view bytes);
  // How many more bytes the reader needs before it can decide anything: what
  // a blocking read asks for next. 0 once the message is whole or malformed.
  size_t Wanted() const { return state_ == State::kReading ? want_ - field_.size() : 0; }
  State state() const { return state_; }
  // The items taken, once the message is whole; nothing before.
  Items TakeItems();

 private:
  enum class Field { kHeader, kLength, kText };
  void FieldRead();
  void Expect(Field field, size_t bytes);

  State state_ = State::kReading;
  Field field_kind_ = Field::kHeader;
  size_t want_ = 8;
  std::string field_;
  uint32_t items_left_ = 0;
  uint64_t text_bytes_ = 0;
  Items items_;
};

// True for a POSIX path that means the same whatever the current folder:
// one that begins with "/".
bool IsAbsolutePosixPath(std::string_view path);
// True for a Windows path that means the same whatever the current folder
// and drive: "C:\..." or a UNC or device path ("\\server\share\...",
// "\\?\C:\..."; "/" counts as "\"). "\x", "C:x" and relative names depend
// on them.
bool IsAbsoluteWindowsPath(std::wstring_view path);
// Whether the running program takes a handed-over `item` for its list: only
// an absolute one in the system's sense, since an empty or relative one
// would be resolved against the running program's folder, not the sender's.
bool IsTakenItem(const std::filesystem::path& item);
// Whether `item` is the request for the "Wipe Trash..." question: an item of
// no text. The reader keeps it beside the items taken.
bool IsWipeTrashRequest(const std::filesystem::path& item);

// Items handed over wait here until the window is free: the list a question
// asks about is the list that is acted on, and a run's list never changes
// under it. So does a request for the "Wipe Trash..." question.
class Delivery {
 public:
  // Keeps `items` after those already waiting; a Wipe Trash request among
  // them is kept once, however often it comes.
  void Add(Items items);
  bool Waiting() const { return !pending_.empty() || wipe_trash_; }
  // When `window_free` (the window shows and no question box is open) and
  // no run works: calls `to_front` (which brings the window to the front),
  // shows the Wipe page, puts the waiting items on `logic`'s list as a drop
  // there would, and then, when it was asked for, begins the "Wipe Trash..."
  // question (Unit1::WipeTrash1Click), which may run the wipe before this
  // returns. True when it did; false when everything still waits and the
  // window asks again later.
  bool DeliverTo(Unit1& logic, bool window_free, const std::function<void()>& to_front = {});

 private:
  Items pending_;
  bool wipe_trash_ = false;
};

}  // namespace kv::hand_over

#endif  // KORVANDEL_UI_HANDOVER_H_
