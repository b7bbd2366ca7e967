/*
 * Closes an edge's gaps in a fixed order: first the edge itself, by a reset to an exact curve or
 * else a wider tolerance, then its vertices, whose allowance includes the edge's final tolerance.
 * The gaps are measured again after a successful reset, since the old ones belong to the replaced
 * geometry. An edge gap beyond the bound returns before the vertex loop.
 */
#include "algorithms/tolerance/edge_repair.h"

#include <algorithm>

#include "algorithms/tolerance/edge_gaps.h"
#include "algorithms/tolerance/tolerant_edges.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// A little over the gap, so that the inclusive comparisons of the check hold after rounding.
double covering(double gap) { return gap * (1 + 1e-6) + 1e-12; }

bool edgeCovered(const EdgeGaps& gaps, Edge e) {
  const double own = toleranceOf(e.tolerance());
  // Coedge curves lying apart count only for an edge that has no curve of its own.
  return gaps.offFaces <= std::max(kEdgeOnFace, own) && (e.curve() || gaps.coedgesApart <= own);
}

}  // namespace

EdgeMend mendEdge(Store& store, BoundaryCache& boundaries, Edge e, const RepairRules& rules) {
  EdgeMend out;
  EdgeGaps gaps = measureEdge(store, e);
  if (covered(gaps, e)) return out;
  if (!edgeCovered(gaps, e) && e.faces().size() >= 2 && (rules.reintersect || (rules.keepExact && !e.tolerance()))) {
    if (resetEdgeTolerance(store, boundaries, e).outcome == ZORQMIL_RESET_EXACT) {
      out.changed.push_back(e.tag());
      gaps = measureEdge(store, e);
    }
  }
  if (!edgeCovered(gaps, e)) {
    const double wanted = covering(gaps.edgeGap());
    if (wanted > rules.maxTolerance) {
      out.edgeMended = false;
      return out;
    }
    TopologyEditor(store).setTolerance(e, wanted);
    out.changed.push_back(e.tag());
  }
  const double edgeTol = toleranceOf(e.tolerance());
  for (const VertexGap& g : gaps.vertices) {
    const double own = toleranceOf(g.vertex.tolerance());
    if (g.fromCurves <= own + edgeTol && g.fromFaces <= own + kExactRadius) continue;
    // Covers the whole gap without counting on the edge's share: 2e-6 gives about 2.000003e-6.
    const double wanted = covering(std::max(g.fromCurves, g.fromFaces));
    // The setter can refuse within the bound too, as when the tolerance would reach an edge's
    // other vertex.
    if (wanted > rules.maxTolerance || setVertexTolerance(store, g.vertex, wanted) != ToleranceRefusal::None) {
      out.verticesLeft.push_back(g.vertex.tag());
      continue;
    }
    out.changed.push_back(g.vertex.tag());
  }
  return out;
}

}  // namespace kernel
