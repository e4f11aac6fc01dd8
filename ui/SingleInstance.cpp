#include "SingleInstance.h"

#include <QByteArray>
#include <QDataStream>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr quint32 kMagic = 0x4B564831;  // "KVH1"
constexpr quint32 kMaxItems = 1000000;
constexpr char kTaken = 'K';
constexpr int kConnectMs = 2000;
// The running program answers from its event loop, which turns even inside
// a question box or a wipe run; a program that does not answer within this
// time is taken as hung.
constexpr int kAnswerMs = 15000;
constexpr int kLockMs = 5000;

QByteArray Bytes(const std::filesystem::path& path) {
  const std::string& native = path.native();
  return QByteArray(native.data(), static_cast<qsizetype>(native.size()));
}

}  // namespace

SingleInstance::SingleInstance(QString socket_path, QObject* parent)
    : QObject(parent), socket_path_(std::move(socket_path)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultSocketPath() {
  // Qt creates the runtime folder owner-only when it is missing and refuses
  // one that another user owns.
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/korvandel.socket";
}

QString SingleInstance::ListeningPath() const {
  return server_.isListening() ? server_.fullServerName() : QString();
}

SingleInstance::Role SingleInstance::Start(const Items& items, ItemsHandler on_items) {
  // Held until this program listens or has handed its items over, so that of
  // two programs started together one listens and the other finds it.
  QLockFile lock(socket_path_ + ".lock");
  lock.tryLock(kLockMs);
  switch (HandOver(items)) {
    case HandOverResult::kTaken:
      return Role::kHandedOver;
    case HandOverResult::kNoAnswer:
      return Role::kUnreachable;
    case HandOverResult::kNoServer:
      break;
  }
  on_items_ = std::move(on_items);
  return Listen() ? Role::kPrimary : Role::kStandalone;
}

SingleInstance::HandOverResult SingleInstance::HandOver(const Items& items) {
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (!socket.waitForConnected(kConnectMs))
    return HandOverResult::kNoServer;
  QByteArray message;
  {
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << static_cast<quint32>(items.size());
    for (const std::filesystem::path& item : items)
      out << Bytes(item);
  }
  socket.write(message);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(kAnswerMs))
      return HandOverResult::kNoAnswer;
  }
  if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(kAnswerMs))
    return HandOverResult::kNoAnswer;
  char answer = 0;
  return socket.getChar(&answer) && answer == kTaken ? HandOverResult::kTaken
                                                     : HandOverResult::kNoAnswer;
}

bool SingleInstance::Listen() {
  if (server_.listen(socket_path_))
    return true;
  // Nobody listens at the socket (HandOver could not connect, under the
  // lock), so a socket file there was left by a program that ended without
  // removing it.
  QLocalServer::removeServer(socket_path_);
  return server_.listen(socket_path_);
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QDataStream in(socket);
      in.setVersion(QDataStream::Qt_6_0);
      in.startTransaction();
      quint32 magic = 0;
      quint32 count = 0;
      in >> magic >> count;
      if (in.status() == QDataStream::Ok && (magic != kMagic || count > kMaxItems)) {
        socket->abort();
        return;
      }
      Items items;
      items.reserve(in.status() == QDataStream::Ok ? count : 0);
      for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray bytes;
        in >> bytes;
        items.emplace_back(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
      }
      if (!in.commitTransaction())
        return;  // the rest has not arrived yet
      if (on_items_)
        on_items_(items);
      socket->putChar(kTaken);
      socket->flush();
    });
  }
}
