/*
 * Writes a filter's frequency as text and computes the electrons' greatest energy from it.
 */
#include "Apparatus.h"

#include <algorithm>

namespace tables {

std::string FrequencyText(int filter) {
  const int hundredths = kFilters[static_cast<std::size_t>(filter)].frequencyHundredths;
  const int cents = hundredths % 100;
  // 608 splits into 6 and 8; the padding zero makes it "6,08".
  return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

double EnergyFor(int filter, double workFunction) {
  const double photon = kPlanckEvSeconds * static_cast<double>(FrequencyOf(filter)) * kFrequencyUnitHz;
  // Gelb on 2.28 eV: 2.146 − 2.28 is negative, so the no-emission value is returned.
  return std::max(photon - workFunction, core::kNoEmissionEnergy);
}

}  // namespace tables
