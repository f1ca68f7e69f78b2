/*
 * Pure functions that turn the simulation's values into a current, a scene state, pixel positions
 * and readout texts. SceneStateFor asks MeterCurrentFor whether current flows, so scene and meter
 * share one threshold.
 */
#include "InstrumentMath.h"

#include "Swarm.h"

#include <cmath>

namespace instruments {

double MeterCurrentFor(double maxEnergy, Real counterVoltage, bool lampOn, bool brightLamp) {
  const Real excess = maxEnergy - counterVoltage;
  if (excess <= kCurrentThreshold || !lampOn) return 0.0;
  // With maxEnergy 2 and counter voltage 0.5 the excess is 1.5, which gives 1.5 × 7 / 2 = 5.25 µA.
  const Real bright = excess * kFullCurrent / maxEnergy;
  return static_cast<double>(brightLamp ? bright : bright * kDarkCurrentShare);
}

SceneState SceneStateFor(bool lampOn, double maxEnergy, Real counterVoltage) {
  if (!lampOn) return SceneState::LampOff;
  if (maxEnergy <= core::kNoEmissionEnergy) return SceneState::NoEmission;
  // The brightness scales the current, not whether it flows.
  const bool flows = MeterCurrentFor(maxEnergy, counterVoltage, lampOn, true) > 0.0;
  return flows ? SceneState::ReachAnode : SceneState::AllTurnBack;
}

PixelPoint NeedleEndPoint(double meterCurrent) {
  // The angle counts left of upright: 0.813 rad at zero current, about -0.932 at 8.5 µA, so the
  // needle swings to the right. Pixel rows grow downwards, hence the minus before the cosine.
  const double theta = static_cast<double>(kNeedleAngleAtZero - kNeedleTurn * meterCurrent / kNeedleTurnCurrent);
  const Real angle = theta;
  return {core::RoundToInt(kNeedlePivotX - kNeedleLength * std::sin(angle)),
          core::RoundToInt(kNeedlePivotY - kNeedleLength * std::cos(angle))};
}

// Position 100 gives 77 + 133 = 210.
int WiperX(int sliderPosition) {
  const long long sum = kWiperBaseX + std::llrint(kWiperPixelsPerStep * sliderPosition);
  return static_cast<int>(sum);
}

std::string CounterVoltageText(Real counterVoltage, int sliderPosition, int decimals,
                               const numbers::Locale& locale) {
  if (ReadsAsZero(sliderPosition)) return numbers::FormatFixed(0.0_r, 2, locale) + " V";
  return numbers::FormatFixed(counterVoltage, decimals, locale) + " V";
}

std::string MeterText(double meterCurrent, const numbers::Locale& locale) {
  return numbers::FormatFixed(meterCurrent, 2, locale);
}

}  // namespace instruments
