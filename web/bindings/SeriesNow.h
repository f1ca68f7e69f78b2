#pragma once
// The page's series as its core holds it, for the calls outside the series' own file: an
// answer is judged by the group's readings and the points it switched.

#include "PlanckEvaluation.h"

namespace web {

series::SeriesEvaluation SeriesEvaluationNow();

}  // namespace web
