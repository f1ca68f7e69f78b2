#include "LeastSquares.h"

#include <cmath>

namespace series {

namespace {

struct Sums {
  Real meanX = 0, meanY = 0, sxx = 0, sxy = 0;
};

Sums CentredSums(const std::vector<Point>& points) {
  Sums s;
  for (const Point& p : points) {
    s.meanX += p.x;
    s.meanY += p.y;
  }
  s.meanX /= points.size();
  s.meanY /= points.size();
  for (const Point& p : points) {
    s.sxx += (p.x - s.meanX) * (p.x - s.meanX);
    s.sxy += (p.x - s.meanX) * (p.y - s.meanY);
  }
  return s;
}

// Below this spread of x the points do not fix a slope (x in any unit near one).
constexpr Real kNoSpread = 1e-12_r;

Real SquaredResiduals(const std::vector<Point>& points, Real slope, Real intercept) {
  Real sum = 0;
  for (const Point& p : points) {
    const Real r = p.y - (intercept + slope * p.x);
    sum += r * r;
  }
  return sum;
}

}  // namespace

std::optional<LineFit> FitLine(const std::vector<Point>& points) {
  if (points.size() < 2) return std::nullopt;
  const Sums s = CentredSums(points);
  if (s.sxx < kNoSpread) return std::nullopt;
  LineFit fit;
  fit.points = static_cast<int>(points.size());
  fit.slope = s.sxy / s.sxx;
  fit.intercept = s.meanY - fit.slope * s.meanX;
  if (fit.points >= 3) {
    const Real variance = SquaredResiduals(points, fit.slope, fit.intercept) / (fit.points - 2);
    fit.slopeError = std::sqrt(variance / s.sxx);
    fit.interceptError = std::sqrt(variance * (1.0_r / fit.points + s.meanX * s.meanX / s.sxx));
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
    residuals += SquaredResiduals(groups[g], fit.slope, fit.intercepts.back());
  }
  const int freedom = n - static_cast<int>(groups.size()) - 1;
  if (freedom > 0) fit.slopeError = std::sqrt(residuals / freedom / sxx);
  return fit;
}

}  // namespace series
