/*
 * Fits straight lines by least squares in two passes over the points: first the means and centred
 * sums, from which slope and intercept follow, then the squared residuals about that line. FitLine
 * does this for one set. FitCommonSlope adds up the centred sums of the groups to get one slope,
 * then gives each group its own intercept. The standard errors come from the residuals divided by
 * the degrees of freedom left.
 */
#include "LeastSquares.h"

#include <cmath>

namespace series {

namespace {

struct Sums {
  Real meanX = 0, meanY = 0, sxx = 0, sxy = 0, syy = 0;
  int n = 0;
};

Sums CentredSums(const std::vector<Point>& points) {
  Sums s;
  s.n = static_cast<int>(points.size());
  for (const Point& p : points) {
    s.meanX += p.x;
    s.meanY += p.y;
  }
  s.meanX /= s.n;
  s.meanY /= s.n;
  // A second pass, because the deviations need the finished means. With no points the divisions
  // above would be 0/0, so callers check the size first.
  for (const Point& p : points) {
    s.sxx += (p.x - s.meanX) * (p.x - s.meanX);
    s.sxy += (p.x - s.meanX) * (p.y - s.meanY);
    s.syy += (p.y - s.meanY) * (p.y - s.meanY);
  }
  return s;
}

// Below this spread of x the points do not fix a slope, nor that of y a share
// explained (x and y in units near one).
constexpr Real kNoSpread = 1e-12_r;

Real SquaredResiduals(const std::vector<Point>& points, Real slope, Real intercept) {
  Real sum = 0;
  for (const Point& p : points) {
    const Real r = p.y - (intercept + slope * p.x);
    sum += r * r;
  }
  return sum;
}

// With a common slope a group's residuals can exceed syy, and the result then falls below 0.
std::optional<Real> RSquared(const Sums& s, Real residuals) {
  if (s.syy < kNoSpread) return std::nullopt;
  return 1 - residuals / s.syy;
}

}  // namespace

std::optional<LineFit> FitLine(const std::vector<Point>& points) {
  if (points.size() < 2) return std::nullopt;
  const Sums s = CentredSums(points);
  if (s.sxx < kNoSpread) return std::nullopt;
  LineFit fit;
  fit.points = s.n;
  fit.slope = s.sxy / s.sxx;
  fit.intercept = s.meanY - fit.slope * s.meanX;
  const Real residuals = SquaredResiduals(points, fit.slope, fit.intercept);
  fit.rSquared = RSquared(s, residuals);
  // Two parameters are fitted, so n − 2 degrees of freedom remain; with two points that is 0 and
  // the errors stay empty.
  if (fit.points >= 3) {
    const Real variance = residuals / (fit.points - 2);
    const Real slopeVariance = variance / s.sxx;
    fit.slopeError = std::sqrt(slopeVariance);
    fit.interceptError = std::sqrt(variance / fit.points + s.meanX * s.meanX * slopeVariance);
    fit.covariance = -s.meanX * slopeVariance;
  }
  return fit;
}

std::optional<CommonSlopeFit> FitCommonSlope(const std::vector<std::vector<Point>>& groups) {
  if (groups.empty()) return std::nullopt;
  std::vector<Sums> sums;
  Real sxx = 0, sxy = 0;
  int n = 0;
  for (const std::vector<Point>& group : groups) {
    if (group.size() < 2) return std::nullopt;
    sums.push_back(CentredSums(group));
    // One group without spread in x rejects the whole fit; it is not skipped.
    if (sums.back().sxx < kNoSpread) return std::nullopt;
    sxx += sums.back().sxx;
    sxy += sums.back().sxy;
    n += static_cast<int>(group.size());
  }
  CommonSlopeFit fit;
  fit.points = n;
  fit.slope = sxy / sxx;
  Real residuals = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    fit.intercepts.push_back(sums[g].meanY - fit.slope * sums[g].meanX);
    const Real own = SquaredResiduals(groups[g], fit.slope, fit.intercepts.back());
    fit.rSquared.push_back(RSquared(sums[g], own));
    residuals += own;
  }
  // Two groups of three points leave 6 − 2 − 1 = 3. As each group has at least two points, only a
  // single group of two reaches 0.
  const int freedom = n - static_cast<int>(groups.size()) - 1;
  if (freedom <= 0) return fit;
  const Real variance = residuals / freedom;
  const Real slopeVariance = variance / sxx;
  fit.slopeError = std::sqrt(slopeVariance);
  // Each intercept is its group's mean y less slope × mean x.
  for (const Sums& s : sums) {
    fit.interceptErrors.push_back(std::sqrt(variance / s.n + s.meanX * s.meanX * slopeVariance));
    fit.covariances.push_back(-s.meanX * slopeVariance);
  }
  return fit;
}

}  // namespace series
