// Tolerances and repairs: tolerant edges and vertices, exact edges again, edge repair and body
// mending. Each refusal leaves the model as it was.
#include <jmil/repair.h>

#include <algorithm>
#include <set>

#include "algorithms/tolerance/edge_repair.h"
#include "algorithms/tolerance/tolerant_edges.h"
#include "api/call.h"
#include "api/output.h"
#include "api/track.h"

using namespace kernel;

namespace {

// The bound Menden and the body repair widen tolerances to.
constexpr double kMendBound = 1e-4;

// Turns a refusal of the tolerance algorithms into an interface error. Refusing leaves by
// exception, so the cases do not run into each other and only None returns to the caller.
void refuseFor(ToleranceRefusal r) {
  switch (r) {
    case ToleranceRefusal::None: return;
    case ToleranceRefusal::BadValue: refuse(ZORQMIL_ERR_BAD_VALUE);
    case ToleranceRefusal::Swallows: refuse(ZORQMIL_ERR_TOLERANCE_SWALLOWS);
    case ToleranceRefusal::NoProjection: refuse(ZORQMIL_ERR_NO_FIT);
  }
}

// Each edge or vertex changed in place.
ChangeTrack changedInPlace(const std::vector<int>& changed) {
  // Original and product are the same tag because nothing is replaced: tag 12 gives the entry 12,
  // 12, changed.
  ChangeTrack out;
  for (int tag : changed) out.push_back({tag, tag, ZORQMIL_TRACK_CHANGED});
  return out;
}

// Sorting comes first because unique only drops neighbours: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
std::vector<int> distinct(std::vector<int> tags) {
  std::sort(tags.begin(), tags.end());
  tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  return tags;
}

}  // namespace

// Frees the three arrays and then resets the struct, so a second call does not release the same
// pointers again. A null track is accepted and does nothing.
ZORQMILResult ZORQMILTrackMemoryFree(ZORQMILTplgyTrack* track) {
  return query("ZORQMILTrackMemoryFree", [&](Session&) {
    if (!track) return;
    release(track->originals), release(track->products), release(track->kinds);
    *track = ZORQMILTplgyTrack{};
  });
}

ZORQMILResult ZORQMILEdgeSetTolerance(ZORQMILTag edge, double tolerance, int* count, ZORQMILTag** edges) {
  return change("ZORQMILEdgeSetTolerance", [&](Session& s) {
    const Edge e = need<Edge>(s.store, edge);
    const ToleranceChange made = makeEdgeTolerant(s.store, e, tolerance);
    refuseFor(made.refusal);
    // Without a count pointer the list of grown edges is not handed out, and edges stays
    // unwritten.
    if (count) handOut(made.grown, count, edges);
  });
}

ZORQMILResult ZORQMILVertexSetTolerance(ZORQMILTag vertex, double tolerance) {
  return change("ZORQMILVertexSetTolerance",
                [&](Session& s) { refuseFor(setVertexTolerance(s.store, need<Vertex>(s.store, vertex), tolerance)); });
}

ZORQMILResult ZORQMILEdgeResetTolerance(ZORQMILTag edge, ZORQMILTolerResetResultEnm* outcome) {
  return change("ZORQMILEdgeResetTolerance", [&](Session& s) {
    const Edge e = need<Edge>(s.store, edge);
    const ExactCurve made = resetEdgeTolerance(s.store, s.boundaries, e);
    // Written before the refusal below, so the caller learns the reason even when the call fails.
    writeOut(outcome, made.outcome);
    if (made.outcome != ZORQMIL_RESET_EXACT) refuse(ZORQMIL_ERR_NOTHING_DONE);
  });
}

// All or nothing: the first edge that cannot be mended refuses the call, and the frame then undoes
// the edges mended before it.
ZORQMILResult ZORQMILEdgeRepair(int count, const ZORQMILTag* edges, const ZORQMILEdgeRepairOpt* options,
                                ZORQMILTplgyTrack* track) {
  return change("ZORQMILEdgeRepair", [&](Session& s) {
    if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    if (count > 0) needPointer(edges);
    const ZORQMILEdgeRepairOpt defaults;
    const ZORQMILEdgeRepairOpt& o = options ? *options : defaults;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(o.maxTolerance > 0)) refuse(ZORQMIL_ERR_BAD_VALUE);
    const RepairRules rules{o.maxTolerance, o.keepExact, o.deepRepair};
    std::vector<int> changed;
    for (int i = 0; i < count; ++i) {
      const EdgeMend m = mendEdge(s.store, s.boundaries, need<Edge>(s.store, edges[i]), rules);
      if (!m.mended()) refuse(ZORQMIL_ERR_NOTHING_DONE);
      changed.insert(changed.end(), m.changed.begin(), m.changed.end());
    }
    // Mends of several edges may report the same entity, and the track should name it once.
    handOutTrack(changedInPlace(distinct(changed)), track);
  });
}

// Unlike the edge repair above, an edge that cannot be mended does not fail the call; it is
// reported in the bad lists while the other mends stay.
ZORQMILResult ZORQMILMenden(int count, const ZORQMILTag* edges, int* nEdges, int* nVertices, ZORQMILTag** badEdges,
                            ZORQMILTag** badVertices) {
  return change("ZORQMILMenden", [&](Session& s) {
    if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    if (count > 0) needPointer(edges);
    // The order is bound, keepExact, deepRepair: exact edges are kept and the deep repair is off.
    const RepairRules rules{kMendBound, true, false};
    std::vector<int> leftEdges, leftVertices;
    for (int i = 0; i < count; ++i) {
      const Edge e = Edge::of(s.store, edges[i]);
      if (!e) continue;  // stale tags of an earlier fault list
      const EdgeMend m = mendEdge(s.store, s.boundaries, e, rules);
      // Edges and vertices are judged apart: a mended edge can still leave vertices in the second
      // list.
      if (!m.edgeMended) leftEdges.push_back(e.tag());
      leftVertices.insert(leftVertices.end(), m.verticesLeft.begin(), m.verticesLeft.end());
    }
    // Two edges that meet at a bad vertex may both report it, and a tag may be given twice.
    leftEdges = distinct(leftEdges), leftVertices = distinct(leftVertices);
    if (nEdges) handOut(leftEdges, nEdges, badEdges);
    if (nVertices) handOut(leftVertices, nVertices, badVertices);
  });
}

ZORQMILResult ZORQMILRepairBody(ZORQMILTag* body) {
  return change("ZORQMILRepairBody", [&](Session& s) {
    needPointer(body);
    const Body b = need<Body>(s.store, *body);
    const RepairRules rules{kMendBound, true, false};
    // What can be mended is; only a body with gaps of which none could be closed is refused.
    bool changed = false, left = false;
    // The edges are listed before the first mend, because mending edits the body.
    for (Edge e : b.edges().toVector()) {
      const EdgeMend m = mendEdge(s.store, s.boundaries, e, rules);
      changed = changed || !m.changed.empty();
      left = left || !m.mended();
    }
    // With three gaps of which one is closed, changed and left are both true and the call
    // succeeds. With none closed only left is true, and it is refused. A body without gaps has
    // left false and passes.
    if (left && !changed) refuse(ZORQMIL_ERR_NOTHING_DONE);
  });
}
