// The signals that ask the program to end, turned into one call on the event
// loop: SIGTERM (the session's log-out or shut-down), SIGHUP (its terminal
// went away) and SIGINT (Ctrl+C in its terminal). The handler only writes a
// byte to a pipe, which is safe in a signal handler; a notifier on the other
// end of the pipe makes the call from the event loop, so that the program
// ends in order: a run stops as Stop stops it, and its log is written.
#ifndef KORVANDEL_UI_QT_ENDSIGNALS_H_
#define KORVANDEL_UI_QT_ENDSIGNALS_H_

#include <QObject>
#include <functional>

class QSocketNotifier;

class EndSignals : public QObject {
 public:
  // Catches the signals from now on and calls `on_end` from the event loop
  // once for each arrival (several that arrive together may make one
  // call). One object at a time.
  explicit EndSignals(std::function<void()> on_end, QObject* parent = nullptr);
  // Gives the signals their default actions back.
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Arrived();

  std::function<void()> on_end_;
  QSocketNotifier* notifier_ = nullptr;
};

#endif  // KORVANDEL_UI_QT_ENDSIGNALS_H_
