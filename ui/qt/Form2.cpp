#include "Form2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "Accessibility.h"
#include "Dialogs.h"
#include "EventHook.h"
#include "Form1.h"
#include "PathText.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent), Logic(*this, Form1->Logic.RunOptions) {
  Form2 = this;
  Form1->Logic.Form2 = &Logic;
  setupUi(this);
  Accessibility::ApplyRoles(this);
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

  connect(BitBtn1, &QPushButton::clicked, this, [this] { Logic.BitBtn1Click(); });
  // The Stop button is the window's cancel button: Escape presses it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, BitBtn1, &QPushButton::click);
  EventHook::On(this, QEvent::Close, [this](QEvent* event) {
    bool can_close = true;
    Logic.FormCloseQuery(can_close);
    event->setAccepted(can_close);
    return !can_close;
  });
}

TForm2::~TForm2() {
  if (Form1 != nullptr && Form1->Logic.Form2 == &Logic)
    Form1->Logic.Form2 = nullptr;
  if (Form2 == this)
    Form2 = nullptr;
}

void TForm2::Show() {
  show();
  raise();
}

void TForm2::Close() {
  close();
}

void TForm2::SetAnimationActive(bool active) {
  Animate1->setActive(active);
}

void TForm2::SetFileBar(int minimum, int maximum, int position) {
  ProgressBar1->setRange(minimum, maximum);
  SetFileBarPosition(position);
}

void TForm2::SetFileBarPosition(int position) {
  // A value past the end (the last chunk runs past a file's end) shows full.
  ProgressBar1->setValue(std::clamp(position, ProgressBar1->minimum(), ProgressBar1->maximum()));
}

void TForm2::SetOverallBar(int minimum, int maximum, int position) {
  ProgressBar2->setRange(minimum, maximum);
  SetOverallBarPosition(position);
}

void TForm2::SetOverallBarPosition(int position) {
  ProgressBar2->setValue(std::clamp(position, ProgressBar2->minimum(), ProgressBar2->maximum()));
}

void TForm2::SetLabel1(const std::filesystem::path& text) {
  Label1->setText(DisplayText(text));
}

bool TForm2::AskStop(const std::string& text) {
  return Dialogs::AskYesCancel(this, Dialogs::Kind::Confirmation, QString::fromStdString(text));
}

void TForm2::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
