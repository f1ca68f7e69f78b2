/*
 * Takes readings through stopping voltages to fitted lines and the physical figures they stand
 * for. Evaluate sorts the stops into one result per cathode, fits a line to the counted points of
 * each, and derives figures and doubts from it. It then compares the cathodes with each other and
 * the two brightnesses, and last fits one slope to the cathodes that have a line. FiguresOf serves
 * both kinds of fit, which is why it takes a bare slope, intercept and uncertainty.
 */
#include "PlanckEvaluation.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace series {

namespace {

// h in J·s from a slope in V per 10^14 Hz.
Real PlanckOfSlope(Real slope) { return slope * kElementaryCharge / kFrequencyUnit; }

std::vector<Doubt> DoubtsOfSlope(Real slope) {
  std::vector<Doubt> doubts;
  // Both tests are written as negations so that a NaN slope, for which every comparison is false,
  // raises the doubts too.
  if (!(slope > 0)) doubts.push_back(Doubt::NotRising);
  if (!(std::fabs(PlanckOfSlope(slope) / kReferencePlanck - 1) <= kPlausibleDeviation))
    doubts.push_back(Doubt::FarFromReference);
  return doubts;
}

// Values of 6.6 and 6.9 with errors of 0.1 each differ by 0.3, more than 2 × 0.141, and so
// disagree. Without both errors there is no scale to judge by, and the answer is no.
bool Disagree(const Estimate& a, const Estimate& b) {
  if (!a.error || !b.error) return false;
  return std::fabs(a.value - b.value) > kDisagreementErrors * std::hypot(*a.error, *b.error);
}

BrightnessComparison CompareBrightness(const std::vector<CathodeResult>& cathodes) {
  BrightnessComparison c;
  for (const CathodeResult& result : cathodes) {
    std::map<int, long long> bright;  // filter → hundredths of a volt
    for (const PlotPoint& p : result.marks) {
      if (p.counted && p.stop.bright) bright[p.stop.filter] = Hundredths(p.stop.voltage);
    }
    for (const PlotPoint& p : result.marks) {
      const auto other = bright.find(p.stop.filter);
      if (!p.counted || p.stop.bright || other == bright.end()) continue;
      // Whole hundredths make the comparison exact: 1.23 V and 1.24 V differ by 1 and still agree,
      // which a difference of floating-point volts could miss.
      const long long difference = std::llabs(Hundredths(p.stop.voltage) - other->second);
      ++c.pairs;
      if (difference <= kReadingStep) ++c.agreeing;
      c.largestDifference = std::max(c.largestDifference, FromHundredths(difference));
    }
  }
  return c;
}

}  // namespace

PlanckFigures FiguresOf(Real slope, Real intercept, const std::optional<LineUncertainty>& u) {
  PlanckFigures f;
  f.planckJs.value = PlanckOfSlope(slope);
  f.planckEvs.value = slope / kFrequencyUnit;
  f.deviationPercent = (f.planckJs.value - kReferencePlanck) / kReferencePlanck * 100.0_r;
  // The intercept is −W_A/e in volts, so its negative is the same number in electronvolts.
  f.workFunction.value = -intercept;
  if (u) {
    f.planckJs.error = PlanckOfSlope(u->slope);
    f.planckEvs.error = u->slope / kFrequencyUnit;
    f.workFunction.error = u->intercept;
  }
  // A zero slope gives an infinity or NaN here, which the next line turns away. With slope 0.4 and
  // intercept −2 the threshold is 5, that is 5·10^14 Hz, and the wavelength about 600 nm.
  const Real threshold = -intercept / slope;
  if (!(slope > 0) || !(threshold > 0) || !std::isfinite(threshold)) return f;
  f.threshold = Estimate{threshold, std::nullopt};
  f.thresholdWavelength = Estimate{kSpeedOfLight / (threshold * kFrequencyUnit) * 1e9_r, std::nullopt};
  if (u) {
    // f_G = −b/a: ∂f/∂a = b/a², ∂f/∂b = −1/a.
    const Real byA = intercept / (slope * slope);
    const Real byB = -1 / slope;
    const Real variance = byA * byA * u->slope * u->slope + byB * byB * u->intercept * u->intercept +
                                 2 * byA * byB * u->covariance;
    // Rounding can push a variance near zero slightly below it, and the root would then be NaN.
    f.threshold->error = std::sqrt(std::max(variance, 0.0_r));
    // λ_G = c/f_G: the same relative error.
    f.thresholdWavelength->error = f.thresholdWavelength->value * *f.threshold->error / threshold;
  }
  return f;
}

std::vector<Doubt> DoubtsOf(const LineFit& line) { return DoubtsOfSlope(line.slope); }

std::optional<LineUncertainty> UncertaintyOf(const LineFit& line) {
  // FitLine sets the three values together, so the slope's error stands for all of them.
  if (!line.slopeError) return std::nullopt;
  return LineUncertainty{*line.slopeError, *line.interceptError, *line.covariance};
}

bool SeriesEvaluation::SupportsCommonConclusion() const {
  if (!common || !commonDoubts.empty() || cathodesDisagree) return false;
  return std::ranges::all_of(cathodes, [](const CathodeResult& c) { return c.doubts.empty(); });
}

SeriesEvaluation Evaluate(const std::vector<Reading>& readings, const FitChoices& choices) {
  SeriesEvaluation e;
  e.stops = FindStopVoltages(readings);
  e.choices = choices;
  for (const StopVoltage& stop : e.stops) {
    if (!HasPoint(stop)) continue;
    // Only the last result is looked at, so the stops of one cathode must follow each other;
    // otherwise it would get a second entry.
    if (e.cathodes.empty() || e.cathodes.back().cathode != stop.cathode) {
      e.cathodes.emplace_back();
      e.cathodes.back().cathode = stop.cathode;
    }
    CathodeResult& c = e.cathodes.back();
    const PlotPoint mark{stop, {FrequencyOf(stop.filter), stop.voltage}, Counts(stop, choices)};
    c.marks.push_back(mark);
    if (mark.counted) c.points.push_back(mark.at);
  }
  std::vector<std::vector<Point>> groups;
  for (CathodeResult& c : e.cathodes) {
    c.line = FitLine(c.points);
    if (!c.line) continue;
    c.figures = FiguresOf(c.line->slope, c.line->intercept, UncertaintyOf(*c.line));
    c.doubts = DoubtsOf(*c.line);
    // Groups and commonCathodes grow together, so index g means the same cathode in both and in
    // the intercepts fitted later.
    groups.push_back(c.points);
    e.commonCathodes.push_back(c.cathode);
  }
  for (std::size_t i = 0; i < e.cathodes.size(); ++i) {
    for (std::size_t j = i + 1; j < e.cathodes.size(); ++j) {
      if (e.cathodes[i].figures && e.cathodes[j].figures &&
          Disagree(e.cathodes[i].figures->planckJs, e.cathodes[j].figures->planckJs))
        e.cathodesDisagree = true;
    }
  }
  e.brightness = CompareBrightness(e.cathodes);
  // One slope through a single cathode's points is that cathode's own line again.
  if (groups.size() >= 2) e.common = FitCommonSlope(groups);
  if (!e.common) {
    // Without a common fit the list would name cathodes that have no common figures.
    e.commonCathodes.clear();
    return e;
  }
  e.commonDoubts = DoubtsOfSlope(e.common->slope);
  for (std::size_t g = 0; g < e.common->intercepts.size(); ++g) {
    std::optional<LineUncertainty> u;
    if (e.common->slopeError)
      u = LineUncertainty{*e.common->slopeError, e.common->interceptErrors[g], e.common->covariances[g]};
    e.commonFigures.push_back(FiguresOf(e.common->slope, e.common->intercepts[g], u));
  }
  return e;
}

}  // namespace series
