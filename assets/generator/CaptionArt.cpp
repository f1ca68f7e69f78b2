// The lettering is set as an outline and fitted exactly into its box, so that its
// anti-aliased edge pixels fall on the box's first and last rows and columns.

#include "CaptionArt.h"

#include <QPainter>
#include <QPainterPath>

#include "Colours.h"
#include "Fonts.h"

namespace art {

namespace {

constexpr QSize kCaptionSize{164, 26};
// Ink from column 9 to 156 and row 5 to 22, descenders included.
constexpr QRect kInk{QPoint(9, 5), QPoint(156, 22)};
// How far the outline stays inside the ink box's outer pixels (px): enough that they are
// clearly inked, little enough that the next pixel stays untouched.
constexpr double kEdgeInset = 0.2;
constexpr int kDesignPixelSize = 100;  // outlines are taken at a large size, then scaled down

}  // namespace

QImage CaptionImage(int scale) {
  QPainterPath text;
  text.addText(0, 0, SansFont(kDesignPixelSize, QFont::Bold), QStringLiteral("Bremsspannung"));
  const QRectF from = text.boundingRect();
  const QRectF to = QRectF(kInk.left(), kInk.top(), kInk.width(), kInk.height())
                        .adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset);
  QTransform fit;
  fit.scale(scale, scale);
  fit.translate(to.left(), to.top());
  fit.scale(to.width() / from.width(), to.height() / from.height());
  fit.translate(-from.left(), -from.top());

  QImage image(kCaptionSize * scale, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(fit.map(text), QColor(kWhite));
  p.end();
  return image;
}

}  // namespace art
