// Attaching geometry to topology made without it, and detaching it again. Attachments check no
// geometric consistency beyond what is needed to find an edge's interval.
#include <cmath>

#include "api/call.h"
#include "api/session_checks.h"
#include "geometry/curve.h"
#include "jmil/build.h"
#include "topology/editor.h"

using namespace kernel;

namespace {

void needArrays(int count, const void* a, const void* b) {
  if (count < 0) refuse(ZORQMIL_ERR_BAD_VALUE);
  if (count) needPointer(a), needPointer(b);
}

void needOfClass(const Store& store, int tag, bool (*fits)(ClassCode)) {
  if (!store.alive(tag)) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
  if (!fits(store.classOf(tag))) refuse(ZORQMIL_ERR_WRONG_CLASS);
}

bool pointClass(ClassCode c) { return c == ZORQMIL_CLASS_POINT; }

Vec3 positionOf(const Store& store, const Vertex& v) {
  const PointData* p = store.get<PointData>(v.point());
  if (!p) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return {p->position[0], p->position[1], p->position[2]};
}

struct EdgeSpan {
  Interval interval;
  bool sense = true;
};

// The interval between the edge's vertices, forwards over a period; the edge runs against an
// open curve only when its vertices come in the curve's opposite order.
EdgeSpan spanBetweenVertices(const Store& store, const Edge& edge, const Curve& curve) {
  const ParamRange range = curve.range();
  if (edge.isRing()) return {range.interval, true};
  const Vec3 p0 = positionOf(store, edge.start()), p1 = positionOf(store, edge.end());
  const double precision = store.settings.precision;
  double t0 = range.wrap(curve.nearest(p0).t);
  const bool closedCurve = distance(curve.point(range.interval.low), curve.point(range.interval.high)) <= precision;
  if (edge.isClosed()) {
    if (range.periodic) return {{t0, t0 + range.period()}, true};
    return {range.interval, true};
  }
  // Two vertices at one point make an edge of no length, not the whole curve: the check then reports it
  // as too short, and repairs collapse it.
  if (distance(p0, p1) <= precision) return {{t0, t0}, true};
  double t1 = curve.nearest(p1).t;
  if (range.periodic) {
    t1 = range.wrap(t1);
    if (t1 <= t0) t1 += range.period();
    return {{t0, t1}, true};
  }
  // On a closed curve that is not periodic a vertex at the seam may sit at either end.
  if (closedCurve && t1 <= t0 && std::abs(t1 - range.interval.low) <= precision) t1 = range.interval.high;
  if (closedCurve && t1 <= t0 && std::abs(t0 - range.interval.high) <= precision) t0 = range.interval.low;
  if (t0 <= t1) return {{t0, t1}, true};
  return {{t1, t0}, false};
}

}  // namespace

ZORQMILResult ZORQMILFacesAttachSurfaces(int count, const ZORQMILTag* faces, const ZORQMILTag* surfaces,
                                         const bool* senses) {
  return change("ZORQMILFacesAttachSurfaces", [&](Session& s) {
    needArrays(count, faces, surfaces);
    if (count) needPointer(senses);
    TopologyEditor edit(s.store);
    for (int i = 0; i < count; ++i) {
      Face f = need<Face>(s.store, faces[i]);
      needOfClass(s.store, surfaces[i], isSurfaceClass);
      if (SurfaceRef g = surfaceOf(s.store, surfaces[i])) applySessionChecks(s.store, *g);
      check(edit.attachSurface(f, surfaces[i], senses[i]));
    }
  });
}

ZORQMILResult ZORQMILEdgeAttachCurves(int count, const ZORQMILTag* edges, const ZORQMILTag* curves) {
  return change("ZORQMILEdgeAttachCurves", [&](Session& s) {
    needArrays(count, edges, curves);
    TopologyEditor edit(s.store);
    for (int i = 0; i < count; ++i) {
      Edge e = need<Edge>(s.store, edges[i]);
      needOfClass(s.store, curves[i], isCurveClass);
      CurveRef c = curveOf(s.store, curves[i]);
      if (!c) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
      EdgeSpan span = spanBetweenVertices(s.store, e, *c);
      check(edit.attachCurve(e, curves[i], span.interval.low, span.interval.high, span.sense));
    }
  });
}

ZORQMILResult ZORQMILCoedgesAttachCurves(int count, const ZORQMILTag* coedges, const ZORQMILTag* curves,
                                         const ZORQMILDomain* intervals) {
  return change("ZORQMILCoedgesAttachCurves", [&](Session& s) {
    needArrays(count, coedges, curves);
    if (count) needPointer(intervals);
    TopologyEditor edit(s.store);
    for (int i = 0; i < count; ++i) {
      Coedge c = need<Coedge>(s.store, coedges[i]);
      needOfClass(s.store, curves[i], isCurveClass);
      const ZORQMILDomain& d = intervals[i];
      if (!(d.low <= d.high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
      // The coedge runs with the curve when the curve starts nearer its start vertex.
      bool sense = true;
      CurveRef g = curveOf(s.store, curves[i]);
      Vertex start = c.start(), end = c.end();
      if (g && start && end && start != end && s.store.get<PointData>(start.point()) &&
          s.store.get<PointData>(end.point())) {
        const Vec3 first = g->point(d.low);
        sense = distance(first, positionOf(s.store, start)) <= distance(first, positionOf(s.store, end));
      }
      check(edit.attachPCurve(c, curves[i], d.low, d.high, sense));
      Edge e = c.edge();
      if (!e.tolerance()) check(edit.setTolerance(e, s.store.settings.precision));
    }
  });
}

ZORQMILResult ZORQMILVertexAttachPoint(int count, const ZORQMILTag* vertices, const ZORQMILTag* points) {
  return change("ZORQMILVertexAttachPoint", [&](Session& s) {
    needArrays(count, vertices, points);
    TopologyEditor edit(s.store);
    for (int i = 0; i < count; ++i) {
      Vertex v = need<Vertex>(s.store, vertices[i]);
      needOfClass(s.store, points[i], pointClass);
      check(edit.attachPoint(v, points[i]));
    }
  });
}

ZORQMILResult ZORQMILTplgyDeleteGeom(ZORQMILTag entity) {
  return change("ZORQMILTplgyDeleteGeom", [&](Session& s) {
    TopologyEditor edit(s.store);
    if (Face f = Face::of(s.store, entity)) return check(edit.attachSurface(f, 0, f.sense()));
    if (Edge e = Edge::of(s.store, entity)) return check(edit.attachCurve(e, 0, 0, 0, e.sense()));
    if (Coedge c = Coedge::of(s.store, entity)) return check(edit.attachPCurve(c, 0, 0, 0, true));
    if (Vertex v = Vertex::of(s.store, entity)) return check(edit.attachPoint(v, 0));
    refuse(s.store.alive(entity) ? ZORQMIL_ERR_WRONG_CLASS : ZORQMIL_ERR_NOT_AN_ENTITY);
  });
}
