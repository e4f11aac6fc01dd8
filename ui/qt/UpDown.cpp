/*
 * Draws two stacked arrow buttons and turns a completed left click on one of them into a step. A
 * press only records its half in pressed_; the release makes the step, and setPosition bounds the
 * result and signals a change.
 */
#include "UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
}

void UpDown::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  // An inverted range collapses to its minimum, because std::clamp needs its bounds in order.
  maximum_ = std::max(minimum, maximum);
  setPosition(position_);
}

void UpDown::setPosition(int position) {
  const int bounded = std::clamp(position, minimum_, maximum_);
  if (bounded == position_)
    return;
  position_ = bounded;
  emit positionChanged(position_);
}

void UpDown::stepBy(int steps) {
  int next = position_ + steps;
  if (wrap_) {
    // With the range 0 to 100, a step of -1 from 0 gives -1 % 101 = -1, and adding the span turns
    // that negative remainder into 100.
    const int span = maximum_ - minimum_ + 1;
    next = minimum_ + ((next - minimum_) % span + span) % span;
  }
  setPosition(next);
}

void UpDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int half = height() / 2;
  // In an odd height the lower half takes the spare pixel, the same split that mousePressEvent
  // uses.
  const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
  for (int i = 0; i < 2; ++i) {
    QStyleOptionButton button;
    button.initFrom(this);
    button.rect = halves[i];
    const bool down = (i == 0 && pressed_ > 0) || (i == 1 && pressed_ < 0);
    button.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = halves[i].adjusted(3, 2, -3, -2);
    style()->drawPrimitive(i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
                           &arrow, &painter, this);
  }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled() || event->button() != Qt::LeftButton)
    return;
  pressed_ = event->position().y() < height() / 2 ? 1 : -1;
  update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
  if (pressed_ == 0)
    return;
  const int step = pressed_;
  pressed_ = 0;
  update();
  // A release outside the control drops the press without a step.
  if (rect().contains(event->position().toPoint()))
    stepBy(step);
}

void UpDown::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange)
    update();
  QWidget::changeEvent(event);
}
