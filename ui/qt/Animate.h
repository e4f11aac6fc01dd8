// The progress window's animation: pages flying from a folder into a bin,
// 24 frames played in a loop while active.
#ifndef KORVANDEL_UI_QT_ANIMATE_H_
#define KORVANDEL_UI_QT_ANIMATE_H_

#include <QTimer>
#include <QWidget>

class Animate : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFrames = 24;

  explicit Animate(QWidget* parent = nullptr);

  bool active() const { return timer_.isActive(); }
  // Starts at the first frame and repeats without end; inactive stops at the
  // frame shown.
  void setActive(bool active);
  int frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int frame_ = 0;
};

#endif  // KORVANDEL_UI_QT_ANIMATE_H_
