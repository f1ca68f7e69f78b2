#pragma once
// The results as one spoken text: the report's sentences and warnings in order, without
// its headings and tables, raised and lowered parts as a screen reader hears them
// ("f_G", "10^14"). Empty when the report says nothing.

#include <string>

#include "ResultsReport.h"

namespace speech {

std::string SpokenSummary(const series::ResultsReport& report);

}  // namespace speech
