#pragma once
// The window and task-bar icon: the program's name in light letters on black.

#include <QImage>

namespace art {

// `scale` 2 draws the same picture for high-density screens at twice the pixels.
QImage IconImage(int scale = 1);

}  // namespace art
