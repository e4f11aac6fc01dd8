// The About page: release date, live memory figures, the maker's links; and
// the requests for help.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

#include "AboutText.h"
#include "Dialogs.h"
#include "EventHook.h"
#include "HelpWindow.h"
#include "Form1.h"
#include "kvsys.h"

namespace {

// The memory lines line their figures up in a column through runs of blanks
// made for one font. In the desktop's font the blanks of each line are
// widened just enough that the text after them starts at the same place in
// all four lines; the texts themselves stay as they are.
void AlignMemoryColumn(std::initializer_list<QLabel*> labels) {
  const auto lines = AboutText::MemoryLines(0, 0, 0, 0);
  // Each line's text up to the end of its run of blanks; word spacing widens
  // every blank in it alike.
  std::vector<QString> prefixes;
  qreal column = 0;
  size_t i = 0;
  for (QLabel* label : labels) {
    const QString& line = lines[i++];
    qsizetype end = line.indexOf(QString("  "));
    while (end < line.size() && line[end] == ' ')
      ++end;
    prefixes.push_back(line.left(end));
    column = std::max(column, QFontMetricsF(label->font()).horizontalAdvance(prefixes.back()));
  }
  i = 0;
  for (QLabel* label : labels) {
    const QString& prefix = prefixes[i++];
    QFont font = label->font();
    font.setWordSpacing((column - QFontMetricsF(font).horizontalAdvance(prefix)) /
                        static_cast<qreal>(prefix.count(' ')));
    label->setFont(font);
  }
}

}  // namespace

void TForm1::BindAboutPage() {
  AlignMemoryColumn({Label16, Label17, Label18, Label19});
  Label10->setText(AboutText::WebSiteAddress());
  Label14->setText(AboutText::UpdatePageAddress());
  Label12->setText(AboutText::ContactAddress());
  for (QLabel* label : {Label10, Label12, Label14})
    label->adjustSize();

  const auto on_click = [this](QWidget* widget, QEvent::Type type, void (TForm1::*handler)()) {
    EventHook::On(widget, type, [this, handler, type](QEvent* event) {
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
      (this->*handler)();
      return type == QEvent::MouseButtonRelease;
    });
  };
  on_click(Label10, QEvent::MouseButtonRelease, &TForm1::OpenWebSite);
  on_click(Image1, QEvent::MouseButtonDblClick, &TForm1::OpenWebSite);
  on_click(Image3, QEvent::MouseButtonDblClick, &TForm1::OpenWebSite);
  on_click(Label14, QEvent::MouseButtonRelease, &TForm1::OpenUpdatePage);
  on_click(Label7, QEvent::MouseButtonDblClick, &TForm1::OpenUpdatePage);
  on_click(Label12, QEvent::MouseButtonRelease, &TForm1::MailContact);
  on_click(Label2, QEvent::MouseButtonRelease, &TForm1::Label2Click);
  on_click(Label27, QEvent::MouseButtonRelease, &TForm1::Label27Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);

  // The focus entering the About page, from outside it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* widget) {
      return widget != nullptr && (widget == TabSheet4 || TabSheet4->isAncestorOf(widget));
    };
    if (inside(now) && !inside(old))
      TabSheet4Enter(TabSheet4);
  });
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
              ApplicationEvents1Activate();
          });
}

void TForm1::TabSheet4Show(QObject*) {
  Label8->setText(AboutText::VersionLine(Released()));
  Label8->adjustSize();
  Timer1->start();
}

void TForm1::TabSheet4Enter(QObject*) {
  QCoreApplication::processEvents();
}

void TForm1::Timer1Timer() {
  int64_t total = 0, used = 0, available = 0, load = 0;
  GetMemStatsEx(&total, &used, &available, &load);
  const auto lines = AboutText::MemoryLines(total, used, available, load);
  QLabel* const labels[] = {Label16, Label17, Label18, Label19};
  for (size_t i = 0; i < lines.size(); ++i) {
    labels[i]->setText(lines[i]);
    labels[i]->adjustSize();
  }
}

void TForm1::OpenWebSite() {
  Dialogs::OpenUrl(QUrl(Label10->text()));
}
void TForm1::OpenUpdatePage() {
  Dialogs::OpenUrl(QUrl(Label14->text()));
}
void TForm1::MailContact() {
  Dialogs::OpenUrl(AboutText::MailUrl(AboutText::ContactAddress()));
}

void TForm1::ApplicationEvents1Activate() {
  for (QWidget* widget : {static_cast<QWidget*>(PageControl1), TabSheet1, TabSheet2, TabSheet4,
                          static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(Panel4)}) {
    widget->repaint();
  }
  QCoreApplication::processEvents();
}

// Help: the Help Topics window, and the pages of the Wipe page ("2") and the
// Options page ("3") by their topic identifiers.
void TForm1::SpeedButton9Click() {
  HelpWindow::Of(this)->ShowFinder();
}
void TForm1::SpeedButton4Click() {
  HelpWindow::Of(this)->ShowTopic("2");
}
void TForm1::Label2Click() {
  HelpWindow::Of(this)->ShowTopic("2");
}
void TForm1::SpeedButton5Click() {
  HelpWindow::Of(this)->ShowTopic("3");
}
void TForm1::Label27Click() {
  HelpWindow::Of(this)->ShowTopic("3");
}
