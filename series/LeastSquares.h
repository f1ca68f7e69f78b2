#pragma once
// Straight lines through measured points by least squares: one line, and several
// lines that share one slope (one intercept each).

#include <optional>
#include <vector>

namespace series {

struct Point {
  long double x = 0;
  long double y = 0;
};

struct LineFit {
  long double slope = 0;
  long double intercept = 0;
  int points = 0;
  // Standard errors and the covariance of slope and intercept, from the scatter about
  // the line; only with three or more points.
  std::optional<long double> slopeError;
  std::optional<long double> interceptError;
  std::optional<long double> covariance;
  // Share of the scatter of y that the line explains, 0 .. 1; none when y does not scatter.
  std::optional<long double> rSquared;
};

// Needs two or more distinct x; otherwise no line.
std::optional<LineFit> FitLine(const std::vector<Point>& points);

struct CommonSlopeFit {
  long double slope = 0;
  std::vector<long double> intercepts;  // one per group, in the groups' order
  int points = 0;
  // With more points than fitted parameters (groups + 1); the per-group ones in the
  // groups' order, or empty.
  std::optional<long double> slopeError;
  std::vector<long double> interceptErrors;
  std::vector<long double> covariances;  // of the slope and each intercept
  std::vector<std::optional<long double>> rSquared;  // of each group's line
};

// Each group needs two or more distinct x; otherwise no fit.
std::optional<CommonSlopeFit> FitCommonSlope(const std::vector<std::vector<Point>>& groups);

}  // namespace series
