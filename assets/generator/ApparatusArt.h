#pragma once
// The apparatus drawing shown at window pixel (8, 8) under all live elements.

#include <QImage>
#include <QSize>

namespace art {

inline constexpr QSize kDrawingSize{1000, 616};

// `scale` 2 draws the same picture for high-density screens at twice the pixels.
QImage ApparatusImage(int scale = 1);

}  // namespace art
