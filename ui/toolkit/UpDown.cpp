/*
 * Turns arrow clicks and keys into an integer position held within a range. Both go through Step
 * to MoveTo, which stores the position with SetPosition and then runs OnClick, so the handler
 * already sees the new value.
 */
#include "UpDown.h"

#include <QAccessible>
#include <QKeyEvent>
#include <algorithm>

#include "FocusMark.h"

namespace tk {

UpDown::UpDown(QWidget* parent) : Control<QWidget>(parent), down_(this), up_(this) {
  setFocusPolicy(Qt::StrongFocus);
  for (QToolButton* button : {&down_, &up_}) {
    // The buttons never take the focus, so after a click the arrow keys still reach this widget's
    // keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
  }
  down_.setArrowType(Qt::LeftArrow);
  up_.setArrowType(Qt::RightArrow);
  QObject::connect(&down_, &QToolButton::clicked, this, [this] { Step(-1); });
  QObject::connect(&up_, &QToolButton::clicked, this, [this] { Step(+1); });
  new FocusMark(this);
}

void UpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  // A narrower range can move the position here, with neither OnClick nor an accessibility event.
  // std::clamp requires that min is not above max.
  position_ = std::clamp(position_, min_, max_);
}

// No handler runs, but a screen reader hears every new value.
void UpDown::SetPosition(int position) {
  const int old = position_;
  position_ = std::clamp(position, min_, max_);
  if (position_ == old) return;
  QAccessibleValueChangeEvent event(this, position_ * spokenStep_);
  QAccessible::updateAccessibility(&event);
}

void UpDown::MoveTo(int position) {
  SetPosition(position);
  if (OnClick) OnClick();
}

void UpDown::SetRepeat(int delayMs, int intervalMs) {
  for (QToolButton* button : {&down_, &up_}) {
    button->setAutoRepeatDelay(delayMs);
    button->setAutoRepeatInterval(intervalMs);
  }
}

void UpDown::SetArrowNames(const QString& down, const QString& up) {
  down_.setAccessibleName(down);
  up_.setAccessibleName(up);
}

void UpDown::resizeEvent(QResizeEvent*) {
  const int half = width() / 2;
  down_.setGeometry(0, 0, half, height());
  // The right button takes the odd pixel: a width of 41 splits into 20 and 21.
  up_.setGeometry(half, 0, width() - half, height());
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      Step(-1);
      return;
    case Qt::Key_Right:
    case Qt::Key_Up:
      Step(+1);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

}  // namespace tk
