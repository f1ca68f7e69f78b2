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
  // Standard errors from the scatter about the line; only with three or more points.
  std::optional<Real> slopeError;
  std::optional<Real> interceptError;
};

// Needs two or more distinct x; otherwise no line.
std::optional<LineFit> FitLine(const std::vector<Point>& points);

struct CommonSlopeFit {
  Real slope = 0;
  std::vector<Real> intercepts;  // one per group, in the groups' order
  int points = 0;
  // With more points than fitted parameters (groups + 1).
  std::optional<Real> slopeError;
};

// Each group needs two or more distinct x; otherwise no fit.
std::optional<CommonSlopeFit> FitCommonSlope(const std::vector<std::vector<Point>>& groups);

}  // namespace series
