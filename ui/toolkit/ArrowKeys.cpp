#include "ArrowKeys.h"

#include "RadioButton.h"

namespace tk {

namespace {

// Radio buttons count even when unchecked (they are no tab stops then); any other
// element counts when the tab key could reach it.
bool IsStop(QWidget* candidate, const QWidget* container) {
  const bool focusable =
      dynamic_cast<RadioButton*>(candidate) != nullptr || (candidate->focusPolicy() & Qt::TabFocus) != 0;
  return candidate->parentWidget() == container && candidate->isVisible() && candidate->isEnabled() && focusable;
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
QWidget* MoveFocusInContainer(QWidget* from, ArrowStep step) {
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
