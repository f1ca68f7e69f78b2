#pragma once
// Colours that print readably in failures, and the places where the pictures meet.

#include <QImage>
#include <QPoint>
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

inline int Luminance(const QImage& image, QPoint p) { return qGray(image.pixel(p)); }

inline constexpr Rgb kBackground{87, 87, 87};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The drawing lies at window (8, 8), the scenes at window (279, 52).
inline constexpr QPoint kDrawingInWindow{8, 8};
inline constexpr QPoint kSceneInWindow{279, 52};
inline constexpr QPoint kSceneInDrawing = kSceneInWindow - kDrawingInWindow;

}  // namespace picture_test
