#pragma once
// From the stopping voltages to Planck's constant, the work function and the
// threshold frequency: U_G = (h/e)·f − W_A/e, fitted per cathode and with one
// slope for all cathodes, each with its standard error, and what speaks against
// trusting the result.

#include <optional>
#include <vector>

#include "Constants.h"
#include "LeastSquares.h"
#include "StoppingVoltage.h"

namespace series {

inline constexpr Real kElementaryCharge = -core::kElectronCharge;  // C, as the simulation uses
inline constexpr Real kReferencePlanck = 6.626e-34_r;       // J·s, the value deviations refer to
inline constexpr Real kSpeedOfLight = 299792458.0_r;        // m/s
inline constexpr Real kFrequencyUnit = 1e14_r;              // Hz, the unit f is given in
// Beyond this share from kReferencePlanck an h is not believed.
inline constexpr Real kPlausibleDeviation = 0.10_r;
// Two h disagree when they lie further apart than this many combined standard errors.
inline constexpr Real kDisagreementErrors = 2.0_r;
// Stopping voltages of the two brightnesses within this many hundredths of a volt (one
// step of the readout) agree.
inline constexpr long long kReadingStep = 1;

// A figure with its standard error (same unit), where the fit gives one.
struct Estimate {
  Real value = 0;
  std::optional<Real> error;
};

// Standard errors of slope and intercept and their covariance.
struct LineUncertainty {
  Real slope = 0;
  Real intercept = 0;
  Real covariance = 0;
};

// What one slope (V per 10^14 Hz) and intercept (V) of U_G over f mean.
struct PlanckFigures {
  Estimate planckJs;                 // h, J·s
  Estimate planckEvs;                // h, eV·s
  Real deviationPercent = 0;  // of h from kReferencePlanck
  Estimate workFunction;             // W_A, eV
  // Only where the line rises and meets U = 0 at a positive frequency.
  std::optional<Estimate> threshold;            // f_G, 10^14 Hz
  std::optional<Estimate> thresholdWavelength;  // λ_G, nm
};
// A line's standard errors, where it has them (three or more points).
std::optional<LineUncertainty> UncertaintyOf(const LineFit& line);

PlanckFigures FiguresOf(Real slope, Real intercept,
                        const std::optional<LineUncertainty>& uncertainty = std::nullopt);

// What speaks against a fitted line's h.
enum class Doubt {
  NotRising,         // slope ≤ 0: U_G must grow with f
  FarFromReference,  // h more than kPlausibleDeviation from kReferencePlanck
};
std::vector<Doubt> DoubtsOf(const LineFit& line);

// A stopping voltage as a point of the U–f diagram, whether the fit uses it or not.
struct PlotPoint {
  StopVoltage stop;
  Point at;  // (f in 10^14 Hz, U_G in V)
  bool counted = false;
};

struct CathodeResult {
  Cathode cathode = Cathode::WolfCaes;
  std::vector<PlotPoint> marks;  // every stopping voltage with a voltage, in the order of the stops
  std::vector<Point> points;     // the counted ones
  std::optional<LineFit> line;   // with two or more frequencies among the counted points
  std::optional<PlanckFigures> figures;
  std::vector<Doubt> doubts;
};

// Stopping voltages found at both brightnesses for the same cathode and filter.
struct BrightnessComparison {
  int pairs = 0;
  int agreeing = 0;                 // within kReadingStep
  Real largestDifference = 0;  // V
};

struct SeriesEvaluation {
  std::vector<StopVoltage> stops;
  FitChoices choices;  // as evaluated
  std::vector<CathodeResult> cathodes;  // each cathode with a point to draw, in order
  // One slope for every cathode with a line, where two or more have one; the intercepts in
  // the order of those cathodes.
  std::optional<CommonSlopeFit> common;
  std::vector<Cathode> commonCathodes;
  std::vector<PlanckFigures> commonFigures;  // what the common slope and each intercept mean, in that order
  std::vector<Doubt> commonDoubts;
  // Two cathodes' h lie further apart than kDisagreementErrors combined standard errors.
  bool cathodesDisagree = false;
  BrightnessComparison brightness;

  // The common slope may be read as "h does not depend on the material".
  bool SupportsCommonConclusion() const;
};

SeriesEvaluation Evaluate(const std::vector<Reading>& readings, const FitChoices& choices = {});

}  // namespace series
