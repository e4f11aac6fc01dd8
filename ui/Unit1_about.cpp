// The About page: release date, live memory figures, the maker's links; and
// the requests for help.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

#include "AboutText.h"
#include "Dialogs.h"
#include "EventHook.h"
#include "Unit1.h"
#include "kvsys.h"

void TForm1::BindAboutPage() {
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

void TForm1::SpeedButton9Click() {}
void TForm1::SpeedButton4Click() {}
void TForm1::Label2Click() {}
void TForm1::SpeedButton5Click() {}
void TForm1::Label27Click() {}
