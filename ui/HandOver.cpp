/*
 * Turns a list of paths into one byte message, rebuilds it at the receiver and holds the items
 * until the window can take them. Reader works field by field: Feed fills field_ up to want_
 * bytes, FieldRead judges it, and Expect sets up the next field until the state leaves kReading.
 * Delivery keeps paths and the Wipe Trash request apart, and DeliverTo passes both on in one go,
 * paths first.
 */
#include "HandOver.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "Unit1.h"

namespace kv::hand_over {
namespace {

using Unit = std::filesystem::path::value_type;
using Native = std::filesystem::path::string_type;

constexpr std::string_view kMagic = "KVH1";

void AppendNumber(std::string& out, uint32_t value) {
  for (int byte = 0; byte < 4; ++byte)
    out.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
}

// The number whose four bytes, least significant first, begin `bytes`.
uint32_t ReadNumber(std::string_view bytes) {
  uint32_t value = 0;
  // Bytes E8 03 00 00 are taken from the last to the first: 0, 0, 3, then 3 * 256 + 232 = 1000.
  for (int byte = 3; byte >= 0; --byte)
    value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(byte)]);
  return value;
}

void AppendUnits(std::string& out, const Native& text) {
  for (const Unit unit : text) {
    const auto value = static_cast<std::make_unsigned_t<Unit>>(unit);
    for (size_t byte = 0; byte < sizeof(Unit); ++byte)
      out.push_back(static_cast<char>((value >> (8 * byte)) & 0xFF));
  }
}

Native ReadUnits(std::string_view bytes) {
  Native text(bytes.size() / sizeof(Unit), Unit{});
  for (size_t i = 0; i < text.size(); ++i) {
    std::make_unsigned_t<Unit> value = 0;
    for (size_t byte = sizeof(Unit); byte-- > 0;)
      value = static_cast<std::make_unsigned_t<Unit>>(
          (value << 8) | static_cast<unsigned char>(bytes[i * sizeof(Unit) + byte]));
    text[i] = static_cast<Unit>(value);
  }
  return text;
}

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

template <typename Text>
bool IsAbsoluteNative(const Text& text) {
  if constexpr (std::is_same_v<Text, std::string>)
    return IsAbsolutePosixPath(text);
  else
    return IsAbsoluteWindowsPath(text);
}

}  // namespace

std::string Encode(const Items& items) {
  std::string message(kMagic);
  AppendNumber(message, static_cast<uint32_t>(items.size()));
  for (const std::filesystem::path& item : items) {
    AppendNumber(message, static_cast<uint32_t>(item.native().size()));
    AppendUnits(message, item.native());
  }
  return message;
}

size_t Reader::Feed(std::string_view bytes) {
  size_t taken = 0;
  while (state_ == State::kReading && taken < bytes.size()) {
    // A piece may end inside a field: with 8 wanted and 5 given, field_ holds 5 and the next call
    // asks for 3.
    const size_t part = std::min(Wanted(), bytes.size() - taken);
    field_.append(bytes.substr(taken, part));
    taken += part;
    if (field_.size() == want_)
      FieldRead();
  }
  return taken;
}

void Reader::Expect(Field field, size_t bytes) {
  field_kind_ = field;
  want_ = bytes;
  field_.clear();
  // An empty item at the message's end has no byte left to bring Feed round again, so a field of
  // no bytes is read here at once.
  if (bytes == 0)
    FieldRead();
}

void Reader::FieldRead() {
  switch (field_kind_) {
    case Field::kHeader:
      items_left_ = ReadNumber(std::string_view(field_).substr(4));
      if (std::string_view(field_).substr(0, 4) != kMagic || items_left_ > kMaxItems) {
        state_ = State::kMalformed;
        return;
      }
      break;
    case Field::kLength: {
      const uint32_t units = ReadNumber(field_);
      // Counted from the claimed length, before any of the text is stored, and in 64 bits, so the
      // product cannot wrap however large `units` is.
      text_bytes_ += uint64_t{units} * sizeof(Unit);
      if (units > kMaxItemUnits || text_bytes_ > kMaxTextBytes) {
        state_ = State::kMalformed;
        return;
      }
      Expect(Field::kText, units * sizeof(Unit));
      return;
    }
    case Field::kText: {
      std::filesystem::path item(ReadUnits(field_));
      if (IsTakenItem(item) || IsWipeTrashRequest(item))
        items_.push_back(std::move(item));
      // Dropped items count as well; otherwise the reader would go on waiting for a length after
      // the last one.
      --items_left_;
      break;
    }
  }
  // A header that claims no items ends the message here as well, without a length to read.
  if (items_left_ == 0) {
    state_ = State::kWhole;
    field_.clear();
    return;
  }
  Expect(Field::kLength, 4);
}

Items Reader::TakeItems() {
  if (state_ != State::kWhole)
    return {};
  return std::exchange(items_, {});
}

bool IsAbsolutePosixPath(std::string_view path) {
  return !path.empty() && path.front() == '/';
}

bool IsAbsoluteWindowsPath(std::wstring_view path) {
  if (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]) &&
      ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')))
    return true;
  // "\\?\C:\x" passes, since its third character is no separator; three separators in a row fail.
  return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
}

bool IsTakenItem(const std::filesystem::path& item) {
  return IsAbsoluteNative(item.native());
}

bool IsWipeTrashRequest(const std::filesystem::path& item) {
  return item.empty();
}

void Delivery::Add(Items items) {
  for (std::filesystem::path& item : items) {
    if (IsWipeTrashRequest(item))
      wipe_trash_ = true;
    else
      pending_.push_back(std::move(item));
  }
}

bool Delivery::DeliverTo(Unit1& logic, bool window_free, const std::function<void()>& to_front) {
  if (!window_free || logic.RunInProgress)
    return false;
  // Both are emptied before the calls below, so items added while those run wait for the next
  // delivery instead of being lost or given twice.
  const Items items = std::exchange(pending_, {});
  const bool wipe_trash = std::exchange(wipe_trash_, false);
  if (to_front)
    to_front();
  logic.SetActivePage(Page::kWipe);
  logic.dragDropFiles(items);
  if (wipe_trash)
    logic.WipeTrash1Click();
  return true;
}

}  // namespace kv::hand_over
