// Where a point lies on an edge, and how far two edges stray from each other.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "api/call.h"
#include "api/output.h"
#include "geometry/curve.h"
#include "jmil/measure.h"
#include "store/geometry.h"
#include "topology/handles.h"

using namespace kernel;

namespace {

// The curve an edge lies on and its interval there: its own curve, or a tolerant edge's first
// coedge curve.
std::pair<CurveRef, Interval> needEdgeCurve(const Store& store, Edge e) {
  if (CurveRef c = curveOf(store, e.curve())) return {c, {e.low(), e.high()}};
  for (Coedge c : e.coedges())
    if (CurveRef sp = curveOf(store, c.pcurve()))
      return {sp,
              {std::min(c.data().pcurveLow, c.data().pcurveHigh), std::max(c.data().pcurveLow, c.data().pcurveHigh)}};
  refuse(ZORQMIL_ERR_NOT_EVALUABLE);
}

Vec3 positionOf(const Store& store, Vertex v) {
  const PointData* p = store.get<PointData>(v.point());
  if (!p) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return {p->position[0], p->position[1], p->position[2]};
}

// An exact entity's tolerance is the session's precision.
double toleranceOf(const Store& store, std::optional<double> own) {
  return std::max(store.settings.precision, own.value_or(0.0));
}

struct Deviation {
  double distance = 0;
  Vec3 onFirst, onSecond;
};

constexpr int kDeviationSamples = 32;

// The distance from the first curve's point at t to the second curve over its interval.
Deviation deviationAt(const Curve& first, double t, const Curve& second, const Interval& over) {
  const Vec3 p = first.point(t);
  const CurvePoint q = second.nearestWithin(p, over);
  return {q.distance, p, q.point};
}

// Samples along the first curve, the largest polished by golden-section search between its
// neighbours.
std::vector<Deviation> deviations(const Curve& first, const Interval& a, const Curve& second, const Interval& b) {
  std::vector<Deviation> out;
  std::vector<double> ts;
  for (int i = 0; i <= kDeviationSamples; ++i) ts.push_back(a.at(double(i) / kDeviationSamples));
  std::size_t worst = 0;
  for (std::size_t i = 0; i < ts.size(); ++i) {
    out.push_back(deviationAt(first, ts[i], second, b));
    if (out[i].distance > out[worst].distance) worst = i;
  }
  double lo = ts[worst == 0 ? 0 : worst - 1], hi = ts[std::min(worst + 1, ts.size() - 1)];
  constexpr double kGolden = 0.6180339887498949;
  for (int k = 0; k < 60 && hi - lo > 1e-12 * (1 + std::abs(hi)); ++k) {
    const double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    if (deviationAt(first, x1, second, b).distance > deviationAt(first, x2, second, b).distance)
      hi = x2;
    else
      lo = x1;
  }
  const Deviation polished = deviationAt(first, 0.5 * (lo + hi), second, b);
  if (polished.distance > out[worst].distance) out[worst] = polished;
  std::swap(out[0], out[worst]);
  return out;
}

ZORQMILVector vectorOf(const Vec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

ZORQMILResult ZORQMILEdgeContainsVector(ZORQMILTag edge, const ZORQMILVector* point, ZORQMILTag* holder) {
  return query("ZORQMILEdgeContainsVector", [&](Session& s) {
    needPointer(point), needPointer(holder);
    Edge e = need<Edge>(s.store, edge);
    const Vec3 p{point->x, point->y, point->z};
    for (Vertex v : {e.start(), e.end()}) {
      if (v && distance(positionOf(s.store, v), p) <= toleranceOf(s.store, v.tolerance())) {
        *holder = v.tag();
        return;
      }
    }
    const auto [curve, interval] = needEdgeCurve(s.store, e);
    const bool on = curve->nearestWithin(p, interval).distance <= toleranceOf(s.store, e.tolerance());
    *holder = on ? e.tag() : ZORQMIL_NO_TAG;
  });
}

ZORQMILResult ZORQMILEdgeGetDeviation(ZORQMILTag first, ZORQMILTag second, int mode, int* count, double** deviations,
                                      ZORQMILVector** firstPoints, ZORQMILVector** secondPoints) {
  return query("ZORQMILEdgeGetDeviation", [&](Session& s) {
    needPointer(count);
    const auto [a, aInterval] = needEdgeCurve(s.store, need<Edge>(s.store, first));
    const auto [b, bInterval] = needEdgeCurve(s.store, need<Edge>(s.store, second));
    if (mode != 1 && mode != 2) refuse(ZORQMIL_ERR_BAD_VALUE);
    std::vector<Deviation> found = ::deviations(*a, aInterval, *b, bInterval);
    std::vector<Deviation> back = ::deviations(*b, bInterval, *a, aInterval);
    // Mode 1 answers how far apart the edges are at worst: the second may stray further from the first
    // than the first from it. Mode 2 measures along their overlap: how far the edge that runs along the
    // other strays from it, so that a short edge doubling back over part of a long one counts as lying on it.
    const bool backFirst = mode == 1 ? back[0].distance > found[0].distance : back[0].distance < found[0].distance;
    if (backFirst) {
      std::vector<Deviation> swapped;
      for (const Deviation& d : back) swapped.push_back({d.distance, d.onSecond, d.onFirst});
      found = std::move(swapped);
    }
    if (mode == 1) found.resize(1);
    std::vector<double> distances;
    std::vector<ZORQMILVector> onFirst, onSecond;
    for (const Deviation& d : found) {
      distances.push_back(d.distance);
      onFirst.push_back(vectorOf(d.onFirst));
      onSecond.push_back(vectorOf(d.onSecond));
    }
    int n = 0;
    handOut(onFirst, &n, firstPoints);
    handOut(onSecond, &n, secondPoints);
    handOut(distances, count, deviations);
  });
}
