#pragma once
// The apparatus as both front ends show it: filters, cathodes, the electrons' greatest
// energy for each pair, and the lamp's two brightnesses.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Constants.h"

namespace tables {

using core::Real;
using core::operator""_r;

enum class Cathode { WolfCaes, Caesium, Natrium, Kalium };
inline constexpr int kFilterCount = 5;  // gelb .. violett
inline constexpr int kCathodeCount = 4;

struct Filter {
  std::string_view name;
  int frequencyHundredths;  // light frequency in hundredths of 10^14 Hz, as the filter panel reads
};

inline constexpr std::array<Filter, kFilterCount> kFilters = {{
    {"gelb", 519},
    {"grün", 549},
    {"türkis", 608},
    {"blau", 688},
    {"violett", 741},
}};

struct CathodeKind {
  std::string_view name;
  double workFunction;  // W_A, eV: the energy table is h·f − W_A
};

inline constexpr std::array<CathodeKind, kCathodeCount> kCathodes = {{
    {"Wolfram-Cäsium", 1.40},
    {"Cäsium", 1.94},
    {"Natrium", 2.28},
    {"Kalium", 1.80},
}};

// Planck's constant as the energy table was worked out with it (eV·s).
inline constexpr double kPlanckEvSeconds = 4.135667696e-15;
inline constexpr double kFrequencyUnitHz = 1e14;  // the unit of the filters' frequencies

// h·f − W in eV for light of a filter on a cathode of work function `workFunction` (eV):
// the electrons' greatest energy, no emission (0.0001) where that is not above it. The
// energy table below holds these values for the four named cathodes.
double EnergyFor(int filter, double workFunction);

// MaxEnergy in eV with the lamp on, by filter (0 = gelb .. 4 = violett) and cathode; each the
// double nearest to the value shown. 0.0001 stands for no emission (h·f below the work function).
inline constexpr std::array<std::array<double, kCathodeCount>, kFilterCount> kEnergyTable{{
    //  WolfCaes  Caesium  Natrium  Kalium
    {{0.7464, 0.2064, 0.0001, 0.34641}},  // gelb
    {{0.8705, 0.3305, 0.0001, 0.4705}},   // grün
    {{1.1145, 0.5745, 0.2345, 0.7145}},   // türkis
    {{1.4453, 0.9053, 0.5653, 1.045}},    // blau
    {{1.6645, 1.1245, 0.7845, 1.2645}},   // violett
}};

struct Brightness {
  std::string_view name;
  double intervalFactor;  // multiplies the frames between two emissions
};
inline constexpr Brightness kBright = {"hell", core::kBrightIntervalFactor};
inline constexpr Brightness kDark = {"dunkler", core::kDarkIntervalFactor};

// The names of a table's rows, in order.
template <typename Row, std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const std::array<Row, N>& rows) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = rows[i].name;
  return names;
}
inline constexpr std::array<std::string_view, kFilterCount> kFilterNames = NamesOf(kFilters);
inline constexpr std::array<std::string_view, kCathodeCount> kCathodeNames = NamesOf(kCathodes);

// A task's unknown samples take the cathode buttons' places; their work functions are
// hidden, so they have names only.
inline constexpr int kSampleCount = 4;
inline constexpr std::array<std::string_view, kSampleCount> kSampleNames = {"Probe A", "Probe B", "Probe C",
                                                                            "Probe D"};
// What a reading is taken on: a named cathode, or a task's sample, numbered after them
// (Probe A is kCathodeCount), so that every rule keyed by the cathode applies to samples.
inline constexpr int kPhotocellCount = kCathodeCount + kSampleCount;
inline constexpr Cathode SampleCathode(int sample) { return static_cast<Cathode>(kCathodeCount + sample); }
inline constexpr bool IsSample(Cathode cathode) { return static_cast<int>(cathode) >= kCathodeCount; }
inline constexpr std::array<std::string_view, kPhotocellCount> kPhotocellNames = [] {
  std::array<std::string_view, kPhotocellCount> names{};
  for (int k = 0; k < kCathodeCount; ++k) names[static_cast<std::size_t>(k)] = kCathodeNames[static_cast<std::size_t>(k)];
  for (int k = 0; k < kSampleCount; ++k)
    names[static_cast<std::size_t>(kCathodeCount + k)] = kSampleNames[static_cast<std::size_t>(k)];
  return names;
}();
// Which of the four colours and markers a photocell is drawn with: the cathodes' own, and
// for a sample the one of the cathode with its number.
inline constexpr std::size_t StyleOf(Cathode cathode) { return static_cast<std::size_t>(cathode) % kCathodeCount; }

inline double MaxEnergyFor(int filter, Cathode cathode) {
  return kEnergyTable[static_cast<std::size_t>(filter)][static_cast<std::size_t>(cathode)];
}

// Light frequency, 10^14 Hz. The quotient of two whole numbers is rounded once, so it is the
// number type's value nearest to the frequency shown.
constexpr Real FrequencyOf(int filter) {
  return kFilters[static_cast<std::size_t>(filter)].frequencyHundredths / 100.0_r;
}

// The frequency as the filter panel writes it, decimal comma: "5,19".
std::string FrequencyText(int filter);

}  // namespace tables
