#pragma once
// From the stopping voltages to Planck's constant, the work function and the
// threshold frequency: U_G = (h/e)·f − W_A/e, fitted per cathode and with one
// slope for all cathodes.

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

// What one slope (V per 10^14 Hz) and intercept (V) of U_G over f mean.
struct PlanckFigures {
  Real planckJs = 0;       // h, J·s
  Real planckEvs = 0;      // h, eV·s
  Real deviationPercent = 0;  // of h from kReferencePlanck
  Real workFunction = 0;   // W_A, eV
  Real threshold = 0;      // f_G, 10^14 Hz
  Real thresholdWavelength = 0;  // λ_G, nm
};
PlanckFigures FiguresOf(Real slope, Real intercept);

struct CathodeResult {
  Cathode cathode = Cathode::WolfCaes;
  std::vector<Point> points;  // (f in 10^14 Hz, U_G in V), the fitted stopping voltages
  std::optional<LineFit> line;  // with two or more frequencies
  std::optional<PlanckFigures> figures;
  std::optional<Real> planckError;  // standard error of h, J·s, with three or more points
};

struct SeriesEvaluation {
  std::vector<StopVoltage> stops;
  std::vector<CathodeResult> cathodes;  // each cathode with a fitted stopping voltage, in order
  // One slope for every cathode with a line; the intercepts in the order of those cathodes.
  std::optional<CommonSlopeFit> common;
  std::vector<Cathode> commonCathodes;
  std::vector<PlanckFigures> commonFigures;  // what the common slope and each intercept mean, in that order
  std::optional<Real> commonPlanckJs;
  std::optional<Real> commonPlanckError;
};

SeriesEvaluation Evaluate(const std::vector<Reading>& readings);

}  // namespace series
