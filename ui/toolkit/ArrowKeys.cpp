#include "ArrowKeys.h"

#include "Button.h"
#include "RadioButton.h"

namespace tk {

namespace {

bool IsStop(QWidget* candidate, const QWidget* container) {
  return candidate->parentWidget() == container && candidate->isVisible() && candidate->isEnabled() &&
         (dynamic_cast<Button*>(candidate) != nullptr || dynamic_cast<RadioButton*>(candidate) != nullptr);
}

}  // namespace

bool ArrowKeyStep(int key, ArrowStep& step) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      step = ArrowStep::Previous;
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      step = ArrowStep::Next;
      return true;
    default:
      return false;
  }
}

// The window's focus chain is its tab order, so walking it finds the neighbours.
QWidget* MoveFocusAmongButtons(QWidget* from, ArrowStep step) {
  const QWidget* container = from->parentWidget();
  QWidget* candidate = from;
  do {
    candidate = step == ArrowStep::Next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
  } while (candidate != from && !IsStop(candidate, container));
  candidate->setFocus(step == ArrowStep::Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  if (auto* radio = dynamic_cast<RadioButton*>(candidate)) radio->SetChecked(true);
  return candidate;
}

}  // namespace tk
