// The intro page: stored as a baseline JPEG with three components, decoded with libjpeg,
// and a decoder that survives damaged data.

#include <gtest/gtest.h>

#include <optional>

#include "JpegDecoder.h"
#include "PictureTestSupport.h"
#include "Pictures.h"

namespace {

using namespace picture_test;

struct FrameHeader {
  int marker;  // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...
  int precision, height, width, components;
};

// The first start-of-frame segment, walking the segments from the start of the file.
std::optional<FrameHeader> FirstFrameHeader(const QByteArray& jpeg) {
  // at() returns a char, which may be signed; without the conversion 0xFF could read as -1 and the
  // marker tests would fail.
  auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg.at(i)); };
  if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return std::nullopt;
  qsizetype i = 2;
  // Byte i + 9 is the furthest one read in the loop, so a truncated file ends the walk instead of
  // being read past its end.
  while (i + 9 < jpeg.size() && byte(i) == 0xFF) {
    const int marker = byte(i + 1);
    const int length = byte(i + 2) << 8 | byte(i + 3);
    // 0xC4, 0xC8 and 0xCC lie in the range but start no frame; 0xC4, for one, holds Huffman
    // tables.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame)
      return FrameHeader{marker, byte(i + 4), byte(i + 5) << 8 | byte(i + 6), byte(i + 7) << 8 | byte(i + 8),
                         byte(i + 9)};
    // The stored length counts its own two bytes but not the marker's two: a segment at 2 with
    // length 16 puts the next marker at 20.
    i += 2 + length;
  }
  return std::nullopt;
}

TEST(IntroPageTest, IsStoredAsBaselineJpegWithThreeComponents) {
  const std::optional<FrameHeader> frame = FirstFrameHeader(assets::IntroPageJpeg());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->marker, 0xC0) << "SOF0, baseline";
  EXPECT_EQ(frame->precision, 8);
  EXPECT_EQ(frame->width, 900);
  EXPECT_EQ(frame->height, 576);
  EXPECT_EQ(frame->components, 3);
}

TEST(IntroPageTest, DecodesToAWhitePageWithBlackTextAndCentredHeading) {
  const QImage page = assets::IntroPage();
  ASSERT_EQ(page.size(), QSize(900, 576));
  EXPECT_FALSE(page.hasAlphaChannel());
  for (QPoint corner : {QPoint(0, 0), QPoint(899, 0), QPoint(0, 575), QPoint(899, 575)})
    EXPECT_GT(Luminance(page, corner), 245);

  // Gives the bounding box of the dark pixels in rows top ... bottom, both included, over the full
  // width. It stays empty when no pixel is dark.
  auto darkColumns = [&](int top, int bottom) {
    QRect dark;
    for (int y = top; y <= bottom; ++y)
      for (int x = 0; x < page.width(); ++x)
        if (Luminance(page, {x, y}) < 60) dark |= QRect(x, y, 1, 1);
    return dark;
  };
  const QRect heading = darkColumns(0, 60);
  ASSERT_FALSE(heading.isEmpty());
  EXPECT_NEAR(heading.center().x(), 450, 3) << "heading centred";
  const QRect body = darkColumns(80, 575);
  EXPECT_GT(body.height(), 300) << "text runs down the page";
  // Left margin against right margin, the last column being 899: text from 50 to 849 leaves 50 on
  // both sides.
  EXPECT_NEAR(body.left(), 900 - 1 - body.right(), 3) << "text block centred with equal margins";
}

TEST(IntroPageTest, ThinGreyRuleRunsUnderTheHeading) {
  const QImage page = assets::IntroPage();
  int ruleRows = 0;
  for (int y = 40; y < 100; ++y) {
    int grey = 0;
    for (int x = 0; x < page.width(); ++x) {
      const int l = Luminance(page, {x, y});
      grey += l > 100 && l < 200;
    }
    // A row counts only if more than 600 of its 900 pixels are mid-grey, so scattered blended
    // letter edges do not pass for the rule.
    ruleRows += grey > 600;
  }
  EXPECT_EQ(ruleRows, 1);
}

TEST(IntroPageTest, DecodingTheStoredBytesAgainGivesTheSamePage) {
  EXPECT_EQ(assets::DecodeJpeg(assets::IntroPageJpeg()), assets::IntroPage());
}

struct Damage {
  const char* name;
  QByteArray (*apply)(QByteArray);
};

const Damage kDamages[] = {
    {"Empty", [](QByteArray) { return QByteArray(); }},
    {"NotAJpeg", [](QByteArray) { return QByteArray("GIF89a, not a JPEG at all"); }},
    {"HeaderOnly", [](QByteArray j) { return j.left(300); }},
    {"CutInHalf", [](QByteArray j) { return j.left(j.size() / 2); }},
    {"MissingEnd", [](QByteArray j) { return j.left(j.size() - 2); }},
    {"ZeroWidth",
     [](QByteArray j) {
       // Marker, length, precision and height take 2 + 2 + 1 + 2 bytes, so the width lies at 7 and
       // 8.
       const qsizetype sof = j.indexOf(QByteArray("\xFF\xC0", 2));
       j[sof + 7] = 0;
       j[sof + 8] = 0;
       return j;
     }},
    {"ScrambledHuffmanTable",
     [](QByteArray j) {
       // The 16 code counts follow marker, length and table number, at 5 ... 20. Set to 255 each,
       // they claim 4080 codes, far more than the 256 values a one-byte symbol can take.
       const qsizetype dht = j.indexOf(QByteArray("\xFF\xC4", 2));
       for (int k = 5; k < 21; ++k) j[dht + k] = static_cast<char>(0xFF);
       return j;
     }},
};

class DamagedJpegTest : public testing::TestWithParam<Damage> {};

// Each damage works on its own QByteArray, which detaches on the first write, so the stored page
// stays intact for the other tests.
TEST_P(DamagedJpegTest, GivesANullPictureAndKeepsTheProgramRunning) {
  const QByteArray damaged = GetParam().apply(QByteArray(assets::IntroPageJpeg()));
  EXPECT_TRUE(assets::DecodeJpeg(damaged).isNull());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedJpegTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
