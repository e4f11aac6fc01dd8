// The main window's logic: everything the main window decides, for every
// front end (Form1 in each). A front end's handlers forward to the entry
// points below, which carry the names of the controls and events they stand
// for, and the logic tells the front end what to draw through MainView.
//
// Its code is split by page:
//   Unit1.cpp          start-up, caption bar, menu, keys and closing
//   Unit1_wipe.cpp     the Wipe page: the file list and the wipe run
//   Unit1_options.cpp  the Options page
//   Unit1_about.cpp    the About page, its memory figures, the links, help
//   Unit1_free_space.cpp  free-space cleaning from the pop-up menu
//   Unit1_trash.cpp    wiping the trash from the pop-up menu
#ifndef KORVANDEL_UI_UNIT1_H_
#define KORVANDEL_UI_UNIT1_H_

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "MainView.h"
#include "Unit2.h"
#include "file_list.h"
#include "free_space.h"
#include "last_action_log.h"
#include "run_state.h"
#include "settings.h"
#include "translation.h"
#include "trash.h"

namespace kv {

// Virtual key codes of the keys that the key map knows, as the platform
// numbers them; every front end turns its key events into these.
namespace vk {
inline constexpr int kInsert = 45;  // 0x2D
inline constexpr int kDelete = 46;  // 0x2E
inline constexpr int kF1 = 112;     // 0x70
inline constexpr int kF2 = 113;
inline constexpr int kF3 = 114;
inline constexpr int kF5 = 116;
inline constexpr int kF6 = 117;
inline constexpr int kF7 = 118;
inline constexpr int kF8 = 119;
inline constexpr int kF10 = 121;  // 0x79
}  // namespace vk

class Unit1 {
 public:
  // One row of the key map: a key and the command it invokes.
  struct KeyCommand {
    int key;                   // virtual key code
    const char* name;          // as the user knows it
    void (Unit1::*command)();  // the button's click or the link operation
    bool wipe_page_only;       // acts only while the Wipe page is active
  };
  // The key map, in the order of the main window's command table. Keys not
  // in it do nothing; modifiers are not looked at.
  static const std::array<KeyCommand, 10> kKeyMap;

  // The texts of the questions, notices and status that the logic words.
  static constexpr const char* kWipeQuestion =
      KV_TR_NOOP("Are You Sure To Wipe Selected Files From Disk?");
  static constexpr const char* kRemoveQuestion =
      KV_TR_NOOP("Are You Sure To Remove Selected File(s) From List?");
  static constexpr const char* kClearQuestion =
      KV_TR_NOOP("Are You Sure To Remove All Selected File(s) From List?");
  static constexpr const char* kExitQuestion =
      KV_TR_NOOP("Are You Sure To Exit From Varnholt Korvandel 2003?");
  static constexpr const char* kSavedNotice = KV_TR_NOOP("Configuration Saved Successfully.");
  static constexpr const char* kOpenDialogTitle = KV_TR_NOOP("Select File(s)");
  static constexpr const char* kFolderDialogTitle =
      KV_TR_NOOP("Select The Folder Whose Free Space To Clean");
  static constexpr const char* kTrashEmptyNotice = KV_TR_NOOP("The Trash Is Empty.");

  explicit Unit1(MainView& view);
  Unit1(const Unit1&) = delete;
  Unit1& operator=(const Unit1&) = delete;

  // --- start-up, window, caption bar, menu and keys (Unit1.cpp) ---
  // Creation: the mark icons, the Wipe page, an empty result list, the
  // settings, then the menu painter and the menu pictures. A settings error
  // is shown and ends the creation there; the window opens all the same.
  void FormCreate();
  // The window became visible: clears StopRequested and stops the progress
  // window's animation.
  void FormShow();
  // Asks the exit question when it is on; CanClose only on Yes.
  void FormCloseQuery(bool& CanClose);
  // Releases the mark icons.
  void FormClose();
  // Any close request of the window (the Close button, F10, the menu, a
  // double click on the program picture, the platform's own): true when the
  // window may close, after FormCloseQuery and FormClose have run. A close
  // that comes while a run works waits for the run's end, so the run's
  // entries never meet released icons, and is then asked again; once the
  // session ends, the window closes without a question.
  bool WindowClosing();
  // The session asks the program to end (log-out, shut-down): no question is
  // asked, and every open one is cancelled. A run stops as Stop stops it,
  // leaves the file in progress in place and writes its log; the program
  // then closes. Outside a run it closes at once.
  void EndSession();
  // The key map (kKeyMap). Never consumes the key: the front end passes it
  // on to the focused control afterwards.
  void FormKeyDown(int key);
  void Image2DblClick();
  void SpeedButton7Click();   // the About page
  void SpeedButton8Click();   // the Wipe page
  void SpeedButton9Click();   // the help finder
  void SpeedButton10Click();  // minimise
  void SpeedButton11Click();  // close
  void SpeedButton12Click();  // the Options page
  void Close1Click();
  void Help1Click();
  void About1Click();
  void Website1Click();
  void UpdatePage1Click();
  void cont1Click();
  void Configurations1Click();
  // Makes `page` the active page and runs its show handler; the page that is
  // already active runs nothing.
  void SetActivePage(Page page);
  // The program became the active application: repaints, then processes
  // pending messages.
  void ApplicationEvents1Activate();

  // --- the Wipe page (Unit1_wipe.cpp) ---
  void SpeedButton1Click();  // add files by the open dialog
  void SpeedButton2Click();  // remove the selected entries
  void SpeedButton3Click();  // clear the list
  void BitBtn1Click();       // Start Wiping
  void ListBox1DblClick();   // open the focused entry's folder
  void TabSheet1Show();
  // Adds what one drop delivers (folders walked), only while the Wipe page
  // is active.
  void dragDropFiles(std::span<const std::filesystem::path> items);
  void RemoveSelectedEntries();
  void UpdateSelectionLabel();
  void RunWipe();
  // The status text for a list of `count` entries.
  static std::string SelectionText(size_t count);
  // The status text once a wipe run has ended: "All 2,016 Files Wiped.", or
  // "2,011 Of 2,016 Files Wiped; 5 Left In The List.", led by "Stopped: "
  // when a stop ended it. It stands until the list changes.
  static std::string RunResultText(const RunSummary& summary);
  // The reason a row that a stop left unreached shows: it was not touched.
  static constexpr const char* kNotReachedReason =
      KV_TR_NOOP("not wiped: the run was stopped before it");
  // A path as UTF-8 for a text (its bytes as they are on POSIX).
  static std::string PathText(const std::filesystem::path& path);
  // What a screen reader says of a row of the file list: the path as the row
  // shows it (`shown_path`), the mark's word ("Normal", "Risky" or "Failed",
  // as the help names the pictures) and the mark's reason when there is one:
  // "/home/ann/a.txt, Risky: shared blocks". Nothing that the row's picture
  // and tooltip tell is left out.
  static std::string RowSpeech(std::string_view shown_path, const FileEntry& entry);
  // The mark's word and its reason alone: "Risky: shared blocks".
  static std::string MarkSpeech(const FileEntry& entry);

  // Runs `work` in the main window's place, as every run shows itself: the
  // main window hides, the progress window shows with its animation and a
  // clear StopRequested, and `work` runs with it. Then the progress window
  // closes, the main window comes back (showing it clears StopRequested and
  // stops the animation), `back` runs, pending messages run, and `after`
  // runs; a close asked for during the run comes last. Nothing happens
  // without a progress window. With `at_once` off, the windows stay as they
  // are until `work` calls ShowProgressWindow, and a run that never does
  // leaves them so: a run that is over in a moment shows no window.
  void RunUnderProgress(const std::function<void(Unit2& progress)>& work,
                        const std::function<void()>& back, const std::function<void()>& after,
                        bool at_once = true);
  // The main window steps aside for the progress window, with its animation
  // running; once per run, during RunUnderProgress.
  void ShowProgressWindow();

  // --- free-space cleaning (Unit1_free_space.cpp) ---
  // The pop-up menu's "Clean Free Space...": asks for a folder, then for
  // confirmation, then cleans the free space of the file system that holds
  // it under the progress window (RunFreeSpace). Cancel at either step does
  // nothing.
  void CleanFreeSpace1Click();
  // The confirmation question for `folder`.
  static std::string FreeSpaceQuestion(const std::filesystem::path& folder);
  // Cleans as a wipe run shows itself: the main window steps aside for the
  // progress window, whose overall bar follows the bytes, whose label names
  // the method and the time left, and whose Stop gives every block back. A
  // refusal or failure is shown in the error box, any other end in a notice
  // with what was reached and what was not. The run is logged while SaveLog
  // is on.
  void RunFreeSpace(const std::filesystem::path& folder);
  // Adds the cleaning's section to the last-action log.
  void LogFreeSpace(const std::filesystem::path& folder, const FreeSpaceResult& result);
  // The error box or the notice for a cleaning that ended.
  void ShowFreeSpaceResult(const std::filesystem::path& folder, const FreeSpaceResult& result);
  // What the run and its notice say, line by line: every detail.
  static std::vector<std::string> FreeSpaceReport(const std::filesystem::path& folder,
                                                  const FreeSpaceResult& result);
  // The notice's short form: what was reached and by which method, and what
  // was not reached and why; the rest waits behind "More Details...".
  static std::vector<std::string> FreeSpaceSummary(const std::filesystem::path& folder,
                                                   const FreeSpaceResult& result);
  // The cleaning itself; by default the engine's CleanFreeSpace on the
  // folder. Tests put a bounded one in its place.
  using FreeSpaceCleaner = std::function<FreeSpaceResult(
      const std::filesystem::path&, const FreeSpaceOptions&, FreeSpaceObserver*)>;
  void SetFreeSpaceCleaner(FreeSpaceCleaner cleaner) { free_space_cleaner_ = std::move(cleaner); }

  // --- the trash (Unit1_trash.cpp) ---
  // The pop-up menu's "Wipe Trash...": lists what the user's trash holds
  // (kv::WalkTrash, in the places SetTrashPlaces gave, else the running
  // system's, found afresh at each click) and asks, saying how many items
  // it holds (TrashQuestion). On Yes it wipes exactly what was listed as a
  // wipe run does, under the progress window with Stop, with the options
  // and the log of a wipe run; then removes the folders inside the trash
  // that the run emptied (not after a stop). The trash's own folders stay.
  // The result comes in a notice, or in the error box when anything was
  // not wiped or a trash folder was refused, each with its path and reason;
  // the files not wiped are added to the list, marked with their reasons.
  // An empty trash is told in a notice, and Cancel does nothing.
  void WipeTrash1Click();
  // The question for a trash that shows `shown` items and holds `files`
  // files (records included).
  static std::string TrashQuestion(size_t shown, size_t files);
  // The places where WipeTrash1Click looks for the trash folders.
  void SetTrashPlaces(platform::TrashPlaces places) { trash_places_ = std::move(places); }

  // --- the Options page (Unit1_options.cpp) ---
  void TabSheet2Show();
  void CheckBox1Click();
  void Label21Click();  // Save Settings
  void Label22Click();  // Load Defaults

  // --- the About page, links and help (Unit1_about.cpp) ---
  void TabSheet4Show();
  void TabSheet4Enter();
  void Timer1Timer();
  void OpenWebSite();
  void OpenUpdatePage();
  void MailContact();
  void Label10Click();
  void Image1DblClick();
  void Image3DblClick();
  void Label14Click();
  void Label7DblClick();
  void Label12Click();
  // Help: the Wipe page's topic "2", the Options page's topic "3".
  void Label2Click();
  void SpeedButton4Click();
  void Label27Click();
  void SpeedButton5Click();
  // The four memory lines, Label16 to Label19: total, available and used
  // memory in KB (bytes divided by 1024, truncated toward zero) and the load
  // in percent, each after its fixed prefix of blanks, with "%" before the
  // load.
  static std::array<std::string, 4> MemoryLines(int64_t total, int64_t used, int64_t available,
                                                int64_t load);
  // "Version: 2003 Released " followed by the release text.
  static std::string VersionLine(const char* released);
  // The maker's addresses, set by the build.
  static std::string WebSiteAddress();
  static std::string UpdatePageAddress();
  static std::string ContactAddress();
  // A new message to `address` with the subject "Korvandel 2003".
  static std::string MailLink(const std::string& address);
  // The error box's text when the desktop could start no browser for
  // `address`, or no mail program to write to `address`.
  static std::string NoBrowserText(const std::string& address);
  static std::string NoMailProgramText(const std::string& address);

  // The log that runs write while SaveLog is on; null (the default) for the
  // last-action log at its place (LastLogLocation).
  void SetRunLog(RunLog* log) { run_log_ = log; }

  MainView& View;
  // The progress window's logic, set once it has been created (after this
  // window, at start-up) and cleared when it goes.
  Unit2* Form2 = nullptr;
  // The options that runs and questions read, as the settings code last took
  // them from the Options page.
  TRunOptions RunOptions;
  // The file list, shown in ListBox1, and the hidden result list of a run.
  FileList ListBox1;
  FileList ListBox2;
  Page ActivePage = Page::kWipe;
  // True while RunWipe works.
  bool RunInProgress = false;

 private:
  bool progress_shown_ = false;  // ShowProgressWindow ran in this run
  // Keeps the snapshot a settings operation took; shows its error, if any,
  // in the error box. True when there was none.
  bool TakeSettings(const SettingsResult& result);
  // Appends the entries, as they were listed, to the file list.
  void AddEntries(std::vector<FileEntry> entries);
  // The log a run writes while SaveLog is on: the one SetRunLog gave, or
  // else a last-action log kept in `own`.
  RunLog& LogForRun(std::unique_ptr<LastActionLog>& own);

  RunLog* run_log_ = nullptr;
  FreeSpaceCleaner free_space_cleaner_;
  std::optional<platform::TrashPlaces> trash_places_;
  bool close_after_run_ = false;
  bool ending_ = false;  // EndSession was called: closing asks nothing
};

}  // namespace kv

#endif  // KORVANDEL_UI_UNIT1_H_
