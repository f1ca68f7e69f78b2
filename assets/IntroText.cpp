/*
 * Builds the intro text once as HTML and derives the plain text from that same HTML, so the two
 * cannot drift apart. The caller's function is applied to the formulas and the single symbol h,
 * leaving the running text alone. For plain text the formulas pass through unchanged, raised and
 * lowered parts become marks, and QTextDocument then strips the remaining markup.
 */
#include "IntroText.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace assets {

namespace {

// Quantity("E", "kin") gives <i>E</i><sub>kin</sub>; without an index the sub tag is left out. The
// tag must stay free of attributes, because IntroPlainText searches for it literally.
QString Quantity(const QString& letter, const QString& index = {}) {
  QString html = QStringLiteral("<i>%1</i>").arg(letter);
  if (!index.isEmpty()) html += QStringLiteral("<sub>%1</sub>").arg(index);
  return html;
}

}  // namespace

QString IntroHeading() { return QStringLiteral("Der Quantolux"); }

QString IntroBodyHtml(const std::function<QString(QString)>& formula) {
  const QString minus = QStringLiteral("\u2212");
  const QString dot = QStringLiteral("\u00B7");
  const QString ekin = Quantity(QStringLiteral("E"), QStringLiteral("kin"));
  const QString wa = Quantity(QStringLiteral("W"), QStringLiteral("A"));
  const QString h = Quantity(QStringLiteral("h"));
  const QString f = Quantity(QStringLiteral("f"));

  const QString energyFromVoltage = formula(ekin + " = " + Quantity("e") + dot + Quantity("U"));
  const QString einstein = formula(ekin + " = " + h + dot + f + " " + minus + " " + wa);
  // The second value is the first divided by the elementary charge: 6.626e-34 / 1.602e-19 =
  // 4.136e-15.
  const QString planck = formula(h + " = 6,626" + dot + "10<sup>" + minus + "34</sup> Js = 4,136" + dot +
                                 "10<sup>" + minus + "15</sup> eVs");

  // Justified lines need places to break long German words, hence the soft hyphens in the text
  // below; they stay invisible unless a line ends there.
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
          QStringLiteral(". Dabei ist ") + formula(h) + QStringLiteral(" das Plancksche Wirkungs&shy;quantum, ") + planck +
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

QString IntroPlainText() {
  QString html = IntroBodyHtml([](QString formula) { return formula; });
  // Must come before setHtml, as toPlainText drops raised and lowered setting and would run 10 and
  // its power together. Replacing just the opening tag is enough: "<i>E</i><sub>kin</sub>" becomes
  // "<i>E</i>_kin</sub>", and the parser ignores the closing tag left over.
  html.replace(QStringLiteral("<sup>"), QStringLiteral("^")).replace(QStringLiteral("<sub>"), QStringLiteral("_"));
  QTextDocument body;
  body.setHtml(html);
  QString text = IntroHeading() + QLatin1Char('\n') + body.toPlainText();
  // Parsing has turned the entities into real soft hyphen characters, so they are removed here as
  // characters, not as entity text.
  text.remove(QChar::SoftHyphen);
  // Blank lines between the paragraphs say nothing when read out.
  text.replace(QRegularExpression(QStringLiteral("\n+")), QStringLiteral("\n"));
  return text.trimmed();
}

}  // namespace assets
