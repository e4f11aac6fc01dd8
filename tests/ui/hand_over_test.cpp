// The hand-over message between two programs, whatever carries it: the
// items arrive unit for unit, in pieces of any size; only absolute items and
// the Wipe Trash request are taken; a message that breaks the limits is
// refused, one cut short gives nothing; and the window takes handed items
// only when it is free.
#include "HandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "fake_views.h"
#include "trash_fixture.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;
using hand_over::Items;
using hand_over::Reader;
using Native = fs::path::string_type;
using Unit = fs::path::value_type;

Native Text(std::string_view ascii) {
  return Native(ascii.begin(), ascii.end());
}

// The root of an absolute path on this system.
Native Root() {
  return Text(std::is_same_v<Unit, char> ? "/" : "C:\\");
}

// A path whose units are no valid text: a lone byte 0xFF on POSIX, a lone
// surrogate on Windows.
Native Untranslatable() {
  return Root() + Text("odd ") +
         Native(1, static_cast<Unit>(std::is_same_v<Unit, char> ? 0xFF : 0xD800));
}

std::string Number(uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

// Feeds `message` in pieces of `piece` bytes and returns the reader.
Reader Read(const std::string& message, size_t piece) {
  Reader reader;
  for (size_t at = 0; at < message.size(); at += piece)
    reader.Feed(std::string_view(message).substr(at, piece));
  return reader;
}

TEST(HandOverMessage, ItemsArriveExactlyInPiecesOfAnySize) {
  const Items sent = {fs::path(Root() + Text("a b/c.txt")), fs::path(Untranslatable()),
                      fs::path(Text("relative.txt")), fs::path(),
                      fs::path(Root() + Native(hand_over::kMaxItemUnits - Root().size(), 'x'))};
  // The empty item is the Wipe Trash request.
  const Items taken = {sent[0], sent[1], sent[3], sent[4]};
  const std::string message = hand_over::Encode(sent);
  for (size_t piece : {size_t{1}, size_t{3}, size_t{7}, message.size()}) {
    SCOPED_TRACE(piece);
    Reader reader = Read(message, piece);
    ASSERT_EQ(reader.state(), Reader::State::kWhole);
    EXPECT_EQ(reader.Wanted(), 0u);
    const Items got = reader.TakeItems();
    ASSERT_EQ(got.size(), taken.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i].native(), taken[i].native()) << i;
  }
  // An empty hand-over is whole at its header.
  Reader empty = Read(hand_over::Encode({}), 1);
  EXPECT_EQ(empty.state(), Reader::State::kWhole);
  EXPECT_TRUE(empty.TakeItems().empty());
}

TEST(HandOverMessage, ReadsNothingPastItsEnd) {
  const std::string message = hand_over::Encode({fs::path(Root() + Text("f"))});
  Reader reader;
  EXPECT_EQ(reader.Feed(message + "KVH1 next"), message.size());
  EXPECT_EQ(reader.state(), Reader::State::kWhole);
  EXPECT_EQ(reader.Feed("more"), 0u);
  EXPECT_EQ(reader.TakeItems().size(), 1u);
}

TEST(HandOverMessage, MessageCutShortGivesNothing) {
  const std::string message =
      hand_over::Encode({fs::path(Root() + Text("one")), fs::path(Root() + Text("two"))});
  for (size_t size = 0; size < message.size(); ++size) {
    SCOPED_TRACE(size);
    Reader reader;
    EXPECT_EQ(reader.Feed(message.substr(0, size)), size);
    EXPECT_EQ(reader.state(), Reader::State::kReading);
    EXPECT_GT(reader.Wanted(), 0u);
    EXPECT_TRUE(reader.TakeItems().empty());
  }
}

TEST(HandOverMessage, MessagesBeyondTheLimitsAreRefusedAtOnce) {
  const std::string unit(sizeof(Unit), 'x');
  std::string longest_text;
  for (uint32_t i = 0; i < hand_over::kMaxItemUnits; ++i)
    longest_text += unit;
  // As many longest items as fit the text limit, then one a unit too long
  // for what is left.
  const uint32_t fitting = static_cast<uint32_t>(hand_over::kMaxTextBytes / longest_text.size());
  std::string over_text = "KVH1" + Number(fitting + 1);
  for (uint32_t i = 0; i < fitting; ++i)
    over_text += Number(hand_over::kMaxItemUnits) + longest_text;
  const uint64_t left = hand_over::kMaxTextBytes - uint64_t{fitting} * longest_text.size();
  over_text += Number(static_cast<uint32_t>(left / sizeof(Unit) + 1)) + unit;
  struct Case {
    const char* what;
    std::string message;
  };
  const Case cases[] = {
      {"another magic", "KVH2" + Number(0)},
      {"a huge count", "KVH1" + Number(hand_over::kMaxItems + 1)},
      {"the largest count", "KVH1" + Number(0xFFFFFFFF)},
      {"a huge item", "KVH1" + Number(1) + Number(hand_over::kMaxItemUnits + 1) + "xxxx"},
      {"too much text", over_text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reader reader;
    // Nothing after the fault is read.
    const size_t taken = reader.Feed(c.message + "rest");
    EXPECT_EQ(reader.state(), Reader::State::kMalformed);
    EXPECT_LE(taken, c.message.size());
    EXPECT_EQ(reader.Wanted(), 0u);
    EXPECT_TRUE(reader.TakeItems().empty());
  }
  // At the limits exactly, a message is read on.
  Reader at_limits;
  at_limits.Feed("KVH1" + Number(hand_over::kMaxItems) + Number(hand_over::kMaxItemUnits));
  EXPECT_EQ(at_limits.state(), Reader::State::kReading);
  EXPECT_EQ(at_limits.Wanted(), longest_text.size());
}

TEST(HandOverRule, OnlyAbsoluteItemsAreTaken) {
  struct PosixCase {
    std::string_view path;
    bool taken;
  };
  for (const PosixCase& c : std::initializer_list<PosixCase>{{"/", true},
                                                             {"/a/b", true},
                                                             {"//net", true},
                                                             {"", false},
                                                             {"a/b", false},
                                                             {"./a", false},
                                                             {"~/a", false},
                                                             {"C:\\a", false}}) {
    EXPECT_EQ(hand_over::IsAbsolutePosixPath(c.path), c.taken) << c.path;
  }
  struct WindowsCase {
    std::wstring_view path;
    bool taken;
  };
  for (const WindowsCase& c : std::initializer_list<WindowsCase>{{L"C:\\a", true},
                                                                 {L"z:/a", true},
                                                                 {L"\\\\server\\share", true},
                                                                 {L"\\\\?\\C:\\a", true},
                                                                 {L"//server/share", true},
                                                                 {L"C:", false},
                                                                 {L"C:a", false},
                                                                 {L"\\a", false},
                                                                 {L"/a", false},
                                                                 {L"\\\\\\a", false},
                                                                 {L"1:\\a", false},
                                                                 {L"", false},
                                                                 {L"a\\b", false}}) {
    EXPECT_EQ(hand_over::IsAbsoluteWindowsPath(c.path), c.taken)
        << std::string(c.path.begin(), c.path.end());
  }
}

using HandOverDelivery = WindowLogicTest;

// Handed items wait while the window is busy or a run works, then land on the
// list as a drop on the Wipe page would, after the items that came first.
TEST_F(HandOverDelivery, ItemsWaitUntilTheWindowIsFree) {
  WriteBytes(files / "first.txt", "1");
  WriteBytes(files / "second.txt", "2");
  hand_over::Delivery delivery;
  form1.SetActivePage(Page::kOptions);
  delivery.Add({files / "first.txt"});
  EXPECT_FALSE(delivery.DeliverTo(form1, false));
  form1.RunInProgress = true;
  EXPECT_FALSE(delivery.DeliverTo(form1, true));
  form1.RunInProgress = false;
  delivery.Add({files / "second.txt"});
  EXPECT_EQ(EntryCount(form1.ListBox1), 0u);
  EXPECT_EQ(main_view.page, Page::kOptions);
  EXPECT_TRUE(delivery.Waiting());

  EXPECT_TRUE(delivery.DeliverTo(form1, true));
  EXPECT_FALSE(delivery.Waiting());
  EXPECT_EQ(main_view.page, Page::kWipe);
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, EntryMark>>{
                           {"first.txt", EntryMark::kNormal}, {"second.txt", EntryMark::kNormal}}));
}

// A second program's Wipe Trash request waits as items do; then the window
// comes to the front, takes the items that came with it and asks the Trash's
// question once, however often it was asked for.
TEST_F(HandOverDelivery, TheWipeTrashRequestAsksOnceTheWindowIsFree) {
  const MadeTrash made = MakeTrash(files / "trash");
  form1.SetTrashPlaces(made.places);
  WriteBytes(files / "listed.txt", "1");
  hand_over::Delivery delivery;
  delivery.Add({fs::path(), files / "listed.txt"});
  delivery.Add({fs::path()});
  form1.RunInProgress = true;
  EXPECT_FALSE(delivery.DeliverTo(form1, true, [this] { record.push_back("to front"); }));
  form1.RunInProgress = false;
  EXPECT_TRUE(record.empty());

  main_view.answers = {false};
  EXPECT_TRUE(delivery.DeliverTo(form1, true, [this] { record.push_back("to front"); }));
  EXPECT_FALSE(delivery.Waiting());
  EXPECT_EQ(record, (Record{"to front", "rows appended 0+1", "status: 1 Selected File(s).",
                            "warning: " + Unit1::TrashQuestion(made.shown, made.files)}));
  EXPECT_EQ(ReadBytes(made.report), "the secret report") << "Cancel wipes nothing";
}

}  // namespace
}  // namespace kv::test
