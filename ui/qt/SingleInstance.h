// One window per user: a program started while another runs for the same user
// hands its items to the running one over a local socket and ends.
//
// The socket lies in a folder that only the user can reach, and is itself
// open to its owner only. The hand-over is the message of HandOver.h, which
// carries the paths as their exact bytes and says which items the running
// program takes; this class is its transport.
#ifndef KORVANDEL_UI_QT_SINGLEINSTANCE_H_
#define KORVANDEL_UI_QT_SINGLEINSTANCE_H_

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

#include "posix/own_folder_posix.h"

class SingleInstance : public QObject {
 public:
  using Items = std::vector<std::filesystem::path>;
  using ItemsHandler = std::function<void(const Items&)>;

  enum class Role {
    kHandedOver,   // a running program took the items: this one ends
    kPrimary,      // no program was running: this one listens and shows its window
    kUnreachable,  // a program listens but did not take the items in time
    kStandalone,   // no program was running and the socket could not be
                   // opened: this one shows its window without listening
  };

  // `socket_path` is the socket's full path; DefaultSocketPath() for the
  // program, a folder of their own for tests.
  explicit SingleInstance(QString socket_path, QObject* parent = nullptr);
  ~SingleInstance() override;

  // "korvandel.socket" in the user's runtime folder: $XDG_RUNTIME_DIR when it
  // is an absolute path to a real folder of this user's that nobody else may
  // enter (mode 0700), otherwise "korvandel-<uid>" in the temporary folder
  // ($TMPDIR or /tmp), which Start creates with those rights.
  static QString DefaultSocketPath();

  // Hands `items` to the program that listens at the socket, or becomes that
  // program: listens there and passes every later hand-over to `on_items`.
  // The socket's folder must be a real folder (not a link) of this user's
  // that nobody else may enter; anything else leaves this program
  // standalone, and nothing is created or removed there. A lock beside the
  // socket keeps two programs that start together from both listening; the
  // kernel releases it when its holder ends, so no lock is ever left behind
  // to wait on. A socket of this user's that nobody listens at any more is
  // replaced; anything else in the socket's place stays, and this program
  // goes standalone.
  Role Start(const Items& items, ItemsHandler on_items);

  // The socket's path while listening.
  QString ListeningPath() const;

 private:
  enum class HandOverResult { kNoServer, kTaken, kNoAnswer };
  HandOverResult HandOver(const Items& items);
  bool Listen();
  void Accept();

  QString socket_path_;
  QByteArray socket_name_;  // its last component
  kv::platform::posix::OwnFolder folder_;
  QLocalServer server_;
  ItemsHandler on_items_;
};

#endif  // KORVANDEL_UI_QT_SINGLEINSTANCE_H_
