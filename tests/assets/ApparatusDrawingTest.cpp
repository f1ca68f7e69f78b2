// The apparatus drawing: the scenes laid over it meet it without a seam, and the parts that
// live elements are drawn over (meter scale, wiper wire, resistor bar, panels) lie where
// those elements expect them. Places are given in window pixels, as the window uses them.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PictureTestSupport.h"
#include "Pictures.h"

namespace {

using assets::SceneId;
using namespace picture_test;

class ApparatusDrawingTest : public testing::Test {
 protected:
  QImage drawing = assets::ApparatusDrawing();

  Rgb AtWindow(QPoint window) const { return At(drawing, window - kDrawingInWindow); }
  // Of the pixel that contains the point: pixel (x, y) covers [x, x + 1) x [y, y + 1).
  int LuminanceAtWindow(QPointF window) const {
    const QPointF p = window - QPointF(kDrawingInWindow);
    return Luminance(drawing, QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))));
  }
};

TEST_F(ApparatusDrawingTest, IsAnOpaquePictureOfTheLayoutsSize) {
  EXPECT_EQ(drawing.size(), QSize(1000, 616));
  EXPECT_FALSE(drawing.hasAlphaChannel());
}

struct Spot {
  const char* what;
  QPoint window;
  Rgb colour;
};

constexpr Rgb kRed{254, 0, 0}, kBlue{0, 0, 254}, kSourceGrey{159, 159, 159}, kMeterDark{43, 43, 43};

const Spot kSpots[] = {
    {"red wire leaving the tube", {270, 197}, kRed},
    {"red wire's riser above the ammeter", {256, 300}, kRed},
    {"red wire below the ammeter", {256, 520}, kRed},
    {"red wire to the plus terminal", {400, 536}, kRed},
    {"blue wire below the anode", {473, 420}, kBlue},
    {"blue wire to the upper terminal", {520, 475}, kBlue},
    {"wire from the upper terminal, where the wiper starts", {592, 476}, kBlue},
    {"end of that wire", {594, 477}, kBlue},
    {"right of that wire's end", {595, 476}, kSourceGrey},
    {"above that wire", {592, 474}, kSourceGrey},
    {"source box frame", {531, 452}, kBlack},
    {"source box frame, lower right", {944, 562}, kBlack},
    {"source box under the wiper's paint box", {700, 470}, kSourceGrey},
    {"source box, lower right inside", {941, 559}, kSourceGrey},
    {"resistor bar frame, upper left", {597, 525}, kBlack},
    {"resistor bar frame, lower right", {884, 547}, kBlack},
    {"above the resistor bar", {740, 524}, kSourceGrey},
    {"below the resistor bar", {740, 548}, kSourceGrey},
    {"ammeter frame, upper left", {186, 376}, kMeterDark},
    {"ammeter frame, lower right", {324, 496}, kMeterDark},
    {"meter base at the pivot", {254, 466}, kMeterDark},
    {"left of the ammeter", {185, 430}, kBackground},
    {"right of the ammeter", {325, 430}, kBackground},
};

TEST_F(ApparatusDrawingTest, PartsUnderTheLiveElementsLieWhereTheyExpectThem) {
  for (const Spot& spot : kSpots)
    EXPECT_EQ(AtWindow(spot.window), spot.colour)
        << spot.what << " at window (" << spot.window.x() << ", " << spot.window.y() << ")";
}

TEST_F(ApparatusDrawingTest, ResistorBarIsLightInside) {
  EXPECT_GT(LuminanceAtWindow(QPointF(740, 536)), 190);
  EXPECT_GT(LuminanceAtWindow(QPointF(600, 530)), 190);
}

TEST_F(ApparatusDrawingTest, LeavesThePanelsAreasPlainBackground) {
  const struct {
    const char* panel;
    QRect window;
  } panels[] = {
      {"Panel4", QRect(40, 56, 185, 185)},
      {"Panel3", QRect(755, 56, 188, 116)},
      {"Panel2", QRect(755, 178, 188, 209)},
  };
  for (const auto& p : panels) {
    int others = 0;
    for (int y = p.window.top(); y <= p.window.bottom(); ++y)
      for (int x = p.window.left(); x <= p.window.right(); ++x) others += AtWindow({x, y}) != kBackground;
    EXPECT_EQ(others, 0) << p.panel;
  }
}

// The light scale is exactly the fan 195 ... 315 x 394 ... 453 inside the meter's box.
TEST_F(ApparatusDrawingTest, MeterScaleFillsItsBounds) {
  const QRect box(QPoint(186, 376), QPoint(324, 496));
  QRect light;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (LuminanceAtWindow(QPointF(x, y)) > 200) light |= QRect(x, y, 1, 1);
  EXPECT_EQ(light, QRect(QPoint(195, 394), QPoint(315, 453)));
}

// Mark k stands where the needle points at k microampere: 46.6 degrees left of upright at
// zero, then 100 / 8.5 degrees per microampere to the right, about the pivot (254, 466).
class MeterMarkTest : public ApparatusDrawingTest, public testing::WithParamInterface<int> {
 protected:
  QPointF OnRay(double degreesLeftOfUpright, double radius) const {
    const double rad = degreesLeftOfUpright * std::numbers::pi / 180;
    const QPointF pivot(254.5, 466.5);  // centre of the pivot pixel
    return pivot + QPointF(-std::sin(rad), -std::cos(rad)) * radius;
  }
};

TEST_P(MeterMarkTest, MarkLiesOnTheNeedlesRayBeyondItsTip) {
  const double angle = 46.6 - GetParam() * 100.0 / 8.5;
  const double needleLength = 57;
  for (double radius = 64; radius <= 68; radius += 1) {
    EXPECT_LT(LuminanceAtWindow(OnRay(angle, radius)), 110) << "on the mark at radius " << radius;
    EXPECT_GT(LuminanceAtWindow(OnRay(angle - 4, radius)), 200) << "right of the mark at radius " << radius;
    EXPECT_GT(LuminanceAtWindow(OnRay(angle + 4, radius)), 200) << "left of the mark at radius " << radius;
  }
  EXPECT_GT(LuminanceAtWindow(OnRay(angle + 4, needleLength)), 200) << "scale around the needle's tip";
}

INSTANTIATE_TEST_SUITE_P(Microampere, MeterMarkTest, testing::Range(0, 9),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "uA"; });

TEST_F(ApparatusDrawingTest, UnderTheLampViewTheDrawingShowsTheBrightYellowScene) {
  const QImage scene = assets::Scene(SceneId::GelbHell);
  EXPECT_EQ(drawing.copy(QRect(kSceneInDrawing, scene.size())), scene);
}

// Every scene, laid into the drawing, meets it without a seam: its outer pixels repeat the
// drawing beneath, and just outside, the drawing continues whatever crosses the edge. Only
// the tube's white outline may end at the scene's edge, since the tube ends there.
class SceneSeamTest : public ApparatusDrawingTest, public testing::WithParamInterface<int> {};

TEST_P(SceneSeamTest, SceneMeetsTheDrawingAtItsFourEdges) {
  const QImage scene = assets::Scene(static_cast<SceneId>(GetParam()));
  const QRect inside(QPoint(0, 0), scene.size());
  const int ring = 2;  // px along the edge that must repeat the drawing
  int mismatches = 0;
  for (int y = 0; y < scene.height(); ++y)
    for (int x = 0; x < scene.width(); ++x) {
      const QPoint p(x, y);
      if (inside.adjusted(ring, ring, -ring, -ring).contains(p)) continue;
      const Rgb own = At(scene, p);
      if (own != At(drawing, p + kSceneInDrawing) && ++mismatches <= 5)
        ADD_FAILURE() << "scene pixel (" << x << ", " << y << ") " << own << " differs from the drawing beneath";
      const QPoint outward[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (QPoint step : outward) {
        const QPoint out = p + step;
        if (inside.contains(out)) continue;
        const Rgb beyond = At(drawing, out + kSceneInDrawing);
        if (beyond != own && own != kWhite && ++mismatches <= 5)
          ADD_FAILURE() << "seam at scene pixel (" << x << ", " << y << "): " << own << " inside, " << beyond
                        << " outside";
      }
    }
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, SceneSeamTest, testing::Range(0, assets::kSceneCount),
                         [](const testing::TestParamInfo<int>& info) { return std::string(kSceneNames[info.param]); });

// What crosses the scene's edges: the red wire on the left, the anode at the bottom.
TEST_F(ApparatusDrawingTest, WireAndAnodeCrossTheSceneEdges) {
  for (int row = 196; row <= 198; ++row) {
    EXPECT_EQ(AtWindow({278, row}), (Rgb{254, 0, 0})) << "red wire left of the lamp view, row " << row;
    EXPECT_EQ(AtWindow({279, row}), (Rgb{254, 0, 0})) << "red wire at the lamp view's edge, row " << row;
  }
  for (int column = 472; column <= 475; ++column) {
    EXPECT_EQ(AtWindow({column, 338}), (Rgb{160, 160, 160})) << "anode at the lamp view's edge";
    EXPECT_EQ(AtWindow({column, 339}), (Rgb{160, 160, 160})) << "anode below the lamp view";
  }
}

}  // namespace
