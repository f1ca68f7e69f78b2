// The stopping-voltage rule at its edges.

#include <gtest/gtest.h>

#include "StoppingVoltage.h"

namespace {

using series::Cathode;
using series::Reading;
using series::StopKind;
using series::StopVoltage;

// Checks how FindStopVoltages turns readings into one entry per cathode, filter and brightness,
// and how the user's choices decide whether an entry counts in the fit. The first suite compares
// entries with a table, a loop then walks all slider positions, and the last suite switches points
// with Toggled and asks Counts for the result. At builds the readings, by default for the bright
// lamp on one cathode and filter, so that a case names just what matters to it.
Reading At(long double voltage, long double current, int filter = 0, Cathode cathode = Cathode::WolfCaes,
           bool bright = true) {
  return {cathode, filter, bright, voltage, current};
}

// The expected entries are compared by index, so they must stand in the order of the result: by
// cathode and filter, bright before dark.
struct StopCase {
  const char* name;
  std::vector<Reading> readings;
  std::vector<StopVoltage> expected;
};

class StopVoltageTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopVoltageTest, FindsTheRuleEntry) {
  const StopCase& c = GetParam();
  const std::vector<StopVoltage> stops = series::FindStopVoltages(c.readings);
  // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
  ASSERT_EQ(stops.size(), c.expected.size());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i].cathode, c.expected[i].cathode) << i;
    EXPECT_EQ(stops[i].filter, c.expected[i].filter) << i;
    EXPECT_EQ(stops[i].bright, c.expected[i].bright) << i;
    EXPECT_EQ(stops[i].kind, c.expected[i].kind) << i;
    // A tolerance is used because the voltages are long double, while the expected values are
    // written as double literals. It is far below the step of 0,01 V.
    EXPECT_NEAR(static_cast<double>(stops[i].voltage), static_cast<double>(c.expected[i].voltage), 1e-12) << i;
  }
}

// Short names keep the table of cases readable.
constexpr Cathode W = Cathode::WolfCaes;
constexpr Cathode K = Cathode::Kalium;
constexpr Cathode C = Cathode::Caesium;

INSTANTIATE_TEST_SUITE_P(
    Edges, StopVoltageTest,
    ::testing::Values(
        StopCase{"BracketedByCurrentOneHundredthBelow",
                 {At(0.10, 6.06), At(0.74, 0.06), At(0.75, 0), At(0.80, 0)},
                 {{W, 0, true, StopKind::Bracketed, 0.75}}},
        StopCase{"SmallestZeroWinsWhateverTheOrder",
                 {At(0.90, 0), At(0.76, 0), At(0.74, 0.06), At(0.75, 0)},
                 {{W, 0, true, StopKind::Bracketed, 0.75}}},
        StopCase{"GapBelowGivesAnUpperBound", {At(0.70, 0.42), At(0.75, 0)}, {{W, 0, true, StopKind::UpperBound, 0.75}}},
        StopCase{"OnlyZeroReadingsGiveAnUpperBound", {At(1.00, 0), At(1.20, 0)},
                 {{W, 0, true, StopKind::UpperBound, 1.00}}},
        StopCase{"NoZeroReadingIsNotReached", {At(0.20, 5.0), At(0.60, 1.4)}, {{W, 0, true, StopKind::NotReached, 0.60}}},
        StopCase{"ZeroAtTheLowestVoltageIsNoPhotocurrent", {At(0.00, 0), At(0.50, 0)},
                 {{W, 0, true, StopKind::NoPhotocurrent, 0.00}}},
        StopCase{"ZeroAtTheLowestPositionIsNoPhotocurrent", {At(0.01, 0), At(0.50, 0)},
                 {{W, 0, true, StopKind::NoPhotocurrent, 0.01}}},
        StopCase{"TheSameRowTwiceCountsOnce", {At(0.74, 0.06), At(0.74, 0.06), At(0.75, 0), At(0.75, 0)},
                 {{W, 0, true, StopKind::Bracketed, 0.75}}},
        StopCase{"CurrentBelowTheLastDigitReadsZero", {At(1.65, 0.004), At(1.64, 0.04)},
                 {{W, 0, true, StopKind::Bracketed, 1.65}}},
        // A quarter of the current reaches zero up to a step earlier: the brightnesses stay apart.
        StopCase{"DarkLampDoesNotBracketABrightReading", {At(0.74, 0.03, 0, W, false), At(0.75, 0, 0, W, true)},
                 {{W, 0, true, StopKind::UpperBound, 0.75}, {W, 0, false, StopKind::NotReached, 0.74}}},
        StopCase{"DarkZeroDoesNotLowerTheBrightStop",
                 {At(0.33, 0.04, 1, C), At(0.34, 0, 1, C), At(0.33, 0, 1, C, false)},
                 {{C, 1, true, StopKind::Bracketed, 0.34}, {C, 1, false, StopKind::UpperBound, 0.33}}},
        StopCase{"OtherFilterOrCathodeDoesNotBracket",
                 {At(0.75, 0), At(0.74, 0.2, 1), At(0.74, 0.2, 0, K), At(0.81, 0, 4, K), At(0.80, 1.0, 4, K)},
                 {{W, 0, true, StopKind::UpperBound, 0.75},
                  {W, 1, true, StopKind::NotReached, 0.74},
                  {K, 0, true, StopKind::NotReached, 0.74},
                  {K, 4, true, StopKind::Bracketed, 0.81}}},
        StopCase{"NoReadingsNoEntries", {}, {}}),
    [](const auto& info) { return info.param.name; });

// The slider's positions 1 .. 200 are readings 0,01 V apart, the lowest kept as 0,01 V
// although the readout shows it as 0,00 V: below every upper bound a reading with current
// can be taken one step lower, and it brackets the bound.
TEST(StopVoltage, EveryUpperBoundCanBeBracketedOneStepLower) {
  // Runs through the whole range, as a voltage that rounds badly could fail at a single position.
  for (int position = 1; position <= 200; ++position) {
    SCOPED_TRACE(position);
    // The conversion must be undone exactly; position 1 would give 0 here if the displayed value
    // were stored.
    EXPECT_EQ(series::Hundredths(series::ReadingVoltage(position)), position);
    const std::vector<StopVoltage> alone = series::FindStopVoltages({At(series::ReadingVoltage(position), 0)});
    ASSERT_EQ(alone.size(), 1u);
    // The lowest position has no step below it, so it cannot be an upper bound, and the loop must
    // not go on to position 0.
    if (position == 1) {
      EXPECT_EQ(alone[0].kind, StopKind::NoPhotocurrent);
      continue;
    }
    EXPECT_EQ(alone[0].kind, StopKind::UpperBound);
    // Adds the reading one step lower: for position 75 that is current at 0,74 V below the zero at
    // 0,75 V.
    const std::vector<StopVoltage> bracketed =
        series::FindStopVoltages({At(series::ReadingVoltage(position - 1), 0.02L), At(series::ReadingVoltage(position), 0)});
    ASSERT_EQ(bracketed.size(), 1u);
    EXPECT_EQ(bracketed[0].kind, StopKind::Bracketed);
    // Bracketing changes the kind but must leave the voltage at the zero reading.
    EXPECT_EQ(series::Hundredths(bracketed[0].voltage), position);
  }
}

// Which points the fit uses: bracketed ones unless switched out, upper bounds only when
// switched in, and a toggle that brings each back to where it started.
struct CountCase {
  const char* name;
  StopKind kind;
  // Both false means that the user has switched nothing and the rule alone decides.
  bool excluded, included;
  bool counts;
};

class CountsTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountsTest, CountsAndToggles) {
  const CountCase& c = GetParam();
  // A dark reading, so that the bright one can serve below as the untouched neighbour.
  const StopVoltage stop{K, 2, false, c.kind, 0.71};
  series::FitChoices choices;
  // The key holds cathode, filter and brightness but not the voltage or kind.
  if (c.excluded) choices.excluded.insert(stop.Key());
  if (c.included) choices.included.insert(stop.Key());
  EXPECT_EQ(series::Counts(stop, choices), c.counts);
  // The same cathode and filter at the other brightness is a point of its own.
  EXPECT_EQ(series::Counts({K, 2, true, c.kind, 0.71}, choices), c.kind == StopKind::Bracketed);

  // The result is a new set of choices, which leaves the original for comparison.
  const series::FitChoices once = series::Toggled(choices, stop);
  // The other two kinds have no usable voltage for the fit, so toggling must not make them count.
  const bool canCount = c.kind == StopKind::Bracketed || c.kind == StopKind::UpperBound;
  // For a point that can count the answer flips; for the others it stays false.
  EXPECT_EQ(series::Counts(stop, once), canCount && !c.counts);
  EXPECT_EQ(series::Counts(stop, series::Toggled(once, stop)), c.counts);
}

// The last two cases put the point among the included ones and still expect false: the kind
// outranks the choice.
INSTANTIATE_TEST_SUITE_P(
    Choices, CountsTest,
    ::testing::Values(CountCase{"BracketedCounts", StopKind::Bracketed, false, false, true},
                      CountCase{"BracketedSwitchedOut", StopKind::Bracketed, true, false, false},
                      CountCase{"UpperBoundLeftOut", StopKind::UpperBound, false, false, false},
                      CountCase{"UpperBoundSwitchedIn", StopKind::UpperBound, false, true, true},
                      CountCase{"NoPhotocurrentNeverCounts", StopKind::NoPhotocurrent, false, true, false},
                      CountCase{"NotReachedNeverCounts", StopKind::NotReached, false, true, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
