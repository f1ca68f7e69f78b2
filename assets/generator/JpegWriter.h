#pragma once
// Stores a picture as a baseline JPEG with three colour components.

#include <QByteArray>
#include <QImage>

namespace art {

// Empty on failure.
QByteArray EncodeBaselineJpeg(const QImage& image, int quality);

}  // namespace art
