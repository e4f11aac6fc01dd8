/*
 * Puts up the program's message boxes and open dialog and hands links to the desktop. The message
 * functions differ in icon, caption and buttons and end in Show, which takes a queued answer
 * before it would build a box. OpenFiles does the same with queued file lists, and OpenUrl only
 * records while recording is on. The queues and records are shared by the whole process, so an
 * answer left queued goes to the next caller, until clearRecords empties them.
 */
#include "Dialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QQueue>

#include "error_display.h"
#include "translation.h"

namespace Dialogs {
namespace {

QQueue<QMessageBox::StandardButton>& Answers() {
  static QQueue<QMessageBox::StandardButton> answers;
  return answers;
}
QQueue<std::optional<QStringList>>& Files() {
  static QQueue<std::optional<QStringList>> files;
  return files;
}
QStringList& Shown() {
  static QStringList shown;
  return shown;
}
bool record_urls = false;
QList<QUrl>& Urls() {
  static QList<QUrl> urls;
  return urls;
}

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton default_button,
                                 const QString& details = {}) {
  // Only a text answered from the queue is recorded; a box that is really shown adds nothing to
  // Shown(). The queued answer is returned as it is, even when `buttons` does not hold it.
  if (!Answers().isEmpty()) {
    Shown().append(caption + ": " + text + (details.isEmpty() ? "" : "\n\n" + details));
    return Answers().dequeue();
  }
  QMessageBox box(icon, caption, text, buttons, parent);
  box.setDefaultButton(default_button);
  if (!details.isEmpty()) {
    box.setDetailedText(details);
    // The box's own details button, named as the program names it; the
    // names follow each press, after the box's own renaming.
    for (QAbstractButton* button : box.buttons()) {
      // The details button is the one with ActionRole, which tells it apart from OK.
      if (box.buttonRole(button) != QMessageBox::ActionRole)
        continue;
      button->setObjectName("MoreDetails");
      button->setText(kv::Tr("More Details..."));
      // The flag lives inside the lambda, hence `mutable`. It starts false while the details are
      // hidden, so the first click names the button "Fewer Details" and the second changes it
      // back.
      QObject::connect(
          button, &QAbstractButton::clicked, button, [button, shown = false]() mutable {
            shown = !shown;
            button->setText(shown ? kv::Tr("Fewer Details") : kv::Tr("More Details..."));
          });
    }
  }
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool AskYesCancel(QWidget* parent, Kind kind, const QString& text) {
  const bool warning = kind == Kind::Warning;
  // Escape counts as Cancel in a box with that button, so it gives false; Enter takes the default,
  // Yes.
  return Show(parent, warning ? QMessageBox::Warning : QMessageBox::Question,
              QString::fromUtf8(warning ? kv::Tr("Warning") : kv::Tr("Confirm")), text,
              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) == QMessageBox::Yes;
}

bool AskExit(QWidget* parent, const QString& text) {
  return Show(parent, QMessageBox::Question, QString::fromUtf8(kv::Tr("Confirm")), text,
              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) == QMessageBox::Yes;
}

void Inform(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Information, QString::fromUtf8(kv::Tr("Information")), text,
       QMessageBox::Ok, QMessageBox::Ok);
}

void InformWithDetails(QWidget* parent, const QString& text, const QString& details) {
  Show(parent, QMessageBox::Information, "Information", text, QMessageBox::Ok, QMessageBox::Ok,
       details);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  Show(parent, QMessageBox::Critical, QString::fromUtf8(kv::Tr(kAppTitle)), text, QMessageBox::Ok,
       QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& text) {
  ShowErrorBox(parent, QString::fromStdString(kv::ErrorDisplayText(text.toStdString())));
}

void ShowException(const std::exception& error) {
  ShowError(nullptr, QString::fromStdString(error.what()));
}

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& title) : QFileDialog(parent, title) {
  setObjectName("OpenDialog1");
  setOption(QFileDialog::DontUseNativeDialog, true);
  setFileMode(QFileDialog::ExistingFiles);
  setNameFilter(QString::fromUtf8(kv::Tr("All Files")) + " (*)");
  setOption(QFileDialog::ReadOnly, false);
  selectFile(QString());
}

void OpenFileDialog::accept() {
  const QStringList files = selectedFiles();
  if (files.isEmpty())
    return;
  // One folder among the names is enough to go to Qt's own accept, which keeps the dialog open;
  // the files named beside it are not taken then.
  for (const QString& file : files) {
    if (QFileInfo(file).isDir()) {
      QFileDialog::accept();  // opens the folder
      return;
    }
  }
  // Calling the base of QFileDialog closes the dialog without the check that the names exist.
  QDialog::accept();
}

std::optional<QStringList> OpenFiles(QWidget* parent, const QString& title) {
  // A queued nullopt stands for Cancel.
  if (!Files().isEmpty())
    return Files().dequeue();
  OpenFileDialog dialog(parent, title);
  if (dialog.exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog.selectedFiles();
}

bool OpenUrl(const QUrl& url) {
  if (record_urls) {
    Urls().append(url);
    return true;
  }
  return QDesktopServices::openUrl(url);
}

void setNextAnswer(QMessageBox::StandardButton answer) {
  Answers().enqueue(answer);
}
void setNextFiles(std::optional<QStringList> files) {
  Files().enqueue(std::move(files));
}
void setRecordUrls(bool on) {
  record_urls = on;
}
QList<QUrl> recordedUrls() {
  return Urls();
}
QStringList shownTexts() {
  return Shown();
}
// Leaves record_urls as it is, so recording goes on until setRecordUrls(false).
void clearRecords() {
  Shown().clear();
  Urls().clear();
  Answers().clear();
  Files().clear();
}

}  // namespace Dialogs
