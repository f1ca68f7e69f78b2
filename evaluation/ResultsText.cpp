#include "ResultsText.h"

#include <algorithm>
#include <array>

#include "NumberText.h"

namespace evaluation {

namespace {

const QString kUpperBoundHint = QStringLiteral("Bremsspannung genauer eingrenzen");
const QString kNotReachedHint = QStringLiteral("Gegenspannung erhöhen, bis 0,00 µA angezeigt wird");

QString Cell(const QString& text) { return QStringLiteral("<td align=\"right\">%1</td>").arg(text); }

// One stopping voltage as the results table shows it (HTML).
QString StopVoltageText(const series::StopVoltage& stop) {
  switch (stop.kind) {
    case series::StopKind::Bracketed:
      return Fixed(stop.voltage, 2);
    case series::StopKind::UpperBound:
      return QStringLiteral("≤ ") + Fixed(stop.voltage, 2) + QStringLiteral(" *");
    case series::StopKind::NoPhotocurrent:
      return QStringLiteral("kein&nbsp;Photostrom");
    case series::StopKind::NotReached:
      return QStringLiteral("> ") + Fixed(stop.voltage, 2);
  }
  return {};
}

QString StopsTable(const series::SeriesEvaluation& e) {
  std::array<bool, series::kCathodeCount> present{};
  for (const series::StopVoltage& s : e.stops) present[static_cast<std::size_t>(s.cathode)] = true;
  QString html = QStringLiteral("<h3>Bremsspannung U<sub>G</sub> in V</h3><table cellspacing=\"0\" cellpadding=\"3\" "
                                "border=\"1\"><tr><th>Filter</th><th>f in 10<sup>14</sup> Hz</th>");
  for (int k = 0; k < series::kCathodeCount; ++k) {
    if (present[static_cast<std::size_t>(k)]) html += QStringLiteral("<th>%1</th>").arg(Name(series::kCathodeNames[static_cast<std::size_t>(k)]));
  }
  html += QStringLiteral("</tr>");
  bool upperBound = false, notReached = false;
  for (int f = 0; f < series::kFilterCount; ++f) {
    if (std::ranges::none_of(e.stops, [f](const series::StopVoltage& s) { return s.filter == f; })) continue;
    html += QStringLiteral("<tr><td>%1</td>").arg(Name(series::FilterName(f))) + Cell(Fixed(series::FrequencyOf(f), 2));
    for (int k = 0; k < series::kCathodeCount; ++k) {
      if (!present[static_cast<std::size_t>(k)]) continue;
      const auto stop = std::ranges::find_if(e.stops, [&](const series::StopVoltage& s) {
        return s.filter == f && static_cast<int>(s.cathode) == k;
      });
      if (stop == e.stops.end()) {
        html += Cell({});
        continue;
      }
      upperBound |= stop->kind == series::StopKind::UpperBound;
      notReached |= stop->kind == series::StopKind::NotReached;
      html += Cell(StopVoltageText(*stop));
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  if (upperBound) html += QStringLiteral("<p>≤ … *: %1 (0,01 V darunter mit Strom messen).</p>").arg(kUpperBoundHint);
  if (notReached) html += QStringLiteral("<p>&gt; …: %1.</p>").arg(kNotReachedHint);
  return html;
}

QString CathodeTable(const series::SeriesEvaluation& e) {
  if (e.cathodes.empty()) return {};
  QString html = QStringLiteral("<h3>Auswertung je Kathode</h3><table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th></th>");
  for (const series::CathodeResult& c : e.cathodes) html += QStringLiteral("<th>%1</th>").arg(Name(series::CathodeName(c.cathode)));
  html += QStringLiteral("</tr>");
  using Text = QString (*)(const series::CathodeResult&);
  const std::array<std::pair<QString, Text>, 8> rows{{
      {QStringLiteral("Punkte"), [](const series::CathodeResult& c) { return QString::number(c.points.size()); }},
      {QStringLiteral("h in J·s"),
       [](const series::CathodeResult& c) {
         return c.figures ? Scientific(c.figures->planckJs, 4, true) : QStringLiteral("nur eine Frequenz");
       }},
      {QStringLiteral("h in eV·s"),
       [](const series::CathodeResult& c) { return c.figures ? Scientific(c.figures->planckEvs, 4, true) : QStringLiteral("–"); }},
      {QStringLiteral("Abweichung von 6,626·10<sup>−34</sup> J·s"),
       [](const series::CathodeResult& c) {
         return c.figures ? Fixed(c.figures->deviationPercent, 2) + QStringLiteral(" %") : QStringLiteral("–");
       }},
      {QStringLiteral("Standardfehler von h in J·s"),
       [](const series::CathodeResult& c) {
         return c.planckError ? QStringLiteral("± ") + Scientific(*c.planckError, 2, true) : QStringLiteral("–");
       }},
      {QStringLiteral("W<sub>A</sub> in eV"),
       [](const series::CathodeResult& c) { return c.figures ? Fixed(c.figures->workFunction, 3) : QStringLiteral("–"); }},
      {QStringLiteral("f<sub>G</sub> in 10<sup>14</sup> Hz"),
       [](const series::CathodeResult& c) { return c.figures ? Fixed(c.figures->threshold, 3) : QStringLiteral("–"); }},
      {QStringLiteral("λ<sub>G</sub> in nm"),
       [](const series::CathodeResult& c) {
         return c.figures ? Fixed(c.figures->thresholdWavelength, 0) : QStringLiteral("–");
       }},
  }};
  for (const auto& [label, text] : rows) {
    html += QStringLiteral("<tr><td>%1</td>").arg(label);
    for (const series::CathodeResult& c : e.cathodes) html += Cell(text(c));
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

QString CommonSlope(const series::SeriesEvaluation& e) {
  if (!e.common) return {};
  QString html = QStringLiteral("<h3>Alle Kathoden mit gemeinsamer Steigung</h3><p>h = %1 J·s")
                     .arg(Scientific(*e.commonPlanckJs, 4, true));
  if (e.commonPlanckError) html += QStringLiteral(" ± %1 J·s").arg(Scientific(*e.commonPlanckError, 2, true));
  // Every cathode's figures share the one slope, and with it h and its deviation.
  html += QStringLiteral(" (Abweichung %1 %), aus %2 Punkten.</p>")
              .arg(Fixed(e.commonFigures.front().deviationPercent, 2))
              .arg(e.common->points);
  html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr><th>Kathode</th><th>W<sub>A</sub> in eV</th>"
                         "<th>f<sub>G</sub> in 10<sup>14</sup> Hz</th></tr>");
  for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
    const series::PlanckFigures& f = e.commonFigures[i];
    html += QStringLiteral("<tr><td>%1</td>").arg(Name(series::CathodeName(e.commonCathodes[i]))) +
            Cell(Fixed(f.workFunction, 3)) + Cell(Fixed(f.threshold, 3)) + QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table><p>Eine Steigung passt zu allen Kathoden: h hängt nicht vom Material ab, "
                         "nur die Austrittsarbeit W<sub>A</sub>.</p>");
  return html;
}

}  // namespace

QString ResultsHtml(const series::SeriesEvaluation& e) {
  if (e.stops.empty()) return QStringLiteral("<p>Noch keine Messwerte.</p>");
  return StopsTable(e) + CathodeTable(e) + CommonSlope(e);
}

}  // namespace evaluation
