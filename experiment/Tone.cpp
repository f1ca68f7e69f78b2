#include "Tone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "InstrumentMath.h"

namespace experiment {

ToneSound ToneFor(double currentMicroamps) {
  if (!(currentMicroamps > 0)) return {};
  const double share = std::min(currentMicroamps / static_cast<double>(instruments::kFullCurrent), 1.0);
  return {kToneLowest * std::exp2(kToneOctaves * share), kToneQuietest + (kToneLoudest - kToneQuietest) * share};
}

CueSound CueFor(Cue cue) {
  // Apart from the tone's range or at its edges, short, and quieter than the tone.
  constexpr std::array<CueSound, kCueCount> kCues{{
      {660, 0.09, 0.07},   // LampOn: up a fifth from the lamp off's
      {440, 0.09, 0.07},   // LampOff
      {1320, 0.05, 0.05},  // Apparatus: a filter or cathode chosen
      {1760, 0.12, 0.06},  // Reading recorded
  }};
  return kCues[static_cast<std::size_t>(cue)];
}

}  // namespace experiment
