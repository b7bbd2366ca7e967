#include "geometry_cases.h"

#include <cmath>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/bspline_curve.h"

namespace kernel {

namespace {

using std::numbers::pi;

struct Axes {
  Vec3 l, x, y, z;
};

// The frame of a record worked out by hand: the reference direction made orthogonal to the axis.
Axes axes(const Vec3& l, const Vec3& axis, const Vec3& reference) {
  const Vec3 z = unit(axis);
  const Vec3 x = unit(reference - dot(reference, z) * z);
  return {l, x, cross(z, x), z};
}

std::vector<double> flat(const std::vector<Vec3>& points, int coordinates, const std::vector<double>& weights = {}) {
  std::vector<double> out;
  for (size_t i = 0; i < points.size(); ++i) {
    const double w = weights.empty() ? 1.0 : weights[i];
    for (int k = 0; k < coordinates; ++k) out.push_back(points[i][k] * w);
    if (!weights.empty()) out.push_back(w);
  }
  return out;
}

CurveRef bspline(const BSplineCurveRecord& r) {
  auto made = BSplineCurve::make(r);
  return made.curve;
}

CurveCase line() {
  const Vec3 l{1, 2, 3}, d = unit({1, -2, 2});
  return {"Line", Line::make(l, {1, -2, 2}), [=](double t) { return l + t * d; }, {-2, 0, 0.5, 3}, {-2, 3}, 5.0};
}

CurveCase circle() {
  const Axes a = axes({1, -1, 2}, {1, 1, 1}, {1, 0, 0});
  const double r = 2;
  return {"Circle",
          Circle::make(Frame(a.l, {1, 1, 1}, {1, 0, 0}), r),
          [=](double t) { return a.l + r * (std::cos(t) * a.x + std::sin(t) * a.y); },
          {0, 1, 3, 5.5, 2 * pi - 0.1},
          {-1, 4},
          r * 5};
}

CurveCase ellipse() {
  const Axes a = axes({0, 1, 0}, {0, 0.3, 1}, {1, 0, 0.2});
  return {"Ellipse",
          Ellipse::make(Frame(a.l, {0, 0.3, 1}, {1, 0, 0.2}), 3, 1),
          [=](double t) { return a.l + 3 * std::cos(t) * a.x + std::sin(t) * a.y; },
          {0.2, 1.5, 3, 4.5, 6},
          {0.5, 2 * pi + 0.5},
          std::nullopt};
}

// A cubic Bézier over the knots 2..5.
CurveCase cubic() {
  const std::vector<Vec3> p{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 2}};
  BSplineCurveRecord r;
  r.degree = 3;
  r.vertices = flat(p, 3);
  r.knots = {2, 5};
  r.multiplicities = {4, 4};
  return {"CubicBSpline", bspline(r), [=](double t) { return bezier(p, (t - 2) / 3); }, {2, 2.7, 4, 5}, {2.5, 4.5}};
}

// A rational quadratic: a quarter of the unit circle about (1, 1, 0).
CurveCase quarterCircle() {
  const std::vector<Vec3> p{{2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
  const std::vector<double> w{1, std::sqrt(0.5), 1};
  BSplineCurveRecord r;
  r.degree = 2;
  r.rational = true;
  r.vertices = flat(p, 3, w);
  r.knots = {0, 1};
  r.multiplicities = {3, 3};
  return {"RationalBSpline", bspline(r), [=](double t) { return rationalBezier(p, w, t); },
          {0, 0.3, 0.8, 1},  {0, 1},     pi / 2};
}

// A periodic uniform cubic through a square, wrapped: vertices 4..6 repeat 0..2.
CurveCase periodicCubic() {
  const std::vector<Vec3> square{{0, 0, 0}, {2, 0, 0.5}, {2, 2, 0}, {0, 2, -0.5}};
  std::vector<Vec3> wrapped = square;
  for (int i = 0; i < 3; ++i) wrapped.push_back(square[i]);
  BSplineCurveRecord r;
  r.degree = 3;
  r.vertices = flat(wrapped, 3);
  for (int k = 0; k <= 10; ++k) r.knots.push_back(k);
  r.multiplicities.assign(11, 1);
  r.periodic = true;
  auto form = [=](double t) {
    const double wrappedT = 3 + std::fmod(std::fmod(t - 3, 4) + 4, 4);
    const int k = std::min(6, int(std::floor(wrappedT)));
    const double s = wrappedT - k;
    const Vec3 *p0 = &wrapped[k - 3], *p1 = p0 + 1, *p2 = p0 + 2, *p3 = p0 + 3;
    return ((1 - s) * (1 - s) * (1 - s) * *p0 + (3 * s * s * s - 6 * s * s + 4) * *p1 +
            (-3 * s * s * s + 3 * s * s + 3 * s + 1) * *p2 + s * s * s * *p3) /
           6;
  };
  return {"PeriodicBSpline", bspline(r), form, {3.2, 3.4, 5.5, 6.9, 8.2}, {5.5, 8.5}};
}

// A quadratic in parameter space: z stays 0 and the record keeps two coordinates.
CurveCase planar() {
  const std::vector<Vec3> p{{0.1, 0.2, 0}, {0.9, 0.4, 0}, {0.5, 1.1, 0}};
  BSplineCurveRecord r;
  r.degree = 2;
  r.coordinates = 2;
  r.vertices = flat(p, 2);
  r.knots = {0, 1};
  r.multiplicities = {3, 3};
  return {"PlanarBSpline", bspline(r), [=](double t) { return bezier(p, t); }, {0, 0.25, 0.6, 1}, {0, 1}};
}

}  // namespace

Vec3 bezier(const std::vector<Vec3>& points, double s) {
  std::vector<Vec3> p = points;
  for (size_t level = 1; level < p.size(); ++level)
    for (size_t i = 0; i + level < p.size(); ++i) p[i] = (1 - s) * p[i] + s * p[i + 1];
  return p[0];
}

Vec3 rationalBezier(const std::vector<Vec3>& points, const std::vector<double>& weights, double s) {
  std::vector<Vec3> weighted;
  std::vector<Vec3> w;
  for (size_t i = 0; i < points.size(); ++i) {
    weighted.push_back(points[i] * weights[i]);
    w.push_back({weights[i], 0, 0});
  }
  return bezier(weighted, s) / bezier(w, s).x;
}

std::vector<CurveCase> everyCurve() {
  return {line(), circle(), ellipse(), cubic(), quarterCircle(), periodicCubic(), planar()};
}

std::vector<SurfaceCase> everySurface() { return {}; }

}  // namespace kernel
