#pragma once
// Colours that print readably in failures, how far two pictures differ, and the places
// where the pictures meet.

#include <QImage>
#include <QPoint>
#include <cmath>
#include <ostream>

namespace picture_test {

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

inline Rgb At(const QImage& image, QPoint p) {
  const QRgb c = image.pixel(p);
  return {qRed(c), qGreen(c), qBlue(c)};
}

// Test names for the scenes, in the order of assets::SceneId.
inline const char* const kSceneNames[] = {"LampOff",     "GelbHell",    "GruenHell",   "TuerkisHell",
                                          "BlauHell",    "ViolettHell", "GelbDunkel",  "GruenDunkel",
                                          "TuerkisDunkel", "BlauDunkel", "ViolettDunkel"};

// Root mean square difference per channel (0 ... 255) of two pictures of one size;
// with `withAlpha` the alpha channel counts as a fourth.
inline double RmsDifference(const QImage& a, const QImage& b, bool withAlpha = false) {
  double squares = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) squares += d * d;
      if (withAlpha) squares += (qAlpha(p) - qAlpha(q)) * (qAlpha(p) - qAlpha(q));
    }
  const int channels = withAlpha ? 4 : 3;
  return std::sqrt(squares / (channels * static_cast<double>(a.width()) * a.height()));
}

inline int Luminance(const QImage& image, QPoint p) { return qGray(image.pixel(p)); }

inline constexpr Rgb kBackground{87, 87, 87};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The drawing lies at window (8, 8), the scenes at window (279, 52).
inline constexpr QPoint kDrawingInWindow{8, 8};
inline constexpr QPoint kSceneInWindow{279, 52};
inline constexpr QPoint kSceneInDrawing = kSceneInWindow - kDrawingInWindow;

}  // namespace picture_test
