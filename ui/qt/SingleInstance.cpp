#include "SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "HandOver.h"
#include "PathText.h"

namespace {

constexpr int kConnectMs = 2000;
// The running program answers from its event loop, which turns even inside
// a question box or a wipe run; a program that does not answer within this
// time is taken as hung.
constexpr int kAnswerMs = 15000;
// Another starting program holds the lock only for a connect and a listen.
// One that holds it longer is itself busy handing over: this program then
// goes on without the lock.
constexpr int kLockWaitMs = 500;

// The exclusive lock on `name` in `folder`, held from construction (when it
// could be had) to destruction. The lock file is opened without following a
// link and stays in place: only the kernel's lock on it counts, which ends
// with the process that holds it.
class FolderLock {
 public:
  FolderLock(const kv::platform::posix::OwnFolder& folder, const QByteArray& name) {
    do {
      fd_ = openat(folder.Descriptor(), name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                   S_IRUSR | S_IWUSR);
    } while (fd_ < 0 && errno == EINTR);
    struct stat st;
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      close(fd_);
      fd_ = -1;
    }
    for (int waited = 0; fd_ >= 0; waited += 10) {
      if (flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK || waited >= kLockWaitMs)
        break;
      QThread::msleep(10);
    }
  }
  ~FolderLock() {
    if (fd_ >= 0)
      close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

SingleInstance::SingleInstance(QString socket_path, QObject* parent)
    : QObject(parent), socket_path_(std::move(socket_path)) {
  socket_name_ = QFile::encodeName(QFileInfo(socket_path_).fileName());
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketPath() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.startsWith('/')) {
    struct stat st;
    const QByteArray native = QFile::encodeName(runtime);
    if (lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
        (st.st_mode & (S_IRWXG | S_IRWXO)) == 0)
      return runtime + "/korvandel.socket";
  }
  return QDir::tempPath() + "/korvandel-" + QString::number(geteuid()) + "/korvandel.socket";
}

QString SingleInstance::ListeningPath() const {
  return server_.isListening() ? server_.fullServerName() : QString();
}

SingleInstance::Role SingleInstance::Start(const Items& items, ItemsHandler on_items) {
  using kv::platform::posix::OwnFolder;
  folder_ =
      OwnFolder::Open(PathFromText(QFileInfo(socket_path_).path()), OwnFolder::Access::kOwnerOnly);
  if (!folder_.IsOpen() || socket_name_.isEmpty())
    return Role::kStandalone;
  // Most starts find the running program at once, without the lock.
  HandOverResult result = HandOver(items);
  if (result == HandOverResult::kNoServer) {
    // Of two programs that find no socket at the same time, the one that
    // takes the lock second finds the first one listening.
    FolderLock lock(folder_, socket_name_ + ".lock");
    result = HandOver(items);
    if (result == HandOverResult::kNoServer) {
      on_items_ = std::move(on_items);
      return Listen() ? Role::kPrimary : Role::kStandalone;
    }
  }
  return result == HandOverResult::kTaken ? Role::kHandedOver : Role::kUnreachable;
}

SingleInstance::HandOverResult SingleInstance::HandOver(const Items& items) {
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (!socket.waitForConnected(kConnectMs))
    return HandOverResult::kNoServer;
  const std::string message = kv::hand_over::Encode(items);
  socket.write(message.data(), static_cast<qint64>(message.size()));
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(kAnswerMs))
      return HandOverResult::kNoAnswer;
  }
  if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kAnswerMs))
    return HandOverResult::kNoAnswer;
  char answer = 0;
  return socket.getChar(&answer) && answer == kv::hand_over::kTakenAnswer
             ? HandOverResult::kTaken
             : HandOverResult::kNoAnswer;
}

bool SingleInstance::Listen() {
  // The server binds its socket under another name and renames it into
  // place, which would replace whatever has the socket's name: that name is
  // checked first. Nobody answered there under the lock, so a socket of
  // this user's there was left by a program that ended without removing it:
  // that one is removed, by its name in the folder that was checked.
  // Anything else there (a file, a link, a folder, another user's socket)
  // stays, and this program goes without listening.
  if (const auto st = folder_.Status(socket_name_.constData())) {
    if (!S_ISSOCK(st->st_mode) || st->st_uid != geteuid() ||
        unlinkat(folder_.Descriptor(), socket_name_.constData(), 0) != 0)
      return false;
  }
  return server_.listen(socket_path_);
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto reader = std::make_shared<kv::hand_over::Reader>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader] {
      if (reader->state() != kv::hand_over::Reader::State::kReading)
        return;  // one message a connection: what follows it is not read
      while (reader->state() == kv::hand_over::Reader::State::kReading &&
             socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(socket->bytesAvailable());
        reader->Feed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      }
      if (reader->state() == kv::hand_over::Reader::State::kMalformed) {
        socket->abort();
        return;
      }
      if (reader->state() != kv::hand_over::Reader::State::kWhole)
        return;  // the rest has not arrived yet
      if (on_items_)
        on_items_(reader->TakeItems());
      socket->putChar(kv::hand_over::kTakenAnswer);
      socket->flush();
    });
  }
}
