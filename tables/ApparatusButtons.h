#pragma once
// Which of the main window's radio buttons chooses which part of the apparatus.

#include <array>

#include "Apparatus.h"

namespace tables {

// By filter (gelb .. violett) and by cathode (in Cathode's order).
inline constexpr std::array<const char*, kFilterCount> kFilterButtons = {"b1", "b2", "b3", "b4", "b5"};
inline constexpr std::array<const char*, kCathodeCount> kCathodeButtons = {"WolfCaes", "Caesium", "Natrium", "Kalium"};

// Under a task, the sample each cathode's button stands for: "Probe A" on the top button
// and on down the panel, where Wolfram-Cäsium, Kalium, Cäsium and Natrium stand in that
// order (the experiment's tests hold this to the buttons' places).
inline constexpr std::array<int, kCathodeCount> kSampleOnButton = {0, 2, 3, 1};
inline constexpr int SampleOnButton(Cathode button) { return kSampleOnButton[static_cast<std::size_t>(button)]; }
inline constexpr Cathode ButtonOfSample(int sample) {
  for (int k = 0; k < kCathodeCount; ++k)
    if (kSampleOnButton[static_cast<std::size_t>(k)] == sample) return static_cast<Cathode>(k);
  return Cathode::WolfCaes;
}

}  // namespace tables
