// The main window: caption bar, pages, keys, pop-up menu, start-up and
// shutdown. Its code is split by page:
//   Form1.cpp          the window, caption bar, menu and keys
//   Form1_wipe.cpp     the Wipe page: file list, drops, Start Wiping
//   Form1_options.cpp  the Options page
//   Form1_about.cpp    the About page, memory monitor, links and help
#ifndef KORVANDEL_UI_QT_FORM1_H_
#define KORVANDEL_UI_QT_FORM1_H_

#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "file_list.h"
#include "run_state.h"
#include "settings.h"
#include "ui_Form1.h"

class FileListModel;
class XPMenuStyle;
class QMouseEvent;

class TForm1 : public QWidget, public Ui::TForm1, public kv::OptionsControls {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // --- window, caption bar, menu and keys (Form1.cpp) ---
  void FormCreate(QObject* sender);
  void FormShow(QObject* sender);
  void FormCloseQuery(QObject* sender, bool& can_close);
  void FormClose(QObject* sender);
  // Never consumes the key: it goes on to the focused control afterwards.
  void FormKeyDown(QObject* sender, int key, Qt::KeyboardModifiers shift);
  void Panel4MouseDown(QObject* sender);
  void Label37MouseDown(QObject* sender);
  void TabSheet1MouseDown(QObject* sender);
  void TabSheet2MouseDown(QObject* sender);
  void Image2DblClick(QObject* sender);
  void SpeedButton7Click();   // About page
  void SpeedButton8Click();   // Wipe page
  void SpeedButton9Click();   // help finder
  void SpeedButton10Click();  // minimise
  void SpeedButton11Click();  // close
  void SpeedButton12Click();  // Options page
  void Close1Click();
  void Help1Click();
  void About1Click();
  void Website1Click();
  void UpdatePage1Click();
  void cont1Click();
  void Configurations1Click();
  // Makes `page` the active page and runs its show handler; the page that is
  // already active runs nothing.
  void SetActivePage(QWidget* page);
  // The session asks the program to end (log-out, shut-down): no question is
  // asked, and every open one is cancelled. A run stops as Stop stops it,
  // leaves the file in progress in place and writes its log; the program
  // then closes. Outside a run it closes at once.
  void EndSession();

  // --- the Wipe page (Form1_wipe.cpp) ---
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void BitBtn1Click();
  void ListBox1DblClick();
  void TabSheet1Show(QObject* sender);
  // Adds what one drop delivers, only while the Wipe page is active.
  void dragDropFiles(const std::vector<std::filesystem::path>& items);
  void RemoveSelectedEntries();
  void UpdateSelectionLabel();
  void RunWipe();

  // --- the Options page (Form1_options.cpp) ---
  void TabSheet2Show(QObject* sender);
  void CheckBox1Click();
  void Label21Click();
  void Label22Click();
  // kv::OptionsControls: the page as the settings code sees it.
  bool Checked(kv::OptionBox box) const override;
  void SetChecked(kv::OptionBox box, bool checked) override;
  int16_t UpDown1Position() const override;
  void SetUpDown1Position(int16_t position) override;
  std::string Edit1Text() const override;
  void SetPassControlsEnabled(bool enabled) override;

  // --- the About page (Form1_about.cpp) ---
  void TabSheet4Show(QObject* sender);
  void TabSheet4Enter(QObject* sender);
  void Timer1Timer();
  void OpenWebSite();
  void OpenUpdatePage();
  void MailContact();
  void SpeedButton4Click();
  void Label2Click();
  void SpeedButton5Click();
  void Label27Click();
  void ApplicationEvents1Activate();

  // The options that runs and questions read, as the settings code last took
  // them from the Options page.
  kv::TRunOptions RunOptions;
  // The file list shown in ListBox1, and the hidden result list of a run.
  kv::FileList ListBox1Items;
  kv::FileList ListBox2;
  FileListModel* ListBox1Model = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction *Close1, *N3, *Help1, *About1, *N2, *online1, *Website1, *UpdatePage1, *N4, *cont1, *N1,
      *Configurations1;
  QTimer* Timer1 = nullptr;
  // The three mark pictures, by EntryMark; null once released.
  std::array<QPixmap*, 3> MarkIcons{};
  // True while RunWipe works.
  bool RunInProgress = false;

 signals:
  // A press has handed the window to the window system's move.
  void MoveStarted();
  // The window has closed at the session's request (EndSession): the
  // program ends, whatever other windows are open.
  void SessionEnded();

 private:
  void ApplyDesign();
  void BindControls();
  void BindWipePage();
  void BindOptionsPage();
  void BindAboutPage();
  void MoveWindow();
  // Appends the entries, as they were listed, to the file list.
  void AddEntries(std::vector<kv::FileEntry> entries);
  // Keeps the snapshot a settings operation took; shows its error, if any,
  // in the error box. True when there was none.
  bool TakeSettings(const kv::SettingsResult& result);
  void ReleaseMarkIcons();

  std::unique_ptr<XPMenuStyle> XPMenu1;
  QObject* key_preview_ = nullptr;
  bool close_after_run_ = false;
  bool ending_ = false;  // EndSession was called: closing asks nothing
};

// The one main window. Assigned before its creation code runs.
extern TForm1* Form1;

#endif  // KORVANDEL_UI_QT_FORM1_H_
