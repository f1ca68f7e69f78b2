/*
 * Holds the drawing loops behind the canvas: RectangleClipped combines pen or brush with each
 * pixel, and Draw copies rows from another bitmap. Both first cut their area to the bitmap,
 * because Index checks no bounds.
 */
#include "Bitmap.h"

#include <algorithm>

namespace core {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t Combine(std::uint32_t pen, std::uint32_t pixel, PenMode mode) {
  switch (mode) {
    case PenMode::NotXor:
      // The mask clears the top byte that the inversion sets. The white brush leaves a pixel as it
      // was: ~(0xFFFFFF ^ p) & 0xFFFFFF is p, so in this mode only the outline changes.
      return ~(pen ^ pixel) & 0xFFFFFF;
    case PenMode::Copy:
      break;
  }
  return pen & 0xFFFFFF;
}
}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill & 0xFFFFFF) {}

void Bitmap::RectangleClipped(int x1, int y1, int x2, int y2) {
  // The outline is as thick as the pen; the inside takes the (white) brush.
  const int border = std::max(pen_.Width, 1);
  const int left = std::max(x1, 0);
  const int top = std::max(y1, 0);
  const int right = std::min(x2, width_);
  const int bottom = std::min(y2, height_);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      // Measured from the unclipped corners, so a rectangle cut off by the bitmap's edge gets no
      // false outline along that edge.
      const bool onOutline = x - x1 < border || x2 - 1 - x < border || y - y1 < border ||
                             y2 - 1 - y < border;
      std::uint32_t& pixel = pixels_[Index(x, y)];
      pixel = Combine(onOutline ? pen_.Color : kWhite, pixel, pen_.Mode);
    }
  }
}

void Bitmap::Draw(int x, int y, const Bitmap& picture) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + picture.width_, width_);
  const int bottom = std::min(y + picture.height_, height_);
  // A picture wholly to one side would otherwise give std::copy a negative length; one wholly
  // above or below just runs no rows.
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    // Skips the part cut off: at x = -3, left is 0 and copying starts at the picture's column 3.
    const std::uint32_t* from = &picture.pixels_[picture.Index(left - x, row - y)];
    std::copy(from, from + (right - left), &pixels_[Index(left, row)]);
  }
}

}  // namespace core
