#include "Form2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

#include "Dialogs.h"
#include "EventHook.h"
#include "Form1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  Form2 = this;
  setupUi(this);
  // Closing this window never ends the program; only the main window does.
  setAttribute(Qt::WA_QuitOnClose, false);
  // A dialog window with a title bar and none of its buttons (no system
  // menu, minimise, maximise or close hint), always on top, of fixed size.
  // Window managers take the buttons and the resizing away from a dialog of
  // fixed size that asks for none of them; one that draws them all the same
  // meets the close guard below.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setFixedSize(306, 144);
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
  // The Stop button is the window's cancel button: Escape presses it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, BitBtn1, &QPushButton::click);
  EventHook::On(this, QEvent::Close, [this](QEvent* event) {
    bool can_close = true;
    FormCloseQuery(this, can_close);
    event->setAccepted(can_close);
    return !can_close;
  });
}

TForm2::~TForm2() {
  if (Form2 == this)
    Form2 = nullptr;
}

void TForm2::FormCloseQuery(QObject*, bool& can_close) {
  can_close = StopRequested.Requested() || !RunInProgress;
}

void TForm2::BitBtn1Click() {
  if (Form1 != nullptr && Form1->RunOptions.ConfirmStop &&
      !Dialogs::AskYesCancel(this, Dialogs::Kind::Confirmation,
                             "Are You Sure To Abort The Wipe Operation?")) {
    return;
  }
  StopRequested.Request();
  close();
}
