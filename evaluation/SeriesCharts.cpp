#include "SeriesCharts.h"

#include <QLegend>
#include <QLegendMarker>
#include <QPen>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "CatalogueText.h"
#include "ChartColours.h"
#include "NumberText.h"

namespace evaluation {

namespace {

// Frequency axis from zero, so that the lines reach the voltage axis, 10^14 Hz; further
// where own lab data lies beyond.
constexpr double kFrequencyAxisEnd = 8.0;
constexpr double kWideFrequencyTicks = 2.0;  // 10^14 Hz, beyond kFrequencyAxisEnd
constexpr auto kVoltageAxisTop = static_cast<double>(series::kHighestVoltage);  // V, the slider's top
constexpr auto kCurrentAxisTop = static_cast<double>(series::kHighestCurrent);  // µA, the meter's top
constexpr qreal kMarkerSize = 10;             // px
constexpr qreal kHollowGrowth = 6;            // px larger: a hollow marker rings a filled one beneath
constexpr int kMargin = 4;                    // px around the plot
constexpr qreal kMarkerPen = 1.5;             // px, the markers' outline
constexpr qreal kLineWidth = 2;               // px
constexpr int kPaleFill = 170;                // % lighter: the "dunkler" markers' fill

// Own lab data: stars, in colours no cathode has, one per group in turn.
constexpr QScatterSeries::MarkerShape kLabMarker = QScatterSeries::MarkerShapeStar;
constexpr qreal kLabMarkerSize = 14;  // px: a star fills less of its square than a circle
QColor LabColour(std::size_t group) { return QColor(series::kLabColours[group % series::kLabColours.size()]); }

constexpr std::array<QScatterSeries::MarkerShape, series::kCathodeCount> kMarkers = {
    QScatterSeries::MarkerShapeCircle, QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeTriangle,
    QScatterSeries::MarkerShapeRotatedRectangle};

struct Axes {
  QValueAxis* x;
  QValueAxis* y;
};

// The chart's two value axes, made on first use; ticks at multiples of the intervals.
Axes AxesOf(QChart& chart, const QString& xTitle, const QString& yTitle, qreal xTicks, qreal yTicks) {
  const QList<QAbstractAxis*> horizontal = chart.axes(Qt::Horizontal);
  const QList<QAbstractAxis*> vertical = chart.axes(Qt::Vertical);
  if (!horizontal.isEmpty() && !vertical.isEmpty()) {
    return {static_cast<QValueAxis*>(horizontal.first()), static_cast<QValueAxis*>(vertical.first())};
  }
  auto* x = new QValueAxis(&chart);
  auto* y = new QValueAxis(&chart);
  x->setTitleText(xTitle);
  y->setTitleText(yTitle);
  for (QValueAxis* axis : {x, y}) {
    axis->setLabelFormat(QStringLiteral("%.1f"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
  }
  x->setTickInterval(xTicks);
  y->setTickInterval(yTicks);
  chart.setLocalizeNumbers(true);
  // The window is narrow: little margin, the legend below the plot.
  chart.setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
  chart.legend()->setAlignment(Qt::AlignBottom);
  // The legend shows each series' own marker: circle, square, triangle, diamond.
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);
  return {x, y};
}

void Attach(QChart& chart, QAbstractSeries* series, const Axes& axes) {
  chart.addSeries(series);
  series->attachAxis(axes.x);
  series->attachAxis(axes.y);
}

QPointF ToPoint(const series::Point& p) { return {static_cast<qreal>(p.x), static_cast<qreal>(p.y)}; }

// A straight line U = intercept + slope·f from f = 0 to `end`.
QLineSeries* Line(const QColor& colour, Qt::PenStyle style, long double slope, long double intercept,
                  double end = kFrequencyAxisEnd) {
  auto* line = new QLineSeries;
  line->setPen(QPen(colour, kLineWidth, style));
  line->append(0, static_cast<qreal>(intercept));
  line->append(end, static_cast<qreal>(intercept + slope * end));
  return line;
}

QString PointText(long double x, long double y) { return QStringLiteral("(%1 | %2)").arg(Fixed(x, 2), Fixed(y, 2)); }

// Calls `clicked` with the mark nearest to where `points` was clicked.
template <typename Mark, typename Clicked>
void CallNearest(QScatterSeries* points, std::vector<Mark> marks, Clicked clicked, series::Point Mark::*at) {
  QObject::connect(points, &QScatterSeries::clicked, points, [marks = std::move(marks), clicked, at](const QPointF& where) {
    const Mark* nearest = nullptr;
    for (const Mark& m : marks) {
      if (nearest == nullptr || QLineF(where, ToPoint(m.*at)).length() < QLineF(where, ToPoint(nearest->*at)).length())
        nearest = &m;
    }
    if (nearest != nullptr) clicked(*nearest);
  });
}

}  // namespace

QColor CathodeColour(series::Cathode cathode) {
  return QColor(series::CathodeColour(cathode));
}

QString FillStopChart(QChart& chart, const series::SeriesEvaluation& e, const std::vector<series::LabGroupResult>& lab,
                      const PointClicked& clicked, const LabPointClicked& labClicked) {
  chart.removeAllSeries();
  // The axes reach the own data's farthest point, to a whole 10^14 Hz and half a volt.
  double frequencyEnd = kFrequencyAxisEnd;
  double voltageTop = kVoltageAxisTop;
  for (const series::LabGroupResult& g : lab) {
    for (const series::LabMark& m : g.marks) {
      frequencyEnd = std::max(frequencyEnd, std::ceil(static_cast<double>(m.at.x)));
      voltageTop = std::max(voltageTop, std::ceil(static_cast<double>(m.at.y) * 2) / 2);
    }
  }
  const Axes axes = AxesOf(chart, QStringLiteral("f in 10<sup>14</sup> Hz"), QStringLiteral("U<sub>G</sub> in V"), 1.0, 1.0);
  QString summary = QStringLiteral("Bremsspannung über Frequenz.");
  double lowest = 0;
  bool anyDark = false, anyLeftOut = false;
  // Added after the lines, so that they lie on top and take the clicks; the hollow ones last.
  std::vector<std::pair<QScatterSeries*, bool>> markers;  // with whether the legend names it
  std::vector<QScatterSeries*> hollow;
  for (const series::CathodeResult& c : e.cathodes) {
    const QColor colour = CathodeColour(c.cathode);
    const auto shape = kMarkers[series::StyleOf(c.cathode)];
    // Filled for "hell", pale for "dunkler", hollow where the fit leaves the point out.
    std::array<QScatterSeries*, 3> kinds{};
    for (QScatterSeries*& points : kinds) {
      points = new QScatterSeries;
      points->setMarkerShape(shape);
      points->setMarkerSize(kMarkerSize);
      points->setPen(QPen(colour.darker(), kMarkerPen));
    }
    kinds[0]->setName(Name(series::CathodeName(c.cathode)));
    kinds[0]->setBrush(colour);
    kinds[1]->setBrush(colour.lighter(kPaleFill));
    kinds[2]->setBrush(Qt::NoBrush);
    kinds[2]->setMarkerSize(kMarkerSize + kHollowGrowth);
    summary += QStringLiteral(" %1: Punkte").arg(kinds[0]->name());
    for (const series::PlotPoint& p : c.marks) {
      const int kind = !p.counted ? 2 : p.stop.bright ? 0 : 1;
      kinds[static_cast<std::size_t>(kind)]->append(static_cast<qreal>(p.at.x), static_cast<qreal>(p.at.y));
      summary += QStringLiteral(" ") + PointText(p.at.x, p.at.y);
      if (!p.stop.bright) summary += QStringLiteral(" dunkler");
      if (!p.counted) summary += QStringLiteral(" nicht gezählt");
      anyDark |= !p.stop.bright;
      anyLeftOut |= !p.counted;
    }
    summary += QStringLiteral(".");
    for (QScatterSeries* points : kinds) {
      if (points == kinds[2]) {
        hollow.push_back(points);
      } else {
        markers.push_back({points, points == kinds[0]});
      }
      if (clicked)
        CallNearest(points, c.marks, [clicked](const series::PlotPoint& p) { clicked(p.stop); }, &series::PlotPoint::at);
    }
    if (!c.line) continue;
    // The line from the voltage axis (f = 0, U = −W_A/e) across the measured range.
    auto* line = Line(colour, Qt::SolidLine, c.line->slope, c.line->intercept, frequencyEnd);
    Attach(chart, line, axes);
    chart.legend()->markers(line).first()->setVisible(false);
    lowest = std::min(lowest, static_cast<double>(c.line->intercept));
    summary += QStringLiteral(" Ausgleichsgerade: Steigung %1 V je 10^14 Hz, Achsenabschnitt %2 V")
                   .arg(Fixed(c.line->slope, 4), Fixed(c.line->intercept, 3));
    if (c.figures->threshold) summary += QStringLiteral(", f_G %1·10^14 Hz").arg(Fixed(c.figures->threshold->value, 3));
    summary += QStringLiteral(".");
  }
  // The common slope's parallel lines, dashed, one entry in the legend for all.
  if (e.common) {
    for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
      auto* line = Line(CathodeColour(e.commonCathodes[i]), Qt::DashLine, e.common->slope, e.common->intercepts[i],
                        frequencyEnd);
      Attach(chart, line, axes);
      chart.legend()->markers(line).first()->setVisible(false);
    }
    summary += QStringLiteral(" Gestrichelt die Geraden mit gemeinsamer Steigung %1 V je 10^14 Hz.")
                   .arg(Fixed(e.common->slope, 4));
  }
  // Own lab data: a star per point, hollow where the fit leaves it out, and the group's line.
  for (std::size_t g = 0; g < lab.size(); ++g) {
    auto* points = new QScatterSeries;
    auto* leftOut = new QScatterSeries;
    for (QScatterSeries* stars : {points, leftOut}) {
      stars->setMarkerShape(kLabMarker);
      stars->setPen(QPen(LabColour(g).darker(), kMarkerPen));
      if (labClicked) {
        CallNearest(stars, lab[g].marks, [labClicked](const series::LabMark& m) { labClicked(m.row); },
                    &series::LabMark::at);
      }
    }
    points->setName(Name(lab[g].group));
    points->setMarkerSize(kLabMarkerSize);
    points->setBrush(LabColour(g));
    leftOut->setMarkerSize(kLabMarkerSize + kHollowGrowth);
    leftOut->setBrush(Qt::NoBrush);
    summary += QStringLiteral(" Eigene Messwerte, Gruppe %1: Punkte").arg(points->name());
    for (const series::LabMark& m : lab[g].marks) {
      (m.counted ? points : leftOut)->append(static_cast<qreal>(m.at.x), static_cast<qreal>(m.at.y));
      summary += QStringLiteral(" ") + PointText(m.at.x, m.at.y);
      if (!m.counted) summary += QStringLiteral(" nicht gezählt");
      anyLeftOut |= !m.counted;
    }
    summary += QStringLiteral(".");
    markers.push_back({points, true});
    hollow.push_back(leftOut);
    if (!lab[g].line) continue;
    auto* line = Line(LabColour(g), Qt::SolidLine, lab[g].line->slope, lab[g].line->intercept, frequencyEnd);
    Attach(chart, line, axes);
    chart.legend()->markers(line).first()->setVisible(false);
    lowest = std::min(lowest, static_cast<double>(lab[g].line->intercept));
    summary += QStringLiteral(" Ausgleichsgerade: Steigung %1 V je 10^14 Hz, Achsenabschnitt %2 V.")
                   .arg(Fixed(lab[g].line->slope, 4), Fixed(lab[g].line->intercept, 3));
  }
  // The frequency axis at U = 0, where the lines cross at f_G.
  auto* zero = Line(Qt::gray, Qt::SolidLine, 0, 0, frequencyEnd);
  Attach(chart, zero, axes);
  chart.legend()->markers(zero).first()->setVisible(false);
  for (const auto& [points, named] : markers) {
    Attach(chart, points, axes);
    chart.legend()->markers(points).first()->setVisible(named);
  }
  for (QScatterSeries* points : hollow) {
    Attach(chart, points, axes);
    chart.legend()->markers(points).first()->setVisible(false);
  }
  if (e.common) {
    auto* key = Line(Qt::darkGray, Qt::DashLine, 0, 0);
    key->clear();
    key->setName(QStringLiteral("gemeinsame Steigung"));
    Attach(chart, key, axes);
  }
  // Legend entries for the fills, drawn in grey so that they name no cathode.
  const auto fillKey = [&](const QString& name, const QBrush& brush) {
    auto* key = new QScatterSeries;
    key->setName(name);
    key->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    key->setMarkerSize(kMarkerSize);
    key->setPen(QPen(Qt::darkGray, kMarkerPen));
    key->setBrush(brush);
    Attach(chart, key, axes);
  };
  if (anyDark) fillKey(Name(series::kDarkName), QColor(Qt::gray).lighter(kPaleFill));
  if (anyLeftOut) fillKey(Words(texts::Key::series_not_counted), Qt::NoBrush);
  axes.x->setRange(0, frequencyEnd);
  // Labels a whole 10^14 Hz apart fit the narrow window only up to the simulation's range.
  axes.x->setTickInterval(frequencyEnd > kFrequencyAxisEnd ? kWideFrequencyTicks : 1.0);
  axes.y->setRange(std::floor(lowest * 2) / 2 - 0.5, voltageTop);
  if (e.cathodes.empty() && lab.empty()) summary += QStringLiteral(" Noch keine Bremsspannung gefunden.");
  return summary;
}

QString StopChartKey(const series::SeriesEvaluation& e, const std::vector<series::LabGroupResult>& lab) {
  // The markers' shapes as characters: circle, square, triangle, diamond.
  constexpr std::array<char16_t, series::kCathodeCount> kSymbols = {u'\u25CF', u'\u25A0', u'\u25B2', u'\u25C6'};
  QStringList entries;
  bool dark = false, leftOut = false;
  for (const series::CathodeResult& c : e.cathodes) {
    entries << QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3")
                   .arg(CathodeColour(c.cathode).name(), QChar(kSymbols[series::StyleOf(c.cathode)]),
                        Name(series::CathodeName(c.cathode)));
    for (const series::PlotPoint& p : c.marks) {
      dark |= !p.stop.bright;
      leftOut |= !p.counted;
    }
  }
  for (std::size_t g = 0; g < lab.size(); ++g) {
    entries << QStringLiteral("<span style=\"color:%1\">\u2605</span>&nbsp;%2")
                   .arg(LabColour(g).name(), Name(lab[g].group).toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
    for (const series::LabMark& m : lab[g].marks) leftOut |= !m.counted;
  }
  if (e.common) entries << QStringLiteral("<span style=\"color:gray\">\u2504\u2504</span>&nbsp;gemeinsame&nbsp;Steigung");
  if (dark) entries << QStringLiteral("<span style=\"color:%1\">\u25CF</span>&nbsp;blass:&nbsp;dunkler").arg(QColor(Qt::gray).name());
  if (leftOut) entries << QStringLiteral("\u25CB&nbsp;hohl:&nbsp;nicht&nbsp;gezählt");
  return entries.join(QStringLiteral(" &nbsp; "));
}

QString FillCharacteristicChart(QChart& chart, const std::vector<series::Reading>& readings, series::Cathode cathode,
                                int filter) {
  chart.removeAllSeries();
  const Axes axes = AxesOf(chart, QStringLiteral("U in V"), QStringLiteral("I in µA"), 0.4, 2.0);
  // The pair is named by the choice above the diagram; the summary names it too.
  QString summary = QStringLiteral("Kennlinie I über U, %1, %2.")
                        .arg(Name(series::CathodeName(cathode)), Name(series::FilterName(filter)));
  for (bool bright : {true, false}) {
    std::vector<series::Reading> chosen;
    for (const series::Reading& r : readings) {
      if (r.cathode == cathode && r.filter == filter && r.bright == bright) chosen.push_back(r);
    }
    if (chosen.empty()) continue;
    std::ranges::sort(chosen, {}, &series::Reading::voltage);
    auto* line = new QLineSeries;
    line->setName(Name(series::BrightnessName(bright)));
    line->setPointsVisible(true);
    line->setColor(QColor(series::kCharacteristicColours[bright ? 0 : 1]));
    summary += QStringLiteral(" %1:").arg(line->name());
    for (const series::Reading& r : chosen) {
      line->append(static_cast<qreal>(r.voltage), static_cast<qreal>(r.current));
      summary += QStringLiteral(" ") + PointText(r.voltage, r.current);
    }
    summary += QStringLiteral(".");
    Attach(chart, line, axes);
  }
  axes.x->setRange(0, kVoltageAxisTop);
  axes.y->setRange(0, kCurrentAxisTop);
  return summary;
}

}  // namespace evaluation
