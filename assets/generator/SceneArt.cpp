// Geometry of the scenes, in scene pixels (add 279, 52 for window pixels). Every part is
// filled pixel by pixel without anti-aliasing, so each pixel has one of the listed colours.

#include <array>

#include "Colours.h"
#include "PixelCanvas.h"
#include "SceneArt.h"

namespace art {

namespace {

// Nearest integer to num / den for num, den > 0; halves round up.
int RoundDiv(long num, long den) { return static_cast<int>((2 * num + den) / (2 * den)); }

// Tube: white frame 5 px wide, outer edge columns 0 ... 205 and rows 1 ... 286.
constexpr int kTubeLeft = 0, kTubeTop = 1, kTubeRight = 205, kTubeBottom = 286;
constexpr int kFrame = 5;

// Cathode plate inside the left frame; its lit face is the scene view's first column.
constexpr int kCathodeLeft = 5, kCathodeFace = 13, kCathodeTop = 30, kCathodeBottom = 257;
constexpr int kWireTop = 144, kWireBottom = 146;  // red stub from the picture's edge

// Anode: an upright line through the tube's bottom, open where the beam passes.
constexpr int kAnodeLeft = 193, kAnodeRight = 196, kAnodeTop = 29;
struct RowSpan {
  int first, last;
};
constexpr std::array<RowSpan, 5> kAnodeOpenings{{{113, 119}, {127, 133}, {140, 146}, {153, 159}, {165, 171}}};

// Beam between filter and cathode: straight edges, 85 ... 201 at the face, 96 ... 190 at
// column 100, 108 ... 177 at the anode, 129 ... 155 at the last column before the filter.
constexpr int kBeamLastColumn = 353;
int BeamTop(int x) { return RoundDiv(85L * 340 + 44L * (x - kCathodeFace), 340); }
int BeamBottom(int x) { return RoundDiv(201400L - 136L * (x - kCathodeFace), 1000); }

// Filter bar with a black outline.
constexpr int kFilterLeft = 354, kFilterRight = 363, kFilterTop = 113, kFilterBottom = 172;

// Light from the lamp: 131 ... 153 at the filter, narrowing towards the lamp.
constexpr int kLightFirstColumn = kFilterRight + 1;
int LightTop(int x) { return RoundDiv(131L * 54 + 6L * (x - kLightFirstColumn), 54); }
int LightBottom(int x) { return RoundDiv(153L * 54 - 5L * (x - kLightFirstColumn), 54); }

// Lamp: disc 26 px across (columns 418 ... 443, rows 130 ... 155) in a black ring whose
// outer edge reaches column 454. Radii in pixels, measured to pixel centres; the centre
// (431.0, 143.0) is kept doubled so that all arithmetic stays integer.
constexpr int kLampCentreX2 = 862, kLampCentreY2 = 286;
constexpr int kDiscRadius = 13, kRingInnerRadius = 20, kRingOuterRadius = 24;

void DrawTube(PixelCanvas& c) {
  c.Fill(kTubeLeft, kTubeTop, kTubeRight, kTubeBottom, kWhite);
  c.Fill(kTubeLeft + kFrame, kTubeTop + kFrame, kTubeRight - kFrame, kTubeBottom - kFrame, kTubeInside);
}

void DrawBeamInTube(PixelCanvas& c, QRgb colour) {
  for (int x = kCathodeFace + 1; x <= kTubeRight - kFrame; ++x)
    for (int y = BeamTop(x); y <= BeamBottom(x); ++y) c.Set(x, y, colour);
}

// Outside the tube the light has thin black edges just beyond its coloured rows.
void DrawEdgedBeam(PixelCanvas& c, int x, int top, int bottom, QRgb colour) {
  c.Set(x, top - 1, kBlack);
  for (int y = top; y <= bottom; ++y) c.Set(x, y, colour);
  c.Set(x, bottom + 1, kBlack);
}

void DrawCathode(PixelCanvas& c) {
  c.Fill(kCathodeLeft, kCathodeTop, kCathodeFace, kCathodeBottom, kCathode);
  c.Fill(0, kWireTop, kCathodeLeft - 1, kWireBottom, kWireRed);
}

void DrawAnode(PixelCanvas& c) {
  for (int y = kAnodeTop; y <= kTubeBottom; ++y) {
    bool open = false;
    for (const RowSpan& gap : kAnodeOpenings) open = open || (y >= gap.first && y <= gap.last);
    if (!open) c.Fill(kAnodeLeft, y, kAnodeRight, y, kAnode);
  }
}

void DrawFilter(PixelCanvas& c, QRgb colour) {
  c.Fill(kFilterLeft, kFilterTop, kFilterRight, kFilterBottom, kBlack);
  c.Fill(kFilterLeft + 1, kFilterTop + 1, kFilterRight - 1, kFilterBottom - 1, colour);
}

// The ring is open towards the filter where the lamp's light leaves it; with the lamp off
// the opening and the space between disc and ring show the background.
void DrawLamp(PixelCanvas& c, const SceneColours& colours) {
  const QRgb fill = colours.lampLight.value_or(kBackground);
  const int reach = kRingOuterRadius + 1;
  for (int y = kLampCentreY2 / 2 - reach; y <= kLampCentreY2 / 2 + reach; ++y) {
    for (int x = kLampCentreX2 / 2 - reach; x <= kLampCentreX2 / 2 + reach; ++x) {
      const long dx2 = 2L * x + 1 - kLampCentreX2;
      const long dy2 = 2L * y + 1 - kLampCentreY2;
      const long d2 = dx2 * dx2 + dy2 * dy2;  // (2 r)^2
      auto within = [d2](int radius) { return d2 <= 4L * radius * radius; };
      if (!within(kRingOuterRadius)) continue;
      const bool inOpening = dx2 < 0 && y >= LightTop(x) && y <= LightBottom(x);
      if (within(kDiscRadius))
        c.Set(x, y, colours.lampDisc);
      else if (within(kRingInnerRadius) || inOpening)
        c.Set(x, y, fill);
      else
        c.Set(x, y, kBlack);
    }
  }
}

}  // namespace

void DrawScene(QImage& target, QPoint origin, const SceneColours& colours) {
  PixelCanvas c(target, origin);
  c.Fill(0, 0, kSceneSize.width() - 1, kSceneSize.height() - 1, kBackground);
  DrawTube(c);
  if (colours.beam) {
    DrawBeamInTube(c, *colours.beam);
    for (int x = kTubeRight + 1; x <= kBeamLastColumn; ++x) DrawEdgedBeam(c, x, BeamTop(x), BeamBottom(x), *colours.beam);
  }
  DrawCathode(c);
  DrawAnode(c);
  DrawFilter(c, colours.filter);
  if (colours.lampLight) {
    // Up to the disc; the lamp drawn next covers what lies inside its ring.
    const int discLeft = kLampCentreX2 / 2 - kDiscRadius;
    for (int x = kLightFirstColumn; x < discLeft; ++x) DrawEdgedBeam(c, x, LightTop(x), LightBottom(x), *colours.lampLight);
  }
  DrawLamp(c, colours);
}

QImage SceneImage(assets::SceneId id) {
  QImage image(kSceneSize, QImage::Format_RGB32);
  DrawScene(image, QPoint(0, 0), ColoursOf(id));
  return image;
}

}  // namespace art
