#pragma once
// The two diagrams: stopping voltage over frequency with a fitted line per cathode,
// and the characteristic I over U of one cathode and filter. Each fill also returns
// a text summary of what the diagram shows, for screen readers.

#include <QChart>
#include <QColor>
#include <vector>

#include "PlanckEvaluation.h"

namespace evaluation {

QColor CathodeColour(series::Cathode cathode);

// Replaces the diagram's contents; returns the summary.
QString FillStopChart(QChart& chart, const series::SeriesEvaluation& evaluation);
QString FillCharacteristicChart(QChart& chart, const std::vector<series::Reading>& readings, series::Cathode cathode,
                                int filter);

}  // namespace evaluation
