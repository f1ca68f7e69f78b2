#include "PlanckEvaluation.h"

namespace series {

namespace {
// h in J·s from a slope in V per 10^14 Hz.
Real PlanckOfSlope(Real slope) { return slope * kElementaryCharge / kFrequencyUnit; }
}  // namespace

PlanckFigures FiguresOf(Real slope, Real intercept) {
  PlanckFigures f;
  f.planckJs = PlanckOfSlope(slope);
  f.planckEvs = slope / kFrequencyUnit;
  f.deviationPercent = (f.planckJs - kReferencePlanck) / kReferencePlanck * 100.0_r;
  f.workFunction = -intercept;
  f.threshold = -intercept / slope;
  f.thresholdWavelength = kSpeedOfLight / (f.threshold * kFrequencyUnit) * 1e9_r;
  return f;
}

SeriesEvaluation Evaluate(const std::vector<Reading>& readings) {
  SeriesEvaluation e;
  e.stops = FindStopVoltages(readings);
  for (const StopVoltage& stop : e.stops) {
    if (!IsFitted(stop)) continue;
    if (e.cathodes.empty() || e.cathodes.back().cathode != stop.cathode) {
      e.cathodes.emplace_back();
      e.cathodes.back().cathode = stop.cathode;
    }
    e.cathodes.back().points.push_back({FrequencyOf(stop.filter), stop.voltage});
  }
  std::vector<std::vector<Point>> groups;
  for (CathodeResult& c : e.cathodes) {
    c.line = FitLine(c.points);
    if (!c.line) continue;
    c.figures = FiguresOf(c.line->slope, c.line->intercept);
    if (c.line->slopeError) c.planckError = PlanckOfSlope(*c.line->slopeError);
    groups.push_back(c.points);
    e.commonCathodes.push_back(c.cathode);
  }
  e.common = FitCommonSlope(groups);
  if (e.common) {
    e.commonPlanckJs = PlanckOfSlope(e.common->slope);
    for (Real intercept : e.common->intercepts) e.commonFigures.push_back(FiguresOf(e.common->slope, intercept));
    if (e.common->slopeError) e.commonPlanckError = PlanckOfSlope(*e.common->slopeError);
  } else {
    e.commonCathodes.clear();
  }
  return e;
}

}  // namespace series
