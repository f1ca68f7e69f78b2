// From readings to h, W_A and f_G: a slope worked by hand, and the program's own
// energy table read back through the stopping voltages a user finds with the slider.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "InstrumentMath.h"
#include "PlanckEvaluation.h"

namespace {

using series::Cathode;
using series::Reading;

// Slope 0,5 V per 10^14 Hz, intercept −1 V: h = 0,5 · 1,6021764e−19 / 1e14 J·s,
// W_A = 1 eV, f_G = 2·10^14 Hz, λ_G = c / 2e14 Hz.
TEST(FiguresOf, SlopeAndInterceptWorkedByHand) {
  const series::PlanckFigures f = series::FiguresOf(0.5L, -1.0L);
  EXPECT_NEAR(static_cast<double>(f.planckJs), 8.010882e-34, 1e-43);
  EXPECT_NEAR(static_cast<double>(f.planckEvs), 5e-15, 1e-27);
  EXPECT_NEAR(static_cast<double>(f.deviationPercent), (8.010882 - 6.626) / 6.626 * 100, 1e-9);
  EXPECT_NEAR(static_cast<double>(f.workFunction), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.threshold), 2.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.thresholdWavelength), 1498.96229, 1e-9);
}

// What a careful user records for one cathode and filter: the slider moved up in
// hundredths of a volt until the meter reads 0,00, each reading as the meter shows it.
std::vector<Reading> SweepToStop(Cathode cathode, int filter) {
  std::vector<Reading> readings;
  const double energy = instruments::MaxEnergyFor(filter, cathode);
  for (int hundredths = 0; hundredths <= 200; ++hundredths) {
    const long double u = hundredths / 100.0L;
    const long double shown = std::llrint(instruments::MeterCurrentFor(energy, u, true, true) * 100) / 100.0L;
    readings.push_back({cathode, filter, true, u, shown});
    if (shown == 0) break;
  }
  return readings;
}

std::vector<Reading> FullSeries() {
  std::vector<Reading> all;
  for (int k = 0; k < instruments::kCathodeCount; ++k) {
    for (int f = 0; f < instruments::kFilterCount; ++f) {
      const std::vector<Reading> sweep = SweepToStop(static_cast<Cathode>(k), f);
      all.insert(all.end(), sweep.begin(), sweep.end());
    }
  }
  return all;
}

// Work functions behind the energy table, h·f − E with the table's slope of 0,41356 V per 10^14 Hz.
struct TableCase {
  Cathode cathode;
  double workFunction;  // eV
  int points;           // frequencies with photocurrent
};

class EnergyTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(EnergyTableTest, PlanckWithinOnePercentAndWorkFunction) {
  const TableCase& c = GetParam();
  const series::SeriesEvaluation e = series::Evaluate(FullSeries());
  const auto result = std::ranges::find(e.cathodes, c.cathode, &series::CathodeResult::cathode);
  ASSERT_NE(result, e.cathodes.end());
  ASSERT_TRUE(result->figures);
  EXPECT_EQ(result->line->points, c.points);
  EXPECT_LT(std::fabs(static_cast<double>(result->figures->deviationPercent)), 1.0);
  EXPECT_NEAR(static_cast<double>(result->figures->workFunction), c.workFunction, 0.03);
  EXPECT_NEAR(static_cast<double>(result->figures->threshold), c.workFunction / 0.41356, 0.1);
  ASSERT_TRUE(result->planckError);
  EXPECT_LT(static_cast<double>(*result->planckError), 0.01 * 6.626e-34);
}

INSTANTIATE_TEST_SUITE_P(FourCathodes, EnergyTableTest,
                         ::testing::Values(TableCase{Cathode::WolfCaes, 1.40, 5}, TableCase{Cathode::Caesium, 1.94, 5},
                                           TableCase{Cathode::Natrium, 2.28, 3}, TableCase{Cathode::Kalium, 1.80, 5}));

TEST(Evaluate, BelowThresholdIsListedButNotFitted) {
  const series::SeriesEvaluation e = series::Evaluate(FullSeries());
  ASSERT_EQ(e.stops.size(), 20u);
  int unlit = 0;
  for (const series::StopVoltage& stop : e.stops) {
    EXPECT_NE(stop.kind, series::StopKind::NotReached);
    EXPECT_NE(stop.kind, series::StopKind::UpperBound);
    if (stop.kind == series::StopKind::NoPhotocurrent) {
      ++unlit;
      EXPECT_EQ(stop.cathode, Cathode::Natrium);
      EXPECT_LT(stop.filter, 2);
    }
  }
  EXPECT_EQ(unlit, 2);
}

TEST(Evaluate, CommonSlopeOfAllCathodesGivesOnePlanck) {
  const series::SeriesEvaluation e = series::Evaluate(FullSeries());
  ASSERT_TRUE(e.common);
  ASSERT_EQ(e.commonCathodes.size(), 4u);
  EXPECT_EQ(e.common->points, 18);
  EXPECT_LT(std::fabs(static_cast<double>(*e.commonPlanckJs / series::kReferencePlanck - 1)), 0.01);
  ASSERT_TRUE(e.commonPlanckError);
  const double expectedIntercepts[] = {-1.40, -1.94, -2.28, -1.80};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(static_cast<double>(e.common->intercepts[i]), expectedIntercepts[i], 0.03) << i;
  }
}

TEST(Evaluate, OneFrequencyOnlyGivesAPointButNoLine) {
  std::vector<Reading> readings = SweepToStop(Cathode::Kalium, 2);
  const std::vector<Reading> other = SweepToStop(Cathode::Caesium, 2);
  readings.insert(readings.end(), other.begin(), other.end());
  const series::SeriesEvaluation e = series::Evaluate(readings);
  ASSERT_EQ(e.cathodes.size(), 2u);
  for (const series::CathodeResult& c : e.cathodes) {
    EXPECT_EQ(c.points.size(), 1u);
    EXPECT_FALSE(c.line);
    EXPECT_FALSE(c.figures);
  }
  EXPECT_FALSE(e.common);
  EXPECT_TRUE(e.commonCathodes.empty());
}

TEST(Evaluate, TwoFrequenciesGiveHWithoutItsError) {
  std::vector<Reading> readings = SweepToStop(Cathode::WolfCaes, 0);
  const std::vector<Reading> violet = SweepToStop(Cathode::WolfCaes, 4);
  readings.insert(readings.end(), violet.begin(), violet.end());
  const series::SeriesEvaluation e = series::Evaluate(readings);
  ASSERT_EQ(e.cathodes.size(), 1u);
  ASSERT_TRUE(e.cathodes[0].figures);
  EXPECT_FALSE(e.cathodes[0].planckError);
  // (1,67 − 0,75) V over 2,22·10^14 Hz.
  EXPECT_NEAR(static_cast<double>(e.cathodes[0].line->slope), 0.92 / 2.22, 1e-12);
  EXPECT_TRUE(e.common);
  EXPECT_FALSE(e.commonPlanckError);
}

}  // namespace
