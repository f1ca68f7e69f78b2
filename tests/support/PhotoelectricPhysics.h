#pragma once
// The electrons' greatest energy from the physics of the experiment, E = h·f − W_A, for
// checking the apparatus's energy table against its filters' frequencies and cathodes'
// work functions.

#include <cstddef>

#include "Apparatus.h"

namespace physics {

inline constexpr long double kPlanckEvSeconds = 4.135667696e-15L;  // eV·s
inline constexpr long double kFrequencyUnit = 1e14L;              // Hz, the unit the filters give

// h·f − W_A in eV; zero or less where the light frees no electron.
inline long double PhotonExcess(int filter, int cathode) {
  return kPlanckEvSeconds * static_cast<long double>(tables::FrequencyOf(filter)) * kFrequencyUnit -
         tables::kCathodes[static_cast<std::size_t>(cathode)].workFunction;
}

}  // namespace physics
