// The caption "Bremsspannung" and the application icon.

#include <gtest/gtest.h>

#include <vector>

#include "PictureTestSupport.h"
#include "Pictures.h"

namespace {

using namespace picture_test;

// Sorts each pixel by colour: background is skipped, everything else widens the lettering's bounds
// and counts as white, lighter grey or foreign. A coloured fringe, or a grey darker than the
// background, lands in the last group.
TEST(CaptionTest, WhiteAntiAliasedLetteringFillsExactlyItsBox) {
  const QImage caption = assets::CaptionPicture();
  ASSERT_EQ(caption.size(), QSize(164, 26));
  EXPECT_FALSE(caption.hasAlphaChannel());

  // Lettering spans columns 9 ... 156 and rows 5 ... 22, descenders included.
  QRect ink;
  int white = 0, blended = 0, foreign = 0;
  for (int y = 0; y < caption.height(); ++y)
    for (int x = 0; x < caption.width(); ++x) {
      const Rgb c = At(caption, {x, y});
      if (c == kBackground) continue;
      // Uniting with a null rectangle yields the other one, so the first lettering pixel starts
      // the bounds.
      ink |= QRect(x, y, 1, 1);
      if (c == kWhite)
        ++white;
      else if (c.r == c.g && c.g == c.b && c.r > kBackground.r)
        ++blended;
      else
        ++foreign;
    }
  EXPECT_EQ(ink, QRect(QPoint(9, 5), QPoint(156, 22)));
  EXPECT_GT(white, 300) << "letters in solid white";
  EXPECT_GT(blended, 100) << "anti-aliased edges between background and white";
  EXPECT_EQ(foreign, 0) << "pixels neither background, white nor a grey between them";
}

TEST(IconTest, LightNameOnBlackInTwoLinesWithSixteenColours) {
  const QImage icon = assets::ApplicationIcon();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  // pixel() resolves indices through the colour table, so the checks below compare colours, not
  // indices.
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
  EXPECT_LE(icon.colorCount(), 16);
  EXPECT_EQ(icon.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(icon.pixel(31, 31), qRgb(0, 0, 0));

  // Rows holding light letter pixels must form two bands: "Quanto" above "lux".
  std::vector<bool> lit(32);
  int lightPixels = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (qGray(icon.pixel(x, y)) > 160) {
        lit[static_cast<std::size_t>(y)] = true;
        ++lightPixels;
      }
  int bands = 0;
  // Counts the rows where a band begins: lit, with an unlit row above or none. Lit rows 4 ... 12
  // and 18 ... 26 would give 2. Testing y == 0 first keeps index -1 from being read.
  for (int y = 0; y < 32; ++y) bands += lit[static_cast<std::size_t>(y)] && (y == 0 || !lit[static_cast<std::size_t>(y - 1)]);
  EXPECT_EQ(bands, 2);
  EXPECT_GT(lightPixels, 120) << "letters bold enough to read";
}

}  // namespace
