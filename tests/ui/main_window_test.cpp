// The main window's logic with fake windows: keys, closing, the Options page
// and the About page.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "fake_views.h"

namespace kv::test {
namespace {

using MainWindow = WindowLogicTest;

// Every key of the key map, on each page: what the user sees happen. Insert
// and Delete act on the Wipe page only; other keys do nothing.
TEST_F(MainWindow, KeyMap) {
  const std::string site = Unit1::WebSiteAddress();
  const std::string mail = Unit1::MailLink(Unit1::ContactAddress());
  struct Case {
    int key;
    Page from;
    Page shown;
    Record seen;
  };
  const Case cases[] = {
      {112, Page::kOptions, Page::kOptions, {"help finder"}},              // F1
      {113, Page::kAbout, Page::kWipe, {}},                                // F2
      {114, Page::kWipe, Page::kOptions, {}},                              // F3
      {116, Page::kWipe, Page::kAbout, {}},                                // F5
      {117, Page::kWipe, Page::kWipe, {"minimised"}},                      // F6
      {118, Page::kAbout, Page::kAbout, {"open " + site + " maximised"}},  // F7
      {119, Page::kWipe, Page::kWipe, {"open " + mail + " normal"}},       // F8
      {121, Page::kOptions, Page::kOptions, {"close requested"}},          // F10
      {45,
       Page::kWipe,
       Page::kWipe,
       {"open dialog: Select File(s)", "status: There Is No Selected File."}},  // Insert
      {45, Page::kOptions, Page::kOptions, {}},
      {46,
       Page::kWipe,
       Page::kWipe,
       {"list redrawn", "status: There Is No Selected File."}},  // Delete
      {46, Page::kAbout, Page::kAbout, {}},
      {115, Page::kWipe, Page::kWipe, {}},  // F4: not in the map
      {120, Page::kWipe, Page::kWipe, {}},  // F9
      {0, Page::kWipe, Page::kWipe, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    form1.SetActivePage(c.from);
    form1.RunOptions.ConfirmExit = true;
    main_view.answers.clear();  // F10's exit question is answered Cancel
    record.clear();
    form1.FormKeyDown(c.key);
    Record seen;
    for (const std::string& line : record) {
      if (line.rfind("confirm: ", 0) != 0)
        seen.push_back(line);
    }
    EXPECT_EQ(seen, c.seen);
    EXPECT_EQ(main_view.page, c.shown);
    EXPECT_EQ(form1.ActivePage, c.shown);
    EXPECT_TRUE(main_view.visible);
  }
}

// Closing asks the exit question only when it is on; only Yes closes, and
// closing releases the mark pictures.
TEST_F(MainWindow, ClosingAsksOnlyWhenOnAndOnlyYesCloses) {
  const std::string question = std::string("confirm: ") + Unit1::kExitQuestion;
  struct Case {
    bool confirm;
    std::deque<bool> answers;
    Record asked;
    bool closed;
  };
  const Case cases[] = {
      {true, {false}, {question}, false},
      {true, {true}, {question}, true},
      {false, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.confirm << " " << c.answers.size());
    main_view.visible = main_view.icons = true;
    form1.RunOptions.ConfirmExit = c.confirm;
    main_view.answers = c.answers;
    record.clear();
    form1.SpeedButton11Click();
    EXPECT_EQ(record.size(), 1 + c.asked.size());
    EXPECT_EQ(Record(record.begin() + 1, record.end()), c.asked);
    EXPECT_EQ(!main_view.visible, c.closed);
    EXPECT_EQ(!main_view.icons, c.closed);
  }
}

// The session's end asks nothing and cancels what is open; outside a run the
// window closes once the questions have returned, and the program ends.
TEST_F(MainWindow, SessionEndClosesWithoutAsking) {
  form1.RunOptions.ConfirmExit = true;
  form1.EndSession();
  EXPECT_EQ(record, (Record{"questions cancelled", "close requested later"}));
  record.clear();
  EXPECT_TRUE(form1.WindowClosing());
  EXPECT_EQ(record, (Record{"program ended"}));
  EXPECT_FALSE(main_view.icons);
}

// The Options page loads the store when it is shown; a value that cannot be
// read shows the error box and leaves runs with what the page shows. Save and
// Load Defaults store the page and say so, or show the error and nothing else.
TEST_F(MainWindow, OptionsPageLoadsSavesAndShowsErrors) {
  const std::string box = "error box: ";
  WriteStore(StoreText({"\"Overwrite\"=dword:00000000", "\"OVTimes\"=\"abc\""}));
  form1.RunOptions = Untouched();
  form1.SpeedButton12Click();
  EXPECT_EQ(record, (Record{box + "'abc' is not a valid integer value."}));
  EXPECT_FALSE(main_view.timer);
  EXPECT_EQ(form1.RunOptions, TakeRunOptions(main_view.options));
  EXPECT_FALSE(form1.RunOptions.Overwrite);

  // Unsaved edits reach no run; Save takes them.
  const TRunOptions loaded = form1.RunOptions;
  Show(main_view.options, kNonDefaults);
  form1.SpeedButton8Click();
  form1.SpeedButton12Click();  // loads the store again: the edits are gone
  EXPECT_EQ(form1.RunOptions, loaded);
  Show(main_view.options, kNonDefaults);
  record.clear();
  form1.Label21Click();
  EXPECT_EQ(record, (Record{std::string("notice: ") + Unit1::kSavedNotice}));
  EXPECT_EQ(form1.RunOptions, Snapshot(kNonDefaults));

  // Leaving the page and coming back loads what was saved.
  form1.SpeedButton8Click();
  Show(main_view.options, kDefaults);
  form1.SpeedButton12Click();
  EXPECT_EQ(Shown(main_view.options), kNonDefaults);

  record.clear();
  form1.Label22Click();
  EXPECT_EQ(record, (Record{std::string("notice: ") + Unit1::kSavedNotice}));
  EXPECT_EQ(Shown(main_view.options), kDefaults);
  EXPECT_EQ(form1.RunOptions, Snapshot(kDefaults));

#ifndef _WIN32
  // A store that cannot be written: the error box, no notice, and the
  // snapshot of what the page shows.
  WriteBytes(dir_ / "config", "not a folder");
  ASSERT_EQ(setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1), 0);
  Show(main_view.options, kNonDefaults);
  record.clear();
  form1.Label21Click();
  EXPECT_EQ(record, (Record{box + "Failed to set data for 'Overwrite'"}));
  EXPECT_EQ(form1.RunOptions, Snapshot(kNonDefaults));
#endif
}

TEST_F(MainWindow, AboutPageShowsItsFiguresWhileItIsShown) {
  form1.SpeedButton7Click();
  EXPECT_EQ(main_view.version.rfind("Version: 2003 Released ", 0), 0u);
  EXPECT_TRUE(main_view.timer);
  form1.Timer1Timer();
  EXPECT_EQ(main_view.memory[0].rfind("Physical Memory:", 0), 0u);
  form1.SpeedButton12Click();
  EXPECT_FALSE(main_view.timer);
  form1.SpeedButton7Click();
  form1.SpeedButton8Click();
  EXPECT_FALSE(main_view.timer);
}

// The four lines in KB, truncated toward zero, negative figures and figures
// past 32 bits included.
TEST_F(MainWindow, MemoryLines) {
  struct Case {
    int64_t total, used, available, load;
    std::array<const char*, 4> figures;
  };
  const Case cases[] = {
      {536870912, -2147483648LL, -1, 37, {"524288 KB", "0 KB", "-2097152 KB", "%37"}},
      {int64_t{24} << 30, 1023, 1024, 0, {"25165824 KB", "1 KB", "0 KB", "%0"}},
      {-1025, 2047, -2048, -5, {"-1 KB", "-2 KB", "1 KB", "%-5"}},
  };
  for (const Case& c : cases) {
    const auto lines = Unit1::MemoryLines(c.total, c.used, c.available, c.load);
    EXPECT_EQ(lines[0], "Physical Memory:" + std::string(36, ' ') + c.figures[0]);
    EXPECT_EQ(lines[1], "Momory Available To Windows:" + std::string(14, ' ') + c.figures[1]);
    EXPECT_EQ(lines[2], "Used Memory:" + std::string(41, ' ') + c.figures[2]);
    EXPECT_EQ(lines[3], "Memory Usage:" + std::string(40, ' ') + c.figures[3]);
  }
}

// F7, F8 and the links with no program to open them: the user is told
// which address could not be opened.
TEST_F(MainWindow, ALinkTheDesktopCannotOpenIsTold) {
  main_view.address_opens = false;
  const std::string site = Unit1::WebSiteAddress();
  const std::string update = Unit1::UpdatePageAddress();
  const std::string mail = Unit1::MailLink(Unit1::ContactAddress());
  const std::string no_browser = "error box: No Web Browser Could Be Started To Open ";
  const std::pair<std::function<void()>, Record> cases[] = {
      {[&] { form1.FormKeyDown(118); },  // F7
       {"open " + site + " maximised", no_browser + site + "."}},
      {[&] { form1.FormKeyDown(119); },  // F8
       {"open " + mail + " normal", "error box: No Mail Program Could Be Started To Write To " +
                                        Unit1::ContactAddress() + "."}},
      {[&] { form1.Label14Click(); }, {"open " + update + " maximised", no_browser + update + "."}},
  };
  for (const auto& [act, seen] : cases) {
    record.clear();
    act();
    EXPECT_EQ(record, seen);
  }
}

TEST_F(MainWindow, LinksAndHelpOpenWhatTheyName) {
  const std::string site = "open " + Unit1::WebSiteAddress() + " maximised";
  const std::string update = "open " + Unit1::UpdatePageAddress() + " maximised";
  const std::string mail =
      "open mailto:" + Unit1::ContactAddress() + "?subject=Korvandel 2003 normal";
  const std::pair<void (Unit1::*)(), std::string> cases[] = {
      {&Unit1::Label10Click, site},
      {&Unit1::Image1DblClick, site},
      {&Unit1::Image3DblClick, site},
      {&Unit1::Website1Click, site},
      {&Unit1::Label14Click, update},
      {&Unit1::Label7DblClick, update},
      {&Unit1::UpdatePage1Click, update},
      {&Unit1::Label12Click, mail},
      {&Unit1::cont1Click, mail},
      {&Unit1::SpeedButton4Click, "help topic 2"},
      {&Unit1::Label2Click, "help topic 2"},
      {&Unit1::SpeedButton5Click, "help topic 3"},
      {&Unit1::Label27Click, "help topic 3"},
      {&Unit1::Help1Click, "help finder"},
  };
  for (const auto& [handler, seen] : cases) {
    record.clear();
    (form1.*handler)();
    EXPECT_EQ(record, Record{seen});
  }
}

}  // namespace
}  // namespace kv::test
