#pragma once
// One recorded reading of the counter-field experiment, and the names and
// frequencies of the apparatus it refers to.

#include <array>
#include <cmath>
#include <string_view>

#include "InstrumentMath.h"

namespace series {

using core::Real;
using core::operator""_r;
using instruments::Cathode;
using instruments::kCathodeCount;
using instruments::kFilterCount;

// Light frequency of each filter, 10^14 Hz, gelb .. violett (as the filter panel reads).
inline constexpr std::array<Real, kFilterCount> kFilterFrequency = {5.19_r, 5.49_r, 6.08_r, 6.88_r, 7.41_r};
inline constexpr std::array<std::string_view, kFilterCount> kFilterNames = {"gelb", "grün", "türkis", "blau",
                                                                            "violett"};
inline constexpr std::array<std::string_view, kCathodeCount> kCathodeNames = {"Wolfram-Cäsium", "Cäsium",
                                                                              "Natrium", "Kalium"};
inline constexpr std::string_view kBrightName = "hell";
inline constexpr std::string_view kDarkName = "dunkler";

// The slider's range as the readout shows it, V, and the meter's range, µA.
inline constexpr Real kLowestVoltage = 0.0_r;
inline constexpr Real kHighestVoltage = 2.0_r;
inline constexpr Real kHighestCurrent = instruments::kFullCurrent;

struct Reading {
  Cathode cathode = Cathode::WolfCaes;
  int filter = 0;             // 0 gelb .. 4 violett
  bool bright = true;         // "hell"; false for "dunkler"
  Real voltage = 0;    // V, as the readout shows it
  Real current = 0;    // µA, as the meter shows it
  bool operator==(const Reading&) const = default;
};

inline std::string_view CathodeName(Cathode cathode) { return kCathodeNames[static_cast<std::size_t>(cathode)]; }
inline std::string_view FilterName(int filter) { return kFilterNames[static_cast<std::size_t>(filter)]; }
inline Real FrequencyOf(int filter) { return kFilterFrequency[static_cast<std::size_t>(filter)]; }
inline std::string_view BrightnessName(bool bright) { return bright ? kBrightName : kDarkName; }

// A value in whole hundredths (of a volt or microampere), rounded half to even, and back:
// every reading is kept as FromHundredths(Hundredths(shown value)), so that equal readouts
// give equal readings.
inline long long Hundredths(Real value) { return std::llrint(value * 100.0_r); }
inline Real FromHundredths(long long hundredths) { return hundredths / 100.0_r; }
inline Real AsShown(Real value) { return FromHundredths(Hundredths(value)); }

}  // namespace series
