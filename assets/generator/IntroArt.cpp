// The page is set with Qt's rich-text layout: justified paragraphs in a sans-serif face,
// formulas in a serif face with italic quantities, upright indices and real super- and
// subscripts.

#include "IntroArt.h"

#include <QPainter>
#include <QTextDocument>

#include "Colours.h"
#include "Fonts.h"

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

QString Quantity(const QString& letter, const QString& index = {}) {
  QString html = QStringLiteral("<i>%1</i>").arg(letter);
  if (!index.isEmpty()) html += QStringLiteral("<sub>%1</sub>").arg(index);
  return html;
}

QString BodyHtml() {
  const QString minus = QStringLiteral("\u2212");
  const QString dot = QStringLiteral("\u00B7");
  const QString ekin = Quantity(QStringLiteral("E"), QStringLiteral("kin"));
  const QString wa = Quantity(QStringLiteral("W"), QStringLiteral("A"));
  const QString h = Quantity(QStringLiteral("h"));
  const QString f = Quantity(QStringLiteral("f"));

  const QString energyFromVoltage = Formula(ekin + " = " + Quantity("e") + dot + Quantity("U"));
  const QString einstein = Formula(ekin + " = " + h + dot + f + " " + minus + " " + wa);
  const QString planck = Formula(h + " = 6,626" + dot + "10<sup>" + minus + "34</sup> Js = 4,136" + dot +
                                 "10<sup>" + minus + "15</sup> eVs");

  const QString paragraph = QStringLiteral("<p align=\"justify\" style=\"margin-bottom:10px\">");
  QString html;
  html += paragraph +
          QStringLiteral(
              "Der Photoeffekt zeigt, dass die Energie des Lichts eng mit seiner Wellen&shy;länge verknüpft ist. "
              "Um ihn zu untersuchen, bestrahlt man eine Metall&shy;ober&shy;fläche (Alkalimetalle) mit mono&shy;chromatischem "
              "Licht bekannter Wellen&shy;länge und misst die kinetische Energie der dabei heraus&shy;gelösten Elektronen. "
              "Die Energie eines Photons ist gleich der Summe aus dieser kinetischen Energie und der Arbeit, die "
              "nötig ist, um das Elektron aus dem Metall zu lösen. Die kinetische Energie misst man mit der "
              "<b>Gegenfeldmethode</b>: Die Elektronen laufen gegen ein elektrisches Feld an, das so lange "
              "verstärkt wird, bis kein Elektron mehr die gegen&shy;über&shy;liegende Auffang&shy;anode erreicht (der "
              "Photostrom wird null). Die dann anliegende Gegen&shy;spannung ist ein direktes Maß für die kinetische "
              "Energie: ") +
          energyFromVoltage + ".</p>";
  html += paragraph + QStringLiteral("Zwischen den Größen besteht der Zusammen&shy;hang ") + einstein +
          QStringLiteral(". Dabei ist ") + Formula(h) + QStringLiteral(" das Plancksche Wirkungs&shy;quantum, ") + planck +
          ".</p>";
  html += paragraph +
          QStringLiteral(
              "Dieses Programm simuliert die Messung. Als Lichtquelle dient eine Queck&shy;silber&shy;dampf&shy;lampe, deren "
              "Spektral&shy;linien die Photo&shy;kathode mit bekannten Frequenzen beleuchten. Mit einem Schiebe&shy;regler "
              "stellt man die Gegen&shy;spannung so ein, dass der Strom im Mikro&shy;ampere&shy;meter null wird. Die Bewegung "
              "der Elektronen in der Photozelle wird dargestellt, indem ihre Bewegungs&shy;gleichungen numerisch "
              "gelöst werden. So sieht man, wie die Elektronen bei einer bestimmten Frequenz von einer "
              "gewissen Gegen&shy;spannung an die Anode nicht mehr erreichen und sogar umkehren.</p>");
  html += QStringLiteral("<p style=\"margin-bottom:3px\"><u>Anmerkung:</u></p>");
  html += paragraph +
          QStringLiteral(
              "Die Simulation zeigt die Bewegung der Elektronen extrem verlangsamt. In Wirklich&shy;keit brauchen "
              "sie nur wenige Nano&shy;sekunden, um die Anode zu erreichen.</p>");
  return html;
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
  p.drawText(headingBox, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Der Quantolux"));

  const int ruleRow = headingBox.bottom() + kRuleGap;
  p.fillRect(QRect(kMargin, ruleRow, textWidth, 1), QColor(kRuleColour));

  QTextDocument body;
  body.setDefaultFont(SansFont(kTextPixelSize));
  body.setDocumentMargin(0);
  body.setDefaultStyleSheet(QStringLiteral("p { line-height: 135%; }"));
  body.setHtml(BodyHtml());
  body.setTextWidth(textWidth);
  p.translate(kMargin, ruleRow + 1 + kTextGap);
  body.drawContents(&p);
  p.end();
  return image;
}

}  // namespace art
