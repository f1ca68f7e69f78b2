#pragma once
// The arrow keys on a push button or radio button move the focus among the elements
// of the same container that can take it, in tab order, wrapping around.

#include <QWidget>

namespace tk {

enum class ArrowStep { Previous, Next };

// Left and Up go back, Right and Down forward; other keys give no step.
bool ArrowKeyStep(int key, ArrowStep& step);

// Moves the focus from `from` and returns the element that took it.
QWidget* MoveFocusInContainer(QWidget* from, ArrowStep step);

}  // namespace tk
