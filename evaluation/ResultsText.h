#pragma once
// The evaluation in words and tables: stopping voltages with their hints, h, W_A and
// f_G with their standard errors per cathode and from the common slope, and warnings
// where the series does not support them. HTML for the results view and the print.

#include <QString>
#include <QStringList>

#include "PlanckEvaluation.h"

namespace evaluation {

QString ResultsHtml(const series::SeriesEvaluation& evaluation);

}  // namespace evaluation
