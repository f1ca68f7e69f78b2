#pragma once
// The window and task-bar icon: the program's name in light letters on black.

#include <QImage>

namespace art {

QImage IconImage();

}  // namespace art
