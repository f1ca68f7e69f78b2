#pragma once
// The results report of the series library as HTML, for the results view and the print.

#include <QString>
#include <QStringList>

#include "LabData.h"
#include "PlanckEvaluation.h"

namespace evaluation {

// With the groups of own lab data after the simulation's results.
QString ResultsHtml(const series::SeriesEvaluation& evaluation, const std::vector<series::LabGroupResult>& lab = {});

}  // namespace evaluation
