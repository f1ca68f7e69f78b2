// The menu icon: one drawing for every bitmap size and the scalable file.

#include <gtest/gtest.h>

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "DesktopIconArt.h"
#include "PictureTestSupport.h"

namespace {

class DesktopIconSizeTest : public testing::TestWithParam<int> {};

// A tile with rounded corners: transparent corners, opaque middle.
TEST_P(DesktopIconSizeTest, OpaqueTileWithTransparentCorners) {
  const int size = GetParam();
  const QImage icon = art::DesktopIconImage(size);
  ASSERT_EQ(icon.size(), QSize(size, size));
  for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
    EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
  EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

// Legible even at 16 px: the yellow beam, the light cathode and the dark tile each
// keep whole pixels of their own colour instead of blurring into one another.
TEST_P(DesktopIconSizeTest, BeamCathodeAndTileKeepPixelsOfTheirOwn) {
  const int size = GetParam();
  const QImage icon = art::DesktopIconImage(size);
  int beam = 0, metal = 0, tile = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb c = icon.pixel(x, y);
      if (qAlpha(c) < 255) continue;
      const int r = qRed(c), g = qGreen(c), b = qBlue(c);
      if (r > 200 && g > 170 && b < 120) ++beam;
      if (r > 180 && std::abs(r - b) < 30 && std::abs(r - g) < 30) ++metal;
      if (r < 50 && g < 60 && b < 100) ++tile;
    }
  const int area = size * size;
  EXPECT_GE(beam, area / 40) << "beam pixels";
  EXPECT_GE(metal, area / 60) << "cathode and glass pixels";
  EXPECT_GE(tile, area / 6) << "tile pixels";
}

INSTANTIATE_TEST_SUITE_P(EverySize, DesktopIconSizeTest, testing::ValuesIn(art::kDesktopIconSizes));

// The SVG, rendered by Qt's own renderer, is the drawing of the bitmaps.
TEST(DesktopIconSvgTest, RendersLikeTheBitmapIcon) {
  QSvgRenderer renderer(art::DesktopIconSvg());
  ASSERT_TRUE(renderer.isValid());
  const int size = 256;
  QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  QPainter p(&rendered);
  renderer.render(&p);
  p.end();
  rendered = rendered.convertToFormat(QImage::Format_ARGB32);
  const QImage bitmap = art::DesktopIconImage(size);
  const double rms = picture_test::RmsDifference(rendered, bitmap, true);
  EXPECT_LT(rms, 4.0) << "root mean square difference per channel (0 ... 255)";
}

}  // namespace
