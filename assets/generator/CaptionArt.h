#pragma once
// The caption "Bremsspannung" over the counter-voltage source.

#include <QImage>

namespace art {

// `scale` 2 draws the same picture for high-density screens at twice the pixels.
QImage CaptionImage(int scale = 1);

}  // namespace art
