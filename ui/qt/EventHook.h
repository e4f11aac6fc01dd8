// Binds events of a widget to handler functions, so that a window's handlers
// are connected explicitly, the way its signals are, without subclassing the
// widget that raises them.
#ifndef KORVANDEL_UI_QT_EVENTHOOK_H_
#define KORVANDEL_UI_QT_EVENTHOOK_H_

#include <QEvent>
#include <QHash>
#include <QObject>
#include <functional>

class EventHook : public QObject {
  Q_OBJECT

 public:
  // The handler returns true to stop the event there.
  using Handler = std::function<bool(QEvent*)>;

  // Binds `handler` to events of `type` that reach `target`. The hook belongs
  // to `target` and ends with it.
  static void On(QObject* target, QEvent::Type type, Handler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit EventHook(QObject* target) : QObject(target) {}
  QHash<int, Handler> handlers_;
};

#endif  // KORVANDEL_UI_QT_EVENTHOOK_H_
