#pragma once
// A plain 24-bit picture and the few canvas operations the simulation draws with.
// Pixels are stored as 0x00BBGGRR (red in the lowest byte), row by row.

#include <cstdint>
#include <vector>

namespace core {

enum class PenMode {
  Copy,    // pixels take the pen colour
  NotXor,  // pixel := not (pen xor pixel): a black pen inverts, twice restores
};

struct Pen {
  std::uint32_t Color = 0;  // 0x00BBGGRR
  int Width = 1;            // px
  PenMode Mode = PenMode::Copy;
};

class Bitmap {
 public:
  Bitmap(int width, int height, std::uint32_t fill = 0xFFFFFF);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int x, int y, std::uint32_t color) { pixels_[Index(x, y)] = color & 0xFFFFFF; }
  const std::uint32_t* Data() const { return pixels_.data(); }
  std::uint32_t* Data() { return pixels_.data(); }

  Pen& CanvasPen() { return pen_; }
  const Pen& CanvasPen() const { return pen_; }

  // Outline of the rectangle from (x1, y1) to (x2 - 1, y2 - 1) in the current pen,
  // its inside filled white; clipped to the bitmap. Each pixel is touched once, so
  // an inverting pen applied twice restores the picture.
  void Rectangle(int x1, int y1, int x2, int y2) {
    // An electron's box (2 x 2, thin pen) is all outline: the frame loop's hot path.
    if (x2 - x1 == 2 && y2 - y1 == 2 && pen_.Width == 1 && x1 >= 0 && y1 >= 0 &&
        x2 <= width_ && y2 <= height_) {
      std::uint32_t* row = &pixels_[Index(x1, y1)];
      ApplyPen(row[0]);
      ApplyPen(row[1]);
      row += width_;
      ApplyPen(row[0]);
      ApplyPen(row[1]);
      return;
    }
    RectangleClipped(x1, y1, x2, y2);
  }

  // Copies `picture` unscaled with its top-left corner at (x, y), clipped.
  void Draw(int x, int y, const Bitmap& picture);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  void RectangleClipped(int x1, int y1, int x2, int y2);
  void ApplyPen(std::uint32_t& pixel) const {
    pixel = pen_.Mode == PenMode::NotXor ? (~(pen_.Color ^ pixel) & 0xFFFFFF) : (pen_.Color & 0xFFFFFF);
  }

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  Pen pen_;
};

}  // namespace core
