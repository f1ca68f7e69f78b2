#pragma once
// Elements that a windowed element lying above them hides whole cannot be seen, so
// neither the keyboard nor assistive technology may reach them.

#include <QWidget>

namespace tk {

// True when a shown windowed element above `element` in the stacking order of its
// container, or of any container it lies in, covers all of it.
bool IsCovered(const QWidget* element);

// Shown up to the window, enabled and not covered: the user can see and use it.
bool IsReachable(const QWidget* element);

// Moves the focus to the next (or previous) tab stop of `window` that is not covered,
// wrapping around; false when there is none.
bool FocusNextUncovered(QWidget& window, bool next);

}  // namespace tk
