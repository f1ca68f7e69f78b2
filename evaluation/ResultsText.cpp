#include "ResultsText.h"

#include <algorithm>
#include <array>

#include "NumberText.h"

namespace evaluation {

namespace {

// h is written in units of 10^-34 J·s.
constexpr int kPlanckExponent = -34;
constexpr long double kPlanckUnit = 1e-34L;

const QString kTable = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">");
const QString kPlanckHeading = QStringLiteral("h in 10<sup>−34</sup>&nbsp;J·s");
const QString kWorkHeading = QStringLiteral("W<sub>A</sub> in&nbsp;eV");
const QString kThresholdHeading = QStringLiteral("f<sub>G</sub> in 10<sup>14</sup>&nbsp;Hz");
const QString kWavelengthHeading = QStringLiteral("λ<sub>G</sub> in&nbsp;nm");

// Cells never break inside a number, a unit or a word.
QString Cell(const QString& text) { return QStringLiteral("<td align=\"right\" style=\"white-space:nowrap\">%1</td>").arg(text); }
// Headings break between words only; names stay whole.
QString Heading(const QString& text) { return QStringLiteral("<th>%1</th>").arg(text); }
QString NameHeading(const QString& name) { return QStringLiteral("<th style=\"white-space:nowrap\">%1</th>").arg(name); }
QString Row(const QStringList& cells) { return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>"); }

QString Warning(const QString& text) {
  return QStringLiteral("<p><b>Warnung:</b> %1</p>").arg(text);
}

QString WithError(const series::Estimate& e, long double unit = 1) {
  const std::string text = numbers::WithError(e.value / unit, e.error ? *e.error / unit : 0, DecimalSeparator());
  return QString::fromStdString(text);
}
QString WithError(const std::optional<series::Estimate>& e) {
  return e ? WithError(*e) : QStringLiteral("–");
}
QString RSquared(const std::optional<long double>& r) { return r ? Fixed(*r, 4) : QStringLiteral("–"); }

QString CathodeName(series::Cathode cathode) { return Name(series::CathodeName(cathode)); }

// One stopping voltage as the results table shows it (HTML).
QString StopVoltageText(const series::StopVoltage& stop, const series::FitChoices& choices) {
  const bool counted = series::Counts(stop, choices);
  switch (stop.kind) {
    case series::StopKind::Bracketed:
      return counted ? Fixed(stop.voltage, 2) : QStringLiteral("(%1)").arg(Fixed(stop.voltage, 2));
    case series::StopKind::UpperBound:
      return QStringLiteral("≤&nbsp;") + Fixed(stop.voltage, 2) + (counted ? QString() : QStringLiteral("&nbsp;*"));
    case series::StopKind::NoPhotocurrent:
      return QStringLiteral("kein&nbsp;Photostrom");
    case series::StopKind::NotReached:
      return QStringLiteral("&gt;&nbsp;") + Fixed(stop.voltage, 2);
  }
  return {};
}

QString StopsTable(const series::SeriesEvaluation& e) {
  std::array<bool, series::kCathodeCount> present{};
  for (const series::StopVoltage& s : e.stops) present[static_cast<std::size_t>(s.cathode)] = true;
  QString html = QStringLiteral("<h3>Bremsspannung U<sub>G</sub> in&nbsp;V</h3>") + kTable + QStringLiteral("<tr>") +
                 Heading(QStringLiteral("Filter")) + Heading(QStringLiteral("f in 10<sup>14</sup>&nbsp;Hz"));
  for (int k = 0; k < series::kCathodeCount; ++k) {
    if (present[static_cast<std::size_t>(k)]) html += NameHeading(CathodeName(static_cast<series::Cathode>(k)));
  }
  html += QStringLiteral("</tr>");
  bool excluded = false, upperBound = false, notReached = false;
  for (int f = 0; f < series::kFilterCount; ++f) {
    for (bool bright : {true, false}) {
      const auto here = [&](const series::StopVoltage& s) { return s.filter == f && s.bright == bright; };
      if (std::ranges::none_of(e.stops, here)) continue;
      QString filter = Name(series::FilterName(f));
      if (!bright) filter += QStringLiteral(", ") + Name(series::kDarkName);
      html += QStringLiteral("<tr><td style=\"white-space:nowrap\">%1</td>").arg(filter) + Cell(Fixed(series::FrequencyOf(f), 2));
      for (int k = 0; k < series::kCathodeCount; ++k) {
        if (!present[static_cast<std::size_t>(k)]) continue;
        const auto stop = std::ranges::find_if(e.stops, [&](const series::StopVoltage& s) {
          return here(s) && static_cast<int>(s.cathode) == k;
        });
        if (stop == e.stops.end()) {
          html += Cell({});
          continue;
        }
        const bool counted = series::Counts(*stop, e.choices);
        excluded |= stop->kind == series::StopKind::Bracketed && !counted;
        upperBound |= stop->kind == series::StopKind::UpperBound && !counted;
        notReached |= stop->kind == series::StopKind::NotReached;
        html += Cell(StopVoltageText(*stop, e.choices));
      }
      html += QStringLiteral("</tr>");
    }
  }
  html += QStringLiteral("</table>");
  if (excluded) html += QStringLiteral("<p>( … ): aus der Auswertung genommen.</p>");
  if (upperBound)
    html += QStringLiteral("<p>≤&nbsp;…&nbsp;*: nur eine obere Grenze, nicht in der Auswertung. Bremsspannung genauer "
                           "eingrenzen (0,01&nbsp;V darunter mit Strom messen) oder den Punkt im Diagramm "
                           "einbeziehen.</p>");
  if (notReached) html += QStringLiteral("<p>&gt;&nbsp;…: Gegenspannung erhöhen, bis 0,00&nbsp;µA angezeigt wird.</p>");
  return html;
}

QString DoubtText(series::Doubt doubt, const QString& whose, const series::PlanckFigures& f) {
  switch (doubt) {
    case series::Doubt::NotRising:
      return QStringLiteral("Die Gerade %1 steigt nicht (Steigung ≤&nbsp;0). Die Bremsspannung muss mit der "
                            "Frequenz wachsen; die Messwerte prüfen.")
          .arg(whose);
    case series::Doubt::FarFromReference:
      return QStringLiteral("h %1 weicht um %2&nbsp;% von 6,626·10<sup>−34</sup>&nbsp;J·s ab, mehr als 10&nbsp;%. "
                            "Die Messwerte prüfen.")
          .arg(whose, Fixed(f.deviationPercent, 0));
  }
  return {};
}

// A fitted line as the results tables show it: a cathode's or a group's of own data.
struct FittedLine {
  QString name;
  std::size_t points = 0;
  const std::optional<series::LineFit>& line;
  const std::optional<series::PlanckFigures>& figures;
  const std::vector<series::Doubt>& doubts;
};

QString NameCell(const QString& name) { return QStringLiteral("<td style=\"white-space:nowrap\">%1</td>").arg(name); }

// h with its deviation and R², then W_A, f_G and λ_G, one row per line; warnings after.
QString FittedTables(const std::vector<FittedLine>& lines, const QString& nameHeading) {
  QString html = kTable + QStringLiteral("<tr>") + Heading(nameHeading) + Heading(QStringLiteral("Punkte")) +
                 Heading(kPlanckHeading) + Heading(QStringLiteral("Abweichung")) + Heading(QStringLiteral("R²")) +
                 QStringLiteral("</tr>");
  QString warnings;
  for (const FittedLine& l : lines) {
    QStringList cells{NameCell(l.name), Cell(QString::number(l.points))};
    if (!l.figures) {
      cells << QStringLiteral("<td colspan=\"3\">weniger als zwei Frequenzen: keine Gerade</td>");
    } else {
      cells << Cell(WithError(l.figures->planckJs, kPlanckUnit))
            << Cell(Fixed(l.figures->deviationPercent, 1) + QStringLiteral("&nbsp;%")) << Cell(RSquared(l.line->rSquared));
      const QString whose = QStringLiteral("von ") + l.name;
      for (series::Doubt d : l.doubts) warnings += Warning(DoubtText(d, whose, *l.figures));
    }
    html += Row(cells);
  }
  html += QStringLiteral("</table>");
  if (std::ranges::any_of(lines, [](const FittedLine& l) { return l.figures.has_value(); })) {
    html += kTable + QStringLiteral("<tr>") + Heading(nameHeading) + Heading(kWorkHeading) + Heading(kThresholdHeading) +
            Heading(kWavelengthHeading) + QStringLiteral("</tr>");
    for (const FittedLine& l : lines) {
      if (!l.figures) continue;
      html += Row({NameCell(l.name), Cell(WithError(l.figures->workFunction)), Cell(WithError(l.figures->threshold)),
                   Cell(WithError(l.figures->thresholdWavelength))});
    }
    html += QStringLiteral("</table>");
  }
  return html + warnings;
}

QString CathodeTables(const series::SeriesEvaluation& e) {
  if (e.cathodes.empty()) return {};
  std::vector<FittedLine> lines;
  for (const series::CathodeResult& c : e.cathodes)
    lines.push_back({CathodeName(c.cathode), c.points.size(), c.line, c.figures, c.doubts});
  QString html = QStringLiteral("<h3>Auswertung je Kathode</h3>") + FittedTables(lines, QStringLiteral("Kathode"));
  if (e.cathodesDisagree)
    html += Warning(QStringLiteral("Die Werte von h der einzelnen Kathoden liegen weiter auseinander, als ihre "
                                   "Standardfehler erlauben."));
  return html;
}

QString LabTables(const std::vector<series::LabGroupResult>& groups) {
  if (groups.empty()) return {};
  std::vector<FittedLine> lines;
  for (const series::LabGroupResult& g : groups)
    lines.push_back({Name(g.group).toHtmlEscaped(), g.points.size(), g.line, g.figures, g.doubts});
  return QStringLiteral("<h3>Eigene Messwerte je Gruppe</h3>") + FittedTables(lines, QStringLiteral("Gruppe"));
}

QString CommonSlope(const series::SeriesEvaluation& e) {
  if (!e.common) return {};
  // Every cathode's figures share the one slope, and with it h and its deviation.
  const series::PlanckFigures& shared = e.commonFigures.front();
  QString html = QStringLiteral("<h3>Alle Kathoden mit gemeinsamer Steigung</h3><p>h&nbsp;=&nbsp;%1&nbsp;J·s "
                                "(Abweichung %2&nbsp;%), aus %3&nbsp;Punkten.</p>")
                     .arg(QString::fromStdString(numbers::ScaledWithError(
                              shared.planckJs.value, shared.planckJs.error.value_or(0), kPlanckExponent,
                              DecimalSeparator(), numbers::Power::Html)),
                          Fixed(shared.deviationPercent, 1))
                     .arg(e.common->points);
  html += kTable + QStringLiteral("<tr>") + Heading(QStringLiteral("Kathode")) + Heading(kWorkHeading) +
          Heading(kThresholdHeading) + Heading(kWavelengthHeading) + QStringLiteral("</tr>");
  for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
    const series::PlanckFigures& f = e.commonFigures[i];
    html += Row({QStringLiteral("<td style=\"white-space:nowrap\">%1</td>").arg(CathodeName(e.commonCathodes[i])), Cell(WithError(f.workFunction)),
                 Cell(WithError(f.threshold)), Cell(WithError(f.thresholdWavelength))});
  }
  html += QStringLiteral("</table>");
  for (series::Doubt d : e.commonDoubts) html += Warning(DoubtText(d, QStringLiteral("der gemeinsamen Steigung"), shared));
  if (e.SupportsCommonConclusion()) {
    html += QStringLiteral("<p>Eine Steigung passt zu allen Kathoden: h hängt nicht vom Material ab, "
                           "nur die Austrittsarbeit W<sub>A</sub>.</p>");
  } else {
    html += QStringLiteral("<p>Ob h vom Material abhängt, lässt sich aus diesen Messwerten nicht sicher sagen.</p>");
  }
  return html;
}

QString BrightnessText(const series::SeriesEvaluation& e) {
  const series::BrightnessComparison& b = e.brightness;
  const bool anyDark = std::ranges::any_of(e.stops, [](const series::StopVoltage& s) { return !s.bright; });
  if (!anyDark) return {};
  QString html = QStringLiteral("<h3>Helligkeit</h3>");
  if (b.pairs == 0)
    return html + QStringLiteral("<p>Zum Vergleich dieselbe Kathode mit demselben Filter bei „hell“ und „dunkler“ "
                                 "bis zur Bremsspannung messen.</p>");
  if (b.agreeing == b.pairs)
    return html + QStringLiteral("<p>Bei %1 von %1 Paaren stimmen die Bremsspannungen von „hell“ und „dunkler“ "
                                 "innerhalb einer Ablesestufe (0,01&nbsp;V) überein: U<sub>G</sub> hängt nicht "
                                 "von der Helligkeit ab, nur der Photostrom.</p>")
                          .arg(b.pairs);
  return html + QStringLiteral("<p>Bei %1 von %2 Paaren weichen die Bremsspannungen von „hell“ und „dunkler“ um bis zu "
                               "%3&nbsp;V voneinander ab, mehr als eine Ablesestufe (0,01&nbsp;V). Diese Paare genauer "
                               "messen.</p>")
                        .arg(b.pairs - b.agreeing)
                        .arg(b.pairs)
                        .arg(Fixed(b.largestDifference, 2));
}

}  // namespace

QString ResultsHtml(const series::SeriesEvaluation& e, const std::vector<series::LabGroupResult>& lab) {
  if (e.stops.empty() && lab.empty()) return QStringLiteral("<p>Noch keine Messwerte.</p>");
  const QString simulated = e.stops.empty() ? QString() : StopsTable(e) + CathodeTables(e) + CommonSlope(e) + BrightnessText(e);
  return simulated + LabTables(lab);
}

}  // namespace evaluation
