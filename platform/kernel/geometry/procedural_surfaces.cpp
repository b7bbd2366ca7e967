/*
 * Evaluates surfaces defined by other geometry: an offset along a base's normal, a profile moved
 * along a direction, a profile turned about an axis, and an arc between two surfaces about a
 * spine. The make functions check their input and return null when it does not serve, and
 * transformed goes back through make, so a part that could not be mapped gives null as well.
 * Derivative arrays hold order (i, j) at i + j * (nu + 1). Where a map stretches length
 * parameters, parameterScale gives the factor from old parameters to new ones.
 */
#include "geometry/procedural_surfaces.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/frame.h"
#include "geometry/intersection.h"
#include "geometry/transform.h"

namespace kernel {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// A distance in metres, used both to find where a profile meets the axis and to report its ends as
// poles, so that the two tests agree.
constexpr double kOnAxis = 1e-8;
constexpr double kCollapsed = 1e-12;

double factorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k) f *= k;
  return f;
}

// A truncated bivariate Taylor series: coefficient (i, j) of a^i b^j, i ≤ nu, j ≤ nv.
struct Series2 {
  int nu, nv;
  std::vector<double> c;
  Series2(int nu_, int nv_, double constant = 0) : nu(nu_), nv(nv_), c((nu_ + 1) * (nv_ + 1), 0.0) { c[0] = constant; }
  double& at(int i, int j) { return c[i + j * (nu + 1)]; }
  double at(int i, int j) const { return c[i + j * (nu + 1)]; }
  // Terms above the orders are dropped, and the ones kept are still exact because they draw on
  // lower coefficients alone: to order 1 in a, (1 + a)(1 + a) gives 1 + 2a.
  Series2 operator*(const Series2& o) const {
    Series2 r(nu, nv);
    for (int i = 0; i <= nu; ++i)
      for (int j = 0; j <= nv; ++j)
        for (int p = 0; p <= i; ++p)
          for (int q = 0; q <= j; ++q) r.at(i, j) += at(p, q) * o.at(i - p, j - q);
    return r;
  }
  Series2 operator+(const Series2& o) const {
    Series2 r = *this;
    for (size_t k = 0; k < c.size(); ++k) r.c[k] += o.c[k];
    return r;
  }
  Series2 operator*(double s) const {
    Series2 r = *this;
    for (double& x : r.c) x *= s;
    return r;
  }
};

struct VectorSeries {
  Series2 x, y, z;
};

Series2 dot(const VectorSeries& a, const VectorSeries& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

VectorSeries cross(const VectorSeries& a, const VectorSeries& b) {
  return {a.y * b.z + (a.z * b.y) * -1.0, a.z * b.x + (a.x * b.z) * -1.0, a.x * b.y + (a.y * b.x) * -1.0};
}

// s^(-1/2) for a series with a positive constant term.
Series2 inverseRoot(const Series2& s) {
  const double s0 = s.c[0];
  Series2 delta = s;
  delta.c[0] = 0;
  Series2 result(s.nu, s.nv, 0), power(s.nu, s.nv, 1);
  double coefficient = 1;  // binomial(−1/2, k)
  for (int k = 0; k <= s.nu + s.nv; ++k) {
    result = result + power * (coefficient * std::pow(s0, -0.5 - k));
    coefficient *= (-0.5 - k) / (k + 1);
    power = power * delta;
  }
  return result;
}

void zero(Vec3* out, int count) {
  for (int k = 0; k < count; ++k) out[k] = {};
}

// Shifting by one order divides by a or b, which is valid when the dropped coefficients vanish.
// The series w must reach orders nu + di and nv + dj.
VectorSeries shifted(const VectorSeries& w, int di, int dj, int nu, int nv) {
  VectorSeries out{Series2(nu, nv), Series2(nu, nv), Series2(nu, nv)};
  for (int i = 0; i <= nu; ++i) {
    for (int j = 0; j <= nv; ++j) {
      out.x.at(i, j) = w.x.at(i + di, j + dj);
      out.y.at(i, j) = w.y.at(i + di, j + dj);
      out.z.at(i, j) = w.z.at(i + di, j + dj);
    }
  }
  return out;
}

double magnitude(const VectorSeries& w, int i, int j) {
  return std::abs(w.x.at(i, j)) + std::abs(w.y.at(i, j)) + std::abs(w.z.at(i, j));
}

}  // namespace

std::shared_ptr<const OffsetSurface> OffsetSurface::make(SurfaceRef base, double distance) {
  if (!base || !std::isfinite(distance)) return nullptr;
  // At a tangent break the normal jumps, and the offset would tear apart there, so such bases are
  // refused. A negative distance is accepted and offsets against the normal.
  const SurfaceG1Breaks breaks = base->g1Breaks();
  if (!breaks.u.empty() || !breaks.v.empty()) return nullptr;
  return std::make_shared<const OffsetSurface>(std::move(base), distance);
}

// Coefficients (i + di, j + dj) of a series, as a series of orders nu, nv.
// Exact derivatives of B + d·W/|W|, W = Bu × Bv, by truncated Taylor series about (u, v). At a
// pole W vanishes along the whole side; W = b·V there (b the parameter across the side), and the
// normal is ±V/|V|, which the series give just as well.
void OffsetSurface::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  // One spare order allows for the division at a pole, and the base needs one more because W is
  // made of first derivatives. For a point alone (nu = nv = 0) the base is evaluated to order 2 in
  // both directions, with a row length mu + 2 = 3.
  const int mu = nu + 1, mv = nv + 1;
  const auto b = base_->derivatives(u, v, mu + 1, mv + 1);
  auto coefficient = [&](int i, int j) { return b[i + j * (mu + 2)] / (factorial(i) * factorial(j)); };
  VectorSeries su{Series2(mu, mv), Series2(mu, mv), Series2(mu, mv)}, sv = su;
  for (int i = 0; i <= mu; ++i) {
    for (int j = 0; j <= mv; ++j) {
      // Differentiating a Taylor series moves each coefficient down one place and multiplies it by
      // its old power.
      const Vec3 du = coefficient(i + 1, j) * double(i + 1), dv = coefficient(i, j + 1) * double(j + 1);
      su.x.at(i, j) = du.x;
      su.y.at(i, j) = du.y;
      su.z.at(i, j) = du.z;
      sv.x.at(i, j) = dv.x;
      sv.y.at(i, j) = dv.y;
      sv.z.at(i, j) = dv.z;
    }
  }
  const VectorSeries w = cross(su, sv);
  // The threshold follows the squared lengths of both tangents, so it scales with W. Their sum
  // stays positive at a pole, where one of the two tangents vanishes.
  const double reference = 1e-12 * (dot(b[1], b[1]) + dot(b[mu + 2], b[mu + 2]));
  // A single zero of W is not enough for the division: its coefficients must vanish along the
  // side, to the orders kept, for b or a to be a common factor.
  bool vanishesAlongU = true, vanishesAlongV = true;
  for (int i = 0; i <= mu; ++i) vanishesAlongU = vanishesAlongU && magnitude(w, i, 0) <= reference;
  for (int j = 0; j <= mv; ++j) vanishesAlongV = vanishesAlongV && magnitude(w, 0, j) <= reference;
  const SurfaceRange r = range();
  VectorSeries n = shifted(w, 0, 0, nu, nv);
  double sense = 1;
  // W vanishes for all u here, so one power of b is taken out. Inside the surface b is positive at
  // the low end of v and negative at the high end; sense restores the sign that the division loses
  // at the high end.
  if (magnitude(w, 0, 0) <= reference && vanishesAlongU) {
    n = shifted(w, 0, 1, nu, nv);
    sense = v < r.v.interval.mid() ? 1 : -1;
  } else if (magnitude(w, 0, 0) <= reference && vanishesAlongV) {
    n = shifted(w, 1, 0, nu, nv);
    sense = u < r.u.interval.mid() ? 1 : -1;
  }
  const Series2 length2 = dot(n, n);
  // This is sense · d / |n|, so multiplying by n gives the offset vector without a separate
  // normalisation.
  const Series2 scale = inverseRoot(length2) * (sense * d_);
  const Series2 nx = n.x * scale, ny = n.y * scale, nz = n.z * scale;
  for (int j = 0; j <= nv; ++j) {
    for (int i = 0; i <= nu; ++i) {
      // Turns Taylor coefficients back into derivatives. The base's derivatives are added from
      // their own, longer rows.
      const double f = factorial(i) * factorial(j);
      out[i + j * (nu + 1)] = b[i + j * (mu + 2)] + Vec3{nx.at(i, j), ny.at(i, j), nz.at(i, j)} * f;
    }
  }
}

Vec3 OffsetSurface::normal(double u, double v) const {
  const Vec3 n = Surface::normal(u, v);
  // Past a focal point the offset turns inside out; its normal stays the base's.
  return dot(n, base_->normal(u, v)) < 0 ? -n : n;
}

SurfaceRef OffsetSurface::transformed(const Transform& t) const {
  const SurfaceRef base = base_->transformed(t);
  if (!base) return nullptr;
  // The image's own normal may run against the image of the normal (mirrors): the distance
  // follows so that every point maps.
  const Interval ur = base_->range().u.interval, vr = base_->range().v.interval;
  // The two normals are compared at the same point of space, so the image is read at the scaled
  // parameters.
  const UV probe{ur.at(0.37), vr.at(0.41)}, scale = base_->parameterScale(t);
  const double sense =
      dot(base->normal(scale.u * probe.u, scale.v * probe.v), t.direction(base_->normal(probe.u, probe.v)));
  return make(base, (sense < 0 ? -1 : 1) * d_ * t.scale());
}

std::shared_ptr<const SweptSurface> SweptSurface::make(CurveRef profile, const Vec3& direction) {
  if (!profile || unit(direction) == Vec3{}) return nullptr;
  // The direction is stored with unit length, which makes v a length in metres and lets dot
  // products give v directly.
  return std::make_shared<const SweptSurface>(std::move(profile), unit(direction));
}

SurfaceRange SweptSurface::range() const {
  const ParamRange u = profile_->range();
  // The v that brings the middle of the profile nearest the origin: for a middle point (0, 0, 5)
  // and direction z, foot is −5 and v runs from −1005 to 995.
  const double foot = -dot(profile_->point(u.interval.mid()), w_);
  return {u,
          {{foot - kUnboundedHalfLength, foot + kUnboundedHalfLength},
           ZORQMIL_LIMIT_UNBOUNDED,
           ZORQMIL_LIMIT_UNBOUNDED,
           false}};
}

void SweptSurface::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  // The surface is P(u) + v·w, so apart from the profile's own derivatives and the first one in v
  // all others are zero. Clearing first covers those; the profile then fills the row j = 0.
  zero(out, (nu + 1) * (nv + 1));
  profile_->evaluate(u, nu, out);
  out[0] += v * w_;
  if (nv >= 1) out[nu + 1] = w_;
}

// For each u the best v is the foot along the direction: search u alone, then polish both.
SurfacePoint SweptSurface::nearest(const Vec3& p) const {
  const SurfaceRange r = range();
  const int n = 256;
  SurfacePoint best{{}, {}, std::numeric_limits<double>::infinity()};
  double step = r.u.interval.length() / n;
  for (int i = 0; i <= n; ++i) {
    const double u = r.u.interval.at(double(i) / n);
    const double v = r.v.interval.clamp(dot(p - profile_->point(u), w_));
    const double d = distance(point(u, v), p);
    if (d < best.distance) best = {{u, v}, point(u, v), d};
  }
  // The polish may move u by one sample step either way, and its result is kept only when it is
  // nearer than the sample.
  const Span around{{r.u.interval.clamp(best.uv.u - step), r.u.interval.clamp(best.uv.u + step)}, r.v.interval};
  const SurfacePoint polished = polish(p, best.uv, around);
  return polished.distance < best.distance ? polished : best;
}

SurfaceRef SweptSurface::transformed(const Transform& t) const {
  return make(profile_->transformed(t), t.direction(w_));
}

// Since v is a length it scales with the map; u does so only when the profile is parametrised by
// length.
UV SweptSurface::parameterScale(const Transform& t) const {
  return {profile_->lengthParametrised() ? t.scale() : 1.0, t.scale()};
}

// Linear in v: the profile's B-spline in u times a straight segment in v.
BSplineSurfaceFit SweptSurface::toBSpline(const Span& span, double tolerance) const {
  // The result is exact when the profile's conversion is, because the sweep itself adds no error.
  const BSplineCurveFit profile = profile_->toBSpline(span.u, tolerance);
  if (!profile.curve) return {};
  const BSplineCurveRecord c = profile.curve->record();
  BSplineSurfaceRecord r;
  r.uDegree = c.degree;
  r.vDegree = 1;
  r.uCount = c.vertexCount();
  r.vCount = 2;
  r.rational = c.rational;
  const int d = c.vertexDimension();
  for (int i = 0; i < r.uCount; ++i) {
    // The sweep moves points, not weighted coordinates, so each vertex is divided by its weight,
    // shifted and weighted again. Both copies carry the same weight, which keeps the surface
    // linear in v.
    const double w = c.rational ? c.vertices[i * d + d - 1] : 1.0;
    const Vec3 p{c.vertices[i * d] / w, c.vertices[i * d + 1] / w, c.coordinates == 3 ? c.vertices[i * d + 2] / w : 0};
    // Low end then high end for each profile vertex, which is the record's order with v running
    // fastest.
    for (double v : {span.v.low, span.v.high}) {
      const Vec3 q = p + v * w_;
      for (double x : {q.x, q.y, q.z}) r.vertices.push_back(x * w);
      if (c.rational) r.vertices.push_back(w);
    }
  }
  r.uKnots = c.knots;
  r.uMultiplicities = c.multiplicities;
  // Degree 1 with these end knots makes the spline's parameter equal to v over the span.
  r.vKnots = {span.v.low, span.v.high};
  r.vMultiplicities = {2, 2};
  return {BSplineSurface::make(r).surface, profile.exact};
}

CurveRef SweptSurface::isoU(double u) const { return Line::make(profile_->point(u), w_); }
CurveRef SweptSurface::isoV(double v) const { return profile_->transformed(Transform::translation(v * w_)); }

std::shared_ptr<const SpunSurface> SpunSurface::make(CurveRef profile, const Vec3& axisPoint, const Vec3& axis) {
  if (!profile || !isFinite(axisPoint) || unit(axis) == Vec3{}) return nullptr;
  const Vec3 a = unit(axis);
  // The profile may touch the axis at its ends (poles) but not cross it between them.
  const Interval d = profile->range().interval;
  const Box box = profile->box(d);
  // The stretch of axis searched is centred at the foot of the box's centre and reaches past the
  // whole box, so no crossing lies outside it.
  const double reach = norm(box.high - box.low) + distance(0.5 * (box.low + box.high), axisPoint);
  const double foot = dot(0.5 * (box.low + box.high) - axisPoint, a);
  const auto axisLine = Line::make(axisPoint, a);
  // Contacts within a billionth of the profile's length from either end count as poles and are let
  // through.
  for (const CurveIntersection& x : intersectCurves(*profile, d, *axisLine, {foot - reach, foot + reach}, kOnAxis))
    if (x.first > d.low + 1e-9 * d.length() && x.first < d.high - 1e-9 * d.length()) return nullptr;
  return std::make_shared<const SpunSurface>(std::move(profile), axisPoint, a);
}

SurfaceRange SpunSurface::range() const {
  ParamRange u = profile_->range();
  auto onAxis = [this](double t) {
    const Vec3 w = profile_->point(t) - a0_;
    return norm(w - dot(w, a_) * a_) <= kOnAxis;
  };
  // A periodic profile has no ends, so it gets no poles.
  if (!u.periodic) {
    if (onAxis(u.interval.low)) u.lowKind = ZORQMIL_LIMIT_POLE;
    if (onAxis(u.interval.high)) u.highKind = ZORQMIL_LIMIT_POLE;
  }
  return {u, {{0, kTwoPi}, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true}};
}

// R(v)·w = (w·a)a + cos v·w⊥ + sin v·(a × w), differentiated term by term.
void SpunSurface::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  const auto c = profile_->derivatives(u, nu);
  for (int i = 0; i <= nu; ++i) {
    // The axis point is taken off the position alone; derivatives do not depend on the origin. It
    // is added back to out[0] at the end for the same reason.
    const Vec3 w = i == 0 ? c[0] - a0_ : c[i];
    // The part along the axis does not change with v, so it enters only at j = 0, while the other
    // two turn with the angle.
    const Vec3 along = dot(w, a_) * a_, across = w - along, turned = cross(a_, w);
    for (int j = 0; j <= nv; ++j)
      out[i + j * (nu + 1)] = (j == 0 ? along : Vec3{}) + cosDerivative(v, j) * across + sinDerivative(v, j) * turned;
  }
  out[0] += a0_;
}

// For each u the best angle turns the profile point into the half-plane of p: search u alone,
// then polish both.
SurfacePoint SpunSurface::nearest(const Vec3& p) const {
  const SurfaceRange r = range();
  const Vec3 q = p - a0_, qAcross = q - dot(q, a_) * a_;
  const int n = 256;
  SurfacePoint best{{}, {}, std::numeric_limits<double>::infinity()};
  for (int i = 0; i <= n; ++i) {
    const double u = r.u.interval.at(double(i) / n);
    const Vec3 w = profile_->point(u) - a0_, across = w - dot(w, a_) * a_;
    // With the profile point or p on the axis every angle is equally near, and v stays 0.
    double v = 0;
    if (norm(across) > 0 && norm(qAcross) > 0)
      v = r.v.wrap(std::atan2(dot(cross(across, qAcross), a_), dot(across, qAcross)));
    const double d = distance(point(u, v), p);
    if (d < best.distance) best = {{u, v}, point(u, v), d};
  }
  // The window reaches half a radian either side of the sample and may leave [0, 2π), so the
  // polished angle is wrapped afterwards.
  const double step = r.u.interval.length() / n;
  const Span around{{r.u.interval.clamp(best.uv.u - step), r.u.interval.clamp(best.uv.u + step)},
                    {best.uv.v - 0.5, best.uv.v + 0.5}};
  SurfacePoint polished = polish(p, best.uv, around);
  polished.uv.v = r.v.wrap(polished.uv.v);
  return polished.distance < best.distance ? polished : best;
}

SurfaceRef SpunSurface::transformed(const Transform& t) const {
  // A mirror turns rotations the other way: turning the axis too keeps v.
  return make(profile_->transformed(t), t.point(a0_), t.mirrors() ? -t.direction(a_) : t.direction(a_));
}

UV SpunSurface::parameterScale(const Transform& t) const {
  return {profile_->lengthParametrised() ? t.scale() : 1.0, 1.0};
}

CurveRef SpunSurface::isoU(double u) const {
  const Vec3 w = profile_->point(u) - a0_;
  const Vec3 along = dot(w, a_) * a_, across = w - along;
  // At a pole the circle shrinks to a point and across no longer gives a direction for the frame,
  // so the caller gets null.
  if (!(norm(across) > kCollapsed)) return nullptr;
  return Circle::make(Frame(a0_ + along, a_, across), norm(across));
}

CurveRef SpunSurface::isoV(double v) const { return profile_->transformed(Transform::rotation(a0_, a_, v)); }

std::shared_ptr<const BlendSurface> BlendSurface::make(SurfaceRef first, SurfaceRef second, CurveRef spine,
                                                       double radius) {
  if (!first || !second || !spine || !std::isfinite(radius) || !(radius > 0)) return nullptr;
  return std::make_shared<const BlendSurface>(std::move(first), std::move(second), std::move(spine), radius);
}

SurfaceRange BlendSurface::range() const {
  return {spine_->range(), {{0, 1}, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, false}};
}

// The point lies at distance r_ from the spine, on the arc from the direction of the first
// surface's nearest point (v = 0) to that of the second (v = 1). With the two directions at a
// right angle, v = 0.5 lies at 45 degrees.
Vec3 BlendSurface::at(double u, double v) const {
  const Vec3 c = spine_->point(u);
  const Vec3 a = unit(first_->nearest(c).point - c), toSecond = unit(second_->nearest(c).point - c);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  const double angle = std::acos(std::clamp(dot(a, toSecond), -1.0, 1.0));
  // The part of the second direction square to a, so that a and b span the arc's plane.
  const Vec3 b = unit(toSecond - dot(toSecond, a) * a);
  return c + r_ * (std::cos(v * angle) * a + std::sin(v * angle) * b);
}

// Central differences of the points, one order at a time.
void BlendSurface::evaluate(double u, double v, int nu, int nv, Vec3* out) const {
  // Samples may fall slightly outside the range at its ends; in v the arc simply continues there.
  const double hu = 1e-4 * std::max(1.0, range().u.interval.length()) / (1 + nu), hv = 1e-4 / (1 + nv);
  // Each order doubles the number of points: the mixed derivative (1, 1) takes four, and every
  // point costs two nearest searches.
  std::function<Vec3(double, double, int, int)> derivative = [&](double uu, double vv, int i, int j) -> Vec3 {
    if (i > 0) return (derivative(uu + hu, vv, i - 1, j) - derivative(uu - hu, vv, i - 1, j)) / (2 * hu);
    if (j > 0) return (derivative(uu, vv + hv, i, j - 1) - derivative(uu, vv - hv, i, j - 1)) / (2 * hv);
    return at(uu, vv);
  };
  for (int j = 0; j <= nv; ++j)
    for (int i = 0; i <= nu; ++i) out[i + j * (nu + 1)] = derivative(u, v, i, j);
}

SurfaceRef BlendSurface::transformed(const Transform& t) const {
  return make(first_->transformed(t), second_->transformed(t), spine_->transformed(t), r_ * t.scale());
}

// The parameter v is a fraction of the arc's angle, which a map of the surface leaves alone.
UV BlendSurface::parameterScale(const Transform& t) const {
  return {spine_->lengthParametrised() ? t.scale() : 1.0, 1.0};
}

}  // namespace kernel
