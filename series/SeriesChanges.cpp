/*
 * Counts the readings not yet saved by sorting copies of both lists in one order and taking their
 * multiset difference.
 */
#include "SeriesChanges.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace series {

namespace {

bool Before(const Reading& a, const Reading& b) {
  return std::tie(a.cathode, a.filter, a.bright, a.voltage, a.current) <
         std::tie(b.cathode, b.filter, b.bright, b.voltage, b.current);
}

std::vector<Reading> Sorted(std::vector<Reading> readings) {
  std::ranges::sort(readings, Before);
  return readings;
}

}  // namespace

std::size_t CountUnsaved(const std::vector<Reading>& now, const std::vector<Reading>& saved) {
  const std::vector<Reading> current = Sorted(now);
  const std::vector<Reading> kept = Sorted(saved);
  std::vector<Reading> unsaved;
  // Duplicates count: three equal readings now against one saved leave two. Both lists must be
  // sorted by the same Before that is passed here.
  std::ranges::set_difference(current, kept, std::back_inserter(unsaved), Before);
  return unsaved.size();
}

}  // namespace series
