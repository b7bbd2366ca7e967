// Faces against their surfaces (17, 18), loops passing a vertex twice in the wrong order (19), singular
// points without a vertex (20), loops that bound
// no finite region (21), and boundaries that cross or touch themselves (22), read from the face's
// boundary in its surface's parameters. Where the boundary cannot be traced, these checks find
// nothing: a false fault costs a good model, a missed one only a repair.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "algorithms/face_queries.h"
#include "algorithms/trimmed/singular_points.h"
#include "check/checker.h"
#include "check/polygon_crossings.h"
#include "geometry/intersection.h"
#include "store/geometry.h"

namespace kernel {

namespace {

// The edge repair leaves gaps of this size alone, so smaller ones are no fault.
constexpr double kEdgeOffFaceGap = 1e-7;
constexpr int kEdgeSamples = 8;

// The surface's distance from p: a local search from the seed first, the global one to confirm
// a distance that looks too large.
double distanceFrom(const Surface& s, const Vec3& p, UV& seed, double allowed) {
  const SurfacePoint local = s.polish(p, seed, s.range().span());
  if (local.distance <= allowed) {
    seed = local.uv;
    return local.distance;
  }
  const SurfacePoint global = s.nearest(p);
  seed = global.uv;
  return std::min(local.distance, global.distance);
}

// Whether direction d of a surface closes on itself: periodic, or ending in poles at both ends.
bool closes(const ParamRange& r) {
  return r.periodic || (r.lowKind == ZORQMIL_LIMIT_POLE && r.highKind == ZORQMIL_LIMIT_POLE);
}

// Whether the box a lies within the box b, up to rounding.
bool inside(const Span& a, const Span& b) {
  const double slack = 1e-9 * (1 + b.u.length() + b.v.length());
  return a.u.low >= b.u.low - slack && a.u.high <= b.u.high + slack && a.v.low >= b.v.low - slack &&
         a.v.high <= b.v.high + slack;
}

// The directions in which a loop leaves a vertex, back along the coedge before and on along the
// one after, from the boundary samples about the vertex's sample.
struct Visit {
  double back = 0, on = 0;  // angles in (u, v)
};

Visit visitAt(const std::vector<UV>& polygon, std::size_t at) {
  const std::size_t n = polygon.size() - 1;  // the last sample repeats the first, advanced
  const UV& p = polygon[at];
  const UV& before = at == 0 ? polygon[n - 1] : polygon[at - 1];
  const UV& after = polygon[at + 1];
  const UV shift = at == 0 ? UV{polygon[n].u - polygon[0].u, polygon[n].v - polygon[0].v} : UV{};
  return {std::atan2(before.v - shift.v - p.v, before.u - shift.u - p.u), std::atan2(after.v - p.v, after.u - p.u)};
}

// Whether the angle lies in the turn anticlockwise from `from` to `to`.
bool between(double from, double to, double angle) {
  const double span = std::remainder(to - from - M_PI, 2 * M_PI) + M_PI;
  const double at = std::remainder(angle - from - M_PI, 2 * M_PI) + M_PI;
  return at > 0 && at < span;
}

// Two passes through one vertex cross there when the second's directions lie on both sides
// of the first's.
bool passesCross(const Visit& a, const Visit& b) {
  return between(a.on, a.back, b.back) != between(a.on, a.back, b.on);
}

// Passes through one vertex at different copies over a period (a seam's two sides) never
// cross: their directions there are no turn about one point.
bool sameCopy(const UV& a, const UV& b) { return std::hypot(a.u - b.u, a.v - b.v) < 1e-6; }

}  // namespace

void Checker::verticesOnFace(Face f) {
  const SurfaceRef s = surfaceOf(store_, f.surface());
  for (Vertex v : faceVertices(f)) {
    if (!hasPosition(v)) continue;
    const double allowed =
        std::max(store_.settings.precision, tolerance(v.tolerance()) + 0.5 * store_.settings.precision);
    if (s->nearest(position(v)).distance > allowed * (1 + 1e-9))
      faults_.add(ZORQMIL_FAULT_VERTEX_OFF_FACE, f.tag(), v.tag());
  }
}

void Checker::edgesOnFace(Face f) {
  const SurfaceRef s = surfaceOf(store_, f.surface());
  for (Edge e : faceEdges(f)) {
    const CurveRef c = curveOf(store_, e.curve());
    if (!c) continue;  // a tolerant edge's coedge curves lie on their surfaces by making
    const double allowed = std::max(kEdgeOffFaceGap, tolerance(e.tolerance()));
    UV seed = s->nearest(c->point(e.low())).uv;
    for (int i = 0; i <= kEdgeSamples; ++i) {
      const Vec3 p = c->point(Interval{e.low(), e.high()}.at(double(i) / kEdgeSamples));
      if (distanceFrom(*s, p, seed, allowed) > allowed) {
        faults_.add(ZORQMIL_FAULT_EDGE_OFF_FACE, f.tag(), e.tag());
        break;
      }
    }
  }
}

void Checker::singularPoints(Face f) {
  const SurfaceRef s = surfaceOf(store_, f.surface());
  const std::vector<double> heights = singularHeights(*s);
  if (heights.empty()) return;
  const FaceBoundary* b = boundary(f);
  if (!b) return;
  for (double v : heights) {
    if (!b->span.v.contains(v, 1e-9 * (1 + std::abs(v)))) continue;
    const Vec3 tip = s->point(b->span.u.mid(), v);
    const std::vector<Vertex>& vertices = faceVertices(f);
    const bool marked = std::any_of(vertices.begin(), vertices.end(), [&](Vertex x) {
      return hasPosition(x) && distance(position(x), tip) <= tolerance(x.tolerance()) + store_.settings.precision;
    });
    if (!marked) faults_.add(ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX, f.tag(), 0, &tip);
  }
}

void Checker::loopsBoundRegion(Face f) {
  const SurfaceRef s = surfaceOf(store_, f.surface());
  const SurfaceRange r = s->range();
  const FaceBoundary* b = boundary(f);
  // Loops that cross are reported as crossing, which explains whatever else looks wrong.
  if (!b || faults_.has(ZORQMIL_FAULT_BOUNDARY_SELF_X, f.tag())) return;
  if (b->loopless()) {
    if (!closes(r.u) || !closes(r.v)) faults_.add(ZORQMIL_FAULT_BAD_LOOPS, f.tag());
    return;
  }
  int outer = 0, winding = 0, singular = 0, holes = 0, turns[2] = {0, 0};
  std::vector<const LoopBoundary*> outers, inners;
  for (const LoopBoundary& l : b->loops) {
    switch (loopType(*b, l)) {
      case ZORQMIL_LOOP_INVALID: return faults_.add(ZORQMIL_FAULT_BAD_LOOPS, f.tag());
      case ZORQMIL_LOOP_OUTER:
      case ZORQMIL_LOOP_LIKELY_OUTER: ++outer, outers.push_back(&l); break;
      case ZORQMIL_LOOP_HOLE:
      case ZORQMIL_LOOP_LIKELY_HOLE: ++holes, inners.push_back(&l); break;
      case ZORQMIL_LOOP_WINDING: ++winding; break;
      case ZORQMIL_LOOP_OUTER_SINGULAR: ++singular; break;
      default: return;  // undecidable loops are given the benefit of the doubt
    }
    turns[0] += l.turns[0], turns[1] += l.turns[1];
  }
  const bool closedSurface = closes(r.u) && closes(r.v);
  const bool twoOuters = outer > 1 || (outer == 1 && winding > 0);
  // Windings on a surface open across them must cancel: a band has one loop each way round.
  const bool unevenWindings = singular == 0 && ((turns[0] != 0 && !closes(r.v)) || (turns[1] != 0 && !closes(r.u)));
  const bool onlyHoles = outer == 0 && winding == 0 && singular == 0 && holes > 0 && !closedSurface;
  // A hole lies inside the outer loop; one reaching beyond it has the face's sides mixed up.
  const bool holeOutside =
      outer == 1 && winding == 0 && singular == 0 &&
      std::any_of(inners.begin(), inners.end(), [&](const LoopBoundary* h) { return !inside(h->box, outers[0]->box); });
  if (twoOuters || unevenWindings || onlyHoles || holeOutside) faults_.add(ZORQMIL_FAULT_BAD_LOOPS, f.tag());
}

namespace {

// The traced samples' distance from the images they stand for, in (u, v) and (on the surfaces met
// here, of about unit scale) in metres.
constexpr double kSampleError = 1e-7;

// Where a touch between two loops, or two stretches of one, is looked for closely: segments of the
// traced loops this near in (u, v), as far as the face's tolerance and the samples' own error reach.
double touchReach(const FaceBoundary& b, const Surface& s, double precision) {
  const UV mid{b.span.u.mid(), b.span.v.mid()};
  const Surface::SecondOrder d = s.secondOrder(mid.u, mid.v);
  const double scale = std::min(norm(d.u), norm(d.v));  // metres per unit of u or v
  if (!(scale > 0)) return 4 * kSampleError;
  return 4 * kSampleError + std::min(1e-3, 2 * (b.tolerance + precision) / scale);
}

// The coedges a place on a traced loop lies on: its piece's, both at a sample where one piece ends
// and the next begins, and those beside a join. A run along a pole stands for no edge.
struct PlaceCoedges {
  std::vector<int> coedges;
  bool pole = false;
};

PlaceCoedges coedgesAt(const LoopBoundary& l, const PolygonPlace& p) {
  PlaceCoedges out;
  const long segments = long(l.polygon.size()) - 1, pieces = long(l.pieces.size());
  if (segments < 1 || pieces < 1 || l.polygonPiece.size() < std::size_t(segments)) return out;
  const auto wrapped = [](long k, long n) { return std::size_t(((k % n) + n) % n); };
  const auto add = [&](long piece) {
    const BoundaryPiece& x = l.pieces[wrapped(piece, pieces)];
    if (x.kind == BoundaryPiece::Kind::Coedge &&
        std::find(out.coedges.begin(), out.coedges.end(), x.coedge) == out.coedges.end())
      out.coedges.push_back(x.coedge);
  };
  std::vector<long> at{l.polygonPiece[wrapped(p.sample, segments)]};
  if (p.atSample) at.push_back(l.polygonPiece[wrapped(p.sample - 1, segments)]);
  for (long piece : at) {
    const BoundaryPiece& x = l.pieces[std::size_t(piece)];
    if (x.kind == BoundaryPiece::Kind::Coedge) {
      add(piece);
      continue;
    }
    out.pole = out.pole || x.kind == BoundaryPiece::Kind::Pole;
    add(piece - 1), add(piece + 1);
  }
  return out;
}

// Whether two curves stay within the distance of each other along the way from p to q, both near them.
bool runTogether(const Curve& a, const Interval& onA, const Curve& b, const Interval& onB, const Vec3& p, const Vec3& q,
                 double within) {
  constexpr int kSteps = 8;
  for (int i = 1; i < kSteps; ++i) {
    const CurvePoint on = a.nearestWithin(p + (q - p) * (double(i) / kSteps), onA);
    if (b.nearestWithin(on.point, onB).distance > within) return false;
  }
  return true;
}

}  // namespace

void Checker::boundaryCrossings(Face f) {
  const SurfaceRef s = surfaceOf(store_, f.surface());
  const FaceBoundary* b = boundary(f);
  if (!b) return;
  std::vector<const std::vector<UV>*> polygons;
  for (const LoopBoundary& l : b->loops) polygons.push_back(&l.polygon);
  const SurfaceRange r = s->range();
  const UV periods{r.u.periodic ? r.u.period() : 0, r.v.periodic ? r.v.period() : 0};
  const PolygonCrossings crossings(polygons, periods, touchReach(*b, *s, store_.settings.precision));
  if (const std::optional<PolygonCrossing> c =
          crossings.first([&](const PolygonCrossing& c) { return crossingExcused(f, *b, c); })) {
    const Vec3 p = s->point(c->at.u, c->at.v);
    return faults_.add(ZORQMIL_FAULT_BOUNDARY_SELF_X, f.tag(), 0, &p);
  }
  vertexTouches(f);
  if (!faults_.has(ZORQMIL_FAULT_BOUNDARY_SELF_X, f.tag())) tangentTouches(f, *b, crossings);
}

// Two edges may cross where both end at one vertex, within what the vertex and the traced images'
// error allow, where each ends at a vertex and those two lie together (a corner met by two
// vertices, within their tolerances), or short of a vertex both end at, where they run together
// from there to it. An edge that passes through another near that edge's vertex, but ends nowhere
// there itself, crosses it. The two coedges of a seam are one edge, whose images differ only by how
// they were found; a run along a pole stands for no edge and is judged by the face's vertices alone.
bool Checker::crossingExcused(Face f, const FaceBoundary& b, const PolygonCrossing& c) {
  const Vec3 p = b.surface->point(c.at.u, c.at.v);
  const PlaceCoedges first = coedgesAt(b.loops[std::size_t(c.first.polygon)], c.first),
                     second = coedgesAt(b.loops[std::size_t(c.second.polygon)], c.second);
  if (first.pole || second.pole || first.coedges.empty() || second.coedges.empty()) return meetsAtVertices(f, b, p);
  const auto edgeOf = [&](int coedge) { return Coedge::of(store_, coedge).edge(); };
  for (int x : first.coedges)
    for (int y : second.coedges)
      if (x != y && edgeOf(x) == edgeOf(y)) return true;
  const auto near = [&](Vertex v) {
    return hasPosition(v) && distance(position(v), p) <= 10 * b.tolerance + tolerance(v.tolerance());
  };
  // A ring has no vertex to end at: it ends wherever a vertex of the other side lies on it.
  const auto onRing = [&](Edge ring, const PlaceCoedges& other) {
    const CurveRef c = curveOf(store_, ring.curve());
    if (!c) return false;
    for (int y : other.coedges)
      for (Vertex v : {edgeOf(y).start(), edgeOf(y).end()})
        if (v && near(v) &&
            c->nearestWithin(position(v), {ring.low(), ring.high()}).distance <=
                tolerance(v.tolerance()) + tolerance(ring.tolerance()) + store_.settings.precision)
          return true;
    return false;
  };
  const auto endsNear = [&](const PlaceCoedges& side, const PlaceCoedges& other) {
    return std::any_of(side.coedges.begin(), side.coedges.end(), [&](int x) {
      const Edge e = edgeOf(x);
      return e.start() ? near(e.start()) || near(e.end()) : onRing(e, other);
    });
  };
  if (endsNear(first, second) && endsNear(second, first)) return true;
  // Edges that meet at a small angle may cross a little short of the vertex they share, running
  // within their tolerances of each other from there to it.
  for (int x : first.coedges)
    for (int y : second.coedges) {
      const Edge ex = edgeOf(x), ey = edgeOf(y);
      const CurveRef cx = curveOf(store_, ex.curve()), cy = curveOf(store_, ey.curve());
      if (!cx || !cy) continue;
      for (Vertex v : {ex.start(), ex.end()})
        if (v && hasPosition(v) && (v == ey.start() || v == ey.end()) &&
            runTogether(*cx, {ex.low(), ex.high()}, *cy, {ey.low(), ey.high()}, p, position(v),
                        tolerance(v.tolerance()) + std::max(tolerance(ex.tolerance()), tolerance(ey.tolerance())) +
                            store_.settings.precision))
          return true;
    }
  return false;
}

bool Checker::meetsAtVertices(Face f, const FaceBoundary& b, const Vec3& p) {
  const std::vector<Vertex>& vertices = faceVertices(f);
  return std::any_of(vertices.begin(), vertices.end(), [&](Vertex v) {
    return hasPosition(v) && distance(position(v), p) <= 10 * b.tolerance + tolerance(v.tolerance());
  });
}

// Two edges of the face that touch, within the larger of their tolerances, at a point away from every
// vertex of both: the boundary pinches the face there without a vertex to share. Touches are looked
// for where the traced loops come near each other, and decided on the edges' own curves in space; a
// tolerant edge without a curve, a seam's two sides and a run along a pole decide nothing.
void Checker::tangentTouches(Face f, const FaceBoundary& b, const PolygonCrossings& polygons) {
  std::set<std::pair<int, int>> tried;
  const double precision = store_.settings.precision;
  polygons.approaches([&](const PolygonApproach& a) {
    const PlaceCoedges first = coedgesAt(b.loops[std::size_t(a.onFirst.polygon)], a.onFirst),
                       second = coedgesAt(b.loops[std::size_t(a.onSecond.polygon)], a.onSecond);
    if (first.pole || second.pole || first.coedges.size() != 1 || second.coedges.size() != 1) return false;
    const Edge x = Coedge::of(store_, first.coedges[0]).edge(), y = Coedge::of(store_, second.coedges[0]).edge();
    if (x == y) return false;
    const CurveRef cx = curveOf(store_, x.curve()), cy = curveOf(store_, y.curve());
    if (!cx || !cy) return false;
    const double reach = std::max(tolerance(x.tolerance()), tolerance(y.tolerance())) + precision;
    // Within twice the tolerances of a vertex the edges may come together towards it; from a vertex
    // both end at, as far as they run within the reach of each other all the way to it (edges that
    // meet at a small angle may even cross a little short of their vertex).
    const auto awayFromVertices = [&](const Vec3& p, double slack) {
      for (Edge e : {x, y})
        for (Vertex v : {e.start(), e.end()}) {
          if (!v || !hasPosition(v)) continue;
          const double allowed = tolerance(v.tolerance()) + reach;
          if (distance(position(v), p) <= slack * (allowed + kSampleError)) return false;
          const bool shared = e == x && (v == y.start() || v == y.end());
          if (shared && runTogether(*cx, {x.low(), x.high()}, *cy, {y.low(), y.high()}, p, position(v), allowed))
            return false;
        }
      return true;
    };
    // Loops come near each other wherever they meet at a vertex; the curves are intersected only
    // where the samples come near elsewhere.
    if (!awayFromVertices(b.surface->point(a.first.u, a.first.v), 10)) return false;
    if (!tried.insert(std::minmax(x.tag(), y.tag())).second) return false;
    for (const CurveIntersection& hit : intersectCurves(*cx, {x.low(), x.high()}, *cy, {y.low(), y.high()}, reach))
      if (awayFromVertices(hit.point, 2)) {
        faults_.add(ZORQMIL_FAULT_BOUNDARY_SELF_X, f.tag(), 0, &hit.point);
        return true;
      }
    return false;
  });
}

// A loop that touches itself or another loop at a vertex passes through that vertex without
// ending an edge there: the vertex lies on an edge of the face of which it is no end (an omega, a
// hole touching the outer loop). These meetings cross nothing in (u, v), and the crossing search
// passes over whatever lies at a vertex, so they are found in space, vertex against edge.
void Checker::vertexTouches(Face f) {
  struct Reach {
    Edge edge;
    CurveRef curve;
    Interval interval;
    Box box;
    double tolerance = 0;
  };
  std::vector<Reach> reaches;
  const FaceBoundary* traced = boundary(f);
  for (Edge e : faceEdges(f)) {
    CurveRef c = curveOf(store_, e.curve());
    if (!c) continue;  // a tolerant edge has no curve of its own to reach a vertex
    reaches.push_back({e, c, {e.low(), e.high()}, edgeBox(e, *c, traced), tolerance(e.tolerance())});
  }
  // A ring edge has no vertex to share: a seam that ends on it meets it legally.
  std::set<Vertex> seamEnds;
  std::map<Edge, int> uses;
  for (Loop l : f.loops())
    for (Coedge c : l.coedges())
      if (++uses[c.edge()] == 2) seamEnds.insert(c.edge().start()), seamEnds.insert(c.edge().end());
  for (Vertex v : faceVertices(f)) {
    if (!hasPosition(v)) continue;
    const Vec3 p = position(v);
    for (const Reach& r : reaches) {
      if (r.edge.start() == v || r.edge.end() == v) continue;
      if (!r.edge.start() && seamEnds.count(v)) continue;
      const double allowed = tolerance(v.tolerance()) + r.tolerance;
      if (!r.box.contains(p, allowed)) continue;
      if (r.curve->nearestWithin(p, r.interval).distance > allowed) continue;
      return faults_.add(ZORQMIL_FAULT_BOUNDARY_SELF_X, f.tag(), 0, &p);
    }
  }
}

void Checker::loopOrder(Face f) {
  const FaceBoundary* b = boundary(f);
  if (!b) return;
  for (const LoopBoundary& l : b->loops) {
    if (l.isolated || l.polygon.size() < 3) continue;
    // The sample where each coedge starts, by the vertex it starts at.
    std::map<int, std::vector<std::size_t>> starts;
    for (std::size_t i = 0; i + 1 < l.polygon.size(); ++i) {
      const BoundaryPiece& piece = l.pieces[l.polygonPiece[i]];
      const bool first = i == 0 || l.pieces[l.polygonPiece[i - 1]].coedge != piece.coedge;
      if (!first || piece.kind != BoundaryPiece::Kind::Coedge) continue;
      if (Vertex v = Coedge::of(store_, piece.coedge).start()) starts[v.tag()].push_back(i);
    }
    for (const auto& [vertex, at] : starts)
      for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
          if (sameCopy(l.polygon[at[i]], l.polygon[at[j]]) &&
              passesCross(visitAt(l.polygon, at[i]), visitAt(l.polygon, at[j])))
            return faults_.add(ZORQMIL_FAULT_LOOP_ORDER, f.tag());
  }
}

}  // namespace kernel
