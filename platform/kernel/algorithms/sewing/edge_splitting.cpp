#include "algorithms/sewing/edge_splitting.h"

#include <cmath>
#include <map>
#include <set>

#include "algorithms/sewing/box_tree.h"
#include "algorithms/sewing/free_edge.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

constexpr int kMostPasses = 8;
// Directions closer than this (the cosine of about 18 degrees) run along each other.
constexpr double kAlongCosine = 0.95;
// A vertex this many tolerances from an end of the edge is taken for that end, moved by the gap,
// not for a split: its neighbour would be a sliver that nothing matches.
constexpr double kEndMargin = 10;

struct Split {
  int edge;  // index of the free edge split
  double t;
  Vec3 point;
};

// A free edge meeting the vertex, with the unit direction it leaves the vertex in.
struct Leaving {
  int edge;
  Vec3 direction;
};

bool hasParameterCurves(const Edge& e) {
  for (Coedge c : e.coedges())
    if (c.pcurve()) return true;
  return false;
}

std::map<int, std::vector<Leaving>> freeVertices(const std::vector<FreeEdge>& edges) {
  std::map<int, std::vector<Leaving>> out;
  for (int i = 0; i < static_cast<int>(edges.size()); ++i) {
    const FreeEdge& f = edges[i];
    if (f.ring()) continue;
    out[f.start].push_back({i, f.tangentAt(f.parameterAt(0))});
    out[f.end].push_back({i, -f.tangentAt(f.parameterAt(1))});
  }
  return out;
}

// Where the vertex splits the edge, if it lies on its inside and one of its own free edges
// runs along it there.
std::optional<Split> splitFor(const FreeEdge& e, int index, int vertex, const Vec3& p,
                              const std::vector<Leaving>& leaving, double tolerance) {
  // Splitting cuts no coedge of a ring, so only other edges need their coedge curves cut too.
  if (e.start == vertex || e.end == vertex || (!e.ring() && hasParameterCurves(e.edge))) return std::nullopt;
  // A ring can only start at the vertex when its curve runs round a period, or already starts
  // there: a closed curve that is not periodic (a face's boundary lifted off its parameters).
  if (e.ring() && !e.curve->range().periodic) {
    if (distance(p, e.samples.front()) > tolerance) return std::nullopt;
    for (const Leaving& l : leaving)
      if (l.edge != index && std::abs(dot(l.direction, e.tangentAt(e.parameterAt(0)))) >= kAlongCosine)
        return Split{index, e.parameterAt(0), e.samples.front()};
    return std::nullopt;
  }
  if (!e.ring() &&
      (distance(p, e.startPoint) <= kEndMargin * tolerance || distance(p, e.endPoint) <= kEndMargin * tolerance))
    return std::nullopt;
  const CurvePoint on = e.nearest(p);
  if (on.distance > tolerance) return std::nullopt;
  const double fuzz = 1e-9 * (1 + std::abs(e.interval.length()));
  if (!e.ring() && (on.t <= e.interval.low + fuzz || on.t >= e.interval.high - fuzz)) return std::nullopt;
  const Vec3 along = e.tangentAt(on.t);
  for (const Leaving& l : leaving)
    if (l.edge != index && std::abs(dot(l.direction, along)) >= kAlongCosine) return Split{index, on.t, on.point};
  return std::nullopt;
}

std::vector<Split> findSplits(const Store& store, const std::vector<FreeEdge>& edges, double tolerance) {
  std::vector<Box> boxes;
  for (const FreeEdge& f : edges) boxes.push_back(widened(f.box, tolerance));
  const BoxTree tree(std::move(boxes));
  std::map<int, Split> byEdge;  // one per edge and pass
  for (const auto& [vertex, leaving] : freeVertices(edges)) {
    const Vec3 p = vertexPosition(store, vertex);
    Box at;
    at.add(p);
    for (int j : tree.overlapping(at)) {
      if (byEdge.count(j)) continue;
      if (std::optional<Split> s = splitFor(edges[j], j, vertex, p, leaving, tolerance)) byEdge.emplace(j, *s);
    }
  }
  std::vector<Split> out;
  for (const auto& [j, s] : byEdge) out.push_back(s);
  return out;
}

int applySplit(Store& store, const Body& body, const FreeEdge& e, const Split& s) {
  TopologyEditor edit(store);
  Vertex v = edit.addVertex(body);
  edit.attachPoint(v, createPoint(store, {s.point.x, s.point.y, s.point.z}));
  const bool ring = e.ring();
  // A ring only gains the vertex, wherever it lies; its interval is set to start there below
  // when its curve is periodic (otherwise the vertex is where the curve starts already).
  if (!edit.splitEdge(e.edge, v, ring ? e.interval.mid() : s.t)) return 0;
  // A ring that gains a vertex starts and ends there, once round its periodic curve.
  if (ring && e.curve->range().periodic)
    edit.attachCurve(e.edge, e.edge.curve(), s.t, s.t + e.interval.length(), e.sense);
  return v.tag();
}

}  // namespace

std::vector<int> splitAtForeignVertices(Store& store, const Body& body, double tolerance, CurveBoxes& boxes,
                                        const LeftFree& left) {
  std::vector<int> made;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const std::vector<FreeEdge> edges = left.without(freeEdges(body, &boxes));
    const std::vector<Split> splits = findSplits(store, edges, tolerance);
    if (splits.empty()) break;
    for (const Split& s : splits)
      if (int v = applySplit(store, body, edges[s.edge], s)) made.push_back(v);
  }
  return made;
}

}  // namespace kernel
