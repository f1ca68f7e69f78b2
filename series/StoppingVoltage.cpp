/*
 * Sorts readings into groups per cathode, filter and brightness, reduces each group to one
 * stopping voltage with a kind, and works out which of these take part in the fit. The kind sets
 * whether a point counts by default; FitChoices holds the departures, which Toggled changes one at
 * a time and SwitchedPoints trims to those that matter. The functions return new values and leave
 * their arguments as they were.
 */
#include "StoppingVoltage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace series {

std::vector<StopVoltage> FindStopVoltages(const std::vector<Reading>& readings) {
  // "hell" sorts first: false < true for the negated flag.
  std::map<std::tuple<int, int, bool>, std::vector<const Reading*>> groups;
  for (const Reading& r : readings) groups[{static_cast<int>(r.cathode), r.filter, !r.bright}].push_back(&r);

  std::vector<StopVoltage> stops;
  for (const auto& [key, group] : groups) {
    StopVoltage stop{static_cast<Cathode>(std::get<0>(key)), std::get<1>(key), !std::get<2>(key)};
    std::optional<long long> lowestZero;  // hundredths of a volt
    long long highest = 0;
    for (const Reading* r : group) {
      const long long u = Hundredths(r->voltage);
      highest = std::max(highest, u);
      if (Hundredths(r->current) == 0 && (!lowestZero || u < *lowestZero)) lowestZero = u;
    }
    if (!lowestZero) {
      stop.kind = StopKind::NotReached;
      stop.voltage = FromHundredths(highest);
    } else if (*lowestZero <= Hundredths(kLowestVoltage)) {
      stop.kind = StopKind::NoPhotocurrent;
      stop.voltage = FromHundredths(*lowestZero);
    } else {
      // A zero at 1,07 V is bracketed only by a current at 1,06 V; if the nearest reading with
      // current is at 1,05 V, it stays an upper bound.
      const bool currentJustBelow = std::ranges::any_of(group, [&](const Reading* r) {
        return Hundredths(r->current) > 0 && Hundredths(r->voltage) == *lowestZero - 1;
      });
      stop.kind = currentJustBelow ? StopKind::Bracketed : StopKind::UpperBound;
      stop.voltage = FromHundredths(*lowestZero);
    }
    stops.push_back(stop);
  }
  return stops;
}

FitChoices Toggled(const FitChoices& choices, const StopVoltage& stop) {
  FitChoices next = choices;
  const PointKey key = stop.Key();
  if (Counts(stop, choices)) {
    next.included.erase(key);
    next.excluded.insert(key);
  } else {
    next.excluded.erase(key);
    // A bracketed point counts again once its exclusion is gone; an upper bound must also be
    // included by name.
    if (stop.kind == StopKind::UpperBound) next.included.insert(key);
  }
  return next;
}

FitChoices SwitchedPoints(const std::vector<StopVoltage>& stops, const FitChoices& choices) {
  FitChoices switched;
  for (const StopVoltage& stop : stops) {
    if (!HasPoint(stop)) continue;
    const bool counted = Counts(stop, choices);
    // Excluding an upper bound changes nothing, so such an entry is left out here.
    if (counted == (stop.kind == StopKind::Bracketed)) continue;
    (counted ? switched.included : switched.excluded).insert(stop.Key());
  }
  return switched;
}

}  // namespace series
