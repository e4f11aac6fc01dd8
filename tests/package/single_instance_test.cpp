// The hand-over between two programs started by the same user: the items
// arrive byte for byte and only absolute ones are taken, a socket left behind
// is replaced and nothing else ever is, the socket lies in a folder of the
// user's alone and is open to its owner only.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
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

SingleInstance::Role HandOver(const QString& socket, const Items& items) {
  SecondProgram second(socket, items);
  second.start();
  if (!QTest::qWaitFor([&] { return second.isFinished(); }, 10000))
    qFatal("the hand-over did not end");
  return second.role;
}

// A socket file at `path` that nobody listens at: what a program that ended
// without closing its socket leaves.
bool LeaveSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

QString Describe(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink())
    return "link to " + info.symLinkTarget();
  struct stat st {};
  if (lstat(QFile::encodeName(path).constData(), &st) != 0)
    return "nothing";
  QString kind = S_ISSOCK(st.st_mode) ? "socket" : S_ISDIR(st.st_mode) ? "folder" : "file";
  if (S_ISREG(st.st_mode)) {
    QFile file(path);
    kind += file.open(QIODevice::ReadOnly) ? " " + QString::fromUtf8(file.readAll()) : " ?";
  }
  return kind + " of " + QString::number(st.st_uid);
}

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
    // Items that name nothing for certain in the running program: relative
    // ones are dropped, whatever the sender. An empty one is the Wipe Trash
    // request, which goes through as it is.
    Items sent = {"", "relative/file", "./here"};
    sent.insert(sent.begin() + 1, items.begin(), items.end());
    for (const Items& batch : {sent, Items{}}) {
      SecondProgram second(socket, batch);
      second.start();
      QVERIFY(QTest::qWaitFor([&] { return second.isFinished(); }, 10000));
      QCOMPARE(second.role, SingleInstance::Role::kHandedOver);
      QVERIFY(!second.called_back);
    }
    QCOMPARE(received.size(), size_t{2});
    Items taken = {""};
    taken.insert(taken.end(), items.begin(), items.end());
    QVERIFY(received[0] == taken);  // exact bytes, same order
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
    QVERIFY(LeaveSocket(socket));
    // A lock file left by an older program, that a lock kept by file would
    // wait on: its holder is on another host.
    QFile lock(socket + ".lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("1\nkorvandel\nanother-host\n");
    lock.close();

    std::vector<Items> received;
    SingleInstance first(socket);
    QCOMPARE(first.Start({"/x"}, [&](const Items& items) { received.push_back(items); }),
             SingleInstance::Role::kPrimary);
    QVERIFY(received.empty());  // its own items are not handed to itself
    QCOMPARE(HandOver(socket, {"/y"}), SingleInstance::Role::kHandedOver);
    QVERIFY(received == std::vector<Items>{Items{"/y"}});
  }

  // What stands at the socket's name and is not a socket of this user's
  // that nobody listens at is never removed or replaced: the program goes
  // without listening.
  void nothingButItsOwnStaleSocketIsReplaced_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"file", "link", "dangling link", "folder", "another user's socket"})
      QTest::newRow(kind) << QString(kind);
  }

  void nothingButItsOwnStaleSocketIsReplaced() {
    QFETCH(QString, kind);
    if (kind == "another user's socket" && geteuid() != 0)
      QSKIP("only root can give a socket to another user");
    QTemporaryDir dir;
    const QString socket = dir.filePath("korvandel.socket");
    QFile precious(dir.filePath("precious"));
    QVERIFY(precious.open(QIODevice::WriteOnly));
    precious.write("the user's");
    precious.close();
    if (kind == "file")
      QVERIFY(QFile::copy(precious.fileName(), socket));
    if (kind == "link")
      QVERIFY(QFile::link(precious.fileName(), socket));
    if (kind == "dangling link")
      QVERIFY(QFile::link(dir.filePath("nothing-here"), socket));
    if (kind == "folder")
      QVERIFY(QDir().mkdir(socket));
    if (kind == "another user's socket") {
      QVERIFY(LeaveSocket(socket));
      QCOMPARE(lchown(QFile::encodeName(socket).constData(), 65534, 65534), 0);
    }
    const QString before = Describe(socket);

    SingleInstance first(socket);
    QCOMPARE(first.Start({"/x"}, [](const Items&) {}), SingleInstance::Role::kStandalone);
    QCOMPARE(Describe(socket), before);
    QCOMPARE(Describe(precious.fileName()), "file the user's of " + QString::number(geteuid()));
    QVERIFY(!QFileInfo::exists(dir.filePath("nothing-here")));
  }

  // The socket's folder must be a real folder of this user's that nobody
  // else may enter: otherwise nothing is created in it and the program goes
  // without listening.
  void aFolderThatIsNotTheUsersAloneIsNeverUsed_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"link to a folder", "open to the group", "another user's"})
      QTest::newRow(kind) << QString(kind);
  }

  void aFolderThatIsNotTheUsersAloneIsNeverUsed() {
    QFETCH(QString, kind);
    if (kind == "another user's" && geteuid() != 0)
      QSKIP("only root can give a folder to another user");
    QTemporaryDir dir;
    const QString real = dir.filePath("real");
    QVERIFY(QDir().mkdir(real));
    QCOMPARE(chmod(QFile::encodeName(real).constData(), 0700), 0);
    QString folder = real;
    if (kind == "link to a folder") {
      folder = dir.filePath("link");
      QVERIFY(QFile::link(real, folder));
    }
    if (kind == "open to the group")
      QCOMPARE(chmod(QFile::encodeName(real).constData(), 0750), 0);
    if (kind == "another user's")
      QCOMPARE(chown(QFile::encodeName(real).constData(), 65534, 65534), 0);

    SingleInstance first(folder + "/korvandel.socket");
    QCOMPARE(first.Start({"/x"}, [](const Items&) {}), SingleInstance::Role::kStandalone);
    QCOMPARE(
        QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{});
  }

  // The program entry as a second program: every item goes absolute, names
  // that are certainly not there are reported and left out, and everything
  // else reaches the running window as given (paths through links, pseudo
  // files, names the walk will have to refuse).
  void korvandelHandsOverAbsoluteItems() {
    QTemporaryDir runtime;
    QTemporaryDir work;
    const QString socket = runtime.filePath("korvandel.socket");
    std::vector<Items> received;
    SingleInstance first(socket);
    QCOMPARE(first.Start({}, [&](const Items& items) { received.push_back(items); }),
             SingleInstance::Role::kPrimary);
    QVERIFY(QDir().mkdir(work.filePath("real")));
    QFile(work.filePath("file.txt")).open(QIODevice::WriteOnly);
    QFile(work.filePath("real/inner.txt")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(work.filePath("real"), work.filePath("linked")));
    QVERIFY(QFile::link(work.filePath("loop"), work.filePath("loop")));

    QProcess korvandel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    korvandel.setProcessEnvironment(env);
    korvandel.setWorkingDirectory(work.path());
    korvandel.start(QCoreApplication::applicationDirPath() + "/korvandel",
                    {"file.txt", "", "linked/inner.txt", "missing.txt", "file.txt/x", "loop/x",
                     "/proc/self/status", "--", "-dash"});
    QVERIFY(QTest::qWaitFor([&] { return korvandel.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(korvandel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(korvandel.exitCode(), 1);  // names that were not there were left out
    const std::string cwd = QFile::encodeName(work.path()).toStdString();
    const Items expected = {cwd + "/file.txt", cwd + "/linked/inner.txt", cwd + "/loop/x",
                            "/proc/self/status"};
    QCOMPARE(received.size(), size_t{1});
    QVERIFY(received[0] == expected);
    const QString errors = QString::fromLocal8Bit(korvandel.readAllStandardError());
    for (const char* reported :
         {": no such file or folder", "missing.txt:", "file.txt/x:", "-dash:"})
      QVERIFY2(errors.contains(reported), qPrintable(errors));
    QVERIFY2(!errors.contains("inner.txt") && !errors.contains("loop/x"), qPrintable(errors));
  }

  // --wipe-trash reaches the running window as the request (an item of no
  // text), beside the items given with it.
  void korvandelHandsOverTheWipeTrashRequest() {
    QTemporaryDir runtime;
    QTemporaryDir work;
    std::vector<Items> received;
    SingleInstance first(runtime.filePath("korvandel.socket"));
    QCOMPARE(first.Start({}, [&](const Items& items) { received.push_back(items); }),
             SingleInstance::Role::kPrimary);
    QFile(work.filePath("file.txt")).open(QIODevice::WriteOnly);

    QProcess korvandel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    korvandel.setProcessEnvironment(env);
    korvandel.setWorkingDirectory(work.path());
    korvandel.start(QCoreApplication::applicationDirPath() + "/korvandel",
                    {"--wipe-trash", "file.txt"});
    QVERIFY(QTest::qWaitFor([&] { return korvandel.state() == QProcess::NotRunning; }, 20000));
    QCOMPARE(korvandel.exitCode(), 0);
    const std::string cwd = QFile::encodeName(work.path()).toStdString();
    QCOMPARE(received.size(), size_t{1});
    QVERIFY(received[0] == (Items{std::filesystem::path(), cwd + "/file.txt"}));
  }

  // The runtime folder when $XDG_RUNTIME_DIR names one of the user's alone;
  // otherwise a folder of the user's own in the temporary folder, never a
  // socket at the root of the file system.
  void theSocketsFolder_data() {
    QTest::addColumn<QString>("runtime");  // what XDG_RUNTIME_DIR is set to
    QTest::addColumn<bool>("taken");
    QTest::newRow("unset") << QString() << false;
    QTest::newRow("the user's alone") << "good" << true;
    QTest::newRow("relative") << "relative" << false;
    QTest::newRow("a link to the user's") << "link" << false;
    QTest::newRow("open to others") << "open" << false;
    QTest::newRow("missing") << "missing" << false;
  }

  void theSocketsFolder() {
    QFETCH(QString, runtime);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    QVERIFY(QDir().mkdir(dir.filePath("good")));
    QCOMPARE(chmod(QFile::encodeName(dir.filePath("good")).constData(), 0700), 0);
    QVERIFY(QDir().mkdir(dir.filePath("open")));
    QCOMPARE(chmod(QFile::encodeName(dir.filePath("open")).constData(), 0755), 0);
    QVERIFY(QFile::link(dir.filePath("good"), dir.filePath("link")));
    QVERIFY(QDir().mkdir(dir.filePath("tmp")));
    const QByteArray old_runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray old_temp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("tmp")));
    if (runtime.isEmpty())
      qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == "relative")
      qputenv("XDG_RUNTIME_DIR", "good");
    else
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(runtime)));

    const QString path = SingleInstance::DefaultSocketPath();
    const QString fallback =
        dir.filePath("tmp") + "/korvandel-" + QString::number(geteuid()) + "/korvandel.socket";
    QCOMPARE(path, taken ? dir.filePath(runtime) + "/korvandel.socket" : fallback);
    {
      SingleInstance first(path);
      QCOMPARE(first.Start({}, [](const Items&) {}), SingleInstance::Role::kPrimary);
      struct stat st {};
      QCOMPARE(lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &st), 0);
      QVERIFY(S_ISDIR(st.st_mode));
      QCOMPARE(st.st_mode & 077, 0u);
    }
    qputenv("XDG_RUNTIME_DIR", old_runtime);
    qputenv("TMPDIR", old_temp);
  }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
