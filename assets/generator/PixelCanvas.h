#pragma once
// Pixel-exact drawing on a Format_RGB32 picture, in the coordinates of a part that is
// laid into it at `origin`. Used wherever exact colours matter (the electrons invert them).

#include <QImage>
#include <QPoint>
#include <QRgb>

namespace art {

class PixelCanvas {
 public:
  PixelCanvas(QImage& target, QPoint origin) : target_(target), origin_(origin) {}

  void Set(int x, int y, QRgb colour) {
    const int tx = x + origin_.x();
    const int ty = y + origin_.y();
    if (tx >= 0 && ty >= 0 && tx < target_.width() && ty < target_.height())
      reinterpret_cast<QRgb*>(target_.scanLine(ty))[tx] = colour | 0xFF000000u;
  }

  // Columns x0 ... x1 and rows y0 ... y1, both ends included.
  void Fill(int x0, int y0, int x1, int y1, QRgb colour) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, colour);
  }

 private:
  QImage& target_;
  QPoint origin_;
};

}  // namespace art
