#pragma once
// A rectangle: a frame as wide as the pen along the inside of its bounds, filled
// with the brush, or left open when the brush is clear.

#include <QWidget>

#include "Control.h"

namespace tk {

class Shape : public GraphicControl<QWidget> {
 public:
  explicit Shape(QWidget* parent);
  void SetBrush(Color fill);
  void SetBrushClear();
  void SetPen(Color color, int width);  // width in px, 0 draws no frame

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color brush_ = clWhite;
  bool clear_ = false;
  Color penColor_ = clBlack;
  int penWidth_ = 1;
};

}  // namespace tk
