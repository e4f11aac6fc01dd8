// The hand-over between two programs started by the same user: the items
// arrive byte for byte, a socket left behind is replaced, and the socket is
// open to its owner only.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstring>

#include "SingleInstance.h"

namespace {

using Items = SingleInstance::Items;

// Starts a second program's hand-over on a thread of its own, as a second
// process would, so that the listening side's event loop can answer it.
class SecondProgram : public QThread {
 public:
  SecondProgram(QString socket, Items items)
      : socket_(std::move(socket)), items_(std::move(items)) {}
  SingleInstance::Role role = SingleInstance::Role::kStandalone;
  bool called_back = false;

 protected:
  void run() override {
    SingleInstance instance(socket_);
    role = instance.Start(items_, [this](const Items&) { called_back = true; });
  }

 private:
  QString socket_;
  Items items_;
};

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsReachTheRunningProgramByteForByte() {
    QTemporaryDir dir;
    const QString socket = dir.filePath("korvandel.socket");
    std::vector<Items> received;
    SingleInstance first(socket);
    QCOMPARE(first.Start({}, [&](const Items& items) { received.push_back(items); }),
             SingleInstance::Role::kPrimary);

    const Items items = {"/home/ann/report.doc", std::string("/data/bad\xff\xfe name"),
                         "/data/line\nbreak", "/data/folder/"};
    for (const Items& batch : {items, Items{}}) {
      SecondProgram second(socket, batch);
      second.start();
      QVERIFY(QTest::qWaitFor([&] { return second.isFinished(); }, 10000));
      QCOMPARE(second.role, SingleInstance::Role::kHandedOver);
      QVERIFY(!second.called_back);
    }
    QCOMPARE(received.size(), size_t{2});
    QVERIFY(received[0] == items);  // exact bytes, same order
    QVERIFY(received[1].empty());   // a start with no items only brings the window up
  }

  void theSocketIsOpenToItsOwnerOnly() {
    QTemporaryDir dir;
    SingleInstance first(dir.filePath("korvandel.socket"));
    QCOMPARE(first.Start({}, [](const Items&) {}), SingleInstance::Role::kPrimary);
    struct stat info {};
    QCOMPARE(lstat(first.ListeningPath().toLocal8Bit().constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 077, 0u);
  }

  void aSocketLeftByAnEndedProgramIsReplaced() {
    QTemporaryDir dir;
    const QString socket = dir.filePath("korvandel.socket");
    // A socket file that nobody listens at any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = socket.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFile::exists(socket));

    std::vector<Items> received;
    SingleInstance first(socket);
    QCOMPARE(first.Start({"/x"}, [&](const Items& items) { received.push_back(items); }),
             SingleInstance::Role::kPrimary);
    QVERIFY(received.empty());  // its own items are not handed to itself
    SecondProgram second(socket, {"/y"});
    second.start();
    QVERIFY(QTest::qWaitFor([&] { return second.isFinished(); }, 10000));
    QCOMPARE(second.role, SingleInstance::Role::kHandedOver);
    QVERIFY(received == std::vector<Items>{Items{"/y"}});
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
