/*
 * Builds lines, circles and ellipses as shared constant objects and answers questions about them:
 * range, derivatives, box and nearest point. The makers check their input; reversing constructs
 * directly from data already held, while transforming goes back through a maker and so can answer
 * null. The circle and the ellipse share range, evaluation and box through a pair of radii, equal
 * for the circle. Boxes and nearest points are found as parameters first and then evaluated.
 */
#include "geometry/analytic_curves.h"

#include <cmath>
#include <numbers>

#include "geometry/bspline_curve.h"
#include "geometry/transform.h"

namespace kernel {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool finiteRadius(double r) { return std::isfinite(r) && r > 0; }

// Turning the axis over while keeping x flips y, so the reversed conic starts at the same point
// and its parameter t gives what −t gave before.
Frame reversedFrame(const Frame& f) { return Frame(f.location(), -f.z(), f.x()); }

}  // namespace

std::shared_ptr<const Line> Line::make(const Vec3& location, const Vec3& direction) {
  if (!isFinite(location) || unit(direction) == Vec3{}) return nullptr;
  return std::make_shared<const Line>(location, unit(direction));
}

ParamRange Line::range() const {
  // The parameter of the line's point closest to the origin, from (l + t·d)·d = 0. Centring the
  // range there keeps it around the model however far away l lies: l = (5,0,0), d = (1,0,0) gives
  // −5.
  const double foot = -dot(l_, d_);
  return {{foot - kUnboundedHalfLength, foot + kUnboundedHalfLength},
          ZORQMIL_LIMIT_UNBOUNDED,
          ZORQMIL_LIMIT_UNBOUNDED,
          false};
}

void Line::evaluate(double t, int order, Vec3* out) const {
  out[0] = l_ + t * d_;
  if (order >= 1) out[1] = d_;
  for (int k = 2; k <= order; ++k) out[k] = {};
}

Box Line::box(const Interval& interval) const {
  Box b;
  b.add(point(interval.low));
  b.add(point(interval.high));
  return b;
}

CurvePoint Line::nearest(const Vec3& p) const {
  const double t = range().interval.clamp(dot(p - l_, d_));
  return {t, point(t), distance(point(t), p)};
}

CurveRef Line::reversed() const { return std::make_shared<const Line>(l_, -d_); }

CurveRef Line::transformed(const Transform& t) const { return make(t.point(l_), t.direction(d_)); }

BSplineCurveFit Line::toBSpline(const Interval& interval, double) const {
  const Vec3 a = point(interval.low), b = point(interval.high);
  BSplineCurveRecord r;
  // Two end vertices with the interval's ends as double knots reproduce the line exactly and keep
  // t as parameter, so the tolerance plays no part.
  r.degree = 1;
  r.vertices = {a.x, a.y, a.z, b.x, b.y, b.z};
  r.knots = {interval.low, interval.high};
  r.multiplicities = {2, 2};
  return {BSplineCurve::make(r).curve, true};
}

ParamRange Conic::range() const { return {{0, kTwoPi}, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true}; }

void Conic::evaluate(double t, int order, Vec3* out) const {
  for (int k = 0; k <= order; ++k)
    out[k] = r1_ * cosDerivative(t, k) * frame_.x() + r2_ * sinDerivative(t, k) * frame_.y();
  // Only the position carries the centre; the derivatives must not.
  out[0] += frame_.location();
}

// Each coordinate is c + A cos(t − φ): its extremes are at φ and φ + π where these fall inside.
Box Conic::box(const Interval& interval) const {
  Box b;
  b.add(point(interval.low));
  b.add(point(interval.high));
  for (int k = 0; k < 3; ++k) {
    const double phi = std::atan2(r2_ * frame_.y()[k], r1_ * frame_.x()[k]);
    // Starts at the first φ + nπ not below the low end. For φ = 0 over [1, 4], ceil(1/π) = 1 gives
    // t = π, and 2π is already outside. The ends were added above.
    for (double t = phi + std::ceil((interval.low - phi) / std::numbers::pi) * std::numbers::pi; t < interval.high;
         t += std::numbers::pi)
      b.add(point(t));
  }
  return b;
}

std::shared_ptr<const Circle> Circle::make(const Frame& frame, double radius) {
  if (!frame.valid() || !finiteRadius(radius)) return nullptr;
  return std::make_shared<const Circle>(frame, radius);
}

CurvePoint Circle::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  const double t = (q.x == 0 && q.y == 0) ? 0.0 : range().wrap(std::atan2(q.y, q.x));
  return {t, point(t), distance(point(t), p)};
}

CurveRef Circle::reversed() const { return std::make_shared<const Circle>(reversedFrame(frame_), r1_); }

CurveRef Circle::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAngles(t), r1_ * t.scale());
}

std::shared_ptr<const Ellipse> Ellipse::make(const Frame& frame, double majorRadius, double minorRadius) {
  if (!frame.valid() || !finiteRadius(majorRadius) || !finiteRadius(minorRadius)) return nullptr;
  return std::make_shared<const Ellipse>(frame, majorRadius, minorRadius);
}

CurveRef Ellipse::reversed() const { return std::make_shared<const Ellipse>(reversedFrame(frame_), r1_, r2_); }

CurveRef Ellipse::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAngles(t), r1_ * t.scale(), r2_ * t.scale());
}

}  // namespace kernel
