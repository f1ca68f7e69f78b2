/*
 * Paints a rectangle from stored brush and pen state. The setters change that state and schedule a
 * repaint, and paintEvent reads it back.
 */
#include "Shape.h"

#include <QPainter>
#include <algorithm>

namespace tk {

Shape::Shape(QWidget* parent) : GraphicControl<QWidget>(parent) {}

void Shape::SetBrush(Color fill) {
  brush_ = fill;
  clear_ = false;
  update();
}

void Shape::SetBrushClear() {
  clear_ = true;
  update();
}

void Shape::SetPen(Color color, int width) {
  penColor_ = color;
  penWidth_ = std::max(width, 0);
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Insetting by the pen width keeps the fill clear of the frame: with a pen of 2, a shape 10 px
  // wide fills columns 2 to 7.
  const QRect inside = rect().adjusted(penWidth_, penWidth_, -penWidth_, -penWidth_);
  if (!clear_) painter.fillRect(inside, ToQColor(brush_));
  if (penWidth_ == 0) return;
  const QColor pen = ToQColor(penColor_);
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, penWidth_, pen);
  painter.fillRect(0, h - penWidth_, w, penWidth_, pen);
  painter.fillRect(0, 0, penWidth_, h, pen);
  painter.fillRect(w - penWidth_, 0, penWidth_, h, pen);
}

}  // namespace tk
