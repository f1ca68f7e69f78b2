#include "ScrollBar.h"

#include <QKeyEvent>

#include "FocusMark.h"

namespace tk {

ScrollBar::ScrollBar(QWidget* parent) : Control<QScrollBar>(parent) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  new FocusMark(this);
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

// Left and Up step back, Right and Down forward, whatever the platform's habit.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepSub);
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepAdd);
      return;
    default:
      QScrollBar::keyPressEvent(event);
  }
}

}  // namespace tk
