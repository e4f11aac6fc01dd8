// Wiping the Trash from the pop-up menu with fake windows, on a made-up
// trash: its question, a run under the progress window, the result, Stop,
// and a file that cannot be wiped.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_views.h"
#include "trash_fixture.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

class TrashPage : public WindowLogicTest {
 protected:
  void SetUp() override {
    WindowLogicTest::SetUp();
    made = MakeTrash(files / "top");
    form1.SetTrashPlaces(made.places);
  }

  // What is left under the trash's top, relative to it, sorted.
  std::vector<std::string> Left() const {
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(files / "top"))
      left.push_back(entry.path().lexically_relative(files / "top").generic_string());
    std::sort(left.begin(), left.end());
    return left;
  }

  MadeTrash made;
};

TEST_F(TrashPage, AnEmptyTrashIsToldAndCancelWipesNothing) {
  const std::vector<std::string> before = Left();
  main_view.answers = {false};
  form1.WipeTrash1Click();
  EXPECT_EQ(record,
            (Record{"warning: The Trash Holds 2 Items. Are You Sure To Wipe Everything In It From "
                    "Disk?"}));
  EXPECT_EQ(Left(), before);

  record.clear();
  platform::TrashPlaces none = made.places;
  none.home_trash = files / "no trash";
  none.volumes = {files / "no volume"};
  form1.SetTrashPlaces(none);
  form1.WipeTrash1Click();
  EXPECT_EQ(record, (Record{std::string("notice: ") + Unit1::kTrashEmptyNotice}));
}

// The main window steps aside for the progress window, which follows the
// files; the trash's own folders stay, and the result comes in a notice.
TEST_F(TrashPage, RunShowsProgressThenTheResult) {
  main_view.answers = {true};
  form1.WipeTrash1Click();
  const Record seen = Seen();
  ASSERT_GE(seen.size(), 8u);
  EXPECT_EQ(Record(seen.begin(), seen.begin() + 5),
            (Record{"warning: " + Unit1::TrashQuestion(made.shown, made.files), "main hidden",
                    "progress shown", "animation on", "file bar 0..100 at 0"}));
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "file bar at 100"),
            static_cast<std::ptrdiff_t>(made.files));
  EXPECT_EQ(Record(seen.end() - 4, seen.end()),
            (Record{"progress closed", "main shown", "animation off",
                    "notice: The Trash was wiped: " + std::to_string(made.files) +
                        " files were overwritten and deleted."}));
  EXPECT_EQ(Left(), made.stays);
  EXPECT_EQ(EntryCount(form1.ListBox1), 0u);
  EXPECT_TRUE(main_view.visible);
  EXPECT_FALSE(form1.RunInProgress);
}

// Stop pressed at the first file: nothing is removed after it, and the
// notice says what was left.
TEST_F(TrashPage, StopLeavesTheRestInPlace) {
  form1.RunOptions.ConfirmStop = false;
  bool pressed = false;
  progress_view.on_messages = [&] {
    if (!pressed && progress_view.label.rfind("Wiping ", 0) == 0) {
      pressed = true;
      form2.BitBtn1Click();
    }
  };
  main_view.answers = {true};
  form1.WipeTrash1Click();
  progress_view.on_messages = nullptr;
  ASSERT_TRUE(pressed);
  ASSERT_FALSE(record.empty());
  EXPECT_EQ(record.back().rfind("notice: Wiping the Trash was stopped: 0 files were wiped and " +
                                    std::to_string(made.files) + " were left in place",
                                0),
            0u)
      << record.back();
  EXPECT_EQ(ReadBytes(made.report), "the secret report");
  EXPECT_EQ(EntryCount(form1.ListBox1), 0u) << "only failures join the list";
}

// A file the run refuses stays, joins the list with its reason, and the
// result comes in the error box; the rest goes.
TEST_F(TrashPage, AFileNotWipedJoinsTheListWithItsReason) {
  std::error_code ec;
  fs::create_hard_link(made.report, files / "second name", ec);
  if (ec)
    GTEST_SKIP() << "no hard links here: " << ec.message();
  main_view.answers = {true};
  form1.WipeTrash1Click();
  ASSERT_FALSE(record.empty());
  const std::string reason =
      "left alone: the file has other hard links, which would keep its content";
  EXPECT_EQ(record.back(),
            "error box: The Trash was not wiped completely: " + std::to_string(made.files - 1) +
                " files were wiped, 1 file was not.\n"
                "The files not wiped are in the list, marked, with the reason.\n" +
                Unit1::PathText(made.report) + ": " + reason);
  ASSERT_EQ(EntryCount(form1.ListBox1), 1u);
  EXPECT_EQ(form1.ListBox1.entries[0].mark, EntryMark::kFailed);
  EXPECT_EQ(form1.ListBox1.entries[0].reason, reason);
  EXPECT_EQ(main_view.status, "1 Selected File(s).");
  EXPECT_EQ(ReadBytes(made.report), "the secret report");
}

// A trash that is a link is refused with its reason, and nothing is asked:
// there is nothing to wipe.
TEST_F(TrashPage, ARefusedTrashIsNamedWithItsReason) {
  platform::TrashPlaces linked = made.places;
#ifdef _WIN32
  const fs::path link = files / "volume" / "$Recycle.Bin";
  const fs::path target = files / "top" / "$Recycle.Bin";
  fs::create_directories(files / "volume");
  linked.volumes = {files / "volume"};
#else
  const fs::path link = files / "Trash";
  const fs::path target = made.places.home_trash;
  linked.home_trash = link;
#endif
  if (!TryCreateSymlink(target, link))
    GTEST_SKIP() << "no folder links here";
  form1.SetTrashPlaces(linked);
  form1.WipeTrash1Click();
  EXPECT_EQ(record, (Record{"error box: Nothing in the Trash was wiped:\n" + Unit1::PathText(link) +
                            ": it is a symbolic link, which a trash folder must not be"}));
  EXPECT_EQ(ReadBytes(made.report), "the secret report");
}

}  // namespace
}  // namespace kv::test
