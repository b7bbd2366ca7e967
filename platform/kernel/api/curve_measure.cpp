// Parameters, lengths, boxes and points of curves; the surfaces an intersection curve lies on.
#include <algorithm>

#include "api/geometry_entities.h"
#include "api/handed_arrays.h"
#include "geometry/bspline_curve.h"
#include "geometry/derived_curves.h"
#include "geometry/tessellation.h"
#include "jmil/curve.h"

namespace kernel {

namespace {

// The interval cut to the curve's range at its bounded, non-periodic ends.
Interval clippedToRange(const Curve& curve, Interval interval) {
  const ParamRange r = curve.range();
  // A periodic curve can be followed past the ends of its range, so its interval is left as given.
  // On a range of 0 to 2 pi, the interval 6 to 7 stays whole.
  if (r.periodic) return interval;
  // Each end is cut on its own, and only against a bounded limit. On a range of 0 to 10, -5 to 20
  // becomes 0 to 10. An interval wholly outside comes back with its ends crossed: 12 to 15 becomes
  // 12 to 10, so callers can't assume low <= high.
  if (r.lowKind != ZORQMIL_LIMIT_UNBOUNDED) interval.low = std::max(interval.low, r.interval.low);
  if (r.highKind != ZORQMIL_LIMIT_UNBOUNDED) interval.high = std::min(interval.high, r.interval.high);
  return interval;
}

// Equal ends pass, so a single parameter such as 3 to 3 is a valid interval here. Reversed ends
// and NaN are refused.
Interval needOrderedInterval(const ZORQMILDomain* given, const Curve& curve) {
  const Interval interval = intervalOr(given, curve);
  if (!(interval.high >= interval.low)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return interval;
}

// The curve's defining points over the interval: its ends, and the knots of a spline between.
std::vector<CurvePoint> definingPoints(const Curve& curve, const Interval& interval) {
  // An intersection curve supplies its own defining points, so the knot search below is not used
  // for it.
  if (const auto* intersection = dynamic_cast<const IntersectionCurve*>(&curve))
    return intersection->definingPoints(interval);
  const Curve* spline = &curve;
  // A trimmed curve has its knots on its basis, and they are used unchanged as parameters of the
  // trimmed curve. The points themselves are still evaluated on the curve passed in.
  if (const auto* trimmed = dynamic_cast<const TrimmedCurve*>(&curve)) spline = trimmed->basis().get();
  // The ends are added separately and only knots strictly between them are taken, so a knot at an
  // end is not repeated. Interval 0 to 4 with knots 0, 1, 3, 4 gives the parameters 0, 1, 3, 4.
  std::vector<double> ts{interval.low};
  if (const auto* bspline = dynamic_cast<const BSplineCurve*>(spline))
    for (double k : bspline->knots())
      if (k > interval.low && k < interval.high) ts.push_back(k);
  // Skipped for a zero-length interval, which gives one point instead of the same point twice.
  if (interval.high > interval.low) ts.push_back(interval.high);
  std::vector<CurvePoint> points;
  for (double t : ts) points.push_back({t, curve.point(t), 0});
  return points;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILGetCurveDomain(ZORQMILTag curve, ZORQMILDomain* domain) {
  return query("ZORQMILGetCurveDomain", [&](Session& s) {
    needPointer(domain);
    *domain = toDomain(needCurve(s.store, curve)->range().interval);
  });
}

ZORQMILResult ZORQMILGetCurveParametrization(ZORQMILTag curve, ZORQMILParamDef* param) {
  return query("ZORQMILGetCurveParametrization", [&](Session& s) {
    needPointer(param);
    *param = toParamDef(needCurve(s.store, curve)->range());
  });
}

ZORQMILResult ZORQMILGetCurveLength(ZORQMILTag curve, const ZORQMILDomain* interval, double* length,
                                    ZORQMILDomain* used) {
  return query("ZORQMILGetCurveLength", [&](Session& s) {
    needPointer(length);
    const CurveRef c = needCurve(s.store, curve);
    // The order of the ends is checked before clipping, so only a badly given interval is refused.
    // One that clipping leaves empty goes on to the next line.
    const Interval measured = clippedToRange(*c, needOrderedInterval(interval, *c));
    // Clipping may leave equal or crossed ends, and the length is then 0 without asking the curve.
    const double l = measured.high > measured.low ? c->length(measured) : 0.0;
    *length = l;
    // Reports the interval after clipping, which may be shorter than the one asked for.
    writeOut(used, toDomain(measured));
  });
}

ZORQMILResult ZORQMILGetCurveBox(ZORQMILTag curve, const ZORQMILDomain* interval, ZORQMILVector* centre,
                                 ZORQMILVector* axes, double* halfExtents, int* count) {
  return query("ZORQMILGetCurveBox", [&](Session& s) {
    needPointer(centre);
    needPointer(axes);
    needPointer(halfExtents);
    needPointer(count);
    const CurveRef c = needCurve(s.store, curve);
    const Box box = c->box(clippedToRange(*c, needOrderedInterval(interval, *c)));
    if (box.empty()) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    // World axes; those along which the curve has extent come first and are counted.
    const Vec3 world[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Lists the world axes in output order. A box measuring 2 by 0 by 5 gives x and z first, then
    // y, so the half extents are 1, 2.5 and 0 and the count is 2.
    std::vector<int> order;
    for (int k = 0; k < 3; ++k)
      if (box.high[k] - box.low[k] > 0) order.push_back(k);
    // Taken before the flat axes are appended; afterwards the list would always hold three.
    const int extended = int(order.size());
    for (int k = 0; k < 3; ++k)
      if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    *centre = toVector((box.low + box.high) * 0.5);
    // order[i] turns an output slot into a world axis, which keeps each axis paired with its own
    // half extent.
    for (int i = 0; i < 3; ++i) {
      axes[i] = toVector(world[order[i]]);
      halfExtents[i] = 0.5 * (box.high[order[i]] - box.low[order[i]]);
    }
    *count = extended;
  });
}

ZORQMILResult ZORQMILCurveGetPoints(ZORQMILTag curve, const ZORQMILDomain* interval, bool ownPoints,
                                    double chordTolerance, double angleTolerance, double maxStep, int* count,
                                    ZORQMILVector** points, double** parameters) {
  return query("ZORQMILCurveGetPoints", [&](Session& s) {
    needPointer(count);
    const CurveRef c = needCurve(s.store, curve);
    const Interval within = needOrderedInterval(interval, *c);
    // With ownPoints the two tolerances and the maximum step are not used. The interval is not
    // clipped to the curve's range on either path, unlike for the length and the box.
    const std::vector<CurvePoint> found =
        ownPoints ? definingPoints(*c, within) : polylineOf(*c, within, {chordTolerance, angleTolerance, maxStep});
    std::vector<ZORQMILVector> xyz;
    std::vector<double> ts;
    for (const CurvePoint& p : found) {
      xyz.push_back(toVector(p.point));
      ts.push_back(p.t);
    }
    // Points and parameters come from the same loop, so they pair up by index under a single
    // count.
    handOutParallel(count, found.size(), ParallelList<ZORQMILVector>{xyz, points},
                    ParallelList<double>{ts, parameters});
  });
}

ZORQMILResult ZORQMILGetCurveCommonSurfs(ZORQMILTag curve, int* count, ZORQMILTag** surfaces) {
  return query("ZORQMILGetCurveCommonSurfs", [&](Session& s) {
    needPointer(count);
    std::vector<int> common;
    // A curve of another class is not an error: the list stays empty. Entries with a zero tag are
    // skipped too, so an intersection curve may report fewer than two surfaces.
    if (needCurve(s.store, curve)->classCode() == ZORQMIL_CLASS_INTERSECTION_CURVE)
      for (std::size_t i = 0; i < 2; ++i)
        if (int surface = builtOn(s.store, curve, i)) common.push_back(surface);
    handOut(common, count, surfaces);
  });
}
