// The windows without a toolkit: a main window and a progress window that
// write what a user would see into one shared record, answer questions from a
// queue, and behave as the platform does where the logic relies on it
// (becoming visible runs FormShow, a close asks the close guard).
#ifndef KORVANDEL_TESTS_UI_LOGIC_FAKE_VIEWS_H_
#define KORVANDEL_TESTS_UI_LOGIC_FAKE_VIEWS_H_

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MainView.h"
#include "ProgressView.h"
#include "Unit1.h"
#include "Unit2.h"
#include "settings_fixture.h"

namespace kv::test {

// What both windows showed, in order, one line per visible change.
using Record = std::vector<std::string>;

class FakeProgressView : public ProgressView {
 public:
  explicit FakeProgressView(Record& record) : record_(record) {}

  void Show() override {
    visible = true;
    record_.push_back("progress shown");
  }
  void Close() override {
    bool can_close = true;
    if (Logic != nullptr)
      Logic->FormCloseQuery(can_close);
    if (!can_close)
      return;
    visible = false;
    record_.push_back("progress closed");
  }
  void SetAnimationActive(bool active) override {
    animating = active;
    record_.push_back(active ? "animation on" : "animation off");
  }
  void SetFileBar(int minimum, int maximum, int position) override {
    record_.push_back("file bar " + Range(minimum, maximum, position));
  }
  void SetFileBarPosition(int position) override {
    record_.push_back("file bar at " + std::to_string(position));
  }
  void SetOverallBar(int minimum, int maximum, int position) override {
    record_.push_back("overall bar " + Range(minimum, maximum, position));
  }
  void SetOverallBarPosition(int position) override {
    record_.push_back("overall bar at " + std::to_string(position));
  }
  void SetLabel1(const std::filesystem::path& text) override {
    label = text.string();
    record_.push_back("label '" + label + "'");
  }
  bool AskStop(const std::string& text) override {
    record_.push_back("question: " + text);
    return TakeAnswer(answers);
  }
  void ProcessMessages() override {
    if (on_messages)
      on_messages();
  }

  // The progress window's logic, whose close guard a close asks.
  Unit2* Logic = nullptr;
  bool visible = false;
  bool animating = false;
  std::string label;
  // The answers to the stop question, Yes as true; none left: Cancel.
  std::deque<bool> answers;
  // What the user does while the window turns its messages.
  std::function<void()> on_messages;

  static bool TakeAnswer(std::deque<bool>& queue) {
    if (queue.empty())
      return false;
    const bool answer = queue.front();
    queue.pop_front();
    return answer;
  }

 private:
  static std::string Range(int minimum, int maximum, int position) {
    return std::to_string(minimum) + ".." + std::to_string(maximum) + " at " +
           std::to_string(position);
  }

  Record& record_;
};

class FakeMainView : public MainView {
 public:
  explicit FakeMainView(Record& record) : record_(record) {}

  bool Ask(QuestionKind kind, const std::string& text) override {
    const char* caption = kind == QuestionKind::kWarning ? "warning" : "confirm";
    record_.push_back(std::string(caption) + ": " + text);
    return FakeProgressView::TakeAnswer(answers);
  }
  void ShowErrorBox(const std::string& text) override { record_.push_back("error box: " + text); }
  void ShowNotice(const std::string& text) override { record_.push_back("notice: " + text); }
  void ShowNoticeWithDetails(const std::string& text, const std::string& details) override {
    record_.push_back("notice: " + text + "\n[More Details...]\n" + details);
  }
  std::optional<std::vector<std::filesystem::path>> ChooseFiles(const std::string& title) override {
    record_.push_back("open dialog: " + title);
    return chosen;
  }
  std::optional<std::filesystem::path> ChooseFolder(const std::string& title) override {
    record_.push_back("folder dialog: " + title);
    return folder;
  }
  void CancelQuestions() override { record_.push_back("questions cancelled"); }

  void ListRowsAppended(size_t first, size_t count) override {
    record_.push_back("rows appended " + std::to_string(first) + "+" + std::to_string(count));
  }
  void ListRowsChanged() override {
    selected.clear();
    record_.push_back("list redrawn");
  }
  bool AnyRowSelected() const override { return !selected.empty(); }
  std::vector<size_t> SelectedRows() const override { return selected; }
  std::optional<size_t> FocusedRow() const override { return focused; }
  void ClearSelection() override {
    selected.clear();
    record_.push_back("selection cleared");
  }
  void ScrollToTop() override { record_.push_back("scrolled to top"); }
  void ShowStatusText(const std::string& text) override {
    status = text;
    record_.push_back("status: " + text);
  }

  void ShowPage(Page shown) override { page = shown; }
  void HideWindow() override {
    visible = false;
    record_.push_back("main hidden");
  }
  void ShowWindow() override {
    visible = true;
    record_.push_back("main shown");
    if (Logic != nullptr)
      Logic->FormShow();
  }
  void MinimiseWindow() override { record_.push_back("minimised"); }
  void CloseWindow() override {
    record_.push_back("close requested");
    if (Logic != nullptr && Logic->WindowClosing())
      visible = false;
  }
  void CloseWindowLater() override { record_.push_back("close requested later"); }
  void EndProgram() override { record_.push_back("program ended"); }
  void ProcessMessages() override {}
  void RepaintWindow() override {}

  void CreateMarkIcons() override { icons = true; }
  void ReleaseMarkIcons() override { icons = false; }
  void SwitchMenuPainterOn() override { record_.push_back("menu painter on"); }
  void GiveMenuPictures() override { record_.push_back("menu pictures"); }

  OptionsControls& OptionsPage() override { return options; }

  void ShowVersionLine(const std::string& text) override { version = text; }
  void ShowMemoryLines(const std::array<std::string, 4>& lines) override { memory = lines; }
  void SetTimer1Enabled(bool enabled) override { timer = enabled; }

  void ShowHelpTopic(const std::string& id) override { record_.push_back("help topic " + id); }
  void ShowHelpFinder() override { record_.push_back("help finder"); }
  bool OpenAddress(const std::string& address, OpenAs how) override {
    record_.push_back("open " + address + (how == OpenAs::kMaximised ? " maximised" : " normal"));
    return address_opens;
  }
  void OpenFolder(const std::filesystem::path& opened) override {
    record_.push_back("open folder " + opened.string());
  }

  // The main window's logic, which the platform calls back.
  Unit1* Logic = nullptr;
  bool visible = true;
  bool address_opens = true;  // what OpenAddress answers
  bool icons = false;
  bool timer = false;
  Page page = Page::kWipe;
  std::string status;
  std::string version;
  std::array<std::string, 4> memory;
  FakePage options;
  std::vector<size_t> selected;
  std::optional<size_t> focused;
  // The open dialog's answer.
  std::optional<std::vector<std::filesystem::path>> chosen;
  // The folder dialog's answer.
  std::optional<std::filesystem::path> folder;
  // The answers to questions, Yes as true; none left: Cancel.
  std::deque<bool> answers;

 private:
  Record& record_;
};

// Both windows and their logic, created as the program creates them, over a
// settings store of the test's own.
class WindowLogicTest : public SettingsStoreTest {
 protected:
  void SetUp() override {
    SettingsStoreTest::SetUp();
    main_view.Logic = &form1;
    progress_view.Logic = &form2;
    form1.Form2 = &form2;
    form1.SetRunLog(&log);
    form1.FormCreate();
    record.clear();
  }

  // The record from `first` on, the file bar's moves within one file
  // reduced to the last.
  Record Seen(size_t first = 0) const {
    Record seen;
    for (size_t i = first; i < record.size(); ++i) {
      const bool bar_move = record[i].rfind("file bar at ", 0) == 0;
      if (bar_move && !seen.empty() && seen.back().rfind("file bar at ", 0) == 0)
        seen.back() = record[i];
      else
        seen.push_back(record[i]);
    }
    return seen;
  }

  // The list as the user sees it: each entry's file name and mark.
  std::vector<std::pair<std::string, EntryMark>> Entries() const {
    std::vector<std::pair<std::string, EntryMark>> out;
    for (const FileEntry& entry : form1.ListBox1.entries)
      out.emplace_back(entry.path.filename().string(), entry.mark);
    return out;
  }

  // Adds `paths` through the open dialog.
  void AddByDialog(std::vector<std::filesystem::path> paths) {
    main_view.chosen = std::move(paths);
    form1.SpeedButton1Click();
    main_view.chosen.reset();
  }

  // A log that records nothing: runs with the log on are the log's tests.
  class NoLog : public RunLog {
    void OpenLastLog() override {}
    void WriteLogPath(const std::filesystem::path&) override {}
    void WriteUserCancelHeading() override {}
    void CloseLastLog(size_t, size_t, bool, int32_t) override {}
  } log;

  Record record;
  FakeMainView main_view{record};
  FakeProgressView progress_view{record};
  Unit1 form1{main_view};
  Unit2 form2{progress_view, form1.RunOptions};
  TempDir files;
};

}  // namespace kv::test

#endif  // KORVANDEL_TESTS_UI_LOGIC_FAKE_VIEWS_H_
