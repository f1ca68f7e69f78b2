// Drawn in a 256-unit square. Beam, cathode and anode are at least 20 units thick, which
// keeps them about 1.3 px wide and legible in the 16 px icon; the electrons only from
// 48 px up, where they are more than a blur.

#include "DesktopIconArt.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

namespace art {

namespace {

constexpr qreal kDesign = 256.0;
constexpr int kElectronsFromSize = 48;  // px

const QColor kPlate{27, 42, 74};         // dark blue tile
const QColor kGlass{170, 205, 235, 90};  // tube, translucent
const QColor kGlassEdge{235, 245, 255};
const QColor kLight{255, 214, 64, 220};  // the beam, a warm yellow
const QColor kCathodeMetal{205, 210, 220};
const QColor kAnodeMetal{150, 158, 172};
const QColor kElectron{120, 230, 255};

void PaintIcon(QPainter& p, qreal size, bool electrons) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kDesign, size / kDesign);
  p.setPen(Qt::NoPen);

  p.setBrush(kPlate);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

  // Glass bulb with the cathode's hollow on the left and the anode rod in the middle.
  p.setBrush(kGlass);
  p.setPen(QPen(kGlassEdge, 12));
  p.drawEllipse(QPointF(112, 140), 80, 80);

  // Light from the upper right onto the cathode.
  QPainterPath beam;
  beam.moveTo(248, 24);
  beam.lineTo(248, 84);
  beam.lineTo(70, 184);
  beam.lineTo(62, 104);
  beam.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kLight);
  p.drawPath(beam);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCathodeMetal, 24, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(52, 80, 100, 120), 120 * 16, 120 * 16);

  p.setPen(QPen(kAnodeMetal, 20, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(142, 98), QPointF(142, 182));

  if (electrons) {
    p.setPen(Qt::NoPen);
    p.setBrush(kElectron);
    for (const QPointF& at : {QPointF(90, 126), QPointF(112, 150), QPointF(100, 170)}) p.drawEllipse(at, 8, 8);
  }
  p.restore();
}

}  // namespace

QImage DesktopIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  PaintIcon(p, size, size >= kElectronsFromSize);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray DesktopIconSvg() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRectF(0, 0, kDesign, kDesign));
  svg.setTitle(QStringLiteral("Quantolux"));
  svg.setDescription(QStringLiteral("Photocell in its light beam"));
  QPainter p(&svg);
  PaintIcon(p, kDesign, true);
  p.end();
  return bytes;
}

}  // namespace art
