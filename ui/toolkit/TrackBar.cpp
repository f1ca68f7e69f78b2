/*
 * Draws and steers a horizontal slider on top of QAbstractSlider, which holds the range, the value
 * and the slider position. ThumbCentre maps a position to a pixel column and PositionAt maps a
 * column back, so painting, hit testing and dragging agree on where the thumb is. A left press on
 * the thumb starts a drag; one elsewhere pages at once and then repeats until sliderChange or the
 * release ends it.
 */
#include "TrackBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

constexpr int kChannelInset = 11;  // px from either end to the thumb's centre at Min and Max
constexpr int kThumbWidth = 11;    // px along the channel
constexpr int kChannelHeight = 4;  // px
constexpr int kChannelOverhang = 3;  // px the channel reaches beyond the thumb's end positions
constexpr int kPageRepeatDelay = 500;     // ms before a held click into the channel repeats
constexpr int kPageRepeatInterval = 50;   // ms between the repeats

constexpr Color kFace = 0xF0F0F0;
constexpr Color kLight = 0xFFFFFF;
constexpr Color kShadow = 0xA0A0A0;
constexpr Color kDarkShadow = 0x696969;

// The bottom and right lines are drawn last, so the two corners they share with the top and left
// lines take bottomRight.
void Bevel(QPainter& painter, const QRect& r, Color topLeft, Color bottomRight) {
  painter.setPen(ToQColor(topLeft));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(ToQColor(bottomRight));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

TrackBar::TrackBar(QWidget* parent) : Control<QAbstractSlider>(parent) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

void TrackBar::SetThumbLength(int length) {
  thumbLength_ = length;
  update();
}

void TrackBar::SetBackgroundColor(Color color) {
  background_ = color;
  update();
}

int TrackBar::ThumbCentre(int position) const {
  const int span = width() - 1 - 2 * kChannelInset;
  // At least 1, so that Min equal to Max does not divide by zero. Example: width 223 gives a span
  // of 200, and position 25 in 0 .. 100 lies at column 11 + 50 = 61.
  const int range = std::max(maximum() - minimum(), 1);
  return kChannelInset + static_cast<int>(std::lround(static_cast<double>(position - minimum()) * span / range));
}

QRect TrackBar::ThumbRect(int position) const {
  return QRect(ThumbCentre(position) - kThumbWidth / 2, (height() - thumbLength_) / 2, kThumbWidth, thumbLength_);
}

int TrackBar::PositionAt(int x) const {
  const int span = std::max(width() - 1 - 2 * kChannelInset, 1);
  const double steps = static_cast<double>(x - kChannelInset) * (maximum() - minimum()) / span;
  // The clamp holds a drag at Min or Max while the pointer is beyond the channel's ends.
  return std::clamp(minimum() + static_cast<int>(std::lround(steps)), minimum(), maximum());
}

void TrackBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(background_));

  const int middle = height() / 2;
  const QRect channel(kChannelInset - kChannelOverhang, middle - kChannelHeight / 2,
                      width() - 2 * (kChannelInset - kChannelOverhang), kChannelHeight);
  painter.fillRect(channel, ToQColor(kLight));
  Bevel(painter, channel, kShadow, kLight);

  const QRect thumb = ThumbRect(sliderPosition());
  painter.fillRect(thumb, ToQColor(isEnabled() ? kFace : kShadow));
  Bevel(painter, thumb, kLight, kDarkShadow);

  if (hasFocus()) {
    painter.setPen(QPen(ToQColor(kLight), 1, Qt::DotLine));
    // A 1 px outline covers one column and one row more than the rectangle's size, hence the -1 to
    // keep it inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int x = event->position().toPoint().x();
  if (ThumbRect(sliderPosition()).contains(event->position().toPoint())) {
    // Without the offset the thumb would jump to centre itself under the pointer on the first
    // move.
    dragOffset_ = x - ThumbCentre(sliderPosition());
    setSliderDown(true);
    return;
  }
  pressX_ = x;
  const SliderAction page = x < ThumbCentre(sliderPosition()) ? SliderPageStepSub : SliderPageStepAdd;
  triggerAction(page);
  setRepeatAction(page, kPageRepeatDelay, kPageRepeatInterval);
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
  if (!isSliderDown()) return;
  setSliderPosition(PositionAt(event->position().toPoint().x() - dragOffset_));
}

void TrackBar::mouseReleaseEvent(QMouseEvent*) {
  setRepeatAction(SliderNoAction);
  if (isSliderDown()) setSliderDown(false);
}

// Paging stops once the thumb has reached the pressed point.
void TrackBar::sliderChange(SliderChange change) {
  // Keys, drags and the program's own changes come through here too; with no repeat running they
  // go straight on to the base class, which schedules the repaint.
  if (repeatAction() != SliderNoAction && ThumbRect(sliderPosition()).left() <= pressX_ &&
      pressX_ <= ThumbRect(sliderPosition()).right()) {
    setRepeatAction(SliderNoAction);
  }
  QAbstractSlider::sliderChange(change);
}

void TrackBar::focusInEvent(QFocusEvent* event) {
  QAbstractSlider::focusInEvent(event);
  update();
}

void TrackBar::focusOutEvent(QFocusEvent* event) {
  QAbstractSlider::focusOutEvent(event);
  update();
}

}  // namespace tk
