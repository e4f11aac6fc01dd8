// Korvandel: the program entry.
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// True when Qt has a display to open windows on.
bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs(
        "korvandel: no display found (DISPLAY is not set); start it in a desktop session or "
        "under xvfb-run\n",
        stderr);
    return 1;
  }
  Application application(argc, argv);
  new TForm1();  // assigns Form1 before its creation code runs
  new TForm2();  // assigns Form2; stays hidden
  Form1->show();
  const int status = Application::exec();
  delete Form2;
  delete Form1;
  return status;
}
