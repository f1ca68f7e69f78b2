#include "StoppingVoltage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace series {

std::vector<StopVoltage> FindStopVoltages(const std::vector<Reading>& readings) {
  std::map<std::pair<int, int>, std::vector<const Reading*>> pairs;
  for (const Reading& r : readings) pairs[{static_cast<int>(r.cathode), r.filter}].push_back(&r);

  std::vector<StopVoltage> stops;
  for (const auto& [key, group] : pairs) {
    StopVoltage stop{static_cast<Cathode>(key.first), key.second};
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

}  // namespace series
