#pragma once
// Decodes a JPEG through libjpeg's decompression interface.

#include <QByteArrayView>
#include <QImage>

namespace assets {

// An opaque RGB picture, or a null QImage if the data is not a complete, sound JPEG.
// Never ends the program, whatever the data.
QImage DecodeJpeg(QByteArrayView data);

}  // namespace assets
