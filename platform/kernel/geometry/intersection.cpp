/*
 * Finds where two curves meet in two stages: rough parameter pairs, the seeds, are gathered first,
 * then each is refined on the curves themselves and kept if the remaining gap is within the
 * tolerance. Two planar curves take their seeds from Open CASCADE; if that fails, or a curve is
 * not planar, sampled polylines supply them. A hit inherits its kind from its seed, except that
 * refinement may turn a crossing into a tangency. Repeated hits are dropped before the rest are
 * sorted.
 */
#include "geometry/intersection.h"

#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/bspline_curve.h"
#include "geometry/numeric.h"
#include "geometry/units.h"

namespace kernel {

using occ_units::toOcc;

namespace {

// Tried from the tightest on, so a looser fit is used only for a curve that gives none at the
// tighter values.
constexpr double kFitTolerances[] = {1e-10, 1e-9, 1e-8};
// Every segment of one polyline is compared with every segment of the other, 256 × 256 = 65,536
// pairs, so the cost grows with the square of this number.
constexpr int kPolylineSegments = 256;
// Tangents closer than this sine make a tangency.
constexpr double kTangentSine = 1e-6;
// Hits closer than this fraction of the intervals are one: a tangency is only known to about the
// square root of the precision.
constexpr double kSameParameter = 1e-6;

// Holds references to the curves, so it must not outlive the call that was given them.
struct Pair {
  const Curve& a;
  Interval onA;
  const Curve& b;
  Interval onB;
  double tolerance;
};

std::shared_ptr<const BSplineCurve> fit(const Curve& c, const Interval& interval) {
  for (double tolerance : kFitTolerances)
    if (auto f = c.toBSpline(interval, tolerance).curve) return f;
  return nullptr;
}

// Open CASCADE counts from 1 and takes poles and weights apart, while the record counts from 0 and
// stores vertices multiplied by their weight. Coordinates and tolerance go through toOcc but knots
// do not, so parameters found there apply directly to our curves.
Handle(Geom2d_BSplineCurve) toOcc2d(const BSplineCurve& c) {
  const BSplineCurveRecord r = c.record();
  const int n = r.vertexCount(), d = r.vertexDimension();
  TColgp_Array1OfPnt2d poles(1, n);
  TColStd_Array1OfReal weights(1, n);
  for (int i = 0; i < n; ++i) {
    const double w = r.rational ? r.vertices[i * d + d - 1] : 1.0;
    poles.SetValue(i + 1, gp_Pnt2d(toOcc(r.vertices[i * d] / w), toOcc(r.vertices[i * d + 1] / w)));
    weights.SetValue(i + 1, w);
  }
  TColStd_Array1OfReal knots(1, int(r.knots.size()));
  TColStd_Array1OfInteger mults(1, int(r.knots.size()));
  for (size_t i = 0; i < r.knots.size(); ++i) {
    knots.SetValue(int(i) + 1, r.knots[i]);
    mults.SetValue(int(i) + 1, r.multiplicities[i]);
  }
  if (r.rational) return new Geom2d_BSplineCurve(poles, weights, knots, mults, r.degree);
  return new Geom2d_BSplineCurve(poles, knots, mults, r.degree);
}

// The nearest pair of points near the seed parameters, if they are within the tolerance.
std::optional<CurveIntersection> polish(const Pair& p, double s, double t, IntersectionKind kind) {
  // Half the squared distance between the curves, with its gradient and second derivatives in s
  // and t. Since r = x − y, the terms that differentiate y once carry a minus sign.
  auto objective = [&](const UV& st) {
    const auto x = p.a.derivatives(st.u, 2), y = p.b.derivatives(st.v, 2);
    const Vec3 r = x[0] - y[0];
    return numeric::Jet2{0.5 * dot(r, r),  dot(r, x[1]),
                         -dot(r, y[1]),    dot(x[1], x[1]) + dot(r, x[2]),
                         -dot(x[1], y[1]), dot(y[1], y[1]) - dot(r, y[2])};
  };
  // A seed may lie slightly outside the intervals, so it is clamped first. Neither parameter is
  // treated as periodic, which keeps the result inside the intervals.
  const UV st = numeric::minimise(objective, {p.onA, p.onB}, {p.onA.clamp(s), p.onB.clamp(t)}, false, false);
  const auto x = p.a.derivatives(st.u, 1), y = p.b.derivatives(st.v, 1);
  // The search ends at some close pair even where the curves stay apart; this test throws such
  // pairs out.
  if (distance(x[0], y[0]) > p.tolerance) return std::nullopt;
  // Scaling by both tangent lengths makes this a test on the sine of the angle, whatever the
  // parametrisation: for lengths 2 and 3 the limit is 6e-6. A vanishing tangent also gives a
  // tangency, as both sides are then 0. Overlap ends keep their kind, since tangents are parallel
  // there anyway.
  if (kind == IntersectionKind::Crossing && norm(cross(x[1], y[1])) <= kTangentSine * norm(x[1]) * norm(y[1]))
    kind = IntersectionKind::Tangency;
  return CurveIntersection{st.u, st.v, 0.5 * (x[0] + y[0]), kind};
}

bool planarPair(const Pair& p) { return p.a.isPlanar() && p.b.isPlanar(); }

// Seeds from Open CASCADE's intersection of the two B-spline images.
std::optional<std::vector<CurveIntersection>> seedsInPlane(const Pair& p) {
  const auto fa = fit(p.a, p.onA), fb = fit(p.b, p.onB);
  // No result and an empty list differ: an empty list is accepted as "no intersections", while
  // nullopt sends the caller to the polylines.
  if (!fa || !fb) return std::nullopt;
  std::vector<CurveIntersection> seeds;
  try {
    Geom2dAPI_InterCurveCurve inter(toOcc2d(*fa), toOcc2d(*fb), toOcc(p.tolerance));
    const Geom2dInt_GInter& found = inter.Intersector();
    for (int i = 1; i <= found.NbPoints(); ++i) {
      const IntRes2d_IntersectionPoint& x = found.Point(i);
      seeds.push_back({x.ParamOnFirst(), x.ParamOnSecond(), {}, IntersectionKind::Crossing});
    }
    for (int i = 1; i <= found.NbSegments(); ++i) {
      const IntRes2d_IntersectionSegment& segment = found.Segment(i);
      if (segment.HasFirstPoint())
        seeds.push_back({segment.FirstPoint().ParamOnFirst(),
                         segment.FirstPoint().ParamOnSecond(),
                         {},
                         IntersectionKind::OverlapStart});
      if (segment.HasLastPoint())
        seeds.push_back({segment.LastPoint().ParamOnFirst(),
                         segment.LastPoint().ParamOnSecond(),
                         {},
                         IntersectionKind::OverlapEnd});
    }
  } catch (const Standard_Failure&) {
    // Seeds gathered before the exception are given up, and the polyline search starts afresh.
    return std::nullopt;
  }
  return seeds;
}

// Seeds from the closest approaches of the two sampled polylines.
std::vector<CurveIntersection> seedsFromPolylines(const Pair& p) {
  const int n = kPolylineSegments;
  std::vector<Vec3> pa(n + 1), pb(n + 1);
  double longest = 0;
  for (int i = 0; i <= n; ++i) {
    pa[i] = p.a.point(p.onA.at(double(i) / n));
    pb[i] = p.b.point(p.onB.at(double(i) / n));
    if (i > 0) longest = std::max({longest, distance(pa[i], pa[i - 1]), distance(pb[i], pb[i - 1])});
  }
  std::vector<CurveIntersection> seeds;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const Vec3 ma = 0.5 * (pa[i] + pa[i + 1]), mb = 0.5 * (pb[j] + pb[j + 1]);
      // Where the curves meet inside two segments, each midpoint is about half a segment from the
      // meeting point, so the midpoints are at most about one longest segment apart. Pairs farther
      // away cannot lead to a hit worth polishing.
      if (distance(ma, mb) > longest + p.tolerance) continue;
      seeds.push_back({p.onA.at((i + 0.5) / n), p.onB.at((j + 0.5) / n), {}, IntersectionKind::Crossing});
    }
  }
  return seeds;
}

}  // namespace

std::vector<CurveIntersection> intersectCurves(const Curve& a, const Interval& onA, const Curve& b, const Interval& onB,
                                               double tolerance) {
  const Pair pair{a, onA, b, onB, tolerance};
  std::optional<std::vector<CurveIntersection>> seeds;
  if (planarPair(pair)) seeds = seedsInPlane(pair);
  if (!seeds) seeds = seedsFromPolylines(pair);
  std::vector<CurveIntersection> out;
  for (const CurveIntersection& seed : *seeds) {
    const auto hit = polish(pair, seed.first, seed.second, seed.kind);
    if (!hit) continue;
    // Neighbouring seeds often polish to the same hit, and the first one found is kept. Both
    // parameters must agree, because a curve that crosses itself passes one point at two
    // parameters. On an interval of length 50 the limit is 5e-5.
    const bool known = std::any_of(out.begin(), out.end(), [&](const CurveIntersection& o) {
      return std::abs(o.first - hit->first) <= kSameParameter * std::max(1.0, onA.length()) &&
             std::abs(o.second - hit->second) <= kSameParameter * std::max(1.0, onB.length());
    });
    if (!known) out.push_back(*hit);
  }
  std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  return out;
}

}  // namespace kernel
