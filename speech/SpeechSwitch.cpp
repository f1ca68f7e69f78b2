/*
 * Turns remembered speech settings into a valid rate index, a start state and an engine rate.
 */
#include "SpeechSwitch.h"

#include <algorithm>
#include <cmath>

namespace speech {

int RateIndex(int remembered) {
  return remembered >= 0 && remembered < static_cast<int>(kRates.size()) ? remembered : kNormalRate;
}

bool StartsOn(bool remembered, bool screenReaderRunning) { return remembered && !screenReaderRunning; }

// 1.5 gives about 0.58 and 0.7 about −0.51.
double EngineRate(double factor) { return std::clamp(std::log2(factor), -1.0, 1.0); }

}  // namespace speech
