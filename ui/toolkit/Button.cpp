#include "Button.h"

#include <QAccessible>
#include <QKeyEvent>

#include "ArrowKeys.h"

namespace tk {

Button::Button(QWidget* parent) : Control<QPushButton>(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  QObject::connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
  // A screen reader hears a checkable button switch on or off.
  QObject::connect(this, &QPushButton::toggled, this, [this] {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  });
}

void Button::keyPressEvent(QKeyEvent* event) {
  ArrowStep step;
  if (ArrowKeyStep(event->key(), step)) {
    MoveFocusInContainer(this, step);
    return;
  }
  // The focused button is the one Enter presses.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace tk
