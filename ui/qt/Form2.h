// The progress window in Qt: the view of the progress window's logic
// (kv::Unit2, held as Logic), which draws what a run tells and whose Stop
// button and close guard are the logic's.
#ifndef KORVANDEL_UI_QT_FORM2_H_
#define KORVANDEL_UI_QT_FORM2_H_

#include <QWidget>

#include "ProgressView.h"
#include "Unit2.h"
#include "ui_Form2.h"

class TForm2 : public QWidget, public Ui::TForm2, public kv::ProgressView {
  Q_OBJECT

 public:
  // Created at start-up after the main window (Form1), whose options it
  // reads, and gone before it.
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // The progress window's logic: StopRequested, Stop and the close guard.
  kv::Unit2 Logic;

  // kv::ProgressView.
  void Show() override;
  void Close() override;
  void SetAnimationActive(bool active) override;
  void SetFileBar(int minimum, int maximum, int position) override;
  void SetFileBarPosition(int position) override;
  void SetOverallBar(int minimum, int maximum, int position) override;
  void SetOverallBarPosition(int position) override;
  void SetLabel1(const std::filesystem::path& text) override;
  bool AskStop(const std::string& text) override;
  void ProcessMessages() override;
};

// The one progress window, created at start-up after the main window.
extern TForm2* Form2;

#endif  // KORVANDEL_UI_QT_FORM2_H_
