// New curves from curves: reversal and B-splines over an interval; tangent breaks and
// intersections of curves.
#include "api/geometry_entities.h"
#include "api/handed_arrays.h"
#include "geometry/approximation.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "geometry/intersection.h"
#include "jmil/curve.h"

namespace kernel {

namespace {

// The same spline with 2 coordinates (z dropped, a curve in z = 0) or 3 (z = 0 added).
std::shared_ptr<const BSplineCurve> withCoordinates(const std::shared_ptr<const BSplineCurve>& curve, int coordinates) {
  // A copy of the record, so the shared spline is not changed. Only the coordinate count and
  // vertices are replaced below; everything else in the record carries over.
  BSplineCurveRecord r = curve->record();
  if (r.coordinates == coordinates) return curve;
  // d is the stride between vertices in the flat array and includes the weight of a rational
  // spline.
  const int d = r.vertexDimension(), n = r.vertexCount();
  std::vector<double> vertices;
  for (int i = 0; i < n; ++i) {
    const double* v = &r.vertices[size_t(i) * d];
    vertices.push_back(v[0]);
    vertices.push_back(v[1]);
    if (coordinates == 3) vertices.push_back(0.0);
    // The weight is the last number of a vertex, so it is read at d - 1 and must be written last
    // again. Going from 2 to 3 coordinates, a rational vertex (x, y, w) with d = 3 becomes (x, y,
    // 0, w).
    if (r.rational) vertices.push_back(v[d - 1]);
  }
  r.coordinates = coordinates;
  r.vertices = vertices;
  return BSplineCurve::make(r).curve;
}

// Tries the curve's own conversion first. If that gives a rational spline and the caller wants
// none, an approximation replaces it and the fit is marked not exact.
BSplineCurveFit splineOf(const Curve& curve, const Interval& interval, bool nonRational, double tolerance) {
  BSplineCurveFit fit = curve.toBSpline(interval, tolerance);
  if (fit.curve && nonRational && fit.curve->rational())
    fit = {tolerance > 0 ? approximateCurve(curve, interval, tolerance) : nullptr, false};
  // Catches a failed conversion, a failed approximation, and a zero tolerance with a rational
  // result, where no approximation is tried. Past this line fit.curve is never null.
  if (!fit.curve) refuse(ZORQMIL_ERR_TOLERANCE_NOT_MET);
  return fit;
}

// The entities a reversed curve is built on: the same surfaces, a reversed 2D curve.
std::vector<int> reversedUses(Store& store, int tag, const Curve& reversed) {
  // A zero tag means there is no such entry.
  const int first = builtOn(store, tag, 0), second = builtOn(store, tag, 1);
  // For a curve on a surface, entry 0 is the 2D curve and entry 1 the surface. This branch creates
  // an entity for the reversed 2D curve, so the function must be called inside a change.
  if (const auto* onSurface = dynamic_cast<const SurfaceParameterCurve*>(&reversed); onSurface && second)
    return {createCurveEntity(store, onSurface->curve2d()), second};
  // Both surfaces must be known; with one missing, the reversed curve is created without links.
  if (reversed.classCode() == ZORQMIL_CLASS_INTERSECTION_CURVE && first && second) return {first, second};
  return {};
}

ZORQMILCurveIntersectKindEnm kindOf(IntersectionKind kind) {
  switch (kind) {
    case IntersectionKind::Crossing: return ZORQMIL_CROSSING_SIMPLE;
    case IntersectionKind::Tangency: return ZORQMIL_CROSSING_TANGENT;
    case IntersectionKind::OverlapStart: return ZORQMIL_CROSSING_OVERLAP_START;
    case IntersectionKind::OverlapEnd: return ZORQMIL_CROSSING_OVERLAP_END;
  }
  // Reached only by a value outside the four kinds handled above.
  return ZORQMIL_CROSSING_SIMPLE;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILReverseCurve(ZORQMILTag curve, ZORQMILTag* reversed) {
  return change("ZORQMILReverseCurve", [&](Session& s) {
    needPointer(reversed);
    const CurveRef r = needCurve(s.store, curve)->reversed();
    // Must come before the next line, which dereferences r to work out the entities it is built
    // on.
    if (!r) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
    *reversed = createCurveEntity(s.store, r, reversedUses(s.store, curve, *r));
  });
}

ZORQMILResult ZORQMILGetBSplineOfCurve(ZORQMILTag curve, const ZORQMILDomain* interval, bool keep2D, bool nonRational,
                                       double tolerance, ZORQMILTag* bspline, bool* exact) {
  return change("ZORQMILGetBSplineOfCurve", [&](Session& s) {
    needPointer(bspline);
    const CurveRef c = needCurve(s.store, curve);
    const Interval over = intervalOr(interval, *c);
    // A zero-length interval is refused, though ZORQMILCurveIntersectCurve accepts one. The
    // negated form also refuses NaN ends, as the tolerance test below does for a NaN tolerance.
    if (!(over.high > over.low)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
    if (!insideRange(c->range(), over)) refuse(ZORQMIL_ERR_OUTSIDE_DOMAIN);
    // Zero is a valid tolerance, but together with nonRational it makes splineOf refuse a curve
    // whose own conversion is rational.
    if (!(tolerance >= 0)) refuse(ZORQMIL_ERR_BAD_VALUE);
    const BSplineCurveFit fit = splineOf(*c, over, nonRational, tolerance);
    // Two coordinates are kept only for a planar curve with keep2D set. A planar curve without
    // keep2D gets z = 0, and a space curve has 3 whatever the flag says.
    const auto out = withCoordinates(fit.curve, c->isPlanar() && keep2D ? 2 : 3);
    if (!out) refuse(ZORQMIL_ERR_COMPUTATION_FAILED);
    *bspline = createCurveEntity(s.store, out);
    // Written after the last step that can refuse, and skipped when the caller passed null.
    writeOut(exact, fit.exact);
  });
}

ZORQMILResult ZORQMILFindG1DiscontinuityOnBSplineCurve(ZORQMILTag curve, int* count, double** parameters) {
  return query("ZORQMILFindG1DiscontinuityOnBSplineCurve", [&](Session& s) {
    needPointer(count);
    handOut(needCurve(s.store, curve)->g1Breaks(), count, parameters);
  });
}

ZORQMILResult ZORQMILCurveIntersectCurve(ZORQMILTag first, const ZORQMILDomain* firstInterval, ZORQMILTag second,
                                         const ZORQMILDomain* secondInterval,
                                         const ZORQMILCurveIntersectCurveOpt* options, int* count,
                                         ZORQMILVector** points, double** firstParameters, double** secondParameters,
                                         int** kinds) {
  return query("ZORQMILCurveIntersectCurve", [&](Session& s) {
    needPointer(count);
    const ZORQMILCurveIntersectCurveOpt o = options ? *options : ZORQMILCurveIntersectCurveOpt{};
    const CurveRef a = needCurve(s.store, first), b = needCurve(s.store, second);
    // Both curves must be planar or neither; a mixed pair is refused, not lifted into space.
    if (a->isPlanar() != b->isPlanar()) refuse(ZORQMIL_ERR_BAD_VALUE);
    // Without the bounded option the intervals passed in are ignored and each curve is searched
    // over its whole range.
    const Interval onA = o.bounded ? intervalOr(firstInterval, *a) : a->range().interval;
    const Interval onB = o.bounded ? intervalOr(secondInterval, *b) : b->range().interval;
    if (!(onA.high >= onA.low) || !(onB.high >= onB.low)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
    std::vector<ZORQMILVector> xyz;
    std::vector<double> ta, tb;
    std::vector<int> kind;
    // The tolerance never drops below kLinearPrecision, so an option value of 0 searches with
    // kLinearPrecision.
    for (const CurveIntersection& x : intersectCurves(*a, onA, *b, onB, std::max(o.tolerance, kLinearPrecision))) {
      xyz.push_back(toVector(x.point));
      ta.push_back(x.first);
      tb.push_back(x.second);
      kind.push_back(kindOf(x.kind));
    }
    // The four lists were filled in step, so entry i in each describes the same intersection and
    // one count serves them all.
    handOutParallel(count, xyz.size(), ParallelList<ZORQMILVector>{xyz, points},
                    ParallelList<double>{ta, firstParameters}, ParallelList<double>{tb, secondParameters},
                    ParallelList<int>{kind, kinds});
  });
}
