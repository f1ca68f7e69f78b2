#pragma once
// The evaluation in words and tables: stopping voltages with their hints, h, W_A and
// f_G per cathode and from the common slope. HTML for the results view and the print.

#include <QString>

#include "PlanckEvaluation.h"

namespace evaluation {

QString ResultsHtml(const series::SeriesEvaluation& evaluation);

}  // namespace evaluation
