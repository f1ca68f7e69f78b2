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
  EXPECT_NEAR(static_cast<double>(f.planckJs.value), 8.010882e-34, 1e-43);
  EXPECT_NEAR(static_cast<double>(f.planckEvs.value), 5e-15, 1e-27);
  EXPECT_NEAR(static_cast<double>(f.deviationPercent), (8.010882 - 6.626) / 6.626 * 100, 1e-9);
  EXPECT_NEAR(static_cast<double>(f.workFunction.value), 1.0, 1e-15);
  ASSERT_TRUE(f.threshold && f.thresholdWavelength);
  EXPECT_NEAR(static_cast<double>(f.threshold->value), 2.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(f.thresholdWavelength->value), 1498.96229, 1e-9);
  EXPECT_FALSE(f.planckJs.error || f.workFunction.error || f.threshold->error);
}

// The same line with se(slope) = 0,01, se(intercept) = 0,05, cov = −0,0004:
// f_G = −b/a with ∂f/∂a = b/a² = −4, ∂f/∂b = −1/a = −2, so
// var f_G = 16·10^−4 + 4·25·10^−4 + 2·(−4)(−2)(−0,0004) = 0,0052; λ_G has the same relative error.
TEST(FiguresOf, StandardErrorsFromTheCovariance) {
  const series::PlanckFigures f = series::FiguresOf(0.5L, -1.0L, series::LineUncertainty{0.01L, 0.05L, -0.0004L});
  EXPECT_NEAR(static_cast<double>(*f.planckJs.error), 0.01 * 1.6021764e-19 / 1e14, 1e-44);
  EXPECT_NEAR(static_cast<double>(*f.workFunction.error), 0.05, 1e-15);
  ASSERT_TRUE(f.threshold && f.thresholdWavelength);
  EXPECT_NEAR(static_cast<double>(*f.threshold->error), std::sqrt(0.0052), 1e-12);
  EXPECT_NEAR(static_cast<double>(*f.thresholdWavelength->error), 1498.96229 * std::sqrt(0.0052) / 2, 1e-6);
}

// A line that does not rise has no threshold: neither f_G nor λ_G is a number then.
TEST(FiguresOf, NoThresholdWithoutARisingLine) {
  for (const auto& [slope, intercept] : {std::pair{0.0L, 2.0L}, std::pair{-0.3L, 2.5L}, std::pair{0.4L, 0.5L}}) {
    const series::PlanckFigures f = series::FiguresOf(slope, intercept, series::LineUncertainty{0.01L, 0.05L, 0});
    EXPECT_FALSE(f.threshold) << static_cast<double>(slope);
    EXPECT_FALSE(f.thresholdWavelength) << static_cast<double>(slope);
  }
}

// What a careful user records for one cathode and filter: the slider moved up in
// hundredths of a volt until the meter reads 0,00, each reading as the meter shows it.
std::vector<Reading> SweepToStop(Cathode cathode, int filter, bool bright = true) {
  std::vector<Reading> readings;
  const double energy = instruments::MaxEnergyFor(filter, cathode);
  for (int hundredths = 0; hundredths <= 200; ++hundredths) {
    const long double u = hundredths / 100.0L;
    const long double shown = std::llrint(instruments::MeterCurrentFor(energy, u, true, bright) * 100) / 100.0L;
    readings.push_back({cathode, filter, bright, u, shown});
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
  EXPECT_NEAR(static_cast<double>(result->figures->workFunction.value), c.workFunction, 0.03);
  EXPECT_NEAR(static_cast<double>(result->figures->threshold->value), c.workFunction / 0.41356, 0.1);
  ASSERT_TRUE(result->figures->planckJs.error);
  EXPECT_LT(static_cast<double>(*result->figures->planckJs.error), 0.01 * 6.626e-34);
  EXPECT_TRUE(result->figures->threshold->error && result->figures->thresholdWavelength->error);
  EXPECT_TRUE(result->doubts.empty());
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
  const series::Estimate h = e.commonFigures.front().planckJs;
  EXPECT_LT(std::fabs(static_cast<double>(h.value / series::kReferencePlanck - 1)), 0.01);
  ASSERT_TRUE(h.error);
  EXPECT_TRUE(e.commonDoubts.empty());
  EXPECT_FALSE(e.cathodesDisagree);
  EXPECT_TRUE(e.SupportsCommonConclusion());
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
  EXPECT_FALSE(e.cathodes[0].figures->planckJs.error);
  // (1,67 − 0,75) V over 2,22·10^14 Hz.
  EXPECT_NEAR(static_cast<double>(e.cathodes[0].line->slope), 0.92 / 2.22, 1e-12);
  // One cathode has no slope in common with another and proves nothing about the material.
  EXPECT_FALSE(e.common);
  EXPECT_TRUE(e.commonFigures.empty());
  EXPECT_FALSE(e.SupportsCommonConclusion());
}

std::vector<Reading> operator+(std::vector<Reading> a, const std::vector<Reading>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Zero current at `voltage` with current one hundredth below: a bracketed stopping voltage.
std::vector<Reading> Bracketed(Cathode cathode, int filter, long double voltage) {
  return {{cathode, filter, true, voltage - 0.01L, 0.05L}, {cathode, filter, true, voltage, 0}};
}

series::FitChoices Including(Cathode cathode, std::initializer_list<int> filters) {
  series::FitChoices choices;
  for (int f : filters) choices.included.insert({cathode, f, true});
  return choices;
}

// Series a class may bring back: which points count, and what the fit of them says.
struct DamagedCase {
  const char* name;
  std::vector<Reading> readings;
  series::FitChoices choices;
  std::size_t counted;  // points of the first cathode in the fit
  bool line;
  std::vector<series::Doubt> doubts;
  bool threshold;  // f_G and λ_G are numbers
};

class DamagedSeriesTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSeriesTest, CountsOnlyWhatWasFoundAndDoubtsTheRest) {
  const DamagedCase& c = GetParam();
  const series::SeriesEvaluation e = series::Evaluate(c.readings, c.choices);
  ASSERT_FALSE(e.cathodes.empty());
  const series::CathodeResult& r = e.cathodes.front();
  EXPECT_EQ(r.points.size(), c.counted);
  EXPECT_EQ(r.line.has_value(), c.line);
  EXPECT_EQ(r.doubts, c.doubts);
  if (!r.figures) return;
  EXPECT_EQ(r.figures->threshold.has_value(), c.threshold);
  EXPECT_EQ(r.figures->thresholdWavelength.has_value(), c.threshold);
  if (c.doubts.empty()) {
    EXPECT_LT(std::fabs(static_cast<double>(r.figures->deviationPercent)), 1.0);
  }
}

const std::vector<Reading> kNatriumLit = SweepToStop(Cathode::Natrium, 2) + SweepToStop(Cathode::Natrium, 3) +
                                         SweepToStop(Cathode::Natrium, 4);
const std::vector<Reading> kNatriumUnlitAt050 = {{Cathode::Natrium, 0, true, 0.50L, 0}, {Cathode::Natrium, 1, true, 0.50L, 0}};
std::vector<Reading> EveryFilterAt200() {
  std::vector<Reading> readings;
  for (int f = 0; f < series::kFilterCount; ++f) readings.push_back({Cathode::Kalium, f, true, 2.00L, 0});
  return readings;
}

using series::Doubt;
INSTANTIATE_TEST_SUITE_P(
    ClassSeries, DamagedSeriesTest,
    ::testing::Values(
        DamagedCase{"NatriumBelowThresholdOnlyAtHalfAVoltIsLeftOut", kNatriumLit + kNatriumUnlitAt050, {}, 3, true, {}, true},
        DamagedCase{"NatriumUpperBoundsIncludedOnPurposeAreDoubted", kNatriumLit + kNatriumUnlitAt050,
                    Including(Cathode::Natrium, {0, 1}), 5, true, {Doubt::FarFromReference}, true},
        DamagedCase{"EveryFilterAtTwoVoltsGivesNoLine", EveryFilterAt200(), {}, 0, false, {}, false},
        DamagedCase{"EveryFilterAtTwoVoltsIncludedIsFlat", EveryFilterAt200(),
                    Including(Cathode::Kalium, {0, 1, 2, 3, 4}), 5, true,
                    {Doubt::NotRising, Doubt::FarFromReference}, false},
        DamagedCase{"OneFrequencyIsNoLine", Bracketed(Cathode::Kalium, 2, 0.71L), {}, 1, false, {}, false}),
    [](const auto& info) { return info.param.name; });

TEST(Evaluate, PointSwitchedOutStaysDrawnButLeavesTheFit) {
  series::FitChoices choices;
  choices.excluded.insert({Cathode::Caesium, 2, true});
  const series::SeriesEvaluation all = series::Evaluate(FullSeries());
  const series::SeriesEvaluation e = series::Evaluate(FullSeries(), choices);
  const auto caesium = std::ranges::find(e.cathodes, Cathode::Caesium, &series::CathodeResult::cathode);
  ASSERT_NE(caesium, e.cathodes.end());
  EXPECT_EQ(caesium->points.size(), 4u);
  ASSERT_EQ(caesium->marks.size(), 5u);
  EXPECT_FALSE(caesium->marks[2].counted);
  EXPECT_NEAR(static_cast<double>(caesium->marks[2].at.x), 6.08, 1e-12);
  EXPECT_NE(caesium->line->slope, all.cathodes[1].line->slope);
  EXPECT_EQ(e.common->points, all.common->points - 1);
}

// One "dunkler" reading without current a step below the "hell" stop must not move it.
TEST(Evaluate, HellAndDunklerKeptApart) {
  std::vector<Reading> caesium;
  for (int f = 0; f < series::kFilterCount; ++f) caesium = caesium + SweepToStop(Cathode::Caesium, f);
  const series::SeriesEvaluation bright = series::Evaluate(caesium);
  const series::SeriesEvaluation oneDark = series::Evaluate(caesium + std::vector<Reading>{{Cathode::Caesium, 1, false, 0.33L, 0}});
  ASSERT_TRUE(bright.cathodes[0].line && oneDark.cathodes[0].line);
  EXPECT_EQ(oneDark.cathodes[0].line->slope, bright.cathodes[0].line->slope);
  EXPECT_EQ(oneDark.cathodes[0].points.size(), 5u);
  EXPECT_EQ(oneDark.brightness.pairs, 0);

  // A whole "dunkler" sweep adds a point on the same line, a step lower at most.
  const series::SeriesEvaluation darkToo = series::Evaluate(caesium + SweepToStop(Cathode::Caesium, 1, false));
  EXPECT_EQ(darkToo.cathodes[0].points.size(), 6u);
  EXPECT_EQ(darkToo.brightness.pairs, 1);
  EXPECT_EQ(darkToo.brightness.agreeing, 1);
  EXPECT_LE(darkToo.brightness.largestDifference, 0.01L);
}

// Two cathodes, each on a clean line, with h 6,4 % apart: each is plausible on its own,
// but their standard errors do not cover the difference.
TEST(Evaluate, CathodesWhoseHDisagreeGiveNoCommonConclusion) {
  std::vector<Reading> readings;
  for (int f = 0; f < series::kFilterCount; ++f) {
    const long double fr = series::FrequencyOf(f);
    readings = readings + Bracketed(Cathode::WolfCaes, f, series::AsShown(0.4136L * fr - 1.40L)) +
               Bracketed(Cathode::Kalium, f, series::AsShown(0.44L * fr - 1.80L));
  }
  const series::SeriesEvaluation e = series::Evaluate(readings);
  ASSERT_EQ(e.cathodes.size(), 2u);
  EXPECT_TRUE(e.cathodes[0].doubts.empty());
  EXPECT_TRUE(e.cathodes[1].doubts.empty());
  EXPECT_TRUE(e.cathodesDisagree);
  EXPECT_FALSE(e.SupportsCommonConclusion());
}

// Millikan's sodium series of 1916: U_G in V over f in 10^14 Hz.
TEST(Evaluate, MillikanSodiumSeries) {
  const std::optional<series::LineFit> line = series::FitLine(
      {{5.4874L, 0.5309L}, {6.931L, 1.0842L}, {7.4307L, 1.2734L}, {8.2193L, 1.6598L}, {9.6074L, 2.19856L}, {11.84L, 3.10891L}});
  ASSERT_TRUE(line);
  const series::PlanckFigures f = series::FiguresOf(line->slope, line->intercept,
                                                    series::LineUncertainty{*line->slopeError, *line->interceptError, *line->covariance});
  EXPECT_NEAR(static_cast<double>(f.planckJs.value), 6.550e-34, 0.001e-34);
  EXPECT_NEAR(static_cast<double>(*f.planckJs.error), 0.084e-34, 0.001e-34);
  EXPECT_NEAR(static_cast<double>(f.workFunction.value), 1.731, 0.001);
  EXPECT_NEAR(static_cast<double>(f.threshold->value), 4.235, 0.001);
  EXPECT_TRUE(series::DoubtsOf(*line).empty());
}

}  // namespace
