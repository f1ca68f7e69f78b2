#pragma once
// The page's series as its core holds it, for the calls outside the series' own file: an
// answer is judged by the group's readings and the points it switched, and "Vorlesen"
// reads the results.

#include "PlanckEvaluation.h"
#include "ResultsReport.h"

namespace web {

series::SeriesEvaluation SeriesEvaluationNow();
// The results as the series panel shows them, own lab data included.
series::ResultsReport ReportNow();

}  // namespace web
