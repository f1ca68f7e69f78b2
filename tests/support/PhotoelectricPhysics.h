#pragma once
// The electrons' greatest energy from the physics of the experiment, E = h·f − W_A, for
// checking the apparatus against something other than its own table.

#include <array>

namespace physics {

inline constexpr long double kPlanckEvSeconds = 4.135667696e-15L;  // eV·s

// The filters' frequencies as their captions give them, gelb .. violett, Hz.
inline constexpr std::array<long double, 5> kFilterFrequency = {5.19e14L, 5.49e14L, 6.08e14L, 6.88e14L, 7.41e14L};

// Work functions of the cathodes, eV, in the order Wolfram-Cäsium, Cäsium, Natrium, Kalium.
inline constexpr std::array<long double, 4> kWorkFunction = {1.40L, 1.94L, 2.28L, 1.80L};

// h·f − W_A in eV; zero or less where the light frees no electron.
inline long double PhotonExcess(int filter, int cathode) {
  return kPlanckEvSeconds * kFilterFrequency[static_cast<std::size_t>(filter)] -
         kWorkFunction[static_cast<std::size_t>(cathode)];
}

}  // namespace physics
