#pragma once
// A horizontal scroll bar. OnChange runs whenever the position really changes,
// by the user or by the program.

#include <QScrollBar>
#include <functional>

#include "Control.h"

namespace tk {

class ScrollBar : public Control<QScrollBar> {
 public:
  explicit ScrollBar(QWidget* parent);

  void SetRange(int min, int max) { setRange(min, max); }
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  void SetSmallChange(int step) { setSingleStep(step); }  // arrows
  void SetLargeChange(int step) { setPageStep(step); }    // clicks into the track

  std::function<void()> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tk
