// Renders the windows into PNG files for a look at them: the main window on
// each page, the pop-up menu, the progress window in mid-run, and the Help
// Topics window.
//
//   kvscreenshots OUTPUT_FOLDER
//
// Uses a throwaway settings folder and throwaway files; never touches the
// user's own.
#include <QDir>
#include <QEventLoop>
#include <QHelpContentWidget>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "Application.h"
#include "Dialogs.h"
#include "FileListModel.h"
#include "Form1.h"
#include "Form2.h"
#include "HelpWindow.h"
#include "run_state.h"

namespace {

QString out_folder;

void Save(QWidget* widget, const QString& name) {
  const QString path = out_folder + "/" + name + ".png";
  widget->grab().save(path);
  std::printf("%s\n", qPrintable(path));
}

void Settle() {
  for (int i = 0; i < 10; ++i)
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kvscreenshots OUTPUT_FOLDER\n");
    return 2;
  }
  Application application(argc, argv);
  out_folder = QDir(argv[1]).absolutePath();
  QDir().mkpath(out_folder);
  QTemporaryDir config;
  QTemporaryDir files;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

  new TForm1();
  new TForm2();
  Form1->show();
  Settle();

  // Wipe page with a few entries of each mark.
  const std::string folder = files.path().toStdString();
  QStringList paths;
  for (const char* name : {"report.doc", "holiday photos.zip", "notes.txt"}) {
    std::ofstream(folder + "/" + name) << "data";
    paths << QString::fromStdString(folder + "/" + name);
  }
  paths << "/etc/hostname";
  Dialogs::setNextFiles(paths);
  Form1->SpeedButton1->click();
  Form1->Logic.ListBox1.entries[1].mark = kv::EntryMark::kFailed;
  Form1->ListBox1->selectionModel()->select(Form1->ListBox1Model->index(2),
                                            QItemSelectionModel::Select);
  Settle();
  Save(Form1, "wipe_page");

  Form1->SpeedButton12->click();
  Settle();
  Save(Form1, "options_page");

  Form1->SpeedButton7->click();
  QTimer::singleShot(100, [] {});
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  Form1->Logic.Timer1Timer();
  Settle();
  Save(Form1, "about_page");

  Form1->SpeedButton8->click();
  Form1->PopupMenu1->popup(Form1->mapToGlobal(QPoint(10, 20)));
  Settle();
  Save(Form1->PopupMenu1, "popup_menu");
  Form1->PopupMenu1->hide();

  // The progress window in mid-run, on a large throwaway file.
  const std::string big = folder + "/a file with a rather long name to show the cut.bin";
  {
    std::ofstream out(big, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 64; ++i)
      out << block;
  }
  Form1->SpeedButton3->click();
  Dialogs::setNextFiles(QStringList{QString::fromStdString(big)});
  Form1->SpeedButton1->click();
  Form1->Logic.RunOptions.ConfirmDelete = false;
  Form1->Logic.RunOptions.SaveLog = false;
  bool taken = false;
  QObject::connect(Form2->ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
    if (taken || value < 40 || value >= 100)
      return;
    taken = true;
    Settle();
    Save(Form2, "progress_window");
  });
  Form1->BitBtn1->click();

  // The Help Topics window on the Wipe page's topic, once its contents are
  // read.
  Form1->SpeedButton8->click();
  Form1->SpeedButton4->click();
  auto* help = Form1->findChild<HelpWindow*>("HelpWindow");
  auto* contents = help->findChild<QHelpContentWidget*>();
  if (contents->model()->rowCount() == 0) {
    QEventLoop read;
    QObject::connect(qobject_cast<QHelpContentModel*>(contents->model()),
                     &QHelpContentModel::contentsCreated, &read, &QEventLoop::quit);
    QTimer::singleShot(5000, &read, &QEventLoop::quit);
    read.exec();
  }
  Settle();
  Save(help, "help_window");

  delete Form2;
  delete Form1;
  return 0;
}
