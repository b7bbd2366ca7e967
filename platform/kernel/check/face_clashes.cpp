// Faces that intersect away from their shared edges and vertices (25). Pairs are pruned by the
// faces' boxes, swept along x; a pair clashes when an edge of one crosses the other's surface
// strictly inside that face. Two faces cutting each other with no edge through either are not
// found: the test errs towards no fault, since a false clash unstitches a good model. An edge
// that lies in the other face while its own faces stay in front of it (a pin tangent to a wall
// along its seam, a ridge resting on a plate) only touches: the faces meet along a line, neither
// entering the other's material, as they do where the surface has no edge to find.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "algorithms/face_queries.h"
#include "check/checker.h"
#include "store/geometry.h"

namespace kernel {

namespace {

constexpr int kCrossingSamples = 16;
constexpr int kBisections = 60;

struct Placed {
  Face face;
  SurfaceRef surface;
  const FaceBoundary* boundary = nullptr;
  Box box;
};

// The signed distance of p from the surface, along its normal at the nearest point.
double signedDistance(const Surface& s, const Vec3& p, const SurfacePoint& q) {
  return dot(p - q.point, s.normal(q.uv.u, q.uv.v));
}

using Samples = std::array<double, kCrossingSamples + 1>;

// The samples over which an edge moves steadily away from the surface from each of its ends:
// 1 .. low from the first, high .. n - 1 from the last. Each step must gain more than the rounding
// floor, so that a stretch lying on the surface is never taken for a departure.
struct Departures {
  int low = 0, high = kCrossingSamples;
};

Departures departures(const Samples& distances, double floor) {
  Departures out;
  auto further = [&](int from, int to) { return std::abs(distances[to]) > std::abs(distances[from]) + floor; };
  while (out.low + 1 < kCrossingSamples && further(out.low, out.low + 1)) ++out.low;
  while (out.high - 1 > 0 && further(out.high, out.high - 1)) --out.high;
  return out;
}

// The parameter in [lo, hi] where the curve passes through the surface, between two samples on
// either side of it. Each step searches only about the point before: a global search per step
// cost more than all the rest of the check, and the crossing found is confirmed globally after.
double bisect(const Curve& c, const Surface& s, double lo, double hi, double dl, UV seed) {
  const Span whole = s.range().span();
  for (int k = 0; k < kBisections; ++k) {
    const double mid = 0.5 * (lo + hi);
    const Vec3 p = c.point(mid);
    const SurfacePoint q = s.polish(p, seed, whole);
    const double dm = signedDistance(s, p, q);
    seed = q.uv;
    if ((dm < 0) == (dl < 0))
      lo = mid, dl = dm;
    else
      hi = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

// Where the edge's curve passes through the face's surface strictly inside the face, found once
// while neither the face nor the edge changes: a body is checked again after every repair.
//
// An edge leaving one of its vertices that lies on the face's boundary (a ball's seam rising from
// the plate it stands on, a line meeting a cylinder at a tangent) comes off the surface gradually:
// its first samples lie within the zone around the surface and over the face, yet the faces meet
// only at that vertex. Samples on such a departure, where the distance to the surface grows from
// the vertex on, are no touch; a touch further on shows as a distance that falls again. So are
// samples on a steady departure to the face's front from any point of the face: the edge rests on
// the face there at most (the slope of a ridge that rests on a plate, with the plate a little below).
std::optional<Vec3> Checker::edgeThroughFace(Edge e, const FaceBoundary& face, const Surface& s) {
  const std::uint64_t edgeRevision = store_.shapeRevision(e.tag()), curveRevision = store_.shapeRevision(e.curve());
  for (const FaceBoundary::EdgePassage& p : face.passages)
    if (p.edge == e.tag() && p.edgeRevision == edgeRevision && p.curveRevision == curveRevision) return p.at;
  const std::optional<Vec3> at = findPassage(e, face, s);
  face.passages.push_back({e.tag(), edgeRevision, curveRevision, at});
  return at;
}

std::optional<Vec3> Checker::findPassage(Edge e, const FaceBoundary& face, const Surface& s) {
  const CurveRef c = curveOf(store_, e.curve());
  if (!c) return std::nullopt;
  const Interval range{e.low(), e.high()};
  const double zero = std::max(face.tolerance, tolerance(e.tolerance())) * 10;
  auto inside = [&](const Vec3& p) -> std::optional<Vec3> {
    const SurfacePoint q = s.nearest(p);
    if (q.distance <= zero && contains(face, q.uv) == Containment::Inside &&
        !nearBoundary(p, face, tolerance(e.tolerance())))
      return p;
    return std::nullopt;
  };
  Samples t{}, d{};
  std::array<UV, kCrossingSamples + 1> near{};
  for (int i = 0; i <= kCrossingSamples; ++i) {
    t[i] = range.at(double(i) / kCrossingSamples);
    const Vec3 p = c->point(t[i]);
    const SurfacePoint q = s.nearest(p);
    d[i] = signedDistance(s, p, q);
    near[i] = q.uv;
  }
  const Departures away = departures(d, tolerance(std::nullopt));
  std::array<std::optional<bool>, 2> anchored;
  auto anchoredAt = [&](int end) {
    std::optional<bool>& known = anchored[end == 0 ? 0 : 1];
    if (!known) known = vertexOnBoundary(e, c->point(t[end]), face);
    return *known;
  };
  // A departure to the face's front, away from its material, leaves from a point where the edge
  // at most rests on the face, wherever on it that point lies.
  auto toFront = [&](int sample) { return d[sample] * face.orientation() > 0; };
  auto departing = [&](int i) {
    return (i <= away.low && (toFront(away.low) || anchoredAt(0))) ||
           (i >= away.high && (toFront(away.high) || anchoredAt(kCrossingSamples)));
  };
  for (int i = 1; i <= kCrossingSamples; ++i) {
    // A sample inside the edge that lies on the surface, or a change of side between two samples.
    if (i < kCrossingSamples && std::abs(d[i]) <= zero && !departing(i))
      if (auto p = inside(c->point(t[i])); p && !touchesFromOutside(e, *c, t[i], face, s, zero)) return p;
    if (std::abs(d[i - 1]) > zero && std::abs(d[i]) > zero && (d[i - 1] < 0) != (d[i] < 0))
      if (auto p = inside(c->point(bisect(*c, s, t[i - 1], t[i], d[i - 1], near[i - 1])))) return p;
  }
  return std::nullopt;
}

// Whether a point of an edge of the given tolerance lies within that and their own tolerance of
// one of the face's edges: an edge running along the face's boundary, as sewing leaves one beside
// a narrow face's own, touches the face there and does not cut it, however far inside the traced
// boundary its samples fall.
bool Checker::nearBoundary(const Vec3& p, const FaceBoundary& face, double own) {
  for (Edge e : faceEdges(Face(store_, face.face))) {
    const CurveRef c = curveOf(store_, e.curve());
    if (!c || !(e.low() < e.high())) continue;
    if (c->nearestWithin(p, {e.low(), e.high()}).distance <= own + tolerance(e.tolerance())) return true;
  }
  return false;
}

// Whether the edge's vertex at the end point lies on the face's boundary: it is one of the face's
// vertices or within tolerance of one (a vertex that sewing left beside the face's own), or its
// place on the surface is on the face's boundary.
bool Checker::vertexOnBoundary(Edge e, const Vec3& end, const FaceBoundary& face) {
  Vertex at;
  for (Vertex v : {e.start(), e.end()})
    if (v && hasPosition(v) && (!at || distance(position(v), end) < distance(position(at), end))) at = v;
  if (!at) return false;
  const Vec3 p = position(at);
  const double own = tolerance(at.tolerance());
  for (Vertex w : faceVertices(Face(store_, face.face)))
    if (w == at || (hasPosition(w) && distance(position(w), p) <= own + tolerance(w.tolerance()))) return true;
  return contains(face, face.surface->nearest(p).uv) == Containment::Boundary;
}

// Whether the edge, lying on the face's surface at t, meets the face there only from in front:
// each face of the edge, stepping off the edge into that face, first leaves the surface to the
// face's front (the side its normal faces, away from its material). A face that runs on along
// the surface (an overlap) or dips behind it enters the face's material. Steps double from the
// zone round the surface, so that a face tangent there (a cylinder along its seam) shows its
// side once it has curved away by more than that zone.
bool Checker::touchesFromOutside(Edge e, const Curve& c, double t, const FaceBoundary& face, const Surface& s,
                                 double zero) {
  Vec3 at[2];
  c.evaluate(t, 1, at);
  const Vec3 along = unit(at[1]) * (e.sense() ? 1.0 : -1.0);
  const Box box = edgeBox(e, c, nullptr);
  const double reach = std::max(norm(box.high - box.low), 4 * zero);
  if (e.coedges().empty()) return false;
  for (Coedge k : e.coedges()) {
    const Face own = k.face();
    const SurfaceRef ownSurface = surfaceOf(store_, own.surface());
    if (!ownSurface) return false;
    const SurfacePoint q = ownSurface->nearest(at[0]);
    const Vec3 normal = ownSurface->normal(q.uv.u, q.uv.v) * (own.sense() ? 1.0 : -1.0);
    // The face's material lies to the left of its coedges, seen from its front.
    const Vec3 into = unit(cross(normal, along * (k.sense() ? 1.0 : -1.0)));
    std::optional<bool> inFront;
    for (double step = zero; step <= reach && !inFront; step *= 2) {
      const Vec3 p = ownSurface->nearest(at[0] + into * step).point;
      const double off = signedDistance(s, p, s.nearest(p)) * face.orientation();
      if (std::abs(off) > zero) inFront = off > 0;
    }
    if (!inFront.value_or(false)) return false;
  }
  return true;
}

void Checker::faceClashes(Body b) {
  std::vector<Placed> faces;
  for (Face f : b.faces()) {
    Placed p{f, surfaceOf(store_, f.surface()), boundary(f), {}};
    const std::optional<Box> box = boxOf(f.tag());
    if (!p.surface || !p.boundary || !box) continue;
    p.box = *box;
    faces.push_back(p);
  }
  std::sort(faces.begin(), faces.end(), [](const Placed& x, const Placed& y) { return x.box.low.x < y.box.low.x; });
  const double slack = 1e-7;
  std::map<int, Box> edgeBoxes;
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size() && faces[j].box.low.x <= faces[i].box.high.x + slack; ++j) {
      const Placed &p = faces[i], &q = faces[j];
      if (q.box.low.y > p.box.high.y + slack || p.box.low.y > q.box.high.y + slack ||
          q.box.low.z > p.box.high.z + slack || p.box.low.z > q.box.high.z + slack)
        continue;
      const std::vector<Edge>&pEdges = faceEdges(p.face), &qEdges = faceEdges(q.face);
      auto shared = [](const std::vector<Edge>& edges, Edge e) {
        return std::find(edges.begin(), edges.end(), e) != edges.end();
      };
      // Only an edge that reaches into the other face's box can pass through that face.
      auto reaches = [&](Edge e, const Placed& own, const Box& box) {
        auto found = edgeBoxes.find(e.tag());
        if (found == edgeBoxes.end()) {
          const CurveRef c = curveOf(store_, e.curve());
          found = edgeBoxes.emplace(e.tag(), c ? edgeBox(e, *c, own.boundary) : Box{}).first;
        }
        const Box& b = found->second;
        return b.empty() ||
               (b.low.x <= box.high.x + slack && box.low.x <= b.high.x + slack && b.low.y <= box.high.y + slack &&
                box.low.y <= b.high.y + slack && b.low.z <= box.high.z + slack && box.low.z <= b.high.z + slack);
      };
      std::optional<Vec3> at;
      for (Edge e : pEdges)
        if (!at && !shared(qEdges, e) && reaches(e, p, q.box)) at = edgeThroughFace(e, *q.boundary, *q.surface);
      for (Edge e : qEdges)
        if (!at && !shared(pEdges, e) && reaches(e, q, p.box)) at = edgeThroughFace(e, *p.boundary, *p.surface);
      if (!at) continue;
      const Face first = std::min(p.face, q.face), second = std::max(p.face, q.face);
      faults_.add(ZORQMIL_FAULT_FACES_CLASH, first.tag(), second.tag(), &*at);
    }
}

}  // namespace kernel
