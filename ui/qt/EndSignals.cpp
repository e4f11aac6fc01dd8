/*
 * Carries three signals through a pipe to the event loop. The pipe's ends are globals because a
 * signal handler is given no object; the constructor opens them before it installs the handler,
 * and the destructor restores the default actions before it closes them.
 */
#include "EndSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends while an EndSignals object lives; -1 otherwise.
int read_end = -1;
volatile sig_atomic_t write_end = -1;

void OnSignal(int) {
  const int saved = errno;
  const int fd = write_end;
  if (fd >= 0) {
    const char byte = 1;
    // A full pipe already holds a call to be made.
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> on_end, QObject* parent)
    : QObject(parent), on_end_(std::move(on_end)) {
  int ends[2];
  // A second object, or one whose pipe fails, keeps a null notifier_: it catches nothing, and its
  // destructor returns at once.
  if (read_end >= 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  read_end = ends[0];
  write_end = ends[1];
  notifier_ = new QSocketNotifier(read_end, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Arrived);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted calls go on: the program ends from its event loop.
  action.sa_flags = SA_RESTART;
  for (int signal_number : kSignals)
    sigaction(signal_number, &action, nullptr);
}

EndSignals::~EndSignals() {
  if (notifier_ == nullptr)
    return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kSignals)
    sigaction(signal_number, &action, nullptr);
  const int fd = write_end;
  write_end = -1;
  close(fd);
  delete notifier_;
  close(read_end);
  read_end = -1;
}

void EndSignals::Arrived() {
  char bytes[64];
  // Empties the pipe, since the notifier would fire again while bytes remain; O_NONBLOCK ends the
  // loop instead of waiting.
  while (read(read_end, bytes, sizeof bytes) > 0) {
  }
  if (on_end_)
    on_end_();
}
