#include "geometry/curve.h"

#include <algorithm>
#include <cmath>

#include "geometry/approximation.h"
#include "geometry/numeric.h"

namespace kernel {

namespace {

// The most promising local minima of a sampled function, best first.
std::vector<int> localMinima(const std::vector<double>& values, size_t keep) {
  std::vector<int> minima;
  const int n = int(values.size());
  for (int i = 0; i < n; ++i) {
    const bool left = i == 0 || values[i] <= values[i - 1];
    const bool right = i == n - 1 || values[i] <= values[i + 1];
    if (left && right) minima.push_back(i);
  }
  std::sort(minima.begin(), minima.end(), [&](int a, int b) { return values[a] < values[b]; });
  if (minima.size() > keep) minima.resize(keep);
  return minima;
}

// A sampled extreme that stands no further than this beyond its neighbours is rounding, not a
// bulge: the box stays within it of the exact one.
constexpr double kFlatBeyond = 1e-4 * kLinearPrecision;

}  // namespace

Vec3 Curve::point(double t) const {
  Vec3 p;
  evaluate(t, 0, &p);
  return p;
}

std::vector<Vec3> Curve::derivatives(double t, int order) const {
  std::vector<Vec3> out(order + 1);
  evaluate(t, order, out.data());
  return out;
}

double Curve::length(const Interval& interval) const {
  auto speed = [this](double t) {
    Vec3 d[2];
    evaluate(t, 1, d);
    return norm(d[1]);
  };
  if (interval.high < interval.low) return -length({interval.high, interval.low});
  return numeric::integrate(speed, interval, std::max(4, sampleCount() / 4));
}

Box Curve::box(const Interval& interval) const {
  Box box;
  const int n = 4 * sampleCount();
  std::vector<double> ts(n + 1);
  std::vector<Vec3> ps(n + 1);
  for (int i = 0; i <= n; ++i) {
    ts[i] = interval.at(double(i) / n);
    ps[i] = point(ts[i]);
    box.add(ps[i]);
  }
  // Refine every sampled extreme of every coordinate between its neighbours. Where a coordinate
  // stays put over both neighbours (a curve in a plane across an axis) the samples already hold
  // the extreme; refining there, at every sample, would cost a search each for nothing.
  for (int k = 0; k < 3; ++k) {
    for (double sign : {1.0, -1.0}) {
      for (int i = 1; i < n; ++i) {
        const double c = sign * ps[i][k];
        if (c < sign * ps[i - 1][k] || c < sign * ps[i + 1][k]) continue;
        if (c - std::min(sign * ps[i - 1][k], sign * ps[i + 1][k]) <= kFlatBeyond) continue;
        auto negated = [&](double t) {
          Vec3 d[3];
          evaluate(t, 2, d);
          return numeric::Jet1{-sign * d[0][k], -sign * d[1][k], -sign * d[2][k]};
        };
        box.add(point(numeric::minimise(negated, {ts[i - 1], ts[i + 1]}, ts[i], false)));
      }
    }
  }
  return box;
}

CurvePoint Curve::nearest(const Vec3& p) const { return nearestWithin(p, range().interval); }

CurvePoint Curve::nearestWithin(const Vec3& p, const Interval& interval) const {
  const int n = 2 * sampleCount();
  std::vector<double> ts(n + 1), d2(n + 1);
  for (int i = 0; i <= n; ++i) {
    ts[i] = interval.at(double(i) / n);
    const Vec3 d = point(ts[i]) - p;
    d2[i] = dot(d, d);
  }
  auto objective = [&](double t) {
    Vec3 d[3];
    evaluate(t, 2, d);
    const Vec3 r = d[0] - p;
    return numeric::Jet1{0.5 * dot(r, r), dot(r, d[1]), dot(d[1], d[1]) + dot(r, d[2])};
  };
  CurvePoint best{ts[0], point(ts[0]), std::sqrt(d2[0])};
  for (int i : localMinima(d2, 6)) {
    const Interval local{ts[std::max(0, i - 1)], ts[std::min(n, i + 1)]};
    const double t = numeric::minimise(objective, local, ts[i], false);
    const Vec3 q = point(t);
    if (distance(q, p) < best.distance) best = {t, q, distance(q, p)};
  }
  return best;
}

BSplineCurveFit Curve::toBSpline(const Interval& interval, double tolerance) const {
  if (!(tolerance > 0)) return {};
  return {approximateCurve(*this, interval, tolerance), false};
}

}  // namespace kernel
