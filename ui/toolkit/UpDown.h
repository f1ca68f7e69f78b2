#pragma once
// A pair of arrow buttons side by side: the left one steps the position down by
// one, the right one up, within Min .. Max and without wrapping. OnClick runs
// after every click, also when the position is already at its end; holding a
// button repeats it. With the focus, Left and Down act as the left button,
// Right and Up as the right one.

#include <QString>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "Control.h"

namespace tk {

class UpDown : public Control<QWidget> {
 public:
  explicit UpDown(QWidget* parent);

  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);  // runs no event; assistive technology hears it
  // As clicks on the arrows would move it: OnClick runs.
  void MoveTo(int position);
  // How a held arrow repeats: after the delay, then at each interval (ms).
  void SetRepeat(int delayMs, int intervalMs);
  // Names of the left and the right arrow for screen readers.
  void SetArrowNames(const QString& down, const QString& up);

  // What one position is worth to a screen reader, and the value in words as the window
  // shows it; as for TrackBar.
  void SetSpokenStep(double valuePerPosition) { spokenStep_ = valuePerPosition; }
  double SpokenStep() const { return spokenStep_; }
  std::function<QString(int position)> SpokenWords;

  std::function<void()> OnClick;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Step(int delta) { MoveTo(position_ + delta); }

  QToolButton down_;
  QToolButton up_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  double spokenStep_ = 1.0;
};

}  // namespace tk
