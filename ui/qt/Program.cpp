// Korvandel: the program entry.
//
//   korvandel [--] [FILE|FOLDER]...
//   korvandel --wipe-trash
//
// The items go into the list exactly as a drop would put them there. When
// Korvandel already runs for this user, they go to the running window's list
// instead, and this program ends. Nothing is wiped until the user presses
// Start Wiping, or answers Yes to the question that --wipe-trash asks (the
// pop-up menu's "Wipe Trash...", in the running window when there is one).
#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "Application.h"
#include "EndSignals.h"
#include "Form1.h"
#include "Form2.h"
#include "HandOver.h"
#include "SingleInstance.h"
#include "TestHooks.h"
#include "Translator.h"
#include "translation.h"

namespace {

// The text of --help, in the chosen language.
const char* Usage() {
  return kv::Tr(
      "Usage: korvandel [--] [FILE|FOLDER]...\n"
      "       korvandel --wipe-trash\n"
      "Opens the Korvandel window with the files and folders in its list, as if\n"
      "they had been dropped on it: a folder adds every file below it. When\n"
      "Korvandel already runs for this user, they are added to its list instead.\n"
      "Nothing is wiped until Start Wiping is pressed.\n"
      "\n"
      "  --wipe-trash  ask in the window whether to wipe everything in the Trash,\n"
      "                as \"Wipe Trash...\" in the menu of the program picture does\n"
      "  --help        show this text\n"
      "  --version     show the version\n"
      "  --            end of options: every later argument is a file or folder\n");
}

// True when Qt has a display to open windows on.
bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

// Puts the items of this program's command line and of every later
// hand-over on the main window's list once the window is free
// (kv::hand_over::Delivery), and brings the window to the front.
class ListDelivery {
 public:
  void Add(const SingleInstance::Items& items) {
    delivery_.Add(items);
    QTimer::singleShot(0, [this] { Deliver(); });
  }

 private:
  void Deliver() {
    const bool free = Form1 != nullptr && QApplication::activeModalWidget() == nullptr;
    // The window comes to the front before a Wipe Trash request asks.
    const auto to_front = [] {
      if (Form1->isMinimized())
        Form1->showNormal();
      Form1->raise();
      Form1->activateWindow();
    };
    if (Form1 == nullptr || !delivery_.DeliverTo(Form1->Logic, free, to_front)) {
      if (!waiting_) {
        waiting_ = true;
        QTimer::singleShot(200, [this] {
          waiting_ = false;
          Deliver();
        });
      }
      return;
    }
    test_hooks::ItemsDelivered();
  }

  kv::hand_over::Delivery delivery_;
  bool waiting_ = false;
};

// Reads the command line into `items`. The arguments are taken as bytes,
// before Qt sees them, so that every file name arrives exactly as it is on
// disk. Gives the exit status when the program ends here (--help,
// --version, an unknown option). `missing` is set when a name that is not
// there was reported and left out.
std::optional<int> ReadCommandLine(int argc, char** argv, SingleInstance::Items& items,
                                   bool& missing) {
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!options_done && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--") {
        options_done = true;
      } else if (arg == "--wipe-trash") {
        items.emplace_back();  // the request (HandOver.h)
      } else if (arg == "--help") {
        std::fputs(Usage(), stdout);
        return 0;
      } else if (arg == "--version") {
        std::printf("korvandel %s\n", KV_VERSION);
        return 0;
      } else {
        const std::string text = kv::TrArgs(kv::Tr("unknown option '%1'"), {arg});
        std::fprintf(stderr, "korvandel: %s\n%s", text.c_str(), Usage());
        return 2;
      }
      continue;
    }
    // Every item goes absolute, against this program's folder, before it is
    // handed over: the running window takes no relative item. Only a name
    // that is certainly not there is reported and left out; anything else
    // (a path through a link, a pseudo file, one this user cannot reach)
    // goes on to the list, whose walk marks it and says why.
    std::error_code ec;
    const std::filesystem::path item = std::filesystem::absolute(std::filesystem::path(arg), ec);
    struct stat st;
    if (ec || item.empty() ||
        (lstat(item.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))) {
      std::fprintf(stderr, "korvandel: %s%s\n", argv[i], kv::Tr(": no such file or folder"));
      missing = true;
      continue;
    }
    items.push_back(item);
  }
  return std::nullopt;
}

// Hands `items` to the running program, or becomes it: `delivery` then takes
// every later hand-over. Gives the exit status when the program ends here.
std::optional<int> StartInstance(SingleInstance& instance, const SingleInstance::Items& items,
                                 ListDelivery& delivery) {
  switch (instance.Start(
      items, [&delivery](const SingleInstance::Items& handed) { delivery.Add(handed); })) {
    case SingleInstance::Role::kHandedOver:
      return 0;
    case SingleInstance::Role::kUnreachable:
      std::fprintf(stderr, "korvandel: %s\n",
                   kv::Tr("the running Korvandel did not answer; try again when it is free"));
      return 1;
    case SingleInstance::Role::kStandalone:
      std::fprintf(stderr, "korvandel: %s\n",
                   kv::TrArgs(kv::Tr("cannot open %1; items given to a later korvandel open a "
                                     "window of their own"),
                              {SingleInstance::DefaultSocketPath().toStdString()})
                       .c_str());
      break;
    case SingleInstance::Role::kPrimary:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The program's exit status is 1 whenever a named item was not there, as
// for any command that could not take all it was given.
int main(int argc, char** argv) {
  kv::UseLanguage(kv::ProgramLanguage());
  SingleInstance::Items items;
  bool missing = false;
  if (const std::optional<int> status = ReadCommandLine(argc, argv, items, missing))
    return *status;

  if (!DisplayAvailable()) {
    std::fprintf(stderr, "korvandel: %s\n",
                 kv::Tr("no display found (DISPLAY is not set); start it in a desktop session "
                        "or under xvfb-run"));
    return 1;
  }
  // Qt gets none of the arguments: they are all files for the list.
  int qt_argc = 1;
  char* qt_argv[] = {argv[0], nullptr};
  Application application(qt_argc, qt_argv);
  CatalogTranslator translator;
  QCoreApplication::installTranslator(&translator);

  ListDelivery delivery;
  SingleInstance instance(SingleInstance::DefaultSocketPath());
  if (const std::optional<int> status = StartInstance(instance, items, delivery))
    return missing && *status == 0 ? 1 : *status;

  new TForm1();  // assigns Form1 before its creation code runs
  new TForm2();  // assigns Form2; stays hidden
  // From here on, the session's end (SIGTERM, SIGHUP, SIGINT) stops a run as
  // Stop does and closes the program in order, its log written.
  EndSignals end_signals([] {
    if (Form1 != nullptr)
      Form1->Logic.EndSession();
  });
  QObject::connect(Form1, &TForm1::SessionEnded, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  Form1->show();
  delivery.Add(items);
  const int status = Application::exec();
  delete Form2;
  delete Form1;
  return missing && status == 0 ? 1 : status;
}
