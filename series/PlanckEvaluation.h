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

inline constexpr long double kElementaryCharge = -core::kElectronCharge;  // C, as the simulation uses
inline constexpr long double kReferencePlanck = 6.626e-34L;       // J·s, the value deviations refer to
inline constexpr long double kSpeedOfLight = 299792458.0L;        // m/s
inline constexpr long double kFrequencyUnit = 1e14L;              // Hz, the unit f is given in

// What one slope (V per 10^14 Hz) and intercept (V) of U_G over f mean.
struct PlanckFigures {
  long double planckJs = 0;       // h, J·s
  long double planckEvs = 0;      // h, eV·s
  long double deviationPercent = 0;  // of h from kReferencePlanck
  long double workFunction = 0;   // W_A, eV
  long double threshold = 0;      // f_G, 10^14 Hz
  long double thresholdWavelength = 0;  // λ_G, nm
};
PlanckFigures FiguresOf(long double slope, long double intercept);

struct CathodeResult {
  Cathode cathode = Cathode::WolfCaes;
  std::vector<Point> points;  // (f in 10^14 Hz, U_G in V), the fitted stopping voltages
  std::optional<LineFit> line;  // with two or more frequencies
  std::optional<PlanckFigures> figures;
  std::optional<long double> planckError;  // standard error of h, J·s, with three or more points
};

struct SeriesEvaluation {
  std::vector<StopVoltage> stops;
  std::vector<CathodeResult> cathodes;  // each cathode with a fitted stopping voltage, in order
  // One slope for every cathode with a line; the intercepts in the order of those cathodes.
  std::optional<CommonSlopeFit> common;
  std::vector<Cathode> commonCathodes;
  std::vector<PlanckFigures> commonFigures;  // what the common slope and each intercept mean, in that order
  std::optional<long double> commonPlanckJs;
  std::optional<long double> commonPlanckError;
};

SeriesEvaluation Evaluate(const std::vector<Reading>& readings);

}  // namespace series
