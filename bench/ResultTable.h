#pragma once
// Prints the cases side by side with the bars they are held against.

#include <cstdio>
#include <vector>

#include "Measurement.h"

namespace bench {

inline constexpr double kFrameRateTolerancePercent = 2.0;  // |deviation| allowed from 10,000 frames/s

// Returns true when every case meets its bars.
bool PrintResultTable(std::FILE* out, const std::vector<CaseResult>& cases);

}  // namespace bench
