#pragma once
// The caption "Bremsspannung" over the counter-voltage source.

#include <QImage>

namespace art {

QImage CaptionImage();

}  // namespace art
