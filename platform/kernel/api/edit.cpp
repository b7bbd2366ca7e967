// Local edits of topology: etching and merging vertices, turning edges, removing loops, slits
// and sheet faces.
#include "jmil/edit.h"

#include "algorithms/imprint/etch.h"
#include "algorithms/imprint/redundant.h"
#include "api/call.h"
#include "geometry/curve.h"
#include "store/geometry.h"
#include "topology/editor.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

// A tag that does not hold point data is refused here, before the edit begins.
Vec3 positionOf(const Store& store, int point) {
  const PointData* p = store.get<PointData>(point);
  if (!p) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return {p->position[0], p->position[1], p->position[2]};
}

}  // namespace

ZORQMILResult ZORQMILEdgeEtchPoint(ZORQMILTag edge, ZORQMILTag point, ZORQMILTag* vertex, ZORQMILTag* newEdge) {
  return change("ZORQMILEdgeEtchPoint", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    // The parameter is settled first. If the point yields none, take ends the call before etchEdge
    // touches the edge.
    const double t = take(etchParameter(s.store, e, positionOf(s.store, point)));
    const Etched etched = take(etchEdge(s.store, e, point, t));
    writeOut(vertex, etched.vertex.tag());
    writeOut(newEdge, etched.beyond.tag());
  });
}

ZORQMILResult ZORQMILLoopDeleteIsolated(ZORQMILTag loop) {
  return change("ZORQMILLoopDeleteIsolated",
                [&](Session& s) { check(TopologyEditor(s.store).removeIsolatedLoop(need<Loop>(s.store, loop))); });
}

ZORQMILResult ZORQMILFaceUnslit(ZORQMILTag face, ZORQMILTag edge) {
  return change("ZORQMILFaceUnslit", [&](Session& s) {
    check(TopologyEditor(s.store).unslit(need<Face>(s.store, face), need<Edge>(s.store, edge)));
  });
}

ZORQMILResult ZORQMILReverseEdge(ZORQMILTag edge) {
  return change("ZORQMILReverseEdge",
                [&](Session& s) { check(TopologyEditor(s.store).reverseEdge(need<Edge>(s.store, edge))); });
}

ZORQMILResult ZORQMILEdgeEulerMergeVertices(ZORQMILTag edge, ZORQMILTag vertex) {
  return change("ZORQMILEdgeEulerMergeVertices", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    Vertex v = need<Vertex>(s.store, vertex);
    // Rings are turned away before the ends are compared with the vertex.
    if (e.isRing()) refuse(ZORQMIL_ERR_EDGE_CANNOT_MERGE);
    // The vertex must be one of this edge's own ends; any other vertex gets its own error code.
    if (e.start() != v && e.end() != v) refuse(ZORQMIL_ERR_NOT_AN_END);
    // A closed edge without length, as collapsing another edge between its two vertices leaves it, collapses
    // onto its one vertex: it leaves its loops. A closed edge with length cannot.
    if (e.isClosed()) {
      // A closed edge is dealt with entirely here and never reaches collapseEdge, which gets edges
      // whose two ends differ.
      if (!dropPointEdge(s.store, e)) refuse(ZORQMIL_ERR_EDGE_CANNOT_MERGE);
      return;
    }
    // Whatever the reason for the failure, the caller sees the one code for an edge that cannot
    // merge.
    if (TopologyEditor(s.store).collapseEdge(e, v) != Error::None) refuse(ZORQMIL_ERR_EDGE_CANNOT_MERGE);
  });
}

ZORQMILResult ZORQMILFaceDeleteFromSheetBody(ZORQMILTag face) {
  return change("ZORQMILFaceDeleteFromSheetBody", [&](Session& s) {
    Face f = need<Face>(s.store, face);
    // A face can border a solid region on either side, so both are tested: one solid side is
    // enough to refuse. A side without a shell is skipped.
    for (Side side : {Side::Front, Side::Back})
      if (Shell sh = f.shell(side); sh && sh.region().solid()) refuse(ZORQMIL_ERR_BAD_TOPOLOGY);
    check(openFace(s.store, f));
  });
}
