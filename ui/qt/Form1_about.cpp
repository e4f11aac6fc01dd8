// The main window in Qt: the About page, help, and the shell's links.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

#include "Accessibility.h"
#include "Dialogs.h"
#include "EventHook.h"
#include "Form1.h"
#include "HelpWindow.h"

namespace {

// The memory lines line their figures up in a column through runs of blanks
// made for one font. In the desktop's font the blanks of each line are
// widened just enough that the text after them starts at the same place in
// all four lines; the texts themselves stay as they are.
void AlignMemoryColumn(std::initializer_list<QLabel*> labels) {
  const auto lines = kv::Unit1::MemoryLines(0, 0, 0, 0);
  // Each line's text up to the end of its run of blanks; word spacing widens
  // every blank in it alike.
  std::vector<QString> prefixes;
  qreal column = 0;
  size_t i = 0;
  for (QLabel* label : labels) {
    const QString line = QString::fromStdString(lines[i++]);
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
  Label10->setText(QString::fromStdString(kv::Unit1::WebSiteAddress()));
  Label14->setText(QString::fromStdString(kv::Unit1::UpdatePageAddress()));
  Label12->setText(QString::fromStdString(kv::Unit1::ContactAddress()));
  for (QLabel* label : {Label10, Label12, Label14})
    label->adjustSize();

  // A double click on a picture or the title.
  const auto on_click = [this](QWidget* widget, QEvent::Type type, void (kv::Unit1::*handler)()) {
    EventHook::On(widget, type, [this, handler, type](QEvent* event) {
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
      (Logic.*handler)();
      return type == QEvent::MouseButtonRelease;
    });
  };
  on_click(Image1, QEvent::MouseButtonDblClick, &kv::Unit1::Image1DblClick);
  on_click(Image3, QEvent::MouseButtonDblClick, &kv::Unit1::Image3DblClick);
  on_click(Label7, QEvent::MouseButtonDblClick, &kv::Unit1::Label7DblClick);
  // The links answer a click, Enter or Space, and a screen reader's press.
  const std::pair<QLabel*, void (kv::Unit1::*)()> links[] = {
      {Label10, &kv::Unit1::Label10Click}, {Label14, &kv::Unit1::Label14Click},
      {Label12, &kv::Unit1::Label12Click}, {Label2, &kv::Unit1::Label2Click},
      {Label27, &kv::Unit1::Label27Click},
  };
  for (const auto& [link, handler] : links)
    Accessibility::MakeLink(link, [this, handler = handler] { (Logic.*handler)(); });
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { Logic.SpeedButton4Click(); });
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { Logic.SpeedButton5Click(); });

  // The focus entering the About page, from outside it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* widget) {
      return widget != nullptr && (widget == TabSheet4 || TabSheet4->isAncestorOf(widget));
    };
    if (inside(now) && !inside(old))
      Logic.TabSheet4Enter();
  });
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
              Logic.ApplicationEvents1Activate();
          });
}

void TForm1::ShowVersionLine(const std::string& text) {
  Label8->setText(QString::fromStdString(text));
  FitWidth(Label8, width() - Label8->x() - 4);
  Label8->adjustSize();
}

void TForm1::ShowMemoryLines(const std::array<std::string, 4>& lines) {
  QLabel* const labels[] = {Label16, Label17, Label18, Label19};
  for (size_t i = 0; i < lines.size(); ++i) {
    labels[i]->setText(QString::fromStdString(lines[i]));
    labels[i]->adjustSize();
  }
}

void TForm1::SetTimer1Enabled(bool enabled) {
  // Enabling a timer that runs already changes nothing.
  if (!enabled)
    Timer1->stop();
  else if (!Timer1->isActive())
    Timer1->start();
}

// The help window stands in for the help file's viewer: it opens the page of
// a topic identifier, or its Help Topics window.
void TForm1::ShowHelpTopic(const std::string& id) {
  HelpWindow::Of(this)->ShowTopic(QString::fromStdString(id));
}

void TForm1::ShowHelpFinder() {
  HelpWindow::Of(this)->ShowFinder();
}

// The desktop opens addresses with the user's own browser and mail program,
// which choose their windows' state themselves.
bool TForm1::OpenAddress(const std::string& address, kv::OpenAs) {
  return Dialogs::OpenUrl(QUrl(QString::fromStdString(address)));
}
