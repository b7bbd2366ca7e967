/*
 * Looks for faults in a single curve or surface by sampling it and collects them in a capped list.
 * An invalid geometry ends the check at once, so the later tests work on shapes whose samples were
 * finite. Degeneracy, self-crossing and tangent breaks follow in that order, the first two subject
 * to the depth asked for. The order matters because the list keeps the earliest faults and drops
 * those past the cap.
 */
#include "geometry/check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "geometry/derived_curves.h"
#include "geometry/self_crossing.h"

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

// Keeps faults in the order they were added and silently ignores more than maxFaults; a cap of 0
// records none. take() moves the list out, so it comes last.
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

// Degenerate means a length within the linear precision, or a speed that almost vanishes compared
// with the mean speed, length over span. Unbounded curves are not judged.
bool degenerateCurve(const Curve& c) {
  const ParamRange r = c.range();
  if (!bounded(r)) return false;
  // The polyline through the samples is never longer than the curve, so only a curve that it
  // leaves short, or whose speed comes near vanishing, needs its length integrated.
  double slowest = std::numeric_limits<double>::infinity(), chords = 0;
  Vec3 before = c.point(r.interval.low);
  for (int i = 0; i < kCurveSamples; ++i) {
    // Speeds are taken in the middle of each step, and the same points form the polyline, which
    // the two ends complete.
    const auto d = c.derivatives(r.interval.at((i + 0.5) / kCurveSamples), 1);
    slowest = std::min(slowest, norm(d[1]));
    chords += distance(before, d[0]);
    before = d[0];
  }
  chords += distance(before, c.point(r.interval.high));
  const double span = r.interval.length();
  // The chords may understate the length, so the threshold is ten times the final one. With chords
  // of 2 over a span of 1 the slowest speed must exceed 2e-9 to skip the integral.
  if (chords > kLinearPrecision && slowest > 10 * kVanishingSpeed * chords / span) return false;
  const double length = std::abs(c.length(r.interval));
  return length <= kLinearPrecision || slowest <= kVanishingSpeed * length / span;
}

// A curve in a surface's parameters must stay within the surface's range where it is not periodic.
bool leavesItsSurface(const Curve& c) {
  const auto* onSurface = dynamic_cast<const SurfaceParameterCurve*>(&c);
  if (!onSurface) return false;
  const SurfaceRange s = onSurface->surface()->range();
  const ParamRange r = c.range();
  // The slack is relative to the size of the range, so that a curve running along the border is
  // not refused for rounding.
  const double su = 1e-9 * s.u.interval.length(), sv = 1e-9 * s.v.interval.length();
  for (int i = 0; i <= kCurveSamples; ++i) {
    const Vec3 uv = onSurface->curve2d()->point(r.interval.at(double(i) / kCurveSamples));
    if ((!s.u.periodic && !s.u.interval.contains(uv.x, su)) || (!s.v.periodic && !s.v.interval.contains(uv.y, sv)))
      return true;
  }
  return false;
}

// The samples have to be finite before their box means anything, so that test comes first. An
// unbounded curve is not held to the size box.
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

// Sides 0 and 1 are the lowest and highest u, 2 and 3 the lowest and highest v; f runs from 0 to 1
// along the side. The arrays in degenerateSurface use the same numbering.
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
    // A periodic direction has a seam instead of a border, and an unbounded end has no side to
    // measure.
    if (periodic[side] || open[side]) continue;
    double extent = 0;
    const Vec3 first = sidePoint(s, d, side, 0);
    for (int k = 1; k <= kSurfaceSamples; ++k)
      extent = std::max(extent, distance(first, sidePoint(s, d, side, double(k) / kSurfaceSamples)));
    // The lower bound lets true poles through. On a surface of size 1, a side longer than the
    // linear precision but no longer than 1e-5 is reported.
    if (extent > kLinearPrecision && extent <= kNearlyCollapsed * size) return true;
  }
  // The grid leaves out the borders, because tangents legitimately vanish at a pole.
  for (int i = 1; i < kSurfaceSamples; ++i) {
    for (int j = 1; j < kSurfaceSamples; ++j) {
      const auto e = s.derivatives(d.u.at(double(i) / kSurfaceSamples), d.v.at(double(j) / kSurfaceSamples), 1, 1);
      // Compares the sine of the angle between the u and v tangents with the limit, so parallel
      // tangents are caught whatever their length; a zero tangent passes the test as well.
      if (norm(cross(e[1], e[2])) <= kVanishingSpeed * norm(e[1]) * norm(e[2]) + 1e-300) return true;
    }
  }
  return false;
}

// Folds show as iso curves that cross themselves.
std::optional<Vec3> surfaceCrossing(const Surface& s) {
  const Span d = s.range().span();
  // Tries seven curves in each direction, at 1/8 to 7/8 of the span, and stops at the first
  // crossing. Where the surface yields no iso curve, that place is skipped.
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
  // Reached only when the whole grid, borders included, was finite. The box is computed last, and
  // only for a surface bounded in both directions.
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
  // Asking full() first spares the search for crossings when its result could not be recorded, as
  // with maxFaults 1 and a degenerate curve.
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
    // Tangent breaks do not depend on the depth. A break runs along a whole iso line, so one point
    // stands for it, halfway along the other direction.
    const SurfaceG1Breaks breaks = surface.g1Breaks();
    const Span d = surface.range().span();
    for (double u : breaks.u) faults.add(ZORQMIL_FAULT_G1_DISCONTINUITY, surface.point(u, d.v.mid()));
    for (double v : breaks.v) faults.add(ZORQMIL_FAULT_G1_DISCONTINUITY, surface.point(d.u.mid(), v));
  }
  return faults.take();
}

}  // namespace kernel
