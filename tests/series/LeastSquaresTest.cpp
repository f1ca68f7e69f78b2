// Least-squares lines against values worked out by hand.

#include <gtest/gtest.h>

#include <cmath>

#include "LeastSquares.h"

namespace {

using series::Point;

// Tolerance for slopes and intercepts; standard errors, covariances and R² are compared within
// 1e-9 instead.
constexpr double kTight = 1e-12;

// One row of the parameterised test. A zero slopeError is a real expectation, as for three points
// exactly on a line, so only a negative value means that no errors are expected.
struct LineCase {
  const char* name;
  std::vector<Point> points;
  double slope, intercept;
  double slopeError, interceptError;  // negative: none expected
  // Compared only when the fit reports a slope error, so the 0 in the two-point row is never
  // checked.
  double covariance;
  double rSquared;
};

class FitLineTest : public ::testing::TestWithParam<LineCase> {};

// Runs once per LineCase. The ASSERT checks stop a case before an empty optional is dereferenced,
// while the EXPECT checks let it go on and report further mismatches.
TEST_P(FitLineTest, SlopeInterceptAndErrors) {
  const LineCase& c = GetParam();
  const std::optional<series::LineFit> fit = series::FitLine(c.points);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(static_cast<double>(fit->slope), c.slope, kTight);
  EXPECT_NEAR(static_cast<double>(fit->intercept), c.intercept, kTight);
  // Points that share an x still count singly: the same-x-twice row expects 3, not 2.
  EXPECT_EQ(fit->points, static_cast<int>(c.points.size()));
  EXPECT_EQ(fit->slopeError.has_value(), c.slopeError >= 0);
  // The slope error stands for all three uncertainties: when it is present, the intercept error
  // and covariance must be too, since they are dereferenced without a check of their own.
  if (fit->slopeError) {
    EXPECT_NEAR(static_cast<double>(*fit->slopeError), c.slopeError, 1e-9);
    EXPECT_NEAR(static_cast<double>(*fit->interceptError), c.interceptError, 1e-9);
    EXPECT_NEAR(static_cast<double>(*fit->covariance), c.covariance, 1e-9);
  }
  // R² is required even for two points, where no standard error exists.
  ASSERT_TRUE(fit->rSquared);
  EXPECT_NEAR(static_cast<double>(*fit->rSquared), c.rSquared, 1e-9);
}

// Three points: mean (2, 2), Sxx = 2, Sxy = 1, Syy = 2, residuals −0,5, 1, −0,5 so s² = 1,5;
// se(slope) = √(1,5/2), se(intercept) = √1,5·√(1/3 + 4/2), cov = −2 · 1,5/2, R² = 1 − 1,5/2.
// Same x twice: mean (4/3, 8/3), Sxx = 2/3, Sxy = 4/3, Syy = 42/9, residuals −1, 1, 0 so
// s² = 2; se(slope) = √3, se(intercept) = √2·√(1/3 + 8/3), cov = −4/3 · 3, R² = 1 − 2·9/42.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, FitLineTest,
    ::testing::Values(LineCase{"TwoPointsExactNoErrors", {{1, 1}, {3, 5}}, 2, -1, -1, -1, 0, 1},
                      LineCase{"ThreePointsScattered", {{1, 1}, {2, 3}, {3, 2}}, 0.5, 1, 0.8660254037844386,
                               1.8708286933869707, -1.5, 0.25},
                      LineCase{"ThreePointsOnALineZeroErrors", {{0, 1}, {1, 3}, {2, 5}}, 2, 1, 0, 0, 0, 1},
                      LineCase{"SameXTwiceAveraged", {{1, 1}, {1, 3}, {2, 4}}, 2, 0, 1.7320508075688772,
                               2.449489742783178, -4, 1 - 18.0 / 42}),
    [](const auto& info) { return info.param.name; });

// With no points, one point or a repeated x, Sxx is 0 and Sxy/Sxx has no value, so the result must
// be empty. The differing y values in the last case do not help.
TEST(FitLine, NoLineWithoutTwoDistinctX) {
  EXPECT_FALSE(series::FitLine({}));
  EXPECT_FALSE(series::FitLine({{5.19L, 0.75L}}));
  EXPECT_FALSE(series::FitLine({{5.19L, 0.75L}, {5.19L, 0.74L}}));
}

// Group A (0,0), (1,2): Sxx = 0,5, Sxy = 1; group B (0,1), (2,4): Sxx = 2, Sxy = 3.
// b = 4/2,5 = 1,6; a_A = 1 − 0,8 = 0,2; a_B = 2,5 − 1,6 = 0,9; residuals ±0,2, ±0,1,
// one degree of freedom, s² = 0,1: se(b) = √(0,1/2,5) = 0,2; se(a_A) = √(0,1/2 + 0,5²·0,04),
// se(a_B) = √(0,1/2 + 1²·0,04), cov(b, a_g) = −mean x · 0,04; R² = 1 − 0,08/2 and 1 − 0,02/4,5.
TEST(FitCommonSlope, TwoGroupsWorkedByHand) {
  // Four points less two intercepts and one slope leave one degree of freedom, hence s² = (0.08 +
  // 0.02)/1. Intercepts, errors, covariances and R² are indexed in the order of the groups given
  // here.
  const auto fit = series::FitCommonSlope({{{0, 0}, {1, 2}}, {{0, 1}, {2, 4}}});
  ASSERT_TRUE(fit);
  EXPECT_NEAR(static_cast<double>(fit->slope), 1.6, kTight);
  ASSERT_EQ(fit->intercepts.size(), 2u);
  EXPECT_NEAR(static_cast<double>(fit->intercepts[0]), 0.2, kTight);
  EXPECT_NEAR(static_cast<double>(fit->intercepts[1]), 0.9, kTight);
  EXPECT_EQ(fit->points, 4);
  ASSERT_TRUE(fit->slopeError);
  EXPECT_NEAR(static_cast<double>(*fit->slopeError), 0.2, 1e-9);
  ASSERT_EQ(fit->interceptErrors.size(), 2u);
  // 0.1/2 + 0.25 · 0.04 = 0.06 for the first group; the second gives 0.05 + 0.04 = 0.09, whose
  // root is 0.3.
  EXPECT_NEAR(static_cast<double>(fit->interceptErrors[0]), std::sqrt(0.06), 1e-9);
  EXPECT_NEAR(static_cast<double>(fit->interceptErrors[1]), 0.3, 1e-9);
  EXPECT_NEAR(static_cast<double>(fit->covariances[0]), -0.02, 1e-9);
  EXPECT_NEAR(static_cast<double>(fit->covariances[1]), -0.04, 1e-9);
  EXPECT_NEAR(static_cast<double>(*fit->rSquared[0]), 0.96, 1e-9);
  EXPECT_NEAR(static_cast<double>(*fit->rSquared[1]), 1 - 0.02 / 4.5, 1e-9);
}

// Two points less one intercept and one slope leave no degree of freedom, so the slope error is
// unset and the list of intercept errors is empty rather than filled with zeros.
TEST(FitCommonSlope, OneGroupIsTheSingleLineWithoutErrorForTwoPoints) {
  const auto fit = series::FitCommonSlope({{{1, 1}, {3, 5}}});
  ASSERT_TRUE(fit);
  EXPECT_NEAR(static_cast<double>(fit->slope), 2, kTight);
  EXPECT_NEAR(static_cast<double>(fit->intercepts[0]), -1, kTight);
  EXPECT_FALSE(fit->slopeError);
  EXPECT_TRUE(fit->interceptErrors.empty());
}

// One group without spread in x rejects the whole fit, although the first group alone would give a
// pooled Sxx of 0.5 and thus a slope.
TEST(FitCommonSlope, NoFitWhenAGroupHasNoSpread) {
  EXPECT_FALSE(series::FitCommonSlope({}));
  EXPECT_FALSE(series::FitCommonSlope({{{0, 0}, {1, 2}}, {{1, 1}}}));
  EXPECT_FALSE(series::FitCommonSlope({{{0, 0}, {1, 2}}, {{1, 1}, {1, 2}}}));
}

}  // namespace
