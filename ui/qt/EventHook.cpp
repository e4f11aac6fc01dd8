/*
 * Keeps one filter per target, found again as its direct child, which looks up the handler by
 * event type.
 */
#include "EventHook.h"

void EventHook::On(QObject* target, QEvent::Type type, Handler handler) {
  EventHook* hook = target->findChild<EventHook*>(QString(), Qt::FindDirectChildrenOnly);
  if (hook == nullptr) {
    hook = new EventHook(target);
    target->installEventFilter(hook);
  }
  // A second handler for the same type replaces the first.
  hook->handlers_.insert(type, std::move(handler));
}

bool EventHook::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent()) {
    auto it = handlers_.find(event->type());
    if (it != handlers_.end())
      return (*it)(event);
  }
  return false;
}
