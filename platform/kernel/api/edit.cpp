// Local edits of topology: etching and merging vertices, turning edges, removing loops, slits
// and sheet faces.
#include "jmil/edit.h"

#include "api/call.h"
#include "geometry/curve.h"
#include "store/geometry.h"
#include "topology/editor.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

Vec3 positionOf(const Store& store, int point) {
  const PointData* p = store.get<PointData>(point);
  if (!p) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return {p->position[0], p->position[1], p->position[2]};
}

// Where on the edge's curve the point lies; refused off the edge and at its vertices.
double etchParameter(const Store& store, const Edge& e, const Vec3& p) {
  CurveRef curve = curveOf(store, e.curve());
  if (!curve) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
  const double reach = std::max(e.tolerance().value_or(0), store.settings.precision);
  CurvePoint on = curve->nearestWithin(p, {e.low(), e.high()});
  if (on.distance > reach) refuse(ZORQMIL_ERR_BAD_VALUE);
  for (Vertex v : {e.start(), e.end()})
    if (v && store.get<PointData>(v.point()) && distance(positionOf(store, v.point()), on.point) <= reach)
      refuse(ZORQMIL_ERR_BAD_VALUE);
  return on.t;
}

}  // namespace

ZORQMILResult ZORQMILEdgeEtchPoint(ZORQMILTag edge, ZORQMILTag point, ZORQMILTag* vertex, ZORQMILTag* newEdge) {
  return change("ZORQMILEdgeEtchPoint", [&](Session& s) {
    Edge e = need<Edge>(s.store, edge);
    const Vec3 p = positionOf(s.store, point);
    for (Coedge c : e.coedges())
      if (c.pcurve()) refuse(ZORQMIL_ERR_NOT_SUPPORTED);  // the coedge curves would need cutting too
    const double t = etchParameter(s.store, e, p);
    TopologyEditor edit(s.store);
    Vertex v = edit.addVertex(e.body());
    check(edit.attachPoint(v, point));
    const bool ring = e.isRing();
    Edge beyond = take(edit.splitEdge(e, v, t));
    // A ring that gains a vertex starts and ends there, once round its periodic curve.
    if (ring && curveOf(s.store, e.curve())->range().periodic)
      check(edit.attachCurve(e, e.curve(), t, t + (e.high() - e.low()), e.sense()));
    writeOut(vertex, v.tag());
    writeOut(newEdge, ring ? 0 : beyond.tag());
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
    if (e.isRing() || e.isClosed()) refuse(ZORQMIL_ERR_EDGE_CANNOT_MERGE);
    if (e.start() != v && e.end() != v) refuse(ZORQMIL_ERR_NOT_AN_END);
    if (TopologyEditor(s.store).collapseEdge(e, v) != Error::None) refuse(ZORQMIL_ERR_EDGE_CANNOT_MERGE);
  });
}

ZORQMILResult ZORQMILFaceDeleteFromSheetBody(ZORQMILTag face) {
  return change("ZORQMILFaceDeleteFromSheetBody", [&](Session& s) {
    Face f = need<Face>(s.store, face);
    for (Side side : {Side::Front, Side::Back})
      if (Shell sh = f.shell(side); sh && sh.region().solid()) refuse(ZORQMIL_ERR_BAD_TOPOLOGY);
    check(openFace(s.store, f));
  });
}
