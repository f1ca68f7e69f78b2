#pragma once
// The intro page: a printed-looking page that explains the experiment.

#include <QImage>

namespace art {

QImage IntroImage();

}  // namespace art
