#pragma once
// What changed in the series since it was last saved.

#include <cstddef>
#include <vector>

#include "Reading.h"

namespace series {

// Readings of `now` that `saved` does not hold, each as often as it is missing: those
// recorded or changed since, not those that were only deleted or reordered.
std::size_t CountUnsaved(const std::vector<Reading>& now, const std::vector<Reading>& saved);

}  // namespace series
