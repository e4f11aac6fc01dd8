// The program's modal boxes and shell hand-offs, in one place, with seams for
// the tests: an answer queued with setNextAnswer is taken instead of showing a
// box, and what would have been shown is recorded.
#ifndef KORVANDEL_UI_QT_DIALOGS_H_
#define KORVANDEL_UI_QT_DIALOGS_H_

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <exception>
#include <optional>

#include "translation.h"

namespace Dialogs {

inline constexpr const char* kAppTitle = KV_TR_NOOP("Varnholt Korvandel 2003");

enum class Kind { Warning, Confirmation };

// A modal question with the buttons Yes and Cancel; true only for Yes.
bool AskYesCancel(QWidget* parent, Kind kind, const QString& text);
// The exit question: caption "Confirm", question icon, Yes and Cancel.
bool AskExit(QWidget* parent, const QString& text);
// An information notice with one OK button.
void Inform(QWidget* parent, const QString& text);
// The same notice with a "More Details..." button that shows `details`.
void InformWithDetails(QWidget* parent, const QString& text, const QString& details);
// The platform's error display: a box titled with the application title, an
// error icon and one OK button, showing `text` as it stands.
void ShowErrorBox(QWidget* parent, const QString& text);
// The same for a message that the error display words: with a period
// appended when its last character sorts after ".". For errors no handler
// caught.
void ShowError(QWidget* parent, const QString& text);
void ShowException(const std::exception& error);

// The open dialog: every chosen file as a full path, or nothing on Cancel.
// Names typed into it are taken whether or not they exist.
std::optional<QStringList> OpenFiles(QWidget* parent, const QString& title);

// Qt's own file dialog in its several-files mode, without its check that
// every typed name exists. That mode is the only one that takes several
// files, and its check has no option to switch it off; a native dialog
// would keep it, so this one is always Qt's own. A typed folder still opens
// that folder instead of being taken.
class OpenFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  OpenFileDialog(QWidget* parent, const QString& title);

 public slots:
  void accept() override;
};

// Hands `url` to the desktop (browser, mail program, file manager). False
// when the desktop could start no program for it.
bool OpenUrl(const QUrl& url);

// Test seams.
void setNextAnswer(QMessageBox::StandardButton answer);
void setNextFiles(std::optional<QStringList> files);
// Records URLs instead of opening them while on.
void setRecordUrls(bool on);
QList<QUrl> recordedUrls();
// Every box text taken through a seam, in order, as "caption: text".
QStringList shownTexts();
void clearRecords();

}  // namespace Dialogs

#endif  // KORVANDEL_UI_QT_DIALOGS_H_
