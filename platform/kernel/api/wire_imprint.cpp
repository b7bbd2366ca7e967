// Imprinting a curve into a wire body: the curve is cut where it meets the body's vertices, and each piece
// that no edge covers yet becomes a wire edge between those vertices (new ones at free ends).
#include <algorithm>
#include <vector>

#include "api/call.h"
#include "api/output.h"
#include "geometry/curve.h"
#include "jmil/edit.h"
#include "store/geometry.h"
#include "topology/editor.h"

using namespace kernel;

namespace {

// A place along the curve, with the vertex there (0 until one is made).
struct Station {
  double t;
  int vertex;
};

Vec3 positionOf(const Store& store, const Vertex& v) {
  const PointData* p = store.get<PointData>(v.point());
  return {p->position[0], p->position[1], p->position[2]};
}

bool covered(const Store& store, const std::vector<Edge>& edges, const Vec3& p, double reach) {
  return std::any_of(edges.begin(), edges.end(), [&](const Edge& e) {
    CurveRef c = curveOf(store, e.curve());
    return c && c->nearestWithin(p, {e.low(), e.high()}).distance <= reach;
  });
}

// The shell of the region that holds wire edges, else any such shell of the body, else the region's first.
Shell wireShellOf(const Region& region) {
  for (Shell s : region.shells())
    if (!s.wireEdges().empty()) return s;
  for (Shell s : region.body().shells())
    if (!s.wireEdges().empty()) return s;
  for (Shell s : region.shells()) return s;
  return Shell();
}

}  // namespace

ZORQMILResult ZORQMILRegionImprintCurveOn(ZORQMILTag region, ZORQMILTag curve, const ZORQMILDomain* interval,
                                          int* nEdges, ZORQMILTag** edges, int* nVertices, ZORQMILTag** vertices) {
  return change("ZORQMILRegionImprintCurveOn", [&](Session& s) {
    Region r = need<Region>(s.store, region);
    needPointer(interval);
    CurveRef c = curveOf(s.store, curve);
    if (!c) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
    if (!(interval->low < interval->high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
    Body body = r.body();
    Shell shell = wireShellOf(r);
    if (!shell) refuse(ZORQMIL_ERR_BAD_VALUE);
    const double reach = s.store.settings.precision;
    const Interval span{interval->low, interval->high};

    std::vector<Station> stations;
    for (Vertex v : body.vertices()) {
      if (!s.store.get<PointData>(v.point())) continue;
      const CurvePoint on = c->nearestWithin(positionOf(s.store, v), span);
      if (on.distance <= reach) stations.push_back({on.t, v.tag()});
    }
    for (double t : {span.low, span.high}) {
      const Vec3 end = c->point(t);
      const bool met = std::any_of(stations.begin(), stations.end(),
                                   [&](const Station& st) { return distance(c->point(st.t), end) <= reach; });
      if (!met) stations.push_back({t, 0});
    }
    std::sort(stations.begin(), stations.end(), [](const Station& a, const Station& b) { return a.t < b.t; });
    std::vector<Edge> present;
    for (Edge e : body.edges()) present.push_back(e);

    TopologyEditor edit(s.store);
    std::vector<int> madeEdges, madeVertices;
    const auto vertexAt = [&](Station& st) {
      if (!st.vertex) {
        Vertex v = edit.addVertex(body);
        const Vec3 p = c->point(st.t);
        check(edit.attachPoint(v, createPoint(s.store, {p.x, p.y, p.z})));
        st.vertex = v.tag();
        madeVertices.push_back(v.tag());
      }
      return Vertex(s.store, st.vertex);
    };
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
      Station &from = stations[i], &to = stations[i + 1];
      if (distance(c->point(from.t), c->point(to.t)) <= reach) continue;
      // A piece that an edge already covers is not doubled.
      if (covered(s.store, present, c->point(0.5 * (from.t + to.t)), reach)) continue;
      Vertex a = vertexAt(from), b = vertexAt(to);
      Edge e = take(edit.addEdge(body, a, b));
      check(edit.attachCurve(e, curve, from.t, to.t, true));
      check(edit.addWireEdge(shell, e));
      madeEdges.push_back(e.tag());
    }
    if (nEdges) handOut(madeEdges, nEdges, edges);
    if (nVertices) handOut(madeVertices, nVertices, vertices);
  });
}
