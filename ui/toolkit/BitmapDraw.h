#pragma once
// Drawing a picture into the simulation's own bitmap, unscaled, clipped.

#include <QImage>

#include "core/Bitmap.h"

namespace tk {

void DrawPicture(core::Bitmap& target, int x, int y, const QImage& picture);

}  // namespace tk
