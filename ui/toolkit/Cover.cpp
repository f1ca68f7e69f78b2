/*
 * Decides whether an element can be seen and used, and moves the keyboard focus among those that
 * can. IsCovered climbs from the element to its window, looking for one sibling that hides it at
 * each level. IsReachable adds visibility and enablement, and FocusNextUncovered walks Qt's focus
 * chain with that test.
 */
#include "Cover.h"

#include <QApplication>

#include "Control.h"

namespace tk {

namespace {

bool CoversWhole(const QObject* candidate, const QRect& area) {
  const auto* sibling = qobject_cast<const QWidget*>(candidate);
  return sibling != nullptr && !sibling->isHidden() && !sibling->isWindow() &&
         dynamic_cast<const Windowless*>(sibling) == nullptr && sibling->geometry().contains(area);
}

// The conditions under which Qt's own tab walk stops at a widget, and not covered.
bool IsTabStop(const QWidget* candidate, const QWidget& window) {
  return candidate != &window && candidate->window() == &window && (candidate->focusPolicy() & Qt::TabFocus) != 0 &&
         candidate->focusProxy() == nullptr && IsReachable(candidate);
}

}  // namespace

bool IsCovered(const QWidget* element) {
  for (const QWidget* inner = element; !inner->isWindow() && inner->parentWidget() != nullptr;
       inner = inner->parentWidget()) {
    const QWidget* container = inner->parentWidget();
    // The element's own rectangle is carried up, not the container's: at (5, 5) in a panel at
    // (100, 50), it is tested at (105, 55) among the panel's siblings.
    const QRect area(element->mapTo(container, QPoint(0, 0)), element->size());
    const QObjectList& stack = container->children();  // bottom to top
    for (qsizetype i = stack.indexOf(const_cast<QWidget*>(inner)) + 1; i < stack.size(); ++i) {
      if (CoversWhole(stack[i], area)) return true;
    }
  }
  return false;
}

bool IsReachable(const QWidget* element) {
  return element->isVisible() && element->isEnabled() && !IsCovered(element);
}

bool FocusNextUncovered(QWidget& window, bool next) {
  QWidget* from = QApplication::focusWidget();
  if (from == nullptr || from->window() != &window) from = &window;
  QWidget* candidate = from;
  // The chain is a ring, so the walk ends back at the start, which is tested last: a sole tab stop
  // keeps the focus and yields true.
  do {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    if (IsTabStop(candidate, window)) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  } while (candidate != from);
  return false;
}

}  // namespace tk
