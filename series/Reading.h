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

// Names and frequencies of the apparatus, from the tables both front ends read.
using tables::FrequencyOf;  // 10^14 Hz
using tables::kCathodeNames;
using tables::StyleOf;
using tables::IsSample;
using tables::kPhotocellCount;
using tables::kPhotocellNames;
using tables::kSampleCount;
using tables::kSampleNames;
using tables::SampleCathode;
using tables::kFilterNames;
inline constexpr std::string_view kBrightName = tables::kBright.name;
inline constexpr std::string_view kDarkName = tables::kDark.name;

// The voltages the slider sets, V (positions 1 .. 200), and the meter's range, µA.
inline constexpr Real kLowestVoltage = 0.01_r;
inline constexpr Real kHighestVoltage = 2.0_r;
inline constexpr Real kHighestCurrent = instruments::kFullCurrent;

struct Reading {
  Cathode cathode = Cathode::WolfCaes;  // a named cathode or a sample (kPhotocellCount in all)
  int filter = 0;             // 0 gelb .. 4 violett
  bool bright = true;         // "hell"; false for "dunkler"
  Real voltage = 0;    // V, as the readout shows it
  Real current = 0;    // µA, as the meter shows it
  bool operator==(const Reading&) const = default;
};

inline std::string_view CathodeName(Cathode cathode) { return kPhotocellNames[static_cast<std::size_t>(cathode)]; }
inline std::string_view FilterName(int filter) { return kFilterNames[static_cast<std::size_t>(filter)]; }
inline std::string_view BrightnessName(bool bright) { return bright ? kBrightName : kDarkName; }

// A value in whole hundredths (of a volt or microampere), rounded half to even, and back:
// every reading is kept as FromHundredths(Hundredths(shown value)), so that equal readouts
// give equal readings.
inline long long Hundredths(Real value) { return std::llrint(value * 100.0_r); }
inline Real FromHundredths(long long hundredths) { return hundredths / 100.0_r; }
inline Real AsShown(Real value) { return FromHundredths(Hundredths(value)); }

// The voltage of a reading taken now (V): the one the electrons feel, a hundredth of the
// slider's position. The readout shows the lowest position, 0,01 V, as zero; a reading
// there is kept as 0,01 V all the same, so that the step below 0,02 V brackets it.
inline Real ReadingVoltage(int sliderPosition) { return FromHundredths(sliderPosition); }

}  // namespace series
