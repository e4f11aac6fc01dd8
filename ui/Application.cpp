/*
 * Names the program for Qt and, when an event handler throws a std::exception, shows it and
 * reports the event as unhandled.
 */
#include "Application.h"

#include <exception>

#include "Dialogs.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Korvandel");
  setApplicationDisplayName(Dialogs::kAppTitle);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Dialogs::ShowException(error);
  }
  return false;
}
