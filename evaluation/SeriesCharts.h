#pragma once
// The two diagrams: stopping voltage over frequency with a fitted line per cathode
// and the common slope's parallel lines, and the characteristic I over U of one
// cathode and filter. Each fill also returns a text summary of what the diagram
// shows, for screen readers.

#include <QChart>
#include <QColor>
#include <functional>
#include <vector>

#include "LabData.h"
#include "PlanckEvaluation.h"

namespace evaluation {

QColor CathodeColour(series::Cathode cathode);

// Called with the stopping voltage of a point clicked in the U–f diagram.
using PointClicked = std::function<void(const series::StopVoltage&)>;
// Called with the row (of the rows evaluated) of an own point clicked.
using LabPointClicked = std::function<void(std::size_t row)>;

// Replaces the diagram's contents, the simulation's cathodes and the groups of own lab
// data; returns the summary. Points the fit leaves out are drawn hollow, larger and on
// top, so that they show around a filled point at the same place.
QString FillStopChart(QChart& chart, const series::SeriesEvaluation& evaluation,
                      const std::vector<series::LabGroupResult>& lab, const PointClicked& clicked = {},
                      const LabPointClicked& labClicked = {});
// The U–f diagram's key as rich text that wraps between entries, for a narrow window
// where the diagram's own legend would cut the names short: each cathode's marker in
// its colour, each group of own data's star, the common slope's dashes, the pale and the
// hollow markers.
QString StopChartKey(const series::SeriesEvaluation& evaluation, const std::vector<series::LabGroupResult>& lab);

QString FillCharacteristicChart(QChart& chart, const std::vector<series::Reading>& readings, series::Cathode cathode,
                                int filter);

}  // namespace evaluation
