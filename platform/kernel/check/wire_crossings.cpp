// Wire edges that meet away from a vertex they share (11). Pairs are pruned by their boxes,
// swept along x, so that a long wire costs about what its edges do.
#include <algorithm>

#include "check/checker.h"
#include "geometry/intersection.h"
#include "store/geometry.h"

namespace kernel {

// Each pair of wire edges is compared once, no edge with itself, and adds at most one fault.
void Checker::wireCrossings(Body b) {
  struct Piece {
    Edge edge;
    CurveRef curve;
    Interval interval;
    Box box;
  };
  std::vector<Piece> pieces;
  // Edges without a curve are left out, so every piece has a curve to dereference below.
  for (Edge e : b.edges())
    if (e.isWire())
      if (CurveRef c = curveOf(store_, e.curve()))
        pieces.push_back({e, c, {e.low(), e.high()}, c->box({e.low(), e.high()})});
  std::sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) { return x.box.low.x < y.box.low.x; });
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &p = pieces[i], &q = pieces[j];
      const double reach = tolerance(p.edge.tolerance()) + tolerance(q.edge.tolerance());
      if (q.box.low.x > p.box.high.x + reach) break;
      // The pieces are ordered by x alone, so a gap in y or z rules out this pair but not those
      // after it.
      if (q.box.low.y > p.box.high.y + reach || p.box.low.y > q.box.high.y + reach ||
          q.box.low.z > p.box.high.z + reach || p.box.low.z > q.box.high.z + reach)
        continue;
      // Stays empty when the edges share no vertex, and then any meeting counts as a crossing.
      std::vector<Vertex> shared;
      for (Vertex v : {p.edge.start(), p.edge.end()})
        if (v && (v == q.edge.start() || v == q.edge.end())) shared.push_back(v);
      for (const CurveIntersection& x : intersectCurves(*p.curve, p.interval, *q.curve, q.interval, reach)) {
        // With a vertex tolerance of 0.01 and edge tolerances of 0.001 each, meetings up to 0.012
        // from the shared vertex are excused.
        const bool atShared = std::any_of(shared.begin(), shared.end(), [&](Vertex v) {
          return distance(position(v), x.point) <= tolerance(v.tolerance()) + reach;
        });
        if (atShared) continue;
        // Ordering the edges keeps the reported pair independent of their order along x.
        const Edge first = std::min(p.edge, q.edge), second = std::max(p.edge, q.edge);
        faults_.add(ZORQMIL_FAULT_WIRE_EDGES_CROSS, first.tag(), second.tag(), &x.point);
        break;
      }
    }
}

}  // namespace kernel
