#pragma once
// Presses through the accessibility bus on Qt's own push and tool buttons (the series
// window's, the questions' and dialogs') are queued like a mouse click, as the main
// window's are: the caller gets its answer before a dialog that the press opens holds
// the thread.

namespace evaluation {

// Once per program; before the first button is asked for its interface.
void QueueAccessiblePresses();

}  // namespace evaluation
