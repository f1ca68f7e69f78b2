#pragma once
// The stopping voltage of each cathode, filter and brightness, found in the recorded
// readings: the smallest voltage whose current reads 0,00 µA. And which of them the
// fit of U_G over f uses.

#include <array>
#include <compare>
#include <set>
#include <string_view>
#include <vector>

#include "Reading.h"

namespace series {

enum class StopKind {
  Bracketed,       // a reading with current lies 0,01 V below: known to ±0,01 V
  UpperBound,      // nothing recorded 0,01 V below with current: the stopping voltage is at most this
  NoPhotocurrent,  // no current even at the lowest voltage: light below the threshold frequency
  NotReached,      // every reading shows current: the stopping voltage lies above them all
};

// One point of the U–f diagram: a cathode lit through a filter at one brightness.
struct PointKey {
  Cathode cathode = Cathode::WolfCaes;
  int filter = 0;
  bool bright = true;
  auto operator<=>(const PointKey&) const = default;
};

struct StopVoltage {
  Cathode cathode = Cathode::WolfCaes;
  int filter = 0;
  bool bright = true;
  StopKind kind = StopKind::NotReached;
  Real voltage = 0;  // V; for NotReached the highest recorded voltage
  bool operator==(const StopVoltage&) const = default;
  PointKey Key() const { return {cathode, filter, bright}; }
};

// One entry per cathode, filter and brightness that has readings, by cathode, then
// filter, "hell" before "dunkler": the brightness changes the current, so a "dunkler"
// reading says nothing about where the "hell" current ends.
std::vector<StopVoltage> FindStopVoltages(const std::vector<Reading>& readings);

// What the user switched: bracketed points count unless excluded, upper bounds only
// when included on purpose.
struct FitChoices {
  std::set<PointKey> excluded;
  std::set<PointKey> included;
  bool operator==(const FitChoices&) const = default;
};

// Whether the entry has a voltage to draw in the U–f diagram.
inline bool HasPoint(const StopVoltage& stop) {
  return stop.kind == StopKind::Bracketed || stop.kind == StopKind::UpperBound;
}

// Whether the entry takes part in the fit of U_G over f.
inline bool Counts(const StopVoltage& stop, const FitChoices& choices) {
  if (choices.excluded.contains(stop.Key())) return false;
  return stop.kind == StopKind::Bracketed || (stop.kind == StopKind::UpperBound && choices.included.contains(stop.Key()));
}

// The list of points with their switch, as both editions head its columns.
inline constexpr std::array<std::string_view, 5> kStopListTitles{"gezählt", "Kathode", "Filter", "Helligkeit", "U_G in V"};

// The choices with the point switched to the other state.
FitChoices Toggled(const FitChoices& choices, const StopVoltage& stop);

// Only the switches that make a point of `stops` count otherwise than the rule says:
// what a file keeps of the choices, and what tells whether they changed since.
FitChoices SwitchedPoints(const std::vector<StopVoltage>& stops, const FitChoices& choices);

}  // namespace series
