#include "Apparatus.h"

namespace tables {

std::string FrequencyText(int filter) {
  const int hundredths = kFilters[static_cast<std::size_t>(filter)].frequencyHundredths;
  const int cents = hundredths % 100;
  return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

}  // namespace tables
