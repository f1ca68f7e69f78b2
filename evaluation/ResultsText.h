#pragma once
// The evaluation in words and tables: stopping voltages with their hints, h, W_A and
// f_G with their standard errors per cathode, from the common slope and per group of own
// lab data, and warnings
// where the series does not support them. HTML for the results view and the print.

#include <QString>
#include <QStringList>

#include "LabData.h"
#include "PlanckEvaluation.h"

namespace evaluation {

// With the groups of own lab data after the simulation's results.
QString ResultsHtml(const series::SeriesEvaluation& evaluation, const std::vector<series::LabGroupResult>& lab = {});

}  // namespace evaluation
