// Bodies made over geometry: wires over curve intervals and one-face sheets over surface spans.
#include <array>
#include <cmath>
#include <optional>

#include "algorithms/face_boundary.h"
#include "algorithms/trimmed/singular_points.h"
#include "api/call.h"
#include "api/output.h"
#include "api/session_checks.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "jmil/build.h"
#include "topology/editor.h"
#include "topology/restructure.h"

using namespace kernel;

namespace {

// Builds new bodies over geometry already in the store. The wire calls check their input, pair
// each curve tag with an interval and pass the pairs to makeWire, which adds one edge per pair and
// lets VertexPlaces decide which ends share a vertex. The sheet call settles a span of the surface
// and hands it to SpanSheet, which makes one face, bounds it with loops that depend on how the
// span closes, and then rebuilds the body as a sheet. Argument checks come before any topology is
// made; only the connectedness test has to wait for the finished wire.
Coords3 coords(const Vec3& v) { return {v.x, v.y, v.z}; }

// The order of the tests picks the error: a dead tag, then a wrong class, then a curve entity that
// yields no evaluator. Callers may dereference the result without a test.
CurveRef needCurve(const Store& store, int tag) {
  if (!store.alive(tag)) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
  if (!isCurveClass(store.classOf(tag))) refuse(ZORQMIL_ERR_WRONG_CLASS);
  CurveRef c = curveOf(store, tag);
  if (!c) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return c;
}

// Tests in the same order as needCurve, so the two give matching errors for matching mistakes.
SurfaceRef needSurface(const Store& store, int tag) {
  if (!store.alive(tag)) refuse(ZORQMIL_ERR_NOT_AN_ENTITY);
  if (!isSurfaceClass(store.classOf(tag))) refuse(ZORQMIL_ERR_WRONG_CLASS);
  SurfaceRef s = surfaceOf(store, tag);
  if (!s) refuse(ZORQMIL_ERR_NOT_EVALUABLE);
  return s;
}

// Vertices at points, one per place: a point within the tolerance of an earlier one shares its
// vertex.
class VertexPlaces {
 public:
  VertexPlaces(Store& store, TopologyEditor& edit, Body body, double tolerance)
      : store_(store), edit_(edit), body_(body), tolerance_(tolerance) {}

  // Searches in order of creation and takes the first match, not the nearest; the shared vertex
  // stays at the earlier point. With tolerance 0.1 and points at x = 0, 0.08 and 0.16, the second
  // reuses the first vertex, while the third gets its own, since 0.08 was never recorded as a
  // place.
  Vertex at(const Vec3& p) {
    for (const auto& [q, v] : made_)
      if (distance(p, q) <= tolerance_) return v;
    Vertex v = edit_.addVertex(body_);
    check(edit_.attachPoint(v, createPoint(store_, coords(p))));
    made_.push_back({p, v});
    return v;
  }

 private:
  Store& store_;
  TopologyEditor& edit_;
  Body body_;
  double tolerance_;
  std::vector<std::pair<Vec3, Vertex>> made_;
};

// The curve is an entity tag, and the interval is in that curve's own parameter with low below
// high, as needInterval ensures.
struct WirePiece {
  int curve;
  Interval interval;
};

// A wire body of one shell, each piece an edge running with its curve.
std::vector<Edge> makeWire(Store& store, Body body, const std::vector<WirePiece>& pieces, double tolerance) {
  TopologyEditor edit(store);
  Shell shell = edit.addShell(body.outside());
  VertexPlaces places(store, edit, body, tolerance);
  // Edge i belongs to piece i; the index list handed out by ZORQMILCreateWireBodyFromCurve_2 rests
  // on this order.
  std::vector<Edge> edges;
  for (const WirePiece& p : pieces) {
    CurveRef c = curveOf(store, p.curve);
    // Both ends go through the same places, so a full circle finds its start again at its end and
    // becomes a closed edge on one vertex.
    Vertex start = places.at(c->point(p.interval.low));
    Vertex end = places.at(c->point(p.interval.high));
    Edge e = take(edit.addEdge(body, start, end));
    check(edit.attachCurve(e, p.curve, p.interval.low, p.interval.high, true));
    check(edit.addWireEdge(shell, e));
    edges.push_back(e);
  }
  return edges;
}

Interval needInterval(const ZORQMILDomain* interval) {
  needPointer(interval);
  // Written as a negated comparison so that a NaN bound is refused along with empty and reversed
  // intervals.
  if (!(interval->low < interval->high)) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  return {interval->low, interval->high};
}

// Pieces whose ends chain into one connected wire.
bool connected(const Body& body) { return connectedPieces(body).size() <= 1; }

}  // namespace

ZORQMILResult ZORQMILCreateWireBodyFromCurve(ZORQMILTag curve, const ZORQMILDomain* interval, ZORQMILTag* body) {
  return change("ZORQMILCreateWireBodyFromCurve", [&](Session& s) {
    needPointer(body);
    CurveRef c = needCurve(s.store, curve);
    Interval range = needInterval(interval);
    applySessionChecks(s.store, *c);
    Body b = TopologyEditor(s.store).makeBody();
    makeWire(s.store, b, {{curve, range}}, s.store.settings.precision);
    *body = b.tag();
  });
}

ZORQMILResult ZORQMILCreateWireBodyFromCurve_2(int count, const ZORQMILTag* curves, const ZORQMILDomain* intervals,
                                               const ZORQMILCreateWireBodyFromCurveOpt* options, ZORQMILTag* body,
                                               int* nEdges, ZORQMILTag** edges, int** curveIndexes) {
  return change("ZORQMILCreateWireBodyFromCurve_2", [&](Session& s) {
    needPointer(body);
    if (count <= 0) refuse(ZORQMIL_ERR_BAD_VALUE);
    needPointer(curves), needPointer(intervals);
    // Declared outside the choice below so that the reference has an object to refer to when the
    // caller passes no options.
    const ZORQMILCreateWireBodyFromCurveOpt defaults;
    const ZORQMILCreateWireBodyFromCurveOpt& o = options ? *options : defaults;
    std::vector<WirePiece> pieces;
    std::vector<int> adopted;
    for (int i = 0; i < count; ++i) {
      CurveRef c = needCurve(s.store, curves[i]);
      Interval range = needInterval(&intervals[i]);
      // Only invalid or degenerate geometry stops the call; other faults that checkCurve reports
      // are passed over.
      if (o.checkCurves)
        for (const GeometryFault& f : checkCurve(*c, {5, 1, false}))
          if (f.code == ZORQMIL_FAULT_INVALID_GEOMETRY || f.code == ZORQMIL_FAULT_DEGENERATE_GEOMETRY)
            refuse(ZORQMIL_ERR_BAD_VALUE);
      // A curve given for several pieces: each later piece's edge owns a copy.
      int tag = curves[i];
      if (std::find(adopted.begin(), adopted.end(), tag) != adopted.end())
        tag = take(createCurve(s.store, s.store.classOf(tag), c, s.store.get<CurveData>(tag)->uses));
      // Records the caller's tag, not the copy's, so every repeat is recognised: for curves 7, 7,
      // 7 the first edge takes 7 itself and the other two each take a new copy.
      adopted.push_back(curves[i]);
      pieces.push_back({tag, range});
    }
    Body b = TopologyEditor(s.store).makeBody();
    // The caller can widen the distance at which ends merge but not take it below the session
    // precision; a tolerance of 0 means the precision.
    std::vector<Edge> made = makeWire(s.store, b, pieces, std::max(o.tolerance, s.store.settings.precision));
    // Can only be asked after makeWire, because the shared vertices are what connect the pieces.
    if (o.requireConnected && !connected(b)) refuse(ZORQMIL_ERR_BAD_VALUE);
    std::vector<int> edgeTags, indexes;
    for (std::size_t i = 0; i < made.size(); ++i) edgeTags.push_back(made[i].tag()), indexes.push_back(int(i));
    // Both lists have one entry per edge, so the one count serves either; without nEdges neither
    // is handed out.
    if (nEdges && o.returnEdges) handOut(edgeTags, nEdges, edges);
    if (nEdges && o.returnIndexes) handOut(indexes, nEdges, curveIndexes);
    *body = b.tag();
  });
}

namespace {

// The boundary of a span of a surface, anticlockwise in (u, v): sides along v = v0, u = u1,
// v = v1, u = u0, each an iso-parameter curve, none where the side collapses to a pole.
class SpanSheet {
 public:
  // The tag must already have passed needSurface, as surface_ is used without a null test.
  SpanSheet(Store& store, int surface, const Span& span)
      : store_(store), edit_(store), surface_(surfaceOf(store, surface)), surfaceTag_(surface), span_(span) {}

  // The closed directions choose the loops: one closed direction gives two rings, none gives a
  // single loop of up to four sides, and both, as on a whole torus, give a face without loops.
  Body make() {
    body_ = edit_.makeBody();
    face_ = edit_.addFace(body_);
    check(edit_.attachSurface(face_, surfaceTag_, true));
    const SurfaceRange range = surface_->range();
    const bool uClosed = closes(range.u, span_.u), vClosed = closes(range.v, span_.v);
    // No edge is made where the two u ends meet. A cylinder with v from 0 to 5 gets a ring at v =
    // 0 running with u and one at v = 5 running against it, which keeps the face on the left of
    // both.
    if (uClosed && !vClosed) {
      ring(surface_->isoV(span_.v.low), span_.u, true);
      ring(surface_->isoV(span_.v.high), span_.u, false);
    } else if (vClosed && !uClosed) {
      // Here the senses swap ends: going up in v keeps the face on the left at the high u side.
      ring(surface_->isoU(span_.u.high), span_.v, true);
      ring(surface_->isoU(span_.u.low), span_.v, false);
    } else if (!uClosed && !vClosed) {
      fourSides();
    }
    rebuildAsSheet(store_, body_);
    // A span reaching a cone's apex round the whole cone has no side there to end on.
    if (!singularHeights(*surface_).empty())
      if (Result<FaceBoundaryRef> traced = traceFaceBoundary(store_, face_))
        markSingularPoints(store_, face_, *traced.value);
    return body_;
  }

 private:
  // The slack lets a full turn that rounding left slightly short still count as closed. A
  // non-periodic direction never closes, even over its whole range.
  static bool closes(const ParamRange& r, const Interval& i) {
    return r.periodic && i.length() >= r.period() - kLinearPrecision;
  }

  // The iso curve as an entity, or nothing where the side is a point.
  std::optional<int> sideCurve(const CurveRef& c, const Interval& over) {
    // Length is measured along the curve, not in the parameter: at a sphere's pole the side spans
    // a full turn of u yet has length 0. Testing first also avoids creating an entity for such a
    // side.
    if (!c || c->length(over) <= kLinearPrecision) return std::nullopt;
    return take(createCurve(store_, c->classCode(), c));
  }

  void ring(const CurveRef& c, const Interval& over, bool along) {
    std::optional<int> curve = sideCurve(c, over);
    // A collapsed end adds no loop, so a hemisphere is bounded by its one remaining ring.
    if (!curve) return;
    // The edge closes on itself and is given no vertices.
    Edge e = take(edit_.addEdge(body_, Vertex(), Vertex()));
    check(edit_.attachCurve(e, *curve, over.low, over.high, true));
    take(edit_.appendCoedge(edit_.addLoop(face_), e, along));
  }

  // Works in three passes: curves and corner merging, then vertices, then edges. Merging must
  // finish first, since a later side may still join corners that an earlier one left apart.
  void fourSides() {
    const double u0 = span_.u.low, u1 = span_.u.high, v0 = span_.v.low, v1 = span_.v.high;
    struct Side {
      CurveRef curve;
      Interval over;
      int from, to;  // corners in the edge's direction, which runs with the curve
      bool along;    // the loop runs with the edge
    };
    // Corners 0 (u0, v0), 1 (u1, v0), 2 (u1, v1), 3 (u0, v1).
    const std::array<Side, 4> sides{{{surface_->isoV(v0), span_.u, 0, 1, true},
                                     {surface_->isoU(u1), span_.v, 1, 2, true},
                                     {surface_->isoV(v1), span_.u, 3, 2, false},
                                     {surface_->isoU(u0), span_.v, 0, 3, false}}};
    const std::array<UV, 4> uv{{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}};
    std::array<std::optional<int>, 4> curves;
    std::array<int, 4> corner{0, 1, 2, 3};  // a collapsed side joins its two corners
    for (int k = 0; k < 4; ++k) {
      curves[k] = sideCurve(sides[k].curve, sides[k].over);
      if (!curves[k]) {
        // Keeping the lower index means each group of joined corners is named by its smallest
        // member, the one for which corner[k] == k. If side v = v1 collapses, corners 2 and 3 join
        // and corner becomes {0, 1, 2, 2}.
        const int keep = std::min(corner[sides[k].from], corner[sides[k].to]);
        const int gone = std::max(corner[sides[k].from], corner[sides[k].to]);
        for (int& c : corner) c = c == gone ? keep : c;
      }
    }
    std::array<Vertex, 4> vertices;
    for (int k = 0; k < 4; ++k) {
      // Only the corner that names its group gets a vertex; the slots of the others stay empty, so
      // vertices must be looked up through corner.
      if (corner[k] != k) continue;
      vertices[k] = edit_.addVertex(body_);
      check(edit_.attachPoint(vertices[k], createPoint(store_, coords(surface_->point(uv[k].u, uv[k].v)))));
    }
    Loop loop;
    for (int k = 0; k < 4; ++k) {
      if (!curves[k]) continue;
      // Made on the first side that has a curve, so a face whose sides all collapse gets no empty
      // loop.
      if (!loop) loop = edit_.addLoop(face_);
      Edge e = take(edit_.addEdge(body_, vertices[corner[sides[k].from]], vertices[corner[sides[k].to]]));
      check(edit_.attachCurve(e, *curves[k], sides[k].over.low, sides[k].over.high, true));
      take(edit_.appendCoedge(loop, e, sides[k].along));
    }
  }

  Store& store_;
  TopologyEditor edit_;
  SurfaceRef surface_;
  int surfaceTag_;
  Span span_;
  Body body_;
  Face face_;
};

// A null span means the surface's whole range. Periodic directions limit only the length, so with
// period 2π a span from 5 to 8 fits; others must lie inside the range, give or take the precision.
Span needSpan(const Surface& surface, const ZORQMILSpan* span) {
  const SurfaceRange range = surface.range();
  if (!span) return range.span();
  Span s{{span->umin, span->umax}, {span->vmin, span->vmax}};
  auto fits = [](const ParamRange& r, const Interval& i) {
    if (!(i.low < i.high)) return false;
    if (r.periodic) return i.length() <= r.period() + kLinearPrecision;
    return i.low >= r.interval.low - kLinearPrecision && i.high <= r.interval.high + kLinearPrecision;
  };
  if (!fits(range.u, s.u) || !fits(range.v, s.v)) refuse(ZORQMIL_ERR_SPAN_OUTSIDE);
  return s;
}

}  // namespace

ZORQMILResult ZORQMILSurfaceMakeSheetBody(ZORQMILTag surface, const ZORQMILSpan* span, ZORQMILTag* body) {
  return change("ZORQMILSurfaceMakeSheetBody", [&](Session& s) {
    needPointer(body);
    SurfaceRef geometry = needSurface(s.store, surface);
    Span within = needSpan(*geometry, span);
    applySessionChecks(s.store, *geometry);
    *body = SpanSheet(s.store, surface, within).make().tag();
  });
}
