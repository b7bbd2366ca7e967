#include "geometry/check.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/derived_curves.h"
#include "geometry/numeric.h"

namespace kernel {

namespace {

constexpr int kCurveSamples = 400;
constexpr int kSurfaceSamples = 24;
// A side shorter than this fraction of the surface's size, and not a point, is nearly collapsed.
constexpr double kNearlyCollapsed = 1e-5;
// Tangents shorter than this fraction of the mean speed have vanished.
constexpr double kVanishingSpeed = 1e-10;

bool bounded(const ParamRange& r) {
  return r.lowKind != ZORQMIL_LIMIT_UNBOUNDED && r.highKind != ZORQMIL_LIMIT_UNBOUNDED;
}

bool insideSizeBox(const Box& b) {
  for (int k = 0; k < 3; ++k)
    if (b.low[k] < -kSizeBox || b.high[k] > kSizeBox) return false;
  return true;
}

class Faults {
 public:
  explicit Faults(const GeometryCheckOptions& o) : options_(o) {}
  bool full() const { return int(list_.size()) >= options_.maxFaults; }
  void add(ZORQMILCheckFaultEnm code) {
    if (!full()) list_.push_back({code, {}, false});
  }
  void add(ZORQMILCheckFaultEnm code, const Vec3& p) {
    if (!full()) list_.push_back({code, p, true});
  }
  std::vector<GeometryFault> take() { return std::move(list_); }

 private:
  GeometryCheckOptions options_;
  std::vector<GeometryFault> list_;
};

double segmentDistance(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, double* s, double* t) {
  const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const double a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
  double ss = 0, tt = 0;
  if (a <= 1e-300 && e <= 1e-300) {
    ss = tt = 0;
  } else if (a <= 1e-300) {
    tt = std::clamp(f / e, 0.0, 1.0);
  } else {
    const double c = dot(d1, r);
    if (e <= 1e-300) {
      ss = std::clamp(-c / a, 0.0, 1.0);
    } else {
      const double b = dot(d1, d2), denom = a * e - b * b;
      ss = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
      tt = (b * ss + f) / e;
      if (tt < 0) {
        tt = 0;
        ss = std::clamp(-c / a, 0.0, 1.0);
      } else if (tt > 1) {
        tt = 1;
        ss = std::clamp((b - c) / a, 0.0, 1.0);
      }
    }
  }
  *s = ss;
  *t = tt;
  return distance(p0 + ss * d1, q0 + tt * d2);
}

// The point where two separate stretches of the curve meet, if they do.
std::optional<Vec3> crossing(const Curve& c, const Interval& a, const Interval& b, double sa, double sb) {
  auto objective = [&](const UV& st) {
    const auto p = c.derivatives(st.u, 2), q = c.derivatives(st.v, 2);
    const Vec3 r = p[0] - q[0];
    return numeric::Jet2{0.5 * dot(r, r),  dot(r, p[1]),
                         -dot(r, q[1]),    dot(p[1], p[1]) + dot(r, p[2]),
                         -dot(p[1], q[1]), dot(q[1], q[1]) - dot(r, q[2])};
  };
  const UV st = numeric::minimise(objective, {a, b}, {a.at(sa), b.at(sb)}, false, false);
  const Vec3 p = c.point(st.u), q = c.point(st.v);
  if (distance(p, q) > kLinearPrecision) return std::nullopt;
  // A stretch collapsed to a point meets itself without crossing: that is degeneracy.
  if (std::abs(c.length({st.u, st.v})) <= 10 * kLinearPrecision) return std::nullopt;
  return 0.5 * (p + q);
}

std::optional<Vec3> selfCrossing(const Curve& c) {
  const ParamRange r = c.range();
  if (!bounded(r) && !r.periodic) return std::nullopt;  // an unbounded line or conic cannot cross itself
  const int n = kCurveSamples;
  std::vector<double> ts(n + 1);
  std::vector<Vec3> ps(n + 1);
  for (int i = 0; i <= n; ++i) {
    ts[i] = r.interval.at(double(i) / n);
    ps[i] = c.point(ts[i]);
  }
  const bool closed = distance(ps[0], ps[n]) <= kLinearPrecision;
  double longest = 0;
  for (int i = 0; i < n; ++i) longest = std::max(longest, distance(ps[i], ps[i + 1]));
  // A curve collapsed to a point meets itself everywhere without crossing: that is degeneracy, and every pair
  // of its stretches would be searched in vain.
  if (longest <= kLinearPrecision) return std::nullopt;
  // Segments whose boxes lie further apart than the reach along some axis are further apart than
  // it: only the others need their distance found.
  const double reach = 0.25 * longest;
  std::vector<Box> boxes(n);
  for (int i = 0; i < n; ++i) boxes[i].add(ps[i]), boxes[i].add(ps[i + 1]);
  auto apart = [&](int i, int j) {
    for (int k = 0; k < 3; ++k)
      if (boxes[j].low[k] - boxes[i].high[k] > reach || boxes[i].low[k] - boxes[j].high[k] > reach) return true;
    return false;
  };
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (closed && i == 0 && j == n - 1) continue;
      if (apart(i, j)) continue;
      double s, t;
      if (segmentDistance(ps[i], ps[i + 1], ps[j], ps[j + 1], &s, &t) > reach) continue;
      if (auto p = crossing(c, {ts[i], ts[i + 1]}, {ts[j], ts[j + 1]}, s, t)) return p;
    }
  }
  return std::nullopt;
}

bool degenerateCurve(const Curve& c) {
  const ParamRange r = c.range();
  if (!bounded(r)) return false;
  const double length = c.length(r.interval);
  if (std::abs(length) <= kLinearPrecision) return true;
  const double meanSpeed = std::abs(length) / r.interval.length();
  for (int i = 0; i < kCurveSamples; ++i) {
    const double t = r.interval.at((i + 0.5) / kCurveSamples);
    if (norm(c.derivatives(t, 1)[1]) <= kVanishingSpeed * meanSpeed) return true;
  }
  return false;
}

// A curve in a surface's parameters must stay within the surface's range where it is not periodic.
bool leavesItsSurface(const Curve& c) {
  const auto* onSurface = dynamic_cast<const SurfaceParameterCurve*>(&c);
  if (!onSurface) return false;
  const SurfaceRange s = onSurface->surface()->range();
  const ParamRange r = c.range();
  const double su = 1e-9 * s.u.interval.length(), sv = 1e-9 * s.v.interval.length();
  for (int i = 0; i <= kCurveSamples; ++i) {
    const Vec3 uv = onSurface->curve2d()->point(r.interval.at(double(i) / kCurveSamples));
    if ((!s.u.periodic && !s.u.interval.contains(uv.x, su)) || (!s.v.periodic && !s.v.interval.contains(uv.y, sv)))
      return true;
  }
  return false;
}

bool invalidCurve(const Curve& c) {
  const ParamRange r = c.range();
  if (leavesItsSurface(c)) return true;
  Box sampled;
  double fastest = 0;
  for (int i = 0; i <= kCurveSamples; ++i) {
    const auto d = c.derivatives(r.interval.at(double(i) / kCurveSamples), 1);
    if (!isFinite(d[0]) || !isFinite(d[1])) return true;
    sampled.add(d[0]);
    fastest = std::max(fastest, norm(d[1]));
  }
  if (!bounded(r)) return false;
  // Between samples the curve strays no further than about its speed times the step: well inside
  // the size box, the tight box (costly for curves on B-spline surfaces) is not needed.
  const double margin = 2 * fastest * r.interval.length() / kCurveSamples;
  const Vec3 grow{margin, margin, margin};
  Box grown;
  grown.add(sampled.low - grow), grown.add(sampled.high + grow);
  return !insideSizeBox(grown) && !insideSizeBox(c.box(r.interval));
}

Vec3 sidePoint(const Surface& s, const Span& d, int side, double f) {
  switch (side) {
    case 0: return s.point(d.u.low, d.v.at(f));
    case 1: return s.point(d.u.high, d.v.at(f));
    case 2: return s.point(d.u.at(f), d.v.low);
    default: return s.point(d.u.at(f), d.v.high);
  }
}

bool degenerateSurface(const Surface& s) {
  const SurfaceRange r = s.range();
  const Span d = r.span();
  const Box box = s.box(d);
  const double size = norm(box.high - box.low);
  const bool periodic[4] = {r.u.periodic, r.u.periodic, r.v.periodic, r.v.periodic};
  const bool open[4] = {r.u.lowKind == ZORQMIL_LIMIT_UNBOUNDED, r.u.highKind == ZORQMIL_LIMIT_UNBOUNDED,
                        r.v.lowKind == ZORQMIL_LIMIT_UNBOUNDED, r.v.highKind == ZORQMIL_LIMIT_UNBOUNDED};
  for (int side = 0; side < 4; ++side) {
    if (periodic[side] || open[side]) continue;
    double extent = 0;
    const Vec3 first = sidePoint(s, d, side, 0);
    for (int k = 1; k <= kSurfaceSamples; ++k)
      extent = std::max(extent, distance(first, sidePoint(s, d, side, double(k) / kSurfaceSamples)));
    if (extent > kLinearPrecision && extent <= kNearlyCollapsed * size) return true;
  }
  for (int i = 1; i < kSurfaceSamples; ++i) {
    for (int j = 1; j < kSurfaceSamples; ++j) {
      const auto e = s.derivatives(d.u.at(double(i) / kSurfaceSamples), d.v.at(double(j) / kSurfaceSamples), 1, 1);
      if (norm(cross(e[1], e[2])) <= kVanishingSpeed * norm(e[1]) * norm(e[2]) + 1e-300) return true;
    }
  }
  return false;
}

// Folds show as iso curves that cross themselves.
std::optional<Vec3> surfaceCrossing(const Surface& s) {
  const Span d = s.range().span();
  for (int k = 1; k < 8; ++k) {
    for (bool constantU : {true, false}) {
      const CurveRef iso = constantU ? s.isoU(d.u.at(k / 8.0)) : s.isoV(d.v.at(k / 8.0));
      if (!iso) continue;
      if (auto p = selfCrossing(*iso)) return p;
    }
  }
  return std::nullopt;
}

bool invalidSurface(const Surface& s) {
  const SurfaceRange r = s.range();
  const Span d = r.span();
  for (int i = 0; i <= kSurfaceSamples; ++i)
    for (int j = 0; j <= kSurfaceSamples; ++j)
      if (!isFinite(s.point(d.u.at(double(i) / kSurfaceSamples), d.v.at(double(j) / kSurfaceSamples)))) return true;
  return bounded(r.u) && bounded(r.v) && !insideSizeBox(s.box(d));
}

}  // namespace

std::vector<GeometryFault> checkCurve(const Curve& curve, const GeometryCheckOptions& options) {
  Faults faults(options);
  if (invalidCurve(curve)) {
    faults.add(ZORQMIL_FAULT_INVALID_GEOMETRY);
    return faults.take();
  }
  if (options.depth >= 1 && degenerateCurve(curve)) faults.add(ZORQMIL_FAULT_DEGENERATE_GEOMETRY);
  if (options.depth >= 2 && !faults.full())
    if (auto p = selfCrossing(curve)) faults.add(ZORQMIL_FAULT_GEOMETRY_SELF_X, *p);
  if (options.tangentBreaks)
    for (double t : curve.g1Breaks()) faults.add(ZORQMIL_FAULT_G1_DISCONTINUITY, curve.point(t));
  return faults.take();
}

std::vector<GeometryFault> checkSurface(const Surface& surface, const GeometryCheckOptions& options) {
  Faults faults(options);
  if (invalidSurface(surface)) {
    faults.add(ZORQMIL_FAULT_INVALID_GEOMETRY);
    return faults.take();
  }
  if (options.depth >= 1 && degenerateSurface(surface)) faults.add(ZORQMIL_FAULT_DEGENERATE_GEOMETRY);
  if (options.depth >= 2 && !faults.full())
    if (auto p = surfaceCrossing(surface)) faults.add(ZORQMIL_FAULT_GEOMETRY_SELF_X, *p);
  if (options.tangentBreaks) {
    const SurfaceG1Breaks breaks = surface.g1Breaks();
    const Span d = surface.range().span();
    for (double u : breaks.u) faults.add(ZORQMIL_FAULT_G1_DISCONTINUITY, surface.point(u, d.v.mid()));
    for (double v : breaks.v) faults.add(ZORQMIL_FAULT_G1_DISCONTINUITY, surface.point(d.u.mid(), v));
  }
  return faults.take();
}

}  // namespace kernel
