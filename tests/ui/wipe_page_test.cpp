// The Wipe page's logic with fake windows: the list, its questions, and a
// run as the user sees it, with and without Stop.
#include <filesystem>
#include <string>
#include <vector>

#include "fake_views.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;
using WipePage = WindowLogicTest;

TEST_F(WipePage, StatusTextCountsTheEntries) {
  const std::pair<size_t, const char*> cases[] = {
      {0, "There Is No Selected File."}, {1, "1 Selected File(s)."}, {12, "12 Selected File(s)."}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(Unit1::SelectionText(count), text) << count;
}

TEST_F(WipePage, StartAsksAndCancelChangesNothing) {
  const fs::path file = files / "kept.bin";
  WriteBytes(file, Pattern(1000));
  // An empty list: no question, no run.
  form1.BitBtn1Click();
  EXPECT_TRUE(record.empty());

  AddByDialog({file});
  record.clear();
  main_view.answers = {false};
  form1.BitBtn1Click();
  EXPECT_EQ(record, (Record{"warning: Are You Sure To Wipe Selected Files From Disk?"}));
  EXPECT_TRUE(ReadBytes(file) == Pattern(1000));
  EXPECT_EQ(EntryCount(form1.ListBox1), 1u);
}

// What the user sees of a run, from Start to the list that comes back: the
// main window steps aside for the progress window, which shows each file by
// name with both bars, and comes back with the files that were not deleted.
TEST_F(WipePage, RunShowsProgressThenTheListOfWhatWasNotDeleted) {
  const fs::path first = files / "first.bin";
  const fs::path missing = files / "no-folder" / "gone.bin";
  const fs::path last = files / "last.bin";
  WriteBytes(first, Pattern(1000));
  WriteBytes(last, Pattern(3000));
  AddByDialog({first, missing, last});
  main_view.selected = {1};
  const size_t start = record.size();
  main_view.answers = {true};
  form1.BitBtn1Click();

  EXPECT_EQ(Seen(start), (Record{"warning: Are You Sure To Wipe Selected Files From Disk?",
                                 "main hidden",
                                 "progress shown",
                                 "animation on",
                                 "file bar 0..100 at 0",
                                 "overall bar 0..3 at 0",
                                 "label ''",
                                 "overall bar at 0",
                                 "label 'Wiping first.bin (1 of 3)'",
                                 "file bar at 100",
                                 "overall bar at 1",
                                 "label 'Wiping gone.bin (2 of 3)'",
                                 "file bar at 100",
                                 "overall bar at 2",
                                 "label 'Wiping last.bin (3 of 3)'",
                                 "file bar at 100",
                                 "progress closed",
                                 "main shown",
                                 "animation off",
                                 "list redrawn",
                                 "status: 2 Of 3 Files Wiped; 1 Left In The List.",
                                 "selection cleared",
                                 "scrolled to top"}));
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(last));
  EXPECT_EQ(Entries(),
            (std::vector<std::pair<std::string, EntryMark>>{{"gone.bin", EntryMark::kFailed}}));
  // The row's tooltip names the step that failed and the system's reason.
  const std::string step = "could not reach its folder: ";
  EXPECT_EQ(form1.ListBox1.entries[0].reason.rfind(step, 0), 0u);
  EXPECT_GT(form1.ListBox1.entries[0].reason.size(), step.size()) << "the system's reason";
  EXPECT_TRUE(main_view.visible);
  EXPECT_FALSE(progress_view.visible);
  EXPECT_FALSE(form2.StopRequested.Requested());
  EXPECT_FALSE(form1.RunInProgress);
}

// Stop pressed while the second file is overwritten, with each stop-question
// setting: a question answered Cancel lets the run go on; otherwise the file
// in progress stays whole and goes back into the list with the file not
// reached.
TEST_F(WipePage, StopDuringTheSecondFile) {
  struct Case {
    bool confirm_stop;
    std::deque<bool> answers;
    bool stopped;
    Record questions;
  };
  const std::string question = std::string("question: ") + Unit2::kStopQuestion;
  const Case cases[] = {
      {false, {}, true, {}},
      {true, {true}, true, {question}},
      {true, {false}, false, {question}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "confirm " << c.confirm_stop << ", answers " << c.answers.size());
    const fs::path a = files / "a.bin", b = files / "b.bin", c3 = files / "c.bin";
    for (const fs::path& path : {a, b, c3})
      WriteBytes(path, Pattern(64000));
    ClearEntries(form1.ListBox1);
    AddByDialog({a, b, c3});
    form1.RunOptions.ConfirmDelete = false;
    form1.RunOptions.ConfirmStop = c.confirm_stop;
    progress_view.answers = c.answers;
    bool pressed = false;
    bool closed_by_platform = true;
    progress_view.on_messages = [&] {
      if (pressed || progress_view.label != "Wiping b.bin (2 of 3)")
        return;
      pressed = true;
      // The platform's own close is refused while the run works.
      progress_view.Close();
      closed_by_platform = !progress_view.visible;
      form2.BitBtn1Click();
    };
    const size_t start = record.size();
    form1.BitBtn1Click();
    progress_view.on_messages = nullptr;

    EXPECT_TRUE(pressed);
    EXPECT_FALSE(closed_by_platform);
    Record questions;
    for (const std::string& line : Seen(start)) {
      if (line.rfind("question: ", 0) == 0)
        questions.push_back(line);
    }
    EXPECT_EQ(questions, c.questions);
    if (c.stopped) {
      // The three files are one batch, which a stop leaves unflushed: the
      // file overwritten before it and the file in progress stay in place,
      // whole in length, marked as partly overwritten, and the one not
      // reached is untouched. All three go back into the list.
      EXPECT_EQ(fs::file_size(a), 64000u);
      EXPECT_EQ(fs::file_size(b), 64000u);
      EXPECT_TRUE(ReadBytes(c3) == Pattern(64000));
      EXPECT_EQ(Entries(),
                (std::vector<std::pair<std::string, EntryMark>>{{"a.bin", EntryMark::kRisky},
                                                                {"b.bin", EntryMark::kRisky},
                                                                {"c.bin", EntryMark::kNormal}}));
      EXPECT_EQ(main_view.status, "Stopped: 0 Of 3 Files Wiped; 3 Left In The List.");
      // The row the stop never reached says so; the others keep their reason.
      EXPECT_EQ(form1.ListBox1.entries[2].reason, Unit1::kNotReachedReason);
      EXPECT_EQ(form1.ListBox1.entries[1].reason.rfind("partly overwritten", 0), 0u);
    } else {
      EXPECT_FALSE(fs::exists(a));
      EXPECT_FALSE(fs::exists(b));
      EXPECT_FALSE(fs::exists(c3));
      EXPECT_EQ(EntryCount(form1.ListBox1), 0u);
    }
    // The main window is back, and the next run starts afresh.
    EXPECT_TRUE(main_view.visible);
    EXPECT_FALSE(progress_view.visible);
    EXPECT_FALSE(progress_view.animating);
    EXPECT_FALSE(form2.StopRequested.Requested());
  }
}

TEST_F(WipePage, ResultTextSaysHowTheRunWent) {
  struct Case {
    size_t total, not_deleted;
    bool stopped;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, false, "The File Was Wiped."},
      {2016, 0, false, "All 2,016 Files Wiped."},
      {2016, 5, false, "2,011 Of 2,016 Files Wiped; 5 Left In The List."},
      {3, 3, false, "0 Of 3 Files Wiped; 3 Left In The List."},
      {1000000, 999986, true, "Stopped: 14 Of 1,000,000 Files Wiped; 999,986 Left In The List."},
      // A stop that came after the last file still says it stopped.
      {4, 0, true, "Stopped: 4 Of 4 Files Wiped; 0 Left In The List."},
  };
  for (const Case& c : cases) {
    RunSummary summary;
    summary.total = c.total;
    summary.not_deleted = c.not_deleted;
    summary.stopped = c.stopped;
    EXPECT_EQ(Unit1::RunResultText(summary), c.text);
  }
}

// The label tells the time left once the run has gone on for a few seconds,
// from its pace so far, and follows the progress within a long file.
TEST_F(WipePage, ProgressLabelTellsThePlaceAndTheTimeLeft) {
  const std::pair<int, const char*> times[] = {
      {0, "about 5 s left"},
      {1, "about 5 s left"},
      {5, "about 5 s left"},
      {6, "about 10 s left"},
      {59, "about 55 s left"},
      {60, "about 1 min left"},
      {61, "about 2 min left"},
      {3599, "about 1 h 0 min left"},
      {3600, "about 1 h 0 min left"},
      {3601, "about 1 h 1 min left"},
      {7 * 3600, "about 7 h 0 min left"},
  };
  for (const auto& [seconds, text] : times)
    EXPECT_EQ(Unit2::TimeLeftText(std::chrono::seconds(seconds)), text) << seconds;

  // Each call of the clock moves it on by 2 s.
  auto now = std::chrono::steady_clock::time_point();
  form2.Clock = [&now] { return now += std::chrono::seconds(2); };
  std::vector<fs::path> paths;
  for (int i = 0; i < 4; ++i) {
    paths.push_back(files / ("f" + std::to_string(i) + ".bin"));
    WriteBytes(paths.back(), Pattern(1000));
  }
  AddByDialog(paths);
  form1.RunOptions.ConfirmDelete = false;
  form1.BitBtn1Click();
  Record labels;
  for (const std::string& line : record) {
    if (line.rfind("label 'Wiping", 0) == 0)
      labels.push_back(line);
  }
  // Started at 2 s; the first label at 4 s is within the quiet start. The
  // first file's write is seen at 6 s, and the label shown at 8 s: one file
  // of four in 6 s leaves 18 s. The second file starts at 10 s: one of four
  // in 8 s leaves 24 s.
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels[0], "label 'Wiping f0.bin (1 of 4)'");
  EXPECT_EQ(labels[1], "label 'Wiping f0.bin (1 of 4), about 20 s left'");
  EXPECT_EQ(labels[2], "label 'Wiping f1.bin (2 of 4), about 25 s left'");
  EXPECT_EQ(labels.back().rfind("label 'Wiping f3.bin (4 of 4), about ", 0), 0u);
  form2.Clock = std::chrono::steady_clock::now;
}

// Remove and Clear ask only when their question is on and there is something
// to remove; Cancel keeps the list, and the status text follows the list.
TEST_F(WipePage, RemoveAndClearAskOnlyWhenOnAndThereIsSomethingToDo) {
  const std::string remove = std::string("confirm: ") + Unit1::kRemoveQuestion;
  const std::string clear = std::string("confirm: ") + Unit1::kClearQuestion;
  struct Case {
    const char* name;
    void (Unit1::*click)();
    bool confirm;
    std::vector<size_t> selected;
    std::deque<bool> answers;
    Record asked;
    size_t left;
  };
  const Case cases[] = {
      {"remove, none selected", &Unit1::SpeedButton2Click, true, {}, {}, {}, 4},
      {"remove, cancelled", &Unit1::SpeedButton2Click, true, {1, 3}, {false}, {remove}, 4},
      {"remove, yes", &Unit1::SpeedButton2Click, true, {1, 3}, {true}, {remove}, 2},
      {"remove, question off", &Unit1::SpeedButton2Click, false, {0}, {}, {}, 3},
      {"clear, cancelled", &Unit1::SpeedButton3Click, true, {}, {false}, {clear}, 4},
      {"clear, yes", &Unit1::SpeedButton3Click, true, {}, {true}, {clear}, 0},
      {"clear, question off", &Unit1::SpeedButton3Click, false, {2}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearEntries(form1.ListBox1);
    AddByDialog({"/x/0", "/x/1", "/x/2", "/x/3"});
    form1.RunOptions.ConfirmRemoveItems = form1.RunOptions.ConfirmClearList = c.confirm;
    main_view.selected = c.selected;
    main_view.answers = c.answers;
    record.clear();
    (form1.*c.click)();
    Record asked;
    for (const std::string& line : record) {
      if (line.rfind("confirm: ", 0) == 0)
        asked.push_back(line);
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(EntryCount(form1.ListBox1), c.left);
    EXPECT_EQ(main_view.status, Unit1::SelectionText(c.left));
  }
  // The rows not selected stay, in their order.
  ClearEntries(form1.ListBox1);
  AddByDialog({"/x/0", "/x/1", "/x/2", "/x/3"});
  form1.RunOptions.ConfirmRemoveItems = false;
  main_view.selected = {0, 2};
  form1.SpeedButton2Click();
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, EntryMark>>{{"1", EntryMark::kNormal},
                                                                       {"3", EntryMark::kNormal}}));
}

TEST_F(WipePage, DropsCountOnlyOnTheWipePage) {
  fs::create_directories(files / "folder" / "inner");
  WriteBytes(files / "folder" / "inner" / "deep.txt", "x");
  WriteBytes(files / "single.txt", "y");
  const std::vector<fs::path> dropped = {files / "folder", files / "single.txt"};

  for (Page page : {Page::kOptions, Page::kAbout}) {
    form1.SetActivePage(page);
    form1.dragDropFiles(dropped);
    EXPECT_EQ(EntryCount(form1.ListBox1), 0u);
  }
  form1.SetActivePage(Page::kWipe);
  record.clear();
  form1.dragDropFiles(dropped);
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, EntryMark>>{
                           {"deep.txt", EntryMark::kNormal}, {"single.txt", EntryMark::kNormal}}));
  EXPECT_EQ(record, (Record{"rows appended 0+2", "status: 2 Selected File(s)."}));
}

TEST_F(WipePage, OpenDialogAddsItsFilesAndCancelAddsNothing) {
  main_view.chosen.reset();
  form1.SpeedButton1Click();
  EXPECT_EQ(record, (Record{"open dialog: Select File(s)", "status: There Is No Selected File."}));
  AddByDialog({"/x/typed name that does not exist", "/x/b"});
  AddByDialog({"/x/c"});
  EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, EntryMark>>{
                           {"typed name that does not exist", EntryMark::kNormal},
                           {"b", EntryMark::kNormal},
                           {"c", EntryMark::kNormal}}));
  EXPECT_EQ(record.back(), "status: 3 Selected File(s).");
}

TEST_F(WipePage, DoubleClickOpensTheFocusedEntrysFolder) {
  AddByDialog({files / "a.txt", "bare-name"});
  const std::string folder = (files / "a.txt").string();
  struct Case {
    std::optional<size_t> focused;
    Record opened;
  };
  const Case cases[] = {
      {std::nullopt, {}},
      {0, {"open folder " + folder.substr(0, folder.size() - 5)}},
      {1, {}},  // no folder part
      {7, {}},  // no such row
  };
  for (const Case& c : cases) {
    main_view.focused = c.focused;
    record.clear();
    form1.ListBox1DblClick();
    EXPECT_EQ(record, c.opened);
  }
}

}  // namespace
}  // namespace kv::test
