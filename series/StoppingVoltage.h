#pragma once
// The stopping voltage of each cathode and filter, found in the recorded readings:
// the smallest voltage whose current reads 0,00 µA.

#include <vector>

#include "Reading.h"

namespace series {

enum class StopKind {
  Bracketed,       // a reading with current lies 0,01 V below: known to ±0,01 V
  UpperBound,      // nothing recorded 0,01 V below with current: the stopping voltage is at most this
  NoPhotocurrent,  // no current even at the lowest voltage: light below the threshold frequency
  NotReached,      // every reading shows current: the stopping voltage lies above them all
};

struct StopVoltage {
  Cathode cathode = Cathode::WolfCaes;
  int filter = 0;
  StopKind kind = StopKind::NotReached;
  Real voltage = 0;  // V; for NotReached the highest recorded voltage
  bool operator==(const StopVoltage&) const = default;
};

// One entry per cathode and filter that has readings, by cathode, then filter.
std::vector<StopVoltage> FindStopVoltages(const std::vector<Reading>& readings);

// Whether the entry takes part in the fit of U_G over f.
inline bool IsFitted(const StopVoltage& stop) {
  return stop.kind == StopKind::Bracketed || stop.kind == StopKind::UpperBound;
}

}  // namespace series
