#pragma once
// The intro page: a printed-looking page that explains the experiment.

#include <QImage>

namespace art {

// `scale` 2 draws the same picture for high-density screens at twice the pixels.
QImage IntroImage(int scale = 1);

}  // namespace art
