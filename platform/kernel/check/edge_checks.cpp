// Edges against their vertices (5, 6, 7), a tolerant edge's coedge curves against each other
// (8), and edges whose two vertices nearly coincide (9).
#include <algorithm>
#include <cmath>

#include "check/checker.h"
#include "store/geometry.h"

namespace kernel {

namespace {

// Inclusive comparison of a distance with a sum of radii, forgiving rounding in the last digits.
bool within(double distance, double radius) { return distance <= radius * (1 + 1e-9) + 1e-15; }

constexpr int kDeviationSamples = 16;

}  // namespace

void Checker::edgeAgainstVertices(Edge e) {
  const CurveRef c = curveOf(store_, e.curve());
  if (!c || e.isRing()) return;
  Vertex start = e.start(), end = e.end();
  if (!hasPosition(start) || !hasPosition(end)) return;
  const double edgeTol = tolerance(e.tolerance());
  const Vec3 ps = position(start), pe = position(end);
  const double rs = tolerance(start.tolerance()) + edgeTol, re = tolerance(end.tolerance()) + edgeTol;
  const Vec3 low = c->point(e.low()), high = c->point(e.high());
  const Vec3 first = e.sense() ? low : high, last = e.sense() ? high : low;
  if (within(distance(ps, first), rs) && within(distance(pe, last), re)) return;
  // The curve's ends fit the vertices the other way round: the stored sense is wrong.
  if (!e.isClosed() && within(distance(ps, last), rs) && within(distance(pe, first), re)) {
    faults_.add(e.sense() ? ZORQMIL_FAULT_EDGE_CURVE_REVERSED : ZORQMIL_FAULT_EDGE_SENSE_STALE, e.tag());
    return;
  }
  // A vertex off the curve altogether is reported with the edge; on it, the interval is stale.
  bool off = false;
  for (auto [v, r] : {std::pair{start, rs}, std::pair{end, re}}) {
    if (within(c->nearest(position(v)).distance, r)) continue;
    faults_.add(ZORQMIL_FAULT_VERTEX_OFF_EDGE, e.tag(), v.tag());
    off = true;
  }
  if (!off) faults_.add(ZORQMIL_FAULT_EDGE_SENSE_STALE, e.tag());
}

void Checker::coedgeCurvesApart(Edge e) {
  if (curveOf(store_, e.curve())) return;
  struct Image {
    CurveRef curve;
    Interval interval;
  };
  std::vector<Image> images;
  for (Coedge c : e.coedges()) {
    CurveRef sp = curveOf(store_, c.pcurve());
    if (!sp) return;  // missing geometry, reported as such
    const double a = c.data().pcurveLow, b = c.data().pcurveHigh;
    images.push_back({sp, {std::min(a, b), std::max(a, b)}});
    // Each coedge curve must reach its coedge's vertices too.
    if (e.isRing()) continue;
    const bool along = c.data().pcurveSense;
    const Vec3 first = sp->point(along ? images.back().interval.low : images.back().interval.high);
    const Vec3 last = sp->point(along ? images.back().interval.high : images.back().interval.low);
    const double edgeTol = tolerance(e.tolerance());
    for (auto [v, p] : {std::pair{c.start(), first}, std::pair{c.end(), last}})
      if (hasPosition(v) && !within(distance(position(v), p), tolerance(v.tolerance()) + edgeTol))
        faults_.add(ZORQMIL_FAULT_VERTEX_OFF_EDGE, e.tag(), v.tag());
  }
  const double allowed = tolerance(e.tolerance());
  for (std::size_t k = 1; k < images.size(); ++k)
    for (int i = 0; i <= kDeviationSamples; ++i) {
      const Vec3 p = images[k].curve->point(images[k].interval.at(double(i) / kDeviationSamples));
      if (!within(images[0].curve->nearestWithin(p, images[0].interval).distance, allowed)) {
        faults_.add(ZORQMIL_FAULT_COEDGE_CURVES_APART, e.tag());
        return;
      }
    }
}

void Checker::edgeVerticesClose(Edge e) {
  Vertex start = e.start(), end = e.end();
  if (e.isRing() || e.isClosed() || !hasPosition(start) || !hasPosition(end)) return;
  if (within(distance(position(start), position(end)), tolerance(start.tolerance()) + tolerance(end.tolerance())))
    faults_.add(ZORQMIL_FAULT_EDGE_VERTICES_CLOSE, e.tag());
}

}  // namespace kernel
