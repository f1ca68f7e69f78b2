#include "BitmapDraw.h"

#include <algorithm>

namespace tk {

void DrawPicture(core::Bitmap& target, int x, int y, const QImage& picture) {
  // RGBX8888 lays out R, G, B, X bytes: on this little-endian machine that is the
  // bitmap's 0x00BBGGRR once the X byte is cleared.
  const QImage source = picture.convertToFormat(QImage::Format_RGBX8888);
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + source.width(), target.Width());
  const int bottom = std::min(y + source.height(), target.Height());
  for (int row = top; row < bottom; ++row) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(source.constScanLine(row - y)) + (left - x);
    std::uint32_t* to = target.Data() + static_cast<std::size_t>(row) * target.Width() + left;
    for (int col = left; col < right; ++col) *to++ = *from++ & 0xFFFFFF;
  }
}

}  // namespace tk
