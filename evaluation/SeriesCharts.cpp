#include "SeriesCharts.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "NumberText.h"

namespace evaluation {

namespace {

// Frequency axis from zero, so that the lines reach the voltage axis, 10^14 Hz.
constexpr double kFrequencyAxisEnd = 8.0;
constexpr auto kVoltageAxisTop = static_cast<double>(series::kHighestVoltage);  // V, the slider's top
constexpr auto kCurrentAxisTop = static_cast<double>(series::kHighestCurrent);  // µA, the meter's top
constexpr qreal kMarkerSize = 10;             // px
constexpr int kMargin = 4;                    // px around the plot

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
  chart.addAxis(x, Qt::AlignBottom);
  chart.addAxis(y, Qt::AlignLeft);
  return {x, y};
}

void Attach(QChart& chart, QAbstractSeries* series, const Axes& axes) {
  chart.addSeries(series);
  series->attachAxis(axes.x);
  series->attachAxis(axes.y);
}

QString PointText(long double x, long double y) { return QStringLiteral("(%1 | %2)").arg(Fixed(x, 2), Fixed(y, 2)); }

}  // namespace

QColor CathodeColour(series::Cathode cathode) {
  static const std::array<QColor, series::kCathodeCount> colours = {QColor(0x1f, 0x5f, 0xbf), QColor(0xd0, 0x60, 0x10),
                                                                    QColor(0x20, 0x90, 0x30), QColor(0xa0, 0x20, 0x90)};
  return colours[static_cast<std::size_t>(cathode)];
}

QString FillStopChart(QChart& chart, const series::SeriesEvaluation& e) {
  chart.removeAllSeries();
  const Axes axes = AxesOf(chart, QStringLiteral("f in 10<sup>14</sup> Hz"), QStringLiteral("U<sub>G</sub> in V"), 1.0, 1.0);
  QString summary = QStringLiteral("Bremsspannung über Frequenz.");
  double lowest = 0;
  for (const series::CathodeResult& c : e.cathodes) {
    auto* points = new QScatterSeries;
    points->setName(Name(series::CathodeName(c.cathode)));
    points->setColor(CathodeColour(c.cathode));
    points->setBorderColor(CathodeColour(c.cathode).darker());
    points->setMarkerShape(kMarkers[static_cast<std::size_t>(c.cathode)]);
    points->setMarkerSize(kMarkerSize);
    summary += QStringLiteral(" %1: Punkte").arg(points->name());
    for (const series::Point& p : c.points) {
      points->append(static_cast<qreal>(p.x), static_cast<qreal>(p.y));
      summary += QStringLiteral(" ") + PointText(p.x, p.y);
    }
    summary += QStringLiteral(".");
    Attach(chart, points, axes);
    if (!c.line) continue;
    // The line from the voltage axis (f = 0, U = −W_A/e) across the measured range.
    auto* line = new QLineSeries;
    line->setColor(CathodeColour(c.cathode));
    line->append(0, static_cast<qreal>(c.line->intercept));
    line->append(kFrequencyAxisEnd, static_cast<qreal>(c.line->intercept + c.line->slope * kFrequencyAxisEnd));
    Attach(chart, line, axes);
    chart.legend()->markers(line).first()->setVisible(false);
    lowest = std::min(lowest, static_cast<double>(c.line->intercept));
    summary += QStringLiteral(" Ausgleichsgerade: Steigung %1 V je 10^14 Hz, Achsenabschnitt %2 V, f_G %3·10^14 Hz.")
                   .arg(Fixed(c.line->slope, 4), Fixed(c.line->intercept, 3), Fixed(c.figures->threshold, 3));
  }
  // The frequency axis at U = 0, where the lines cross at f_G.
  auto* zero = new QLineSeries;
  zero->setColor(Qt::gray);
  zero->append(0, 0);
  zero->append(kFrequencyAxisEnd, 0);
  Attach(chart, zero, axes);
  chart.legend()->markers(zero).first()->setVisible(false);
  axes.x->setRange(0, kFrequencyAxisEnd);
  axes.y->setRange(std::floor(lowest * 2) / 2 - 0.5, kVoltageAxisTop);
  if (e.cathodes.empty()) summary += QStringLiteral(" Noch keine Bremsspannung gefunden.");
  return summary;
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
    line->setColor(bright ? QColor(0xe0, 0x90, 0x00) : QColor(0x40, 0x40, 0x80));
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
