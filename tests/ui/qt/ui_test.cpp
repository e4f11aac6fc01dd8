// The windows, driven through their controls as a user drives them. Widgets
// are found by their object names; questions are answered through the
// dialog seam, which also records what would have been shown.
#include <signal.h>

#include <QAccessible>
#include <QFileDialog>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "Application.h"
#include "Dialogs.h"
#include "EndSignals.h"
#include "FileListModel.h"
#include "Form1.h"
#include "Form2.h"
#include "PathText.h"
#include "kvsys.h"
#include "mounted_image.h"
#include "trash.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, size_t size, char fill = 'k') {
  std::ofstream out(path, std::ios::binary);
  const std::string block(64 * 1024, fill);
  for (size_t done = 0; done < size; done += block.size()) {
    out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), size - done)));
  }
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename T>
T* Find(const char* name, QWidget* window = nullptr) {
  T* widget = (window ? window : Form1)->findChild<T*>(name);
  if (widget == nullptr)
    qFatal("no widget named %s", name);
  return widget;
}

QString Label(const char* name) {
  return Find<QLabel>(name)->text();
}

// A key pressed while the main window has the focus: it arrives at the
// window's platform window, as a user's key does.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(Form1->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Answers every modal window that opens while it lives, as a user does:
// Cancel in a message box, Cancel in the file dialog. It records each
// window's title, so a window that opens twice is seen twice.
class ModalCanceller : public QObject {
 public:
  QStringList titles;

  ModalCanceller() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible())
        return;
      titles.append(modal->windowTitle());
      if (auto* box = qobject_cast<QMessageBox*>(modal))
        box->button(QMessageBox::Cancel)->click();
      else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

// Records the keys that reach the object it filters.
class KeyRecorder : public QObject {
 public:
  std::vector<int> keys;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      keys.push_back(static_cast<QKeyEvent*>(event)->key());
    return false;
  }
};

}  // namespace

class UiTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> config_;
  std::unique_ptr<QTemporaryDir> files_;

  fs::path Dir() const { return fs::path(files_->path().toStdString()); }
  fs::path SettingsFile() const {
    return fs::path(config_->path().toStdString()) / "Varnholt" / "settings.reg";
  }
  std::vector<std::pair<std::string, kv::EntryMark>> Entries() const {
    std::vector<std::pair<std::string, kv::EntryMark>> out;
    for (const auto& entry : Form1->Logic.ListBox1.entries) {
      out.emplace_back(entry.path.string(), entry.mark);
    }
    return out;
  }
  void AddByDialog(const QStringList& paths) {
    Dialogs::setNextFiles(paths);
    Find<QToolButton>("SpeedButton1")->click();
  }
  void Drop(const std::vector<fs::path>& items) {
    QList<QUrl> urls;
    for (const fs::path& item : items)
      urls.append(UrlFromPath(item));
    DropUrls(urls);
  }
  void DropUrls(const QList<QUrl>& urls) {
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1, &enter);
    QDropEvent drop(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1, &drop);
    delete mime;
  }

 private slots:
  void initTestCase() { Dialogs::setRecordUrls(true); }

  // Every test starts from a fresh main window and progress window, on a
  // config folder of its own, as the program starts.
  void init() {
    config_ = std::make_unique<QTemporaryDir>();
    files_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit());
    Dialogs::clearRecords();
    new TForm1();
    new TForm2();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->Logic.RunOptions.ConfirmClearList = false;
    Form1->Logic.RunOptions.ConfirmRemoveItems = false;
  }

  void cleanup() {
    delete Form2;
    delete Form1;
    QVERIFY(Form1 == nullptr && Form2 == nullptr);
  }

  void startsWithDefaultsStoredAndTheWipePage() {
    QCOMPARE(Find<QStackedWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet1"));
    QCOMPARE(Label("Label1"), QString("There Is No Selected File."));
    const std::string stored = ReadFile(SettingsFile());
    QVERIFY(stored.find("\"OVTimes\"=\"1\"") != std::string::npos);
    QVERIFY(stored.find("\"Conf-operstop\"=dword:00000001") != std::string::npos);
    QVERIFY(Form1->Logic.RunOptions.ConfirmDelete && Form1->Logic.RunOptions.ConfirmExit &&
            Form1->Logic.RunOptions.SaveLog);
    QCOMPARE(Form1->Logic.RunOptions.Passes, 1);
  }

  void keysShowPagesAndActOnTheWipePageOnly() {
    auto* pages = Find<QStackedWidget>("PageControl1");
    Key(Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Find<QWidget>("TabSheet2"));
    // Insert and Delete do nothing off the Wipe page.
    Dialogs::setNextFiles(QStringList{"/nowhere/a"});
    Key(Qt::Key_Insert);
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{0});
    Key(Qt::Key_F5, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), Find<QWidget>("TabSheet4"));
    QVERIFY(Form1->Timer1->isActive());
    Key(Qt::Key_F2);
    QCOMPARE(pages->currentWidget(), Find<QWidget>("TabSheet1"));
    QVERIFY(!Form1->Timer1->isActive());
    // On the Wipe page Insert opens the dialog (the queued answer), Delete removes.
    Key(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{1});
    QCOMPARE(Label("Label1"), QString("1 Selected File(s)."));
    auto* list = Find<QListView>("ListBox1");
    list->setFocus();
    list->selectionModel()->select(Form1->ListBox1Model->index(0), QItemSelectionModel::Select);
    Key(Qt::Key_Delete);
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{0});
    Dialogs::setNextFiles(QStringList{"/nowhere/a", "/nowhere/b"});
    Key(Qt::Key_Insert);
    // The window's handler never consumes a key: it goes on to the focused
    // control afterwards.
    KeyRecorder recorder;
    list->installEventFilter(&recorder);
    list->setCurrentIndex(Form1->ListBox1Model->index(0));
    Key(Qt::Key_F2);
    Key(Qt::Key_Down);
    QCOMPARE(recorder.keys, (std::vector<int>{Qt::Key_F2, Qt::Key_Down}));
    QCOMPARE(list->currentIndex().row(), 1);
  }

  void dropAddsFilesBelowFoldersOnlyOnTheWipePage() {
    const fs::path root = Dir() / "drop";
    fs::create_directories(root / "sub");
    WriteFile(root / "a.txt", 10);
    WriteFile(root / ".hidden", 10);
    WriteFile(root / "sub" / "b.txt", 10);
    const fs::path odd = Dir() / std::string("caf\xe9.txt");  // not UTF-8
    WriteFile(odd, 10);
    fs::create_symlink(root / "a.txt", Dir() / "link");

    Find<QToolButton>("SpeedButton12")->click();
    Drop({root});
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{0});
    QCOMPARE(Label("Label1"), QString("There Is No Selected File."));

    Find<QToolButton>("SpeedButton8")->click();
    Drop({root, odd, Dir() / "link"});
    std::vector<std::string> got;
    for (const auto& [path, mark] : Entries())
      got.push_back(path);
    QCOMPARE(got.size(), size_t{5});
    std::sort(got.begin(), got.begin() + 3);
    QCOMPARE(got[0], (root / ".hidden").string());
    QCOMPARE(got[1], (root / "a.txt").string());
    QCOMPARE(got[2], (root / "sub" / "b.txt").string());
    QCOMPARE(got[3], odd.string());
    QCOMPARE(Entries()[4].second, kv::EntryMark::kRisky);
    QCOMPARE(Entries()[0].second, kv::EntryMark::kNormal);
    QCOMPARE(Label("Label1"), QString("5 Selected File(s)."));
  }

  // A drop names a file for certain only by an absolute local path: an
  // empty or relative path (which would be taken against this program's
  // folder) or a file on another host adds nothing.
  void dropTakesOnlyAbsoluteLocalPaths() {
    WriteFile(Dir() / "here.txt", 10);
    const QString absolute = QString::fromStdString((Dir() / "here.txt").string());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(files_->path()));
    DropUrls({QUrl("file:"), UrlFromPath(""), UrlFromPath("here.txt"), QUrl("file:here.txt"),
              QUrl("file://elsewhere" + absolute)});
    QDir::setCurrent(before);
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{0});
    QCOMPARE(Label("Label1"), QString("There Is No Selected File."));
    DropUrls({QUrl::fromLocalFile(absolute), QUrl("file://localhost" + absolute)});
    QCOMPARE(Entries(), (std::vector<std::pair<std::string, kv::EntryMark>>{
                            {absolute.toStdString(), kv::EntryMark::kNormal},
                            {absolute.toStdString(), kv::EntryMark::kNormal}}));
  }

  // An entry's reason for its mark is its row's tooltip; a row without one
  // shows none.
  void aRowsTooltipIsItsReason() {
    const std::string reason = "reached through a symbolic link \xe2\x80\x94 \xc3\xa9";
    kv::AddEntry(Form1->Logic.ListBox1,
                 kv::FileEntry{"/x/linked", kv::EntryMark::kRisky, {}, reason});
    kv::AddEntry(Form1->Logic.ListBox1, kv::FileEntry{"/x/plain", kv::EntryMark::kNormal, {}, ""});
    Form1->ListRowsChanged();
    QCOMPARE(Form1->ListBox1Model->index(0).data(Qt::ToolTipRole).toString(),
             QString::fromUtf8(reason));
    QVERIFY(!Form1->ListBox1Model->index(1).data(Qt::ToolTipRole).isValid());

    // What a screen reader says of each row: path, mark and reason.
    kv::AddEntry(Form1->Logic.ListBox1,
                 kv::FileEntry{"/x/failed", kv::EntryMark::kFailed, {}, "in use"});
    Form1->ListRowsChanged();
    const QString spoken[] = {"/x/linked, Risky: " + QString::fromUtf8(reason), "/x/plain, Normal",
                              "/x/failed, Failed: in use"};
    for (int row = 0; row < 3; ++row) {
      const QModelIndex index = Form1->ListBox1Model->index(row);
      QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), spoken[row]);
      QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), spoken[row].section(", ", 1));
    }

    // As the pointer rests on each row.
    auto* list = Find<QListView>("ListBox1");
    for (int row : {0, 1}) {
      const QPoint at = list->visualRect(Form1->ListBox1Model->index(row)).center();
      QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
      QApplication::sendEvent(list->viewport(), &event);
      if (row == 0)
        QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(reason));
      else
        QTRY_VERIFY(!QToolTip::isVisible());
    }
  }

  // Each reason the engine finds for a risky file reaches its row's
  // tooltip, through a drop of the file or of its folder as a user makes
  // it: a link in the path, and the file systems whose blocks an overwrite
  // may miss, each in an image of its own, mounted after the one before it
  // went (often on the same loop device). Rows whose file system cannot be
  // had here are named in the skip message. (Flash storage is added to these
  // where the machine's disk is flash; a network file system cannot be made
  // here.)
  void eachRiskReasonIsItsRowsTooltip() {
    const struct Row {
      const char* reason;
      const char* mkfs;  // null: no image, the file lies under a linked folder
      uint64_t size;
      const char* options;  // mount options
      const char* setup;    // run in the folder that holds "file", with @ for it
      bool by_folder;       // dropped as its folder, so that the walk lists it
    } rows[] = {
        {"reached through a symbolic link", nullptr, 0, "", "", false},
        {"copy-on-write file system", "mkfs.btrfs -q -f", 256 << 20, "", "", true},
        {"shared blocks", "mkfs.xfs -q -f -m reflink=1", 320 << 20, "",
         "cp --reflink=always @/file @/copy", true},
        {"inline data", "mkfs.ext4 -q -F -O inline_data -I 256", 64 << 20, "", "", false},
        {"the journal may keep copies of its blocks", "mkfs.ext4 -q -F", 64 << 20, "data=journal",
         "", true},
    };
    QStringList skipped;
    for (const Row& row : rows) {
      QTemporaryDir scratch;
      kv::test::MountedImage image(scratch.path().toStdString());
      fs::path folder;
      if (row.mkfs == nullptr) {
        fs::create_directories(Dir() / "real");
        fs::create_directory_symlink(Dir() / "real", Dir() / "via");
        folder = Dir() / "via";
      } else if (const std::string why = image.Make(row.mkfs, row.size, row.options);
                 !why.empty()) {
        skipped.append(QString(row.reason) + ": " + QString::fromStdString(why));
        continue;
      } else {
        folder = image.mount() / "folder";
        fs::create_directory(folder);
      }
      const fs::path file = folder / "file";
      // Small enough for ext4 to keep it in the inode when it may.
      WriteFile(file, 30);
      std::string setup = row.setup;
      for (size_t at = setup.find('@'); at != std::string::npos; at = setup.find('@'))
        setup.replace(at, 1, "'" + folder.string() + "'");
      if (!setup.empty())
        QCOMPARE(kv::test::QuietShell(setup), 0);
      ::sync();

      kv::ClearEntries(Form1->Logic.ListBox1);
      Form1->ListRowsChanged();
      Drop({row.by_folder ? folder : file});
      const auto& entries = Form1->Logic.ListBox1.entries;
      const auto found = std::find_if(entries.begin(), entries.end(),
                                      [&](const kv::FileEntry& e) { return e.path == file; });
      QVERIFY2(found != entries.end(), row.reason);
      const int at = static_cast<int>(found - entries.begin());
      QVERIFY2(found->mark == kv::EntryMark::kRisky, row.reason);
      const QString tip = Form1->ListBox1Model->index(at).data(Qt::ToolTipRole).toString();
      QVERIFY2(tip.split("; ").contains(row.reason), qPrintable(row.reason + (" not in: " + tip)));
      kv::ClearEntries(Form1->Logic.ListBox1);
      Form1->ListRowsChanged();
    }
    if (!skipped.isEmpty())
      QSKIP(qPrintable("left out: " + skipped.join("; ")));
  }

  void removeAndClearAskOnlyWhenOnAndThereIsSomethingToDo() {
    AddByDialog({"/x/0", "/x/1", "/x/2", "/x/3", "/x/4", "/x/5", "/x/6", "/x/7", "/x/8", "/x/9"});
    auto* list = Find<QListView>("ListBox1");
    auto* selection = list->selectionModel();
    Form1->Logic.RunOptions.ConfirmRemoveItems = true;
    // Nothing selected: no question, nothing removed, the label refreshed.
    Find<QToolButton>("SpeedButton2")->click();
    QVERIFY(Dialogs::shownTexts().isEmpty());
    QCOMPARE(Label("Label1"), QString("10 Selected File(s)."));
    for (int row : {1, 4, 8}) {
      selection->select(Form1->ListBox1Model->index(row), QItemSelectionModel::Select);
    }
    Dialogs::setNextAnswer(QMessageBox::Cancel);
    Find<QToolButton>("SpeedButton2")->click();
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{"Confirm: Are You Sure To Remove Selected File(s) From List?"});
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{10});
    Dialogs::setNextAnswer(QMessageBox::Yes);
    Find<QToolButton>("SpeedButton2")->click();
    std::vector<std::string> left;
    for (const auto& [path, mark] : Entries())
      left.push_back(path);
    QCOMPARE(left,
             (std::vector<std::string>{"/x/0", "/x/2", "/x/3", "/x/5", "/x/6", "/x/7", "/x/9"}));
    QVERIFY(!selection->hasSelection());
    QCOMPARE(Label("Label1"), QString("7 Selected File(s)."));

    // Without the question: removes at once.
    Form1->Logic.RunOptions.ConfirmRemoveItems = false;
    selection->select(Form1->ListBox1Model->index(0), QItemSelectionModel::Select);
    Dialogs::clearRecords();
    Find<QToolButton>("SpeedButton2")->click();
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{6});
    QVERIFY(Dialogs::shownTexts().isEmpty());

    Form1->Logic.RunOptions.ConfirmClearList = true;
    Dialogs::setNextAnswer(QMessageBox::Cancel);
    Find<QToolButton>("SpeedButton3")->click();
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{6});
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{"Confirm: Are You Sure To Remove All Selected File(s) From List?"});
    Dialogs::setNextAnswer(QMessageBox::Yes);
    Find<QToolButton>("SpeedButton3")->click();
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{0});
    QCOMPARE(Label("Label1"), QString("There Is No Selected File."));
    Dialogs::clearRecords();
    Find<QToolButton>("SpeedButton3")->click();  // empty list: no question
    QVERIFY(Dialogs::shownTexts().isEmpty());
  }

  void doubleClickOpensTheEntrysFolder() {
    auto* list = Find<QListView>("ListBox1");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(Dialogs::recordedUrls().isEmpty());
    AddByDialog({"/data/with space/x.txt"});
    list->setCurrentIndex(Form1->ListBox1Model->index(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
    QCOMPARE(Dialogs::recordedUrls(), QList<QUrl>{QUrl::fromLocalFile("/data/with space/")});
  }

  void wipeWithStopDuringTheSecondFile() {
    const fs::path failing = Dir() / "missing-folder" / "gone.txt";
    const fs::path first = Dir() / "first.bin";
    const fs::path second = Dir() / "second.bin";
    const fs::path third = Dir() / "third.bin";
    WriteFile(first, 1000);
    WriteFile(second, 16u << 20);
    WriteFile(third, 1000);
    AddByDialog({QString::fromStdString(failing.string()), QString::fromStdString(first.string()),
                 QString::fromStdString(second.string()), QString::fromStdString(third.string())});
    Form1->Logic.RunOptions.ConfirmDelete = true;
    Form1->Logic.RunOptions.ConfirmStop = true;
    Form1->Logic.RunOptions.SaveLog = false;

    // Cancel at the question: nothing happens.
    Dialogs::setNextAnswer(QMessageBox::Cancel);
    Find<QPushButton>("BitBtn1")->click();
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{4});
    QVERIFY(fs::exists(first));

    // Press Stop while the second file (index 2) is being overwritten: the
    // first press is answered Cancel and changes nothing, the second Yes.
    auto* file_bar = Find<QProgressBar>("ProgressBar1", Form2);
    auto* overall = Find<QProgressBar>("ProgressBar2", Form2);
    int presses = 0;
    bool window_stayed = false;
    QMetaObject::Connection hook =
        connect(file_bar, &QProgressBar::valueChanged, this, [&](int value) {
          if (overall->value() != 2 || value >= 100 || presses > 0)
            return;
          QVERIFY(Form2->isVisible());
          QVERIFY(!Form1->isVisible());
          Dialogs::setNextAnswer(QMessageBox::Cancel);
          Find<QPushButton>("BitBtn1", Form2)->click();
          window_stayed = Form2->isVisible() && !Form2->Logic.StopRequested.Requested();
          // The platform's close is refused during the run.
          Form2->close();
          window_stayed = window_stayed && Form2->isVisible();
          Dialogs::setNextAnswer(QMessageBox::Yes);
          Find<QPushButton>("BitBtn1", Form2)->click();
          presses = 2;
        });
    Dialogs::setNextAnswer(QMessageBox::Yes);
    Find<QPushButton>("BitBtn1")->click();
    disconnect(hook);

    QCOMPARE(presses, 2);
    QVERIFY(window_stayed);
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(!Form2->Logic.StopRequested.Requested());
    QVERIFY(!Form2->Animate1->active());
    // The files are one batch, which the stop leaves unflushed: the file
    // overwritten before it and the file in progress are left in place, not
    // deleted, and go back into the list with the entries not reached,
    // marked as partly overwritten.
    QCOMPARE(fs::file_size(first), uintmax_t{1000});
    QCOMPARE(fs::file_size(second), uintmax_t{16u << 20});
    QCOMPARE(fs::file_size(third), uintmax_t{1000});
    QCOMPARE(Entries(), (std::vector<std::pair<std::string, kv::EntryMark>>{
                            {failing.string(), kv::EntryMark::kFailed},
                            {first.string(), kv::EntryMark::kRisky},
                            {second.string(), kv::EntryMark::kRisky},
                            {third.string(), kv::EntryMark::kNormal}}));
    // Each row's tooltip says why it carries its mark: the failed step and
    // the system's message, the stop for the files it left partly
    // overwritten or never reached.
    const auto tip = [](int row) {
      return Form1->ListBox1Model->index(row).data(Qt::ToolTipRole).toString();
    };
    QCOMPARE(tip(0), QString::fromStdString(
                         "could not reach its folder: " +
                         std::make_error_code(std::errc::no_such_file_or_directory).message()));
    QVERIFY2(tip(1).startsWith("partly overwritten by a stopped run"), qPrintable(tip(1)));
    QVERIFY2(tip(2).startsWith("partly overwritten by a stopped run"), qPrintable(tip(2)));
    QCOMPARE(tip(3), QString("not wiped: the run was stopped before it"));
    QCOMPARE(Label("Label1"), QString("Stopped: 0 Of 4 Files Wiped; 4 Left In The List."));
    QVERIFY(!Find<QListView>("ListBox1")->selectionModel()->hasSelection());
    QCOMPARE(Dialogs::shownTexts(),
             (QStringList{"Warning: Are You Sure To Wipe Selected Files From Disk?",
                          "Warning: Are You Sure To Wipe Selected Files From Disk?",
                          "Confirm: Are You Sure To Abort The Wipe Operation?",
                          "Confirm: Are You Sure To Abort The Wipe Operation?"}));
  }

  // The session's end (SIGTERM at log-out or shut-down) during a run stops
  // it as Stop does, asking nothing, also while the stop question is open:
  // the file in progress stays in place and goes back into the list with the
  // files not reached, and the window then closes without the exit question.
  void sessionEndDuringARunStopsItAndCloses_data() {
    QTest::addColumn<bool>("question_open");
    QTest::newRow("while a file is overwritten") << false;
    QTest::newRow("while the stop question is open") << true;
  }

  void sessionEndDuringARunStopsItAndCloses() {
    QFETCH(bool, question_open);
    EndSignals end_signals([] { Form1->Logic.EndSession(); });
    QSignalSpy ended(Form1, &TForm1::SessionEnded);
    const fs::path first = Dir() / "first.bin";
    const fs::path second = Dir() / "second.bin";
    const fs::path third = Dir() / "third.bin";
    WriteFile(first, 1000);
    WriteFile(second, 16u << 20);
    WriteFile(third, 1000);
    AddByDialog({QString::fromStdString(first.string()), QString::fromStdString(second.string()),
                 QString::fromStdString(third.string())});
    Form1->Logic.RunOptions.ConfirmDelete = false;
    Form1->Logic.RunOptions.ConfirmStop = true;
    Form1->Logic.RunOptions.ConfirmExit = true;
    Form1->Logic.RunOptions.SaveLog = false;

    // Every question that shows up is recorded, and none is answered.
    QStringList questions;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && (questions.isEmpty() || questions.last() != modal->windowTitle()))
        questions << modal->windowTitle();
    });
    watch.start(10);
    auto* file_bar = Find<QProgressBar>("ProgressBar1", Form2);
    auto* overall = Find<QProgressBar>("ProgressBar2", Form2);
    bool sent = false;
    QMetaObject::Connection hook =
        connect(file_bar, &QProgressBar::valueChanged, this, [&](int value) {
          if (overall->value() != 1 || value >= 100 || sent)
            return;
          sent = true;
          if (question_open) {
            // The signal comes while the question waits for its answer.
            QTimer::singleShot(200, [] { raise(SIGTERM); });
            Find<QPushButton>("BitBtn1", Form2)->click();
          } else {
            raise(SIGTERM);
          }
        });
    Find<QPushButton>("BitBtn1")->click();
    disconnect(hook);
    watch.stop();

    QVERIFY(sent);
    QCOMPARE(questions, question_open ? QStringList{"Confirm"} : QStringList{});
    // One batch, left unflushed by the stop: nothing of it is cut or deleted.
    QCOMPARE(fs::file_size(first), uintmax_t{1000});
    QCOMPARE(fs::file_size(second), uintmax_t{16u << 20});
    QCOMPARE(ReadFile(third), std::string(1000, 'k'));
    QCOMPARE(Entries(), (std::vector<std::pair<std::string, kv::EntryMark>>{
                            {first.string(), kv::EntryMark::kRisky},
                            {second.string(), kv::EntryMark::kRisky},
                            {third.string(), kv::EntryMark::kNormal}}));
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form1->MarkIcons[0] == nullptr);
    QVERIFY(Dialogs::shownTexts().isEmpty());
  }

  // Outside a run, the session's end closes the window at once: no exit
  // question, and a question that is open is cancelled.
  void sessionEndOutsideARunClosesWithoutAsking() {
    EndSignals end_signals([] { Form1->Logic.EndSession(); });
    QSignalSpy ended(Form1, &TForm1::SessionEnded);
    Form1->Logic.RunOptions.ConfirmExit = true;
    Form1->Logic.RunOptions.ConfirmDelete = true;
    AddByDialog({"/x/kept"});
    // The wipe question is open when the signal comes; Cancel is its answer.
    QTimer::singleShot(200, [] { raise(SIGTERM); });
    Find<QPushButton>("BitBtn1")->click();
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form1->MarkIcons[0] == nullptr);
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{1});
    QVERIFY(Dialogs::shownTexts().isEmpty());
  }

  void optionsAreSavedReloadedAndUnsavedEditsDropped() {
    Find<QToolButton>("SpeedButton12")->click();
    auto* exit_box = Find<QCheckBox>("CheckBox6");
    auto* overwrite = Find<QCheckBox>("CheckBox1");
    QVERIFY(exit_box->isChecked());
    // Unsaved: an unticked box comes back ticked, RunOptions never changed.
    Find<QCheckBox>("CheckBox3")->setChecked(false);
    Find<QToolButton>("SpeedButton8")->click();
    Find<QToolButton>("SpeedButton12")->click();
    QVERIFY(Find<QCheckBox>("CheckBox3")->isChecked());
    QVERIFY(Form1->Logic.RunOptions.ConfirmDelete);

    // Saved: the pass count steps with wrapping, overwrite off keeps it.
    Find<UpDown>("UpDown1")->stepBy(-1);
    QCOMPARE(Find<QLineEdit>("Edit1")->text(), QString("3"));
    overwrite->setChecked(false);
    QVERIFY(!Find<QLineEdit>("Edit1")->isEnabled());
    exit_box->setChecked(false);
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(Find<QLabel>("Label21"), Qt::LeftButton);
    QCOMPARE(Dialogs::shownTexts(), QStringList{"Information: Configuration Saved Successfully."});
    QCOMPARE(Form1->Logic.RunOptions.Passes, 0);
    QVERIFY(!Form1->Logic.RunOptions.ConfirmExit);
    const std::string stored = ReadFile(SettingsFile());
    QVERIFY(stored.find("\"OVTimes\"=\"3\"") != std::string::npos);
    QVERIFY(stored.find("\"Conf-Exit\"=dword:00000000") != std::string::npos);

    // Load Defaults puts everything back and stores it.
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(Find<QLabel>("Label22"), Qt::LeftButton);
    QVERIFY(overwrite->isChecked() && exit_box->isChecked());
    QCOMPARE(Form1->Logic.RunOptions.Passes, 1);
    QVERIFY(Find<QLineEdit>("Edit1")->isEnabled());
  }

  // The read-back box sits in the pass count's row, goes with the pass
  // controls, is stored as "Verify" and reaches runs only with overwriting.
  void readBackBoxIsStoredAndTakenOnlyWithOverwriting() {
    QVERIFY(ReadFile(SettingsFile()).find("\"Verify\"=dword:00000000") != std::string::npos);
    QVERIFY(!Form1->Logic.RunOptions.Verify);
    Find<QToolButton>("SpeedButton12")->click();
    auto* verify = Find<QCheckBox>("CheckBox2");
    auto* overwrite = Find<QCheckBox>("CheckBox1");
    QCOMPARE(verify->parentWidget(), Find<QWidget>("GroupBox1"));
    QVERIFY(verify->isVisible() && verify->isEnabled() && !verify->isChecked());
    QTest::mouseClick(verify, Qt::LeftButton);
    QVERIFY(verify->isChecked());
    QVERIFY(!Form1->Logic.RunOptions.Verify);  // not saved yet
    const auto save = [] {
      Dialogs::setNextAnswer(QMessageBox::Ok);
      QTest::mouseClick(Find<QLabel>("Label21"), Qt::LeftButton);
    };
    save();
    QVERIFY(Form1->Logic.RunOptions.Verify);
    QVERIFY(ReadFile(SettingsFile()).find("\"Verify\"=dword:00000001") != std::string::npos);

    overwrite->setChecked(false);
    QVERIFY(!verify->isEnabled());
    save();
    QVERIFY(!Form1->Logic.RunOptions.Verify);
    QVERIFY(ReadFile(SettingsFile()).find("\"Verify\"=dword:00000001") != std::string::npos);

    // Shown again, the page comes from the store.
    overwrite->setChecked(true);
    verify->setChecked(false);
    Find<QToolButton>("SpeedButton8")->click();
    Find<QToolButton>("SpeedButton12")->click();
    QVERIFY(verify->isChecked() && !verify->isEnabled());
  }

  void anUnreadableValueShowsTheErrorBox() {
    Find<QToolButton>("SpeedButton8")->click();
    std::ofstream(SettingsFile(), std::ios::trunc) << "Windows Registry Editor Version 5.00\r\n\r\n"
                                                      "[HKEY_CURRENT_USER\\Software\\Varnholt]\r\n"
                                                      "\"Overwrite\"=dword:00000001\r\n"
                                                      "\"OVTimes\"=\"abc\"\r\n";
    const kv::TRunOptions before = Form1->Logic.RunOptions;
    Dialogs::setNextAnswer(QMessageBox::Ok);
    // Through the key, so the error travels the way a user's does.
    Key(Qt::Key_F3);
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{"Varnholt Korvandel 2003: 'abc' is not a valid integer value."});
    QCOMPARE(Find<QStackedWidget>("PageControl1")->currentWidget(), Find<QWidget>("TabSheet2"));
    QCOMPARE(Form1->Logic.RunOptions.Passes, before.Passes);
    Dialogs::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(Find<QLabel>("Label22"), Qt::LeftButton);  // repair
  }

  void aboutPageShowsTheReleaseAndRunsTheTimerOnlyWhileCurrent() {
    auto* version = Find<QLabel>("Label8");
    version->setText("stale");
    Find<QToolButton>("SpeedButton7")->click();
    QCOMPARE(version->text(), QString("Version: 2003 Released ") + Released());
    QVERIFY(Form1->Timer1->isActive());
    QTRY_VERIFY(Label("Label16").endsWith(" KB"));
    // The same page again runs nothing; another page stops the timer.
    version->setText("stale");
    Find<QToolButton>("SpeedButton7")->click();
    QCOMPARE(version->text(), QString("stale"));
    Find<QToolButton>("SpeedButton12")->click();
    QVERIFY(!Form1->Timer1->isActive());
    Find<QToolButton>("SpeedButton7")->click();
    QCOMPARE(version->text(), QString("Version: 2003 Released ") + Released());
    Find<QToolButton>("SpeedButton8")->click();
    QVERIFY(!Form1->Timer1->isActive());
  }

  void everyLinkCallerOpensItsAddress_data() {
    const QUrl site(QString::fromStdString(kv::Unit1::WebSiteAddress()));
    const QUrl update(QString::fromStdString(kv::Unit1::UpdatePageAddress()));
    const QUrl mail("mailto:" + QString::fromStdString(kv::Unit1::ContactAddress()) +
                    "?subject=Korvandel%202003");
    // How: "click" or "dclick" on the label, "menu" for the menu item, "key"
    // for the function key.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("Label10") << "click" << site;
    QTest::newRow("Image1") << "dclick" << site;
    QTest::newRow("Image3") << "dclick" << site;
    QTest::newRow("Website1") << "menu" << site;
    QTest::newRow("F7") << "key" << site;
    QTest::newRow("Label14") << "click" << update;
    QTest::newRow("Label7") << "dclick" << update;
    QTest::newRow("UpdatePage1") << "menu" << update;
    QTest::newRow("Label12") << "click" << mail;
    QTest::newRow("cont1") << "menu" << mail;
    QTest::newRow("F8") << "key" << mail;
  }

  void everyLinkCallerOpensItsAddress() {
    QFETCH(QString, how);
    QFETCH(QUrl, url);
    const QByteArray caller = QTest::currentDataTag();
    Find<QToolButton>("SpeedButton7")->click();
    if (how == "click")
      QTest::mouseClick(Find<QLabel>(caller.constData()), Qt::LeftButton);
    if (how == "dclick")
      QTest::mouseDClick(Find<QLabel>(caller.constData()), Qt::LeftButton);
    if (how == "menu")
      Form1->findChild<QAction*>(QString::fromLatin1(caller))->trigger();
    if (how == "key")
      Key(caller == "F7" ? Qt::Key_F7 : Qt::Key_F8);
    QCOMPARE(Dialogs::recordedUrls(), QList<QUrl>{url});
    // The subject travels percent-encoded.
    if (url.scheme() == "mailto") {
      QCOMPARE(Dialogs::recordedUrls().value(0).toString(QUrl::FullyEncoded),
               "mailto:" + QString::fromStdString(kv::Unit1::ContactAddress()) +
                   "?subject=Korvandel%202003");
    }
  }

  // The labels that act as links take the focus with Tab and answer Enter
  // and Space as they answer a click, and a screen reader's press action;
  // each runs its action once.
  void linksAnswerTheKeyboardAndTheScreenReader_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    const QString site = QString::fromStdString(kv::Unit1::WebSiteAddress());
    const QString update = QString::fromStdString(kv::Unit1::UpdatePageAddress());
    QTest::newRow("Label10 Enter") << "Label10"
                                   << "enter" << site;
    QTest::newRow("Label14 Space") << "Label14"
                                   << "space" << update;
    QTest::newRow("Label10 press") << "Label10"
                                   << "press" << site;
    QTest::newRow("Label21 Enter") << "Label21"
                                   << "enter"
                                   << "Information: Configuration Saved Successfully.";
    QTest::newRow("Label22 press") << "Label22"
                                   << "press"
                                   << "Information: Configuration Saved Successfully.";
  }

  void linksAnswerTheKeyboardAndTheScreenReader() {
    QFETCH(QString, label);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    auto* link = Find<QLabel>(label.toLatin1().constData());
    Find<QToolButton>(link->parentWidget() == Find<QWidget>("TabSheet2") ? "SpeedButton12"
                                                                         : "SpeedButton7")
        ->click();
    QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    Dialogs::setNextAnswer(QMessageBox::Ok);
    if (how == "press") {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
      QVERIFY(face != nullptr && face->actionInterface() != nullptr);
      QVERIFY(face->role() == QAccessible::Link || face->role() == QAccessible::Button);
      face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
      link->setFocus();
      QTest::keyClick(link, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
    }
    const QStringList urls = [] {
      QStringList texts;
      for (const QUrl& url : Dialogs::recordedUrls())
        texts.append(url.toString());
      return texts;
    }();
    QCOMPARE(urls + Dialogs::shownTexts(), QStringList{shown});
  }

  // Shift+F10 and the Menu key open the program picture's menu on its first
  // row, where the mouse alone reached it; Shift+F10 is not F10, which asks
  // the exit question.
  void menuKeysOpenThePopupMenu_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  }

  void menuKeysOpenThePopupMenu() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    auto* menu = Find<QMenu>("PopupMenu1");
    Key(key, Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().first());
    QVERIFY(Dialogs::shownTexts().isEmpty());
    menu->close();
    QVERIFY(Form1->isVisible());
  }

  // Each key opens its window once: the key must not reach the window's key
  // handler again once the modal window has closed and left no control
  // with the focus.
  void keysThatOpenAModalWindowOpenItOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("title");
    QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << "Select File(s)";
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier)
                                 << "Select File(s)";
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "Confirm";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "Confirm";
  }

  void keysThatOpenAModalWindowOpenItOnce() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, title);
    AddByDialog({"/x/kept"});
    auto* list = Find<QListView>("ListBox1");
    list->selectionModel()->select(Form1->ListBox1Model->index(0), QItemSelectionModel::Select);
    list->setFocus();
    Form1->Logic.RunOptions.ConfirmRemoveItems = true;
    QVERIFY(Form1->Logic.RunOptions.ConfirmExit);
    ModalCanceller canceller;
    Key(key, Qt::KeyboardModifiers::fromInt(modifiers));
    QTest::qWait(200);
    QCOMPARE(canceller.titles, QStringList{title});
    QVERIFY(Form1->isVisible());
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{1});
  }

  // The open dialog takes several typed names, existing or not; a typed
  // folder opens that folder.
  void openDialogTakesTypedNamesThatDoNotExist() {
    fs::create_directory(Dir() / "sub");
    int step = 0;
    QStringList boxes;  // a refusal such as "File not found." would be one
    QTimer driver;
    // OK is pressed from the event loop, as a user presses it, so that a box
    // the dialog opens is seen and answered by the next tick.
    const auto press_ok = [](QDialog* dialog) {
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
    connect(&driver, &QTimer::timeout, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.append(box->text());
        box->button(QMessageBox::Ok)->click();
        return;
      }
      auto* dialog = qobject_cast<Dialogs::OpenFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr)
        return;
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name != nullptr);
      if (step == 0) {
        QCOMPARE(dialog->windowTitle(), QString("Select File(s)"));
        dialog->setDirectory(QString::fromStdString(Dir().string()));
        name->setText("sub");
        press_ok(dialog);
        step = 1;
      } else if (step == 1) {
        // The folder was opened, not taken.
        QCOMPARE(fs::path(dialog->directory().absolutePath().toStdString()), Dir() / "sub");
        name->setText("\"gone 1\" \"gone2\"");
        press_ok(dialog);
        step = 2;
      } else {
        dialog->reject();  // it refused the names and stayed
      }
    });
    driver.start(20);
    Key(Qt::Key_Insert);
    driver.stop();
    QCOMPARE(boxes, QStringList{});
    QCOMPARE(step, 2);
    std::vector<std::string> got;
    for (const auto& [path, mark] : Entries())
      got.push_back(path);
    QCOMPARE(got, (std::vector<std::string>{(Dir() / "sub" / "gone 1").string(),
                                            (Dir() / "sub" / "gone2").string()}));
    QCOMPARE(Label("Label1"), QString("2 Selected File(s)."));
  }

  // Only a left press on a bare background moves the window: the caption
  // bar, its title, the Wipe and Options pages. Presses on the controls on
  // them, and other buttons, do not.
  void pressesThatMoveTheWindow_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("caption bar") << "SpeedButton8"
                                 << "Panel4" << int(Qt::LeftButton) << true;
    QTest::newRow("title") << "SpeedButton8"
                           << "Label37" << int(Qt::LeftButton) << true;
    QTest::newRow("Wipe page") << "SpeedButton8"
                               << "TabSheet1" << int(Qt::LeftButton) << true;
    QTest::newRow("Options page") << "SpeedButton12"
                                  << "TabSheet2" << int(Qt::LeftButton) << true;
    QTest::newRow("right on caption bar") << "SpeedButton8"
                                          << "Panel4" << int(Qt::RightButton) << false;
    QTest::newRow("middle on Wipe page") << "SpeedButton8"
                                         << "TabSheet1" << int(Qt::MiddleButton) << false;
    QTest::newRow("program picture") << "SpeedButton8"
                                     << "Image2" << int(Qt::LeftButton) << false;
    QTest::newRow("right on program picture") << "SpeedButton8"
                                              << "Image2" << int(Qt::RightButton) << false;
    QTest::newRow("info panel") << "SpeedButton8"
                                << "Panel1" << int(Qt::LeftButton) << false;
    QTest::newRow("info text") << "SpeedButton8"
                               << "Label3" << int(Qt::LeftButton) << false;
    QTest::newRow("status label") << "SpeedButton8"
                                  << "Label1" << int(Qt::LeftButton) << false;
    QTest::newRow("Save Settings") << "SpeedButton12"
                                   << "Label21" << int(Qt::LeftButton) << false;
  }

  void pressesThatMoveTheWindow() {
    QFETCH(QString, page);
    QFETCH(QString, widget);
    QFETCH(int, button);
    QFETCH(bool, moves);
    Find<QToolButton>(page.toLatin1().constData())->click();
    QWidget* target = Find<QWidget>(widget.toLatin1().constData());
    // A point of the widget's own background, away from its children.
    QPoint at(2, 2);
    if (widget == "TabSheet1" || widget == "TabSheet2")
      at = QPoint(5, 262);
    QVERIFY(target->childAt(at) == nullptr);
    Dialogs::setNextAnswer(QMessageBox::Ok);  // "Save Settings" reports
    QSignalSpy moved(Form1, &TForm1::MoveStarted);
    QTest::mousePress(target, static_cast<Qt::MouseButton>(button), {}, at);
    QTest::mouseRelease(target, static_cast<Qt::MouseButton>(button), {}, at);
    QCOMPARE(moved.count(), moves ? 1 : 0);
    if (widget == "Image2" && button == Qt::RightButton)
      QTRY_VERIFY(Form1->PopupMenu1->isVisible());
    Form1->PopupMenu1->close();
  }

  // "Wipe Trash..." of the pop-up menu, found by its designer name: it asks
  // with the number of items, wipes a made-up trash under the progress
  // window, keeps the trash's own folders and tells the result.
  void wipeTrashFromThePopupMenu() {
    const fs::path trash = Dir() / "Trash";
    fs::create_directories(trash / "files" / "folder");
    fs::create_directories(trash / "info");
    WriteFile(trash / "files" / "a.txt", 1000);
    WriteFile(trash / "files" / "folder" / "b.txt", 1000);
    WriteFile(trash / "info" / "a.txt.trashinfo", 40);
    WriteFile(trash / "info" / "folder.trashinfo", 40);
    kv::platform::TrashPlaces places;
    places.home_trash = trash;
    places.user = std::to_string(getuid());
    Form1->Logic.SetTrashPlaces(places);
    Form1->Logic.RunOptions.SaveLog = false;
    auto* item = Form1->findChild<QAction*>("WipeTrash1");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString("Wipe &Trash..."));
    QVERIFY(!item->icon().isNull());

    Dialogs::setNextAnswer(QMessageBox::Yes);
    Dialogs::setNextAnswer(QMessageBox::Ok);
    item->trigger();
    const QStringList shown = Dialogs::shownTexts();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].endsWith(": The Trash Holds 2 Items. Are You Sure To Wipe Everything In It "
                               "From Disk?"),
             qPrintable(shown[0]));
    QVERIFY2(shown[1].endsWith(": The Trash was wiped: 4 files were overwritten and deleted."),
             qPrintable(shown[1]));
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form2->isVisible());
    QVERIFY(fs::is_empty(trash / "files"));
    QVERIFY(fs::is_empty(trash / "info"));
  }

  void windowsStartCentredWithTheirOwnCaptions() {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(Form1->frameGeometry().center(), desktop.center());
    QCOMPARE(Form1->windowTitle(), QString("Varnholt Korvandel 2003"));
    QCOMPARE(Form2->windowTitle(), QString("Wiping..."));
    // Nothing is appended to a window's title by the platform.
    QVERIFY(QGuiApplication::applicationDisplayName() == QGuiApplication::applicationName());
    // The progress window: a dialog with none of the title bar's buttons,
    // always on top, of fixed size.
    const Qt::WindowFlags flags = Form2->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));
    QCOMPARE(Form2->minimumSize(), Form2->maximumSize());
  }

  // After a run the main window is back where the user left it, visible and
  // not minimised, also when it was minimised and restored before.
  void mainWindowComesBackInPlaceAfterARun() {
    Form1->move(201, 151);
    Find<QToolButton>("SpeedButton10")->click();
    QTRY_VERIFY(Form1->isMinimized());
    Form1->showNormal();
    QTRY_VERIFY(!Form1->isMinimized());
    const fs::path file = Dir() / "one.bin";
    WriteFile(file, 1000);
    AddByDialog({QString::fromStdString(file.string())});
    Form1->Logic.RunOptions.ConfirmDelete = false;
    Form1->Logic.RunOptions.SaveLog = false;
    Find<QPushButton>("BitBtn1")->click();
    QVERIFY(!fs::exists(file));
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form1->isMinimized());
    QCOMPARE(Form1->pos(), QPoint(201, 151));
    QVERIFY(!Form2->isVisible());
  }

  void exitAsksWhenOnAndCancelKeepsEverything() {
    Find<QToolButton>("SpeedButton8")->click();
    AddByDialog({"/x/kept"});
    Form1->Logic.RunOptions.ConfirmExit = true;
    Dialogs::setNextAnswer(QMessageBox::Cancel);
    Key(Qt::Key_F10);
    QVERIFY(Form1->isVisible());
    QCOMPARE(kv::EntryCount(Form1->Logic.ListBox1), size_t{1});
    QVERIFY(Form1->MarkIcons[0] != nullptr);
    QCOMPARE(Dialogs::shownTexts(),
             QStringList{"Confirm: Are You Sure To Exit From Varnholt Korvandel 2003?"});
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QTest::mouseDClick(Find<QLabel>("Image2"), Qt::LeftButton);
    QVERIFY(!Form1->isVisible());
    QVERIFY(Form1->MarkIcons[0] == nullptr);
  }
};

int main(int argc, char** argv) {
  Application application(argc, argv);
  UiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ui_test.moc"
