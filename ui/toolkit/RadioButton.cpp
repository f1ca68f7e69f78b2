#include "RadioButton.h"

#include <QKeyEvent>

#include "ArrowKeys.h"

namespace tk {

RadioButton::RadioButton(QWidget* parent) : Control<QRadioButton>(parent) {
  // The group is kept here, so that a click on the checked member stays silent
  // and OnClick sees the finished selection.
  setAutoExclusive(false);
  setFocusPolicy(Qt::ClickFocus);
  QObject::connect(this, &QAbstractButton::toggled, this,
                   [this](bool checked) { setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus); });
  // OnClick runs once the button has finished its click, so that a handler that
  // runs for long finds the button released.
  QObject::connect(this, &QAbstractButton::clicked, this, [this] {
    if (!clickChangedSelection_) return;
    clickChangedSelection_ = false;
    if (OnClick) OnClick();
  });
}

bool RadioButton::Select() {
  if (isChecked()) return false;
  setChecked(true);
  for (QObject* child : parent()->children()) {
    auto* sibling = dynamic_cast<RadioButton*>(child);
    if (sibling != nullptr && sibling != this) sibling->setChecked(false);
  }
  return true;
}

void RadioButton::SetChecked(bool checked) {
  if (!checked) {
    setChecked(false);
    return;
  }
  if (Select() && OnClick) OnClick();
}

// A click on an unchecked member checks it; on the checked member it does nothing.
void RadioButton::nextCheckState() { clickChangedSelection_ = Select(); }

void RadioButton::keyPressEvent(QKeyEvent* event) {
  ArrowStep step;
  if (ArrowKeyStep(event->key(), step)) {
    MoveFocusInContainer(this, step);
    return;
  }
  QRadioButton::keyPressEvent(event);
}

}  // namespace tk
