#pragma once
// The apparatus drawing shown at window pixel (8, 8) under all live elements.

#include <QImage>
#include <QSize>

namespace art {

inline constexpr QSize kDrawingSize{1000, 616};

QImage ApparatusImage();

}  // namespace art
