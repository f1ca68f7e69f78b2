/*
 * Paints a filled rectangle, then a light and a dark edge over it, so the fill must come first.
 */
#include "Panel.h"

#include <QPainter>

namespace tk {

namespace {
constexpr Color kBevelLight = 0xFFFFFF;   // top and left edge
constexpr Color kBevelShadow = 0xA0A0A0;  // bottom and right edge
}  // namespace

Panel::Panel(QWidget* parent) : Control<QWidget>(parent) {}

void Panel::SetColor(Color fill) {
  fill_ = fill;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The last pixel lies one short of the size: a width of 100 ends at 99.
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.fillRect(rect(), ToQColor(fill_));
  painter.setPen(ToQColor(kBevelLight));
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  // Drawn second, the shadow takes the top right and bottom left corners.
  painter.setPen(ToQColor(kBevelShadow));
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
}

}  // namespace tk
