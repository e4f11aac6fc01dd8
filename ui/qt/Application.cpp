#include "Application.h"

#include <exception>

#include "Dialogs.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // No display name: the platform would append it to every window title,
  // and each window's title is exactly its own caption.
  setApplicationName("Korvandel");
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    Dialogs::ShowException(error);
  }
  return false;
}
