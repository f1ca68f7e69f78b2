// The pictures for high-density screens: twice the pixels, ratio 2, and the same picture
// as the plain one once scaled back down.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "PictureTestSupport.h"
#include "Pictures.h"

namespace {

struct DoubleCase {
  const char* name;
  std::function<QImage(assets::Density)> picture;
  double maxDifference;  // root mean square per channel, 0 ... 255
};

class DoubleDensityTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleDensityTest, TwiceThePixelsOfTheSamePicture) {
  const QImage plain = GetParam().picture(assets::Density::Normal);
  const QImage sharp = GetParam().picture(assets::Density::Double);
  EXPECT_EQ(plain.devicePixelRatio(), 1.0);
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  ASSERT_EQ(sharp.size(), plain.size() * 2);
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(plain.size()));

  // Both reduced to a quarter of the plain size, where letters and edges blur and only
  // what stands where remains.
  const QSize coarse = plain.size() / 4;
  const auto reduce = [coarse](const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  };
  EXPECT_LT(picture_test::RmsDifference(reduce(sharp), reduce(plain)), GetParam().maxDifference);
  // Not a mere copy: the sharp picture holds detail the plain one cannot.
  const QImage enlarged = plain.convertToFormat(QImage::Format_RGB32)
                              .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_GT(picture_test::RmsDifference(sharp.convertToFormat(QImage::Format_RGB32), enlarged), 1.0);
}

// Letters are hinted for their pixel size and so differ a little in weight at 2x; the
// icon's narrow letters most. A picture drawn out of place differs by far more.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DoubleDensityTest,
    testing::Values(DoubleCase{"Drawing", [](assets::Density d) { return assets::ApparatusDrawing(d); }, 2.0},
                    DoubleCase{"Caption", [](assets::Density d) { return assets::CaptionPicture(d); }, 5.0},
                    DoubleCase{"IntroPage", [](assets::Density d) { return assets::IntroPage(d); }, 8.0},
                    DoubleCase{"Icon", [](assets::Density d) { return assets::ApplicationIcon(d); }, 20.0}),
    [](const testing::TestParamInfo<DoubleCase>& info) { return std::string(info.param.name); });

}  // namespace
