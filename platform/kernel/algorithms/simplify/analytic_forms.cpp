#include "algorithms/simplify/analytic_forms.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/frame.h"

namespace kernel {

namespace {

// Grid of the check over a span or an interval: samples per direction.
constexpr int kCheckSamples = 25;
// A principal curvature this small against the other (or absolutely, for a plane) is zero.
constexpr double kFlat = 1e-9;
// Curvatures this close relatively are equal (a sphere).
constexpr double kUmbilic = 1e-7;

struct Sample {
  Vec3 point, normal;
  SurfaceCurvature curvature;
};

Sample sampleAt(const Surface& s, const Span& span, double fu, double fv) {
  const double u = span.u.at(fu), v = span.v.at(fv);
  return {s.point(u, v), s.normal(u, v), s.curvature(u, v)};
}

bool fitsEverywhere(const Surface& source, const Span& span, const Surface& candidate, double tolerance) {
  for (int i = 0; i < kCheckSamples; ++i)
    for (int j = 0; j < kCheckSamples; ++j) {
      const double fu = double(i) / (kCheckSamples - 1), fv = double(j) / (kCheckSamples - 1);
      if (candidate.nearest(source.point(span.u.at(fu), span.v.at(fv))).distance > tolerance) return false;
    }
  return true;
}

double scaleOf(const Sample& s) { return std::max(std::abs(s.curvature.k1), std::abs(s.curvature.k2)); }

SurfaceRef planeThrough(const Sample& s) { return Plane::make(Frame(s.point, s.normal, perpendicular(s.normal))); }

// The centre of curvature along the normal for curvature k (signed against the normal).
Vec3 centreOf(const Sample& s, double k) { return s.point + s.normal / k; }

SurfaceRef sphereThrough(const Sample& s) {
  const double k = 0.5 * (s.curvature.k1 + s.curvature.k2);
  if (std::abs(k) <= kFlat) return nullptr;
  return Sphere::make(Frame(centreOf(s, k), {0, 0, 1}, {1, 0, 0}), 1 / std::abs(k));
}

// With k1 the vanishing curvature: its direction is the axis.
SurfaceRef cylinderThrough(const Sample& s, double k, const Vec3& axis) {
  const Vec3 centre = centreOf(s, k);
  return Cylinder::make(Frame(centre, axis, s.point - centre), 1 / std::abs(k));
}

// The point nearest to both lines (p + s·d, q + t·e); none when they are parallel.
std::optional<Vec3> nearestBetween(const Vec3& p, const Vec3& d, const Vec3& q, const Vec3& e) {
  const Vec3 w = p - q;
  const double a = dot(d, d), b = dot(d, e), c = dot(e, e), dd = dot(d, w), ee = dot(e, w);
  const double den = a * c - b * b;
  if (std::abs(den) <= 1e-12 * a * c) return std::nullopt;
  const double s = (b * ee - c * dd) / den, t = (a * ee - b * dd) / den;
  return 0.5 * ((p + s * d) + (q + t * e));
}

// Solves the 3 x 3 system rows · x = rhs by Cramer's rule.
std::optional<Vec3> solve(const std::array<Vec3, 3>& rows, const Vec3& rhs) {
  const double det = dot(rows[0], cross(rows[1], rows[2]));
  if (std::abs(det) <= 1e-12) return std::nullopt;
  const Vec3 c0{rows[0].x, rows[1].x, rows[2].x}, c1{rows[0].y, rows[1].y, rows[2].y},
      c2{rows[0].z, rows[1].z, rows[2].z};
  return Vec3{dot(rhs, cross(c1, c2)), dot(c0, cross(rhs, c2)), dot(c0, cross(c1, rhs))} / det;
}

// The ruling through each sample (its flat principal direction) meets the others at the apex;
// the axis is the direction making the same angle with the rulings seen from the apex.
SurfaceRef coneThrough(const std::array<Sample, 3>& s) {
  std::array<Vec3, 3> rulings;
  for (int i = 0; i < 3; ++i) {
    const SurfaceCurvature& c = s[i].curvature;
    rulings[i] = std::abs(c.k1) < std::abs(c.k2) ? c.direction1 : c.direction2;
  }
  std::optional<Vec3> apex = nearestBetween(s[0].point, rulings[0], s[1].point, rulings[1]);
  if (!apex) return nullptr;
  std::array<Vec3, 3> towards;
  for (int i = 0; i < 3; ++i) {
    if (distance(s[i].point, *apex) <= 1e-12) return nullptr;
    towards[i] = unit(s[i].point - *apex);
  }
  std::optional<Vec3> axis = solve(towards, {1, 1, 1});
  if (!axis || norm(*axis) == 0) return nullptr;
  const Vec3 a = unit(*axis);
  const double halfAngle = std::acos(std::clamp(dot(a, towards[0]), -1.0, 1.0));
  if (!(halfAngle > 0 && halfAngle < M_PI / 2)) return nullptr;
  return Cone::make(Frame(*apex, a, perpendicular(a)), 0.0, halfAngle);
}

// The circle through three points: centre, unit normal, radius.
struct Circle3 {
  Vec3 centre, normal;
  double radius = 0;
};
std::optional<Circle3> circleThrough(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 ab = b - a, ac = c - a, n = cross(ab, ac);
  const double n2 = dot(n, n);
  if (n2 <= 1e-24 * dot(ab, ab) * dot(ac, ac)) return std::nullopt;
  const Vec3 centre = a + (cross(n, ab) * dot(ac, ac) + cross(ac, n) * dot(ab, ab)) / (2 * n2);
  return Circle3{centre, unit(n), distance(centre, a)};
}

// The centres of the meridian circles (curvature k of each sample) lie on a circle about the
// axis: its radius is the major radius, the meridian's the minor one.
SurfaceRef torusThrough(const std::array<Sample, 3>& s, bool firstIsMeridian) {
  std::array<Vec3, 3> centres;
  double minor = 0;
  for (int i = 0; i < 3; ++i) {
    const double k = firstIsMeridian ? s[i].curvature.k1 : s[i].curvature.k2;
    if (std::abs(k) <= kFlat) return nullptr;
    centres[i] = centreOf(s[i], k);
    minor = 1 / std::abs(k);
  }
  std::optional<Circle3> spine = circleThrough(centres[0], centres[1], centres[2]);
  if (!spine) return nullptr;
  return Torus::make(Frame(spine->centre, spine->normal, centres[0] - spine->centre), spine->radius, minor);
}

}  // namespace

SurfaceRef analyticSurfaceFor(const Surface& surface, const Span& span, double tolerance) {
  const std::array<Sample, 3> s{sampleAt(surface, span, 0.5, 0.5), sampleAt(surface, span, 0.2, 0.7),
                                sampleAt(surface, span, 0.8, 0.3)};
  const SurfaceCurvature& c = s[0].curvature;
  std::vector<SurfaceRef> candidates;
  const double scale = scaleOf(s[0]);
  if (scale <= kFlat) {
    candidates.push_back(planeThrough(s[0]));
  } else if (std::abs(c.k1 - c.k2) <= kUmbilic * scale) {
    candidates.push_back(sphereThrough(s[0]));
  } else {
    const bool firstFlat = std::abs(c.k1) <= kFlat * scale, secondFlat = std::abs(c.k2) <= kFlat * scale;
    if (firstFlat || secondFlat) {
      candidates.push_back(firstFlat ? cylinderThrough(s[0], c.k2, c.direction1)
                                     : cylinderThrough(s[0], c.k1, c.direction2));
      candidates.push_back(coneThrough(s));
    } else {
      candidates.push_back(torusThrough(s, true));
      candidates.push_back(torusThrough(s, false));
    }
  }
  for (const SurfaceRef& candidate : candidates)
    if (candidate && fitsEverywhere(surface, span, *candidate, tolerance)) return candidate;
  return nullptr;
}

CurveRef analyticCurveFor(const Curve& curve, const Interval& interval, double tolerance) {
  const Vec3 a = curve.point(interval.low), m = curve.point(interval.at(0.5)), b = curve.point(interval.high);
  const Vec3 q = curve.point(interval.at(0.25));
  std::vector<CurveRef> candidates;
  if (distance(a, b) > tolerance) candidates.push_back(Line::make(a, unit(b - a)));
  // A closed curve: its circle runs through the quarter points.
  if (std::optional<Circle3> c = distance(a, b) > tolerance ? circleThrough(a, m, b) : circleThrough(a, q, m))
    candidates.push_back(Circle::make(Frame(c->centre, c->normal, a - c->centre), c->radius));
  for (const CurveRef& candidate : candidates) {
    if (!candidate) continue;
    bool fits = true;
    for (int i = 0; i < kCheckSamples && fits; ++i)
      fits = candidate->nearest(curve.point(interval.at(double(i) / (kCheckSamples - 1)))).distance <= tolerance;
    if (fits) return candidate;
  }
  return nullptr;
}

}  // namespace kernel
