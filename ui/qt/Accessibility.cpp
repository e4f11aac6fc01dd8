#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextDocumentFragment>
#include <optional>
#include <utility>

namespace {

constexpr const char* kRoleProperty = "accessibleRole";

std::optional<QAccessible::Role> RoleOf(const QString& word) {
  static const std::pair<const char*, QAccessible::Role> roles[] = {
      {"link", QAccessible::Link},       {"button", QAccessible::Button},
      {"toolbar", QAccessible::ToolBar}, {"pagetab", QAccessible::PageTab},
      {"graphic", QAccessible::Graphic}, {"window", QAccessible::Window},
  };
  for (const auto& [name, role] : roles) {
    if (word == QLatin1String(name))
      return role;
  }
  return std::nullopt;
}

// What pressing a widget does, kept on it so that the screen reader's press
// action finds it. For a link it also takes the label's keys, clicks and
// focus frame.
class LinkAction : public QObject {
 public:
  LinkAction(QWidget* widget, std::function<void()> activate, bool link)
      : QObject(widget), widget_(widget), activate_(std::move(activate)) {
    if (link)
      widget->installEventFilter(this);
  }

  void Run() const { activate_(); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
          return false;
        Run();
        return true;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
          return false;
        Run();
        return true;
      }
      case QEvent::Paint:
        PaintWithFocus(event);
        return true;
      default:
        return false;
    }
  }

 private:
  // The label as it draws itself, and the platform's focus frame around it
  // while it has the focus.
  void PaintWithFocus(QEvent* event) const {
    static_cast<QObject*>(widget_)->event(event);
    if (!widget_->hasFocus())
      return;
    QPainter painter(widget_);
    QStyleOptionFocusRect option;
    option.initFrom(widget_);
    option.backgroundColor = widget_->palette().color(widget_->backgroundRole());
    widget_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget_);
  }

  QWidget* widget_;
  std::function<void()> activate_;
};

// A widget with the role its form gives it. A label's name is its text when
// its form gives none; a link also has the press action.
class RoleInterface : public QAccessibleWidget {
 public:
  RoleInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QString text(QAccessible::Text kind) const override {
    QString value = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && value.isEmpty()) {
      if (const auto* label = qobject_cast<const QLabel*>(widget()))
        value = QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
    }
    return value;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Action() != nullptr)
      names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (name == pressAction()) {
      if (const LinkAction* action = Action()) {
        action->Run();
        return;
      }
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  const LinkAction* Action() const {
    return widget()->findChild<LinkAction*>(QString(), Qt::FindDirectChildrenOnly);
  }
};

}  // namespace

namespace Accessibility {

void ApplyRoles(QWidget* form) {
  QList<QWidget*> widgets = form->findChildren<QWidget*>();
  widgets.prepend(form);
  for (QWidget* widget : widgets) {
    const QVariant word = widget->property(kRoleProperty);
    if (!word.isValid())
      continue;
    const std::optional<QAccessible::Role> role = RoleOf(word.toString());
    Q_ASSERT_X(role, "ApplyRoles", "a form names a role that RoleOf does not know");
    // The cache answers for the widget from now on, before any factory is
    // asked, and deletes the interface with the widget.
    if (role)
      QAccessible::registerAccessibleInterface(new RoleInterface(widget, *role));
  }
}

void MakeLink(QLabel* label, std::function<void()> activate) {
  label->setFocusPolicy(Qt::TabFocus);
  new LinkAction(label, std::move(activate), true);
}

void GivePressAction(QWidget* widget, std::function<void()> press) {
  new LinkAction(widget, std::move(press), false);
}

}  // namespace Accessibility
