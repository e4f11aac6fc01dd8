// The application object. Errors that no handler catches (the settings
// errors) end that handler and are shown here, in the one error display.
#ifndef KORVANDEL_UI_QT_APPLICATION_H_
#define KORVANDEL_UI_QT_APPLICATION_H_

#include <QApplication>

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

#endif  // KORVANDEL_UI_QT_APPLICATION_H_
