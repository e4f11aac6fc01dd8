// The progress window: stands in for the main window while a run is busy.
#ifndef KORVANDEL_UI_QT_FORM2_H_
#define KORVANDEL_UI_QT_FORM2_H_

#include <QWidget>

#include "run_state.h"
#include "ui_Form2.h"

class TForm2 : public QWidget, public Ui::TForm2 {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Admits a close only while StopRequested is set, so a run cannot be cut
  // off by closing its window; outside a run (the window is hidden then) a
  // close, such as the session's log-off, is admitted.
  void FormCloseQuery(QObject* sender, bool& can_close);
  // Stop: asks first when the stop confirmation is on; then sets
  // StopRequested and closes the window.
  void BitBtn1Click();

  // Set by Stop; read by the run. Cleared when a run starts and whenever the
  // main window is shown.
  kv::StopFlag StopRequested;
  // True from the start of a run to its end; set by the run.
  bool RunInProgress = false;
};

// The one progress window, created at start-up after the main window.
extern TForm2* Form2;

#endif  // KORVANDEL_UI_QT_FORM2_H_
