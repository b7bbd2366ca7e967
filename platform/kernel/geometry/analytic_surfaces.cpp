/*
 * Evaluates the five analytic surfaces, finds nearest points on them and extracts their iso
 * curves. Everything is worked out in the surface's frame: a nearest point is reduced to local
 * coordinates, turned into u and v by a closed formula, brought into range and then evaluated for
 * position and distance. The surfaces of revolution share the handling of the angle u and the
 * building of parallel and meridian circles. Transforming goes through the makers again, so their
 * checks also apply to the result.
 */
#include "geometry/analytic_surfaces.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/transform.h"

namespace kernel {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
// Circles smaller than this are points: no iso curve.
constexpr double kCollapsed = 1e-12;

bool positive(double r) { return std::isfinite(r) && r > 0; }

ParamRange unbounded(double foot) {
  return {{foot - kUnboundedHalfLength, foot + kUnboundedHalfLength},
          ZORQMIL_LIMIT_UNBOUNDED,
          ZORQMIL_LIMIT_UNBOUNDED,
          false};
}

// The distance is measured from the evaluated point, so it stays right when the caller has clamped
// u or v.
SurfacePoint at(const Surface& s, double u, double v, const Vec3& p) {
  const Vec3 q = s.point(u, v);
  return {{u, v}, q, distance(q, p)};
}

void zero(Vec3* out, int count) {
  for (int k = 0; k < count; ++k) out[k] = {};
}

// A degree-1 B-spline from a to b over the interval: a straight iso line whose parameter is not
// a length.
CurveRef segment(const Vec3& a, const Vec3& b, const Interval& interval) {
  BSplineCurveRecord r;
  r.degree = 1;
  r.vertices = {a.x, a.y, a.z, b.x, b.y, b.z};
  r.knots = {interval.low, interval.high};
  r.multiplicities = {2, 2};
  return BSplineCurve::make(r).curve;
}

// The part of the interval over which the straight line p(t) lies within the size box, a little
// inside it; the whole interval when none of it does.
Interval withinSizeBox(const Interval& over, const std::function<Vec3(double)>& p) {
  constexpr double kInside = (1 - 1e-6) * kSizeBox;
  const Vec3 a = p(over.low), b = p(over.high);
  // Low and high are fractions of the interval, narrowed by each coordinate in turn to the part
  // between its two box faces. If kInside were 10, a coordinate running from −20 to 20 would leave
  // 0.25 to 0.75.
  double low = 0, high = 1;
  for (int k = 0; k < 3; ++k) {
    const double from = a[k], step = b[k] - a[k];
    // A constant coordinate never crosses a face and would divide by zero: it either rules the
    // whole line out or sets no limit.
    if (step == 0) {
      if (std::abs(from) > kInside) return over;
      continue;
    }
    const double t1 = (-kInside - from) / step, t2 = (kInside - from) / step;
    low = std::max(low, std::min(t1, t2));
    high = std::min(high, std::max(t1, t2));
  }
  // Written as a negation so that an undefined comparison also falls back to the whole interval.
  if (!(high > low)) return over;
  return {over.at(low), over.at(high)};
}

}  // namespace

std::shared_ptr<const Plane> Plane::make(const Frame& frame) {
  return frame.valid() ? std::make_shared<const Plane>(frame) : nullptr;
}

SurfaceRange Plane::range() const {
  const Vec3 foot = frame_.local({});
  return {unbounded(foot.x), unbounded(foot.y)};
}

// The derivative i times in u and j times in v goes to out[i + j·(nu + 1)], here and in the other
// surfaces, so out needs (nu + 1)(nv + 1) places. With nu = 2 the first v derivative is out[3].
// All but three entries are zero for a plane.
void Plane::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  zero(out, (nu + 1) * (nv + 1));
  out[0] = frame_.location() + u * frame_.x() + v * frame_.y();
  if (nu >= 1) out[1] = frame_.x();
  if (nv >= 1) out[nu + 1] = frame_.y();
}

SurfacePoint Plane::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  const SurfaceRange r = range();
  return at(*this, r.u.interval.clamp(q.x), r.v.interval.clamp(q.y), p);
}

// Position is linear in u and v, so the four corners bound the whole patch.
Box Plane::box(const Span& span) const {
  Box b;
  for (double u : {span.u.low, span.u.high})
    for (double v : {span.v.low, span.v.high}) b.add(point(u, v));
  return b;
}

SurfaceRef Plane::transformed(const Transform& t) const { return make(frame_.transformedKeepingAngles(t)); }

BSplineSurfaceFit Plane::toBSpline(const Span& span, double) const {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 1;
  r.uCount = r.vCount = 2;
  // The vertices go in with v running fastest. The bilinear patch is the plane itself, so no
  // tolerance is needed.
  for (double u : {span.u.low, span.u.high}) {
    for (double v : {span.v.low, span.v.high}) {
      const Vec3 p = point(u, v);
      r.vertices.insert(r.vertices.end(), {p.x, p.y, p.z});
    }
  }
  r.uKnots = {span.u.low, span.u.high};
  r.vKnots = {span.v.low, span.v.high};
  r.uMultiplicities = r.vMultiplicities = {2, 2};
  return {BSplineSurface::make(r).surface, true};
}

UV Plane::parameterScale(const Transform& t) const { return {t.scale(), t.scale()}; }

// The line starts at v = 0 and its direction is unit, so its own parameter is v.
CurveRef Plane::isoU(double u) const { return Line::make(point(u, 0), frame_.y()); }
CurveRef Plane::isoV(double v) const { return Line::make(point(0, v), frame_.x()); }

ParamRange RotationalSurface::uRange() const {
  return {{0, kTwoPi}, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true};
}

UV RotationalSurface::parameterScale(const Transform& t) const {
  // The other classes have an angle for v, which scaling leaves alone. A new surface of revolution
  // with a length for v has to be named here.
  const bool lengthV = classCode() == ZORQMIL_CLASS_CYLINDER || classCode() == ZORQMIL_CLASS_CONE;
  return {t.mirrors() ? -1.0 : 1.0, lengthV ? t.scale() : 1.0};
}

// Takes local coordinates, not world ones. The arctangent's negative half is wrapped into 0..2π:
// (0, −1) gives −π/2 and then 3π/2.
double RotationalSurface::angleOf(const Vec3& q) const {
  return (q.x == 0 && q.y == 0) ? 0.0 : uRange().wrap(std::atan2(q.y, q.x));
}

CurveRef RotationalSurface::parallel(double height, double radius) const {
  // Negative radii are refused as well, and so is NaN, by the negated test. The iso curves rely on
  // this at poles and at an apex.
  if (!(radius > kCollapsed)) return nullptr;
  return Circle::make(Frame(frame_.location() + height * frame_.z(), frame_.z(), frame_.x()), radius);
}

// With e as reference and e × z as axis, the circle's second direction is z, so its parameter is
// the surface's v. It is a full circle even where v stops at a pole.
CurveRef RotationalSurface::meridian(double u, const Vec3& centre, double radius) const {
  const Vec3 e = frame_.radial(u);
  return Circle::make(Frame(centre, cross(e, frame_.z()), e), radius);
}

std::shared_ptr<const Cylinder> Cylinder::make(const Frame& frame, double radius) {
  return frame.valid() && positive(radius) ? std::make_shared<const Cylinder>(frame, radius) : nullptr;
}

SurfaceRange Cylinder::range() const { return {uRange(), unbounded(frame_.local({}).z)}; }

void Cylinder::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  zero(out, (nu + 1) * (nv + 1));
  for (int i = 0; i <= nu; ++i) out[i] = rho_ * frame_.radial(u, i);
  // Added after the loop because out[0] already holds the radial part; the derivatives have no
  // location in them.
  out[0] += frame_.location() + v * frame_.z();
  if (nv >= 1) out[nu + 1] = frame_.z();
}

SurfacePoint Cylinder::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  return at(*this, angleOf(q), range().v.interval.clamp(q.z), p);
}

SurfaceRef Cylinder::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAxis(t), rho_ * t.scale());
}

CurveRef Cylinder::isoU(double u) const { return Line::make(point(u, 0), frame_.z()); }
CurveRef Cylinder::isoV(double v) const { return parallel(v, rho_); }

std::shared_ptr<const Cone> Cone::make(const Frame& frame, double radius, double halfAngle) {
  // Radius 0 is allowed and puts the apex at the location. The open range for the half angle keeps
  // its tangent positive and finite, which the apex height divides by.
  if (!frame.valid() || !std::isfinite(radius) || radius < 0 || !(halfAngle > 0 && halfAngle < kPi / 2)) return nullptr;
  return std::make_shared<const Cone>(frame, radius, halfAngle);
}

SurfaceRange Cone::range() const {
  const double apex = apexHeight();
  // Measured from the higher of apex and origin, so the range reaches a full half length past
  // both. With the apex at −1 and the origin at height 5 it ends at 5 plus that length.
  const double high = std::max(apex, frame_.local({}).z) + kUnboundedHalfLength;
  return {uRange(), {{apex, high}, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_UNBOUNDED, false}};
}

void Cone::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  zero(out, (nu + 1) * (nv + 1));
  const double t = std::tan(alpha_);
  for (int i = 0; i <= nu; ++i) {
    out[i] = (rho_ + v * t) * frame_.radial(u, i);
    if (nv >= 1) out[i + nu + 1] = t * frame_.radial(u, i);
  }
  out[0] += frame_.location() + v * frame_.z();
  // Adds to the radial part that the loop has stored here; a plain assignment, as on the cylinder,
  // would lose the slope.
  if (nv >= 1) out[nu + 1] += frame_.z();
}

Vec3 Cone::normal(double u, double v) const {
  // Beyond the apex the radial factor is negative and the u derivative turns round, so the sign
  // keeps the normal along ∂u × ∂v. At the apex itself the formula still gives a unit vector,
  // though the u derivative vanishes.
  const double sign = rho_ + v * std::tan(alpha_) < 0 ? -1.0 : 1.0;
  return sign * (std::cos(alpha_) * frame_.radial(u) - std::sin(alpha_) * frame_.z());
}

// In the half-plane of the point's angle the cone is the ray (ρ + v tan α, v), v ≥ apex.
SurfacePoint Cone::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  const double r = std::hypot(q.x, q.y), t = std::tan(alpha_);
  // Projects (r, z) onto the line through (ρ, 0) with direction (tan α, 1). For ρ = 1, α = 45° and
  // a point at r = 3, z = 0 this gives v = 1, where the radius is 2. Clamping then sends points
  // behind the apex to the apex.
  const double v = (q.z + t * (r - rho_)) / (1 + t * t);
  return at(*this, angleOf(q), range().v.interval.clamp(v), p);
}

SurfaceRef Cone::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAxis(t), rho_ * t.scale(), alpha_);
}

// The range runs 1000 beyond the apex, far out of the size box, where a curve is invalid: an edge
// along a generator (a cone's seam) gets the part within the box. Being straight, the segment still
// has v for its parameter beyond its ends.
CurveRef Cone::isoU(double u) const {
  const Interval v = withinSizeBox(range().v.interval, [&](double t) { return point(u, t); });
  // A Line would be parametrised by length, and a generator advances 1/cos α per unit of v: 2 at α
  // = 60°.
  return segment(point(u, v.low), point(u, v.high), v);
}

CurveRef Cone::isoV(double v) const { return parallel(v, rho_ + v * std::tan(alpha_)); }

std::shared_ptr<const Sphere> Sphere::make(const Frame& frame, double radius) {
  return frame.valid() && positive(radius) ? std::make_shared<const Sphere>(frame, radius) : nullptr;
}

SurfaceRange Sphere::range() const {
  return {uRange(), {{-kPi / 2, kPi / 2}, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_POLE, false}};
}

void Sphere::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  // The z term does not depend on u, so it enters only the entries without a u derivative.
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i)
      out[i + j * (nu + 1)] =
          rho_ * (cosDerivative(v, j) * frame_.radial(u, i) + (i == 0 ? sinDerivative(v, j) : 0.0) * frame_.z());
  out[0] += frame_.location();
}

Vec3 Sphere::normal(double u, double v) const { return std::cos(v) * frame_.radial(u) + std::sin(v) * frame_.z(); }

SurfacePoint Sphere::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  // The hypotenuse is never negative, so the latitude lies within ±π/2 without clamping. The
  // centre, equally far from everything, gets u = v = 0.
  return at(*this, angleOf(q), std::atan2(q.z, std::hypot(q.x, q.y)), p);
}

SurfaceRef Sphere::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAxis(t), rho_ * t.scale());
}

CurveRef Sphere::isoU(double u) const { return meridian(u, frame_.location(), rho_); }
// At v = π/2 with ρ = 1 the cosine comes out near 6e-17, not 0; the collapse threshold turns that
// into a null curve.
CurveRef Sphere::isoV(double v) const { return parallel(rho_ * std::sin(v), rho_ * std::cos(v)); }

std::shared_ptr<const Torus> Torus::make(const Frame& frame, double majorRadius, double minorRadius) {
  if (!frame.valid() || !std::isfinite(majorRadius) || !positive(minorRadius) || majorRadius <= -minorRadius)
    return nullptr;
  return std::make_shared<const Torus>(frame, majorRadius, minorRadius);
}

SurfaceRange Torus::range() const {
  if (!selfCrossing()) return {uRange(), {{-kPi, kPi}, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true}};
  // The angle where R + r cos v = 0. R = 1, r = 2 gives acos(−0.5) = 2π/3, and R = −1 leaves only
  // ±π/3. The clamp keeps the argument within the domain of acos.
  const double limit = std::acos(std::clamp(-major_ / minor_, -1.0, 1.0));
  return {uRange(), {{-limit, limit}, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_POLE, false}};
}

void Torus::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i)
      out[i + j * (nu + 1)] = ((j == 0 ? major_ : 0.0) + minor_ * cosDerivative(v, j)) * frame_.radial(u, i) +
                              (i == 0 ? minor_ * sinDerivative(v, j) : 0.0) * frame_.z();
  out[0] += frame_.location();
}

Vec3 Torus::normal(double u, double v) const {
  // The small margin keeps the sign positive at a pole, where rounding can leave the radius just
  // below zero.
  const double sign = major_ + minor_ * std::cos(v) < -kCollapsed ? -1.0 : 1.0;
  return sign * (std::cos(v) * frame_.radial(u) + std::sin(v) * frame_.z());
}

// In the half-plane of the point's angle the torus is the circle about (R, 0); where the tube
// reaches the axis only the arc with R + r cos v ≥ 0 is there, and the angle clamps to it.
SurfacePoint Torus::nearest(const Vec3& p) const {
  const Vec3 q = frame_.local(p);
  const double r = std::hypot(q.x, q.y);
  const ParamRange vr = range().v;
  double v = std::atan2(q.z, r - major_);
  // With R = 1 and r = 2, the torus centre gives v = π, which is not on the surface, and clamps to
  // the pole at 2π/3.
  v = vr.periodic ? vr.wrap(v) : vr.interval.clamp(v);
  return at(*this, angleOf(q), v, p);
}

SurfaceRef Torus::transformed(const Transform& t) const {
  return make(frame_.transformedKeepingAxis(t), major_ * t.scale(), minor_ * t.scale());
}

// A negative R puts the tube's centre on the far side of the axis from e(u).
CurveRef Torus::isoU(double u) const { return meridian(u, frame_.location() + major_ * frame_.radial(u), minor_); }

CurveRef Torus::isoV(double v) const { return parallel(minor_ * std::sin(v), major_ + minor_ * std::cos(v)); }

}  // namespace kernel
