#pragma once
// Which of the main window's radio buttons chooses which part of the apparatus.

#include <array>

#include "Apparatus.h"

namespace tables {

// By filter (gelb .. violett) and by cathode (in Cathode's order).
inline constexpr std::array<const char*, kFilterCount> kFilterButtons = {"b1", "b2", "b3", "b4", "b5"};
inline constexpr std::array<const char*, kCathodeCount> kCathodeButtons = {"WolfCaes", "Caesium", "Natrium", "Kalium"};

}  // namespace tables
