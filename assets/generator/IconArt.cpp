// The name is set in two lines with hinted, narrowed bold letters, then reduced to a
// palette of 16 shades from black to the letters' colour.

#include "IconArt.h"

#include <QPainter>

#include "Fonts.h"

namespace art {

namespace {

constexpr QSize kIconSize{32, 32};
constexpr int kPaletteSize = 16;
constexpr QRgb kLetterColour = qRgb(255, 250, 210);

struct IconLine {
  QString text;
  QRect box;
  int pixelSize;
  int stretch;  // percent of the face's normal width
};

QFont IconFont(const IconLine& line) {
  QFont font = SansFont(line.pixelSize, QFont::Bold);
  font.setStretch(line.stretch);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace

QImage IconImage(int scale) {
  const IconLine lines[] = {
      {QStringLiteral("Quanto"), QRect(0, 1, 32, 15), 12, 72},
      {QStringLiteral("lux"), QRect(0, 15, 32, 17), 16, 95},
  };
  const QSize size = kIconSize * scale;
  QImage coverage(size, QImage::Format_RGB32);
  coverage.fill(Qt::black);
  QPainter p(&coverage);
  p.scale(scale, scale);
  p.setPen(Qt::white);
  for (const IconLine& line : lines) {
    p.setFont(IconFont(line));
    p.drawText(line.box, Qt::AlignCenter, line.text);
  }
  p.end();

  QImage icon(size, QImage::Format_Indexed8);
  icon.setColorCount(kPaletteSize);
  for (int i = 0; i < kPaletteSize; ++i) {
    auto shade = [i](int full) { return full * i / (kPaletteSize - 1); };
    icon.setColor(i, qRgb(shade(qRed(kLetterColour)), shade(qGreen(kLetterColour)), shade(qBlue(kLetterColour))));
  }
  const int levelWidth = 255 / (kPaletteSize - 1);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      icon.setPixel(x, y, (qGray(coverage.pixel(x, y)) + levelWidth / 2) / levelWidth);
  return icon;
}

}  // namespace art
