/*
 * Steps a frame number on a 70 ms timer, so one loop of 24 frames takes about 1.7 seconds, and
 * paints that frame at the widget's size.
 */
#include "Animate.h"

#include <QPainter>

#include "Icons.h"

Animate::Animate(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(70);
  connect(&timer_, &QTimer::timeout, this, [this] {
    frame_ = (frame_ + 1) % kFrames;
    update();
  });
}

void Animate::setActive(bool active) {
  if (active == timer_.isActive())
    return;
  if (active) {
    frame_ = 0;
    timer_.start();
  } else {
    timer_.stop();
  }
  update();
}

void Animate::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, Icons::AnimationFrame(frame_, size()));
}
