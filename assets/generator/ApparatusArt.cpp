// The apparatus drawing. Coordinates below are window pixels, as the live elements that lie
// over the drawing use them; the drawing itself starts at window pixel (8, 8).

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "ApparatusArt.h"
#include "Colours.h"
#include "Fonts.h"
#include "PixelCanvas.h"
#include "SceneArt.h"

namespace art {

namespace {

constexpr QPoint kDrawingOrigin{8, 8};
constexpr QPoint kLampView{279, 52};  // where the scenes lie over the drawing

// Red wire: from the cathode's stub left to a riser, down through the ammeter, right to "+".
constexpr int kRedUpperTop = 196, kRedUpperBottom = 198;  // continues the scenes' stub
constexpr int kRedRiserLeft = 255, kRedRiserRight = 257;
constexpr int kRedLowerTop = 535, kRedLowerBottom = 537;

// Anode foot below the tube, then the blue wire down and right to the upper terminal.
constexpr int kAnodeLeft = 472, kAnodeRight = 475;
constexpr int kTubeBottomRow = 338;  // the scenes' last row
constexpr int kAnodeFootRows = 6;    // grey anode below the tube before the wire begins
constexpr int kBlueTop = 474, kBlueBottom = 477;

// Ammeter.
constexpr QRect kMeterBox{QPoint(186, 376), QPoint(324, 496)};
constexpr int kMeterFrame = 3;
constexpr QRect kScaleBounds{QPoint(195, 394), QPoint(315, 453)};
constexpr QPointF kPivot{254.5, 466.5};   // centre of pivot pixel (254, 466)
constexpr double kScaleRadius = 73;        // reaches the scale's top row
constexpr double kScaleArcRadius = 61;     // the needle (57 px) ends a few pixels short of it
constexpr double kTickOuterRadius = 70;
constexpr double kMinorTickInset = 2;     // odd marks start this much further out
constexpr double kZeroLineInnerRadius = 22;
constexpr double kZeroLabelOffsetDeg = 10;  // the "0" stands left of its mark
constexpr double kZeroLabelRadius = 65;
constexpr int kZeroLabelPixelSize = 11;
constexpr double kArcOverhangDeg = 2.5;     // the scale arc runs this far beyond the end marks
constexpr double kZeroAngleDeg = 46.6;     // left of upright
constexpr double kDegPerMicroampere = 100.0 / 8.5;
constexpr int kTickCount = 9;              // 0 ... 8 microampere
constexpr QRgb kMeterFace = qRgb(118, 118, 118);
constexpr QRgb kScaleColour = qRgb(242, 240, 228);

// Counter-voltage source.
constexpr QRect kSourceBox{QPoint(531, 452), QPoint(944, 562)};
constexpr int kSourceFrame = 2;
constexpr QPoint kUpperTerminal{563, 476};
constexpr QPoint kPlusTerminal{563, 536};
constexpr QPoint kMinusTerminal{909, 536};
constexpr int kTerminalRadius = 8;
constexpr int kWiperWireTop = 475, kWiperWireBottom = 477, kWiperWireEnd = 594;
constexpr QRect kResistorBar{QPoint(597, 525), QPoint(884, 547)};
constexpr QRgb kResistorInside = qRgb(226, 222, 200);

// The point `radius` px from the pivot in the needle's direction `deg` degrees left of upright.
QPointF MeterPoint(double deg, double radius) {
  const double rad = deg * std::numbers::pi / 180.0;
  return kPivot + QPointF(-std::sin(rad) * radius, -std::cos(rad) * radius);
}

void DrawWires(PixelCanvas& c) {
  c.Fill(kRedRiserLeft, kRedUpperTop, kLampView.x() - 1, kRedUpperBottom, kWireRed);
  c.Fill(kRedRiserLeft, kRedUpperTop, kRedRiserRight, kRedLowerBottom, kWireRed);
  c.Fill(kRedRiserLeft, kRedLowerTop, kPlusTerminal.x(), kRedLowerBottom, kWireRed);

  const int footEnd = kTubeBottomRow + kAnodeFootRows;
  c.Fill(kAnodeLeft, kTubeBottomRow + 1, kAnodeRight, footEnd, kAnode);
  c.Fill(kAnodeLeft, footEnd + 1, kAnodeRight, kBlueBottom, kWireBlue);
  c.Fill(kAnodeLeft, kBlueTop, kUpperTerminal.x(), kBlueBottom, kWireBlue);
}

// Frame and base in the needle's colour; the face between them.
void DrawMeterBody(PixelCanvas& c) {
  c.Fill(kMeterBox.left(), kMeterBox.top(), kMeterBox.right(), kMeterBox.bottom(), kMeterDark);
  c.Fill(kMeterBox.left() + kMeterFrame, kMeterBox.top() + kMeterFrame, kMeterBox.right() - kMeterFrame,
         kScaleBounds.bottom(), kMeterFace);
}

void DrawMeterScale(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(QRectF(kScaleBounds.left(), kScaleBounds.top(), kScaleBounds.width(), kScaleBounds.height()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kScaleColour));
  p.drawEllipse(kPivot, kScaleRadius, kScaleRadius);

  const double lastAngle = kZeroAngleDeg - (kTickCount - 1) * kDegPerMicroampere;
  QPainterPath arc;
  const QRectF arcRect(kPivot - QPointF(kScaleArcRadius, kScaleArcRadius), QSizeF(2, 2) * kScaleArcRadius);
  // Qt counts arc angles anticlockwise from three o'clock.
  arc.arcMoveTo(arcRect, 90 + kZeroAngleDeg + kArcOverhangDeg);
  arc.arcTo(arcRect, 90 + kZeroAngleDeg + kArcOverhangDeg, lastAngle - kZeroAngleDeg - 2 * kArcOverhangDeg);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(kMeterDark), 1.2));
  p.drawPath(arc);

  p.setPen(QPen(QColor(kMeterDark), 2.0, Qt::SolidLine, Qt::FlatCap));
  for (int k = 0; k < kTickCount; ++k) {
    const double deg = kZeroAngleDeg - k * kDegPerMicroampere;
    const double inner = (k % 2 == 0) ? kScaleArcRadius : kScaleArcRadius + kMinorTickInset;
    p.drawLine(MeterPoint(deg, inner), MeterPoint(deg, kTickOuterRadius));
  }
  // The thin line from the zero mark towards the pivot, where the needle rests at zero.
  p.setPen(QPen(QColor(kMeterDark), 1.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(MeterPoint(kZeroAngleDeg, kScaleArcRadius), MeterPoint(kZeroAngleDeg, kZeroLineInnerRadius));

  p.setFont(SansFont(kZeroLabelPixelSize, QFont::Bold));
  const QPointF zeroLabel = MeterPoint(kZeroAngleDeg + kZeroLabelOffsetDeg, kZeroLabelRadius);
  const QSizeF labelBox(12, 14);
  p.drawText(QRectF(zeroLabel - QPointF(labelBox.width(), labelBox.height()) / 2, labelBox), Qt::AlignCenter,
             QStringLiteral("0"));
  p.restore();
}

void DrawTerminal(QPainter& p, QPoint centre, QRgb colour) {
  p.setPen(QPen(Qt::black, 1.0));
  p.setBrush(QColor(colour));
  p.drawEllipse(QPointF(centre) + QPointF(0.5, 0.5), kTerminalRadius, kTerminalRadius);
}

void DrawSignInTerminal(QPainter& p, QPoint centre, bool plus) {
  const QPointF mid = QPointF(centre) + QPointF(0.5, 0.5);
  const double arm = 4.5;  // px from the middle, inside the terminal's radius
  p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(mid - QPointF(arm, 0), mid + QPointF(arm, 0));
  if (plus) p.drawLine(mid - QPointF(0, arm), mid + QPointF(0, arm));
}

void DrawSourceBody(PixelCanvas& c) {
  c.Fill(kSourceBox.left(), kSourceBox.top(), kSourceBox.right(), kSourceBox.bottom(), kBlack);
  c.Fill(kSourceBox.left() + kSourceFrame, kSourceBox.top() + kSourceFrame, kSourceBox.right() - kSourceFrame,
         kSourceBox.bottom() - kSourceFrame, kSourceGrey);

  // Wires inside the box: in from the left to the terminals, from the terminals on.
  c.Fill(kSourceBox.left(), kBlueTop, kUpperTerminal.x(), kBlueBottom, kWireBlue);
  c.Fill(kUpperTerminal.x(), kWiperWireTop, kWiperWireEnd, kWiperWireBottom, kWireBlue);
  c.Fill(kSourceBox.left(), kRedLowerTop, kResistorBar.left(), kRedLowerBottom, kWireRed);
  c.Fill(kResistorBar.right(), kRedLowerTop, kMinusTerminal.x(), kRedLowerBottom, kWireBlue);

  c.Fill(kResistorBar.left(), kResistorBar.top(), kResistorBar.right(), kResistorBar.bottom(), kBlack);
  c.Fill(kResistorBar.left() + 1, kResistorBar.top() + 1, kResistorBar.right() - 1, kResistorBar.bottom() - 1,
         kResistorInside);
}

void DrawTerminals(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  DrawTerminal(p, kUpperTerminal, kWireBlue);
  DrawTerminal(p, kPlusTerminal, kWireRed);
  DrawTerminal(p, kMinusTerminal, kWireBlue);
  DrawSignInTerminal(p, kPlusTerminal, true);
  DrawSignInTerminal(p, kMinusTerminal, false);
  p.restore();
}

}  // namespace

QImage ApparatusImage(int scale) {
  QImage image(kDrawingSize, QImage::Format_RGB32);
  image.fill(kBackground);
  PixelCanvas window(image, -kDrawingOrigin);

  // The tube, beam, filter and lamp as in the scene for gelb and hell, so that every scene
  // laid over them meets the drawing without a seam.
  DrawScene(image, kLampView - kDrawingOrigin, ColoursOf(assets::SceneId::GelbHell));
  DrawWires(window);
  DrawMeterBody(window);
  DrawSourceBody(window);
  // The pixel-filled parts meet the scenes, which stay on their own pixel grid: at a
  // higher scale each pixel becomes a block, as the scenes' pixels do on screen.
  if (scale != 1) image = image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);

  // Anti-aliased parts last, once no pixel is written directly any more.
  QPainter p(&image);
  p.scale(scale, scale);
  p.translate(-kDrawingOrigin);
  DrawMeterScale(p);
  DrawTerminals(p);
  p.end();
  return image;
}

}  // namespace art
