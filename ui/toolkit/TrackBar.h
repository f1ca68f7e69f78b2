#pragma once
// A horizontal slider without tick marks: a channel on a coloured background and
// a thumb. OnChange runs whenever the position really changes, by the user
// (dragging, clicking into the channel, keys) or by the program.

#include <QAbstractSlider>
#include <functional>

#include "Control.h"

namespace tk {

class TrackBar : public Control<QAbstractSlider> {
 public:
  explicit TrackBar(QWidget* parent);

  void SetRange(int min, int max) { setRange(min, max); }
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  void SetLineSize(int step) { setSingleStep(step); }  // arrow keys
  void SetPageSize(int step) { setPageStep(step); }    // page keys, clicks into the channel
  void SetThumbLength(int length);                     // px across the channel
  void SetBackgroundColor(Color color);
  // What one position is worth to a screen reader (a value of 0.01 per position reads
  // position 10 as 0.1); 1 until set.
  void SetSpokenStep(double valuePerPosition) { spokenStep_ = valuePerPosition; }
  double SpokenStep() const { return spokenStep_; }
  // The value in words as the window shows it ("0,10 V"); the number alone when unset.
  std::function<QString(int position)> SpokenWords;

  // Centre column of the thumb at `position`, in the slider's pixels.
  int ThumbCentre(int position) const;

  std::function<void()> OnChange;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void sliderChange(SliderChange change) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRect ThumbRect(int position) const;
  int PositionAt(int x) const;

  int thumbLength_ = 20;             // px
  double spokenStep_ = 1.0;
  Color background_ = 0xF0F0F0;     // the desktop's face colour until set
  int dragOffset_ = 0;   // px from the press to the thumb's centre
  int pressX_ = 0;       // px, where a page click went
};

}  // namespace tk
