// With KORVANDEL_TEST_REPORT naming a file, the first delivery also presses
// the Wipe page's help button (topic "2"), and after every delivery the file
// is replaced by the list, one "list <path>" line per entry, and the page the
// help window shows, as "help <address>".
#include "TestHooks.h"

#include <QSaveFile>
#include <QTextBrowser>
#include <string>

#include "Form1.h"
#include "file_list.h"

namespace test_hooks {

void ItemsDelivered() {
  static bool help_opened = false;
  const QString file = qEnvironmentVariable("KORVANDEL_TEST_REPORT");
  if (file.isEmpty() || Form1 == nullptr)
    return;
  if (!help_opened) {
    help_opened = true;
    Form1->Logic.SpeedButton4Click();
  }
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return;
  for (size_t i = 0; i < kv::EntryCount(Form1->Logic.ListBox1); ++i) {
    out.write("list ");
    const std::string& path = kv::EntryPath(Form1->Logic.ListBox1, i).native();
    out.write(path.data(), static_cast<qint64>(path.size()));
    out.write("\n");
  }
  if (const auto* viewer = Form1->findChild<QTextBrowser*>("HelpViewer"))
    out.write("help " + viewer->source().toEncoded() + "\n");
  out.commit();
}

}  // namespace test_hooks
