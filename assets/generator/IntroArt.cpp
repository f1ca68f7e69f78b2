// The page is set with Qt's rich-text layout: justified paragraphs in a sans-serif face,
// formulas in a serif face with italic quantities, upright indices and real super- and
// subscripts.

#include "IntroArt.h"

#include <QPainter>
#include <QTextDocument>

#include "Colours.h"
#include "Fonts.h"
#include "IntroText.h"

namespace art {

namespace {

constexpr QSize kPageSize{900, 576};
constexpr int kMargin = 58;            // left and right, px
constexpr int kHeadingTop = 24;        // px
constexpr int kHeadingPixelSize = 28;
constexpr int kRuleGap = 8;           // between heading and rule, px
constexpr int kTextGap = 18;           // between rule and text, px
constexpr int kTextPixelSize = 15;
constexpr int kFormulaPixelSize = 17;  // the serif face runs smaller than the sans
constexpr QRgb kRuleColour = qRgb(150, 150, 150);

// A formula in the serif face, never broken across lines; the argument is HTML whose
// tags carry no attributes, so every blank in it lies between words.
QString Formula(QString html) {
  html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
  return QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px\">%3</span>")
      .arg(SerifFont(kFormulaPixelSize).family())
      .arg(kFormulaPixelSize)
      .arg(html);
}

}  // namespace

QImage IntroImage(int scale) {
  QImage image(kPageSize * scale, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter p(&image);
  p.scale(scale, scale);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::Antialiasing);

  const int textWidth = kPageSize.width() - 2 * kMargin;
  const QFont headingFont = SansFont(kHeadingPixelSize, QFont::Bold);
  p.setFont(headingFont);
  p.setPen(Qt::black);
  const QFontMetrics headingMetrics(headingFont);
  const QRect headingBox(kMargin, kHeadingTop, textWidth, headingMetrics.height());
  p.drawText(headingBox, Qt::AlignHCenter | Qt::AlignTop, assets::IntroHeading());

  const int ruleRow = headingBox.bottom() + kRuleGap;
  p.fillRect(QRect(kMargin, ruleRow, textWidth, 1), QColor(kRuleColour));

  QTextDocument body;
  body.setDefaultFont(SansFont(kTextPixelSize));
  body.setDocumentMargin(0);
  body.setDefaultStyleSheet(QStringLiteral("p { line-height: 135%; }"));
  body.setHtml(assets::IntroBodyHtml(Formula));
  body.setTextWidth(textWidth);
  p.translate(kMargin, ruleRow + 1 + kTextGap);
  body.drawContents(&p);
  p.end();
  return image;
}

}  // namespace art
