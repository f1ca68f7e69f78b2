#pragma once
// Straight lines through measured points by least squares: one line, and several
// lines that share one slope (one intercept each).

#include <optional>
#include <vector>

#include "Real.h"

namespace series {

using core::Real;
using core::operator""_r;

struct Point {
  Real x = 0;
  Real y = 0;
};

struct LineFit {
  Real slope = 0;
  Real intercept = 0;
  int points = 0;
  // Standard errors and the covariance of slope and intercept, from the scatter about
  // the line; only with three or more points.
  std::optional<Real> slopeError;
  std::optional<Real> interceptError;
  std::optional<Real> covariance;
  // Share of the scatter of y that the line explains, 0 .. 1; none when y does not scatter.
  std::optional<Real> rSquared;
};

// Needs two or more distinct x; otherwise no line.
std::optional<LineFit> FitLine(const std::vector<Point>& points);

struct CommonSlopeFit {
  Real slope = 0;
  std::vector<Real> intercepts;  // one per group, in the groups' order
  int points = 0;
  // With more points than fitted parameters (groups + 1); the per-group ones in the
  // groups' order, or empty.
  std::optional<Real> slopeError;
  std::vector<Real> interceptErrors;
  std::vector<Real> covariances;  // of the slope and each intercept
  std::vector<std::optional<Real>> rSquared;  // of each group's line
};

// Each group needs two or more distinct x; otherwise no fit.
std::optional<CommonSlopeFit> FitCommonSlope(const std::vector<std::vector<Point>>& groups);

}  // namespace series
