// The stopping-voltage rule at its edges.

#include <gtest/gtest.h>

#include "StoppingVoltage.h"

namespace {

using series::Cathode;
using series::Reading;
using series::StopKind;
using series::StopVoltage;

Reading At(long double voltage, long double current, int filter = 0, Cathode cathode = Cathode::WolfCaes,
           bool bright = true) {
  return {cathode, filter, bright, voltage, current};
}

struct StopCase {
  const char* name;
  std::vector<Reading> readings;
  std::vector<StopVoltage> expected;
};

class StopVoltageTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopVoltageTest, FindsTheRuleEntry) {
  const StopCase& c = GetParam();
  const std::vector<StopVoltage> stops = series::FindStopVoltages(c.readings);
  ASSERT_EQ(stops.size(), c.expected.size());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i].cathode, c.expected[i].cathode) << i;
    EXPECT_EQ(stops[i].filter, c.expected[i].filter) << i;
    EXPECT_EQ(stops[i].kind, c.expected[i].kind) << i;
    EXPECT_NEAR(static_cast<double>(stops[i].voltage), static_cast<double>(c.expected[i].voltage), 1e-12) << i;
  }
}

constexpr Cathode W = Cathode::WolfCaes;
constexpr Cathode K = Cathode::Kalium;

INSTANTIATE_TEST_SUITE_P(
    Edges, StopVoltageTest,
    ::testing::Values(
        StopCase{"BracketedByCurrentOneHundredthBelow",
                 {At(0.10, 6.06), At(0.74, 0.06), At(0.75, 0), At(0.80, 0)},
                 {{W, 0, StopKind::Bracketed, 0.75}}},
        StopCase{"SmallestZeroWinsWhateverTheOrder",
                 {At(0.90, 0), At(0.76, 0), At(0.74, 0.06), At(0.75, 0)},
                 {{W, 0, StopKind::Bracketed, 0.75}}},
        StopCase{"GapBelowGivesAnUpperBound", {At(0.70, 0.42), At(0.75, 0)}, {{W, 0, StopKind::UpperBound, 0.75}}},
        StopCase{"OnlyZeroReadingsGiveAnUpperBound", {At(1.00, 0), At(1.20, 0)},
                 {{W, 0, StopKind::UpperBound, 1.00}}},
        StopCase{"NoZeroReadingIsNotReached", {At(0.20, 5.0), At(0.60, 1.4)}, {{W, 0, StopKind::NotReached, 0.60}}},
        StopCase{"ZeroAtTheLowestVoltageIsNoPhotocurrent", {At(0.00, 0), At(0.50, 0)},
                 {{W, 0, StopKind::NoPhotocurrent, 0.00}}},
        StopCase{"TheSameRowTwiceCountsOnce", {At(0.74, 0.06), At(0.74, 0.06), At(0.75, 0), At(0.75, 0)},
                 {{W, 0, StopKind::Bracketed, 0.75}}},
        StopCase{"CurrentBelowTheLastDigitReadsZero", {At(1.65, 0.004), At(1.64, 0.04)},
                 {{W, 0, StopKind::Bracketed, 1.65}}},
        StopCase{"DarkLampBracketsABrightReading", {At(0.74, 0.03, 0, W, false), At(0.75, 0, 0, W, true)},
                 {{W, 0, StopKind::Bracketed, 0.75}}},
        StopCase{"OtherFilterOrCathodeDoesNotBracket",
                 {At(0.75, 0), At(0.74, 0.2, 1), At(0.74, 0.2, 0, K), At(0.81, 0, 4, K), At(0.80, 1.0, 4, K)},
                 {{W, 0, StopKind::UpperBound, 0.75},
                  {W, 1, StopKind::NotReached, 0.74},
                  {K, 0, StopKind::NotReached, 0.74},
                  {K, 4, StopKind::Bracketed, 0.81}}},
        StopCase{"NoReadingsNoEntries", {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(StopVoltage, OnlyFoundVoltagesTakePartInTheFit) {
  const auto stops = series::FindStopVoltages({At(0.00, 0, 1, Cathode::Natrium), At(0.30, 0, 1, Cathode::Natrium)});
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].cathode, Cathode::Natrium);
  EXPECT_EQ(stops[0].filter, 1);
  EXPECT_EQ(stops[0].kind, StopKind::NoPhotocurrent);
  EXPECT_FALSE(series::IsFitted(stops[0]));
  EXPECT_FALSE(series::IsFitted({W, 0, StopKind::NotReached, 0.6}));
  EXPECT_TRUE(series::IsFitted({W, 0, StopKind::UpperBound, 0.75}));
  EXPECT_TRUE(series::IsFitted({W, 0, StopKind::Bracketed, 0.75}));
}

}  // namespace
