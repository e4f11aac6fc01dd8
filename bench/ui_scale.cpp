// The file list window at scale: adds 100,000 entries through the Wipe page's
// add button, then removes every other one (50,000 selected) through its
// remove button, and prints the time of each, list drawing included.
#include <QElapsedTimer>
#include <QItemSelection>
#include <QTemporaryDir>
#include <cstdio>

#include "Application.h"
#include "Dialogs.h"
#include "FileListModel.h"
#include "Form1.h"
#include "Form2.h"
#include "run_state.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  new TForm1();
  new TForm2();
  Form1->show();
  QCoreApplication::processEvents();

  constexpr int kEntries = 100000;
  QStringList names;
  names.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    names << QString("/home/ann/Data/folder-%1/file-%2.txt").arg(i / 1000).arg(i);
  }
  Dialogs::setNextFiles(names);
  QElapsedTimer timer;
  timer.start();
  Form1->SpeedButton1->click();
  Form1->ListBox1->repaint();
  std::printf("ui: add %d entries: %lld ms\n", kEntries, static_cast<long long>(timer.elapsed()));

  QItemSelection every_other;
  for (int row = 0; row < kEntries; row += 2) {
    const QModelIndex index = Form1->ListBox1Model->index(row);
    every_other.select(index, index);
  }
  Form1->ListBox1->selectionModel()->select(every_other, QItemSelectionModel::Select);
  Form1->Logic.RunOptions.ConfirmRemoveItems = false;
  timer.restart();
  Form1->SpeedButton2->click();
  Form1->ListBox1->repaint();
  std::printf("ui: remove %d selected of %d: %lld ms, %zu left\n", kEntries / 2, kEntries,
              static_cast<long long>(timer.elapsed()), kv::EntryCount(Form1->Logic.ListBox1));
  delete Form2;
  delete Form1;
  return 0;
}
