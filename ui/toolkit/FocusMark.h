#pragma once
// A dotted frame along the edge of an element while it holds the keyboard focus, for
// the elements whose own look shows none (arrow pair, scroll bar, read-only memo). It
// lies above the element's own parts, takes no mouse input and draws nothing while
// the element lacks the focus.

#include <QWidget>

#include "Control.h"

namespace tk {

class FocusMark : public QWidget, public Windowless {
 public:
  explicit FocusMark(QWidget* host);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* host_;
};

}  // namespace tk
