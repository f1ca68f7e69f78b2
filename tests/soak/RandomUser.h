#pragma once
// A user who clicks, types and drags at random on the main window, but only where a
// person could: on controls that are shown, enabled and not covered (by the intro
// page, say), and with keys going to whatever has the focus. Never presses "Ende"
// until asked to end.

#include <QString>
#include <functional>

#include "Form1.h"
#include "core/Random.h"

namespace soak {

struct UserAction {
  QString what;                   // for the log: "click b3 at (12, 7)"
  std::function<void()> perform;  // may enter a frame loop and return much later
};

struct ActionCounts {
  int clicks = 0;
  int keys = 0;
  int drags = 0;
};

class RandomUser {
 public:
  RandomUser(TForm1& form, core::RandomSource& random) : form_(form), random_(random) {}

  UserAction Next();
  // "Ende" with the mouse if it can be reached (at random, the window's close box
  // instead), else the close box.
  UserAction RequestClose();

  const ActionCounts& Counts() const { return counts_; }

 private:
  UserAction Click();
  UserAction Key();
  UserAction Drag();
  UserAction ClickAt(QWidget* target, QPoint point);
  UserAction DragAcross(QWidget* target, QPoint grab);

  // Shown, enabled, and the topmost element under its centre.
  bool CanClick(QWidget* target) const;
  QWidget* Pick(const std::vector<QWidget*>& widgets);
  QPoint PointIn(const QRect& area);

  TForm1& form_;
  core::RandomSource& random_;
  ActionCounts counts_;
};

}  // namespace soak
