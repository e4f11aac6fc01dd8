// An up-down control: two small arrow buttons that step a position within a
// range, wrapping around at either end when asked to.
#ifndef KORVANDEL_UI_QT_UPDOWN_H_
#define KORVANDEL_UI_QT_UPDOWN_H_

#include <QWidget>

class UpDown : public QWidget {
  Q_OBJECT

 public:
  explicit UpDown(QWidget* parent = nullptr);

  void setRange(int minimum, int maximum);
  void setWrap(bool wrap) { wrap_ = wrap; }
  int position() const { return position_; }
  // Sets the position, brought into the range; emits positionChanged when it
  // changes.
  void setPosition(int position);
  // One step up or down, wrapping when wrap is on.
  void stepBy(int steps);

 signals:
  void positionChanged(int position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
  bool wrap_ = false;
  int pressed_ = 0;  // +1 up, -1 down, 0 none
};

#endif  // KORVANDEL_UI_QT_UPDOWN_H_
