#include "algorithms/sewing/sliver_dropping.h"

#include <algorithm>
#include <map>
#include <optional>

#include "algorithms/sewing/edge_merging.h"
#include "algorithms/sewing/free_edge.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// The largest distance of the edge's samples from the other edge.
double apart(const FreeEdge& a, const FreeEdge& b) {
  double most = 0;
  for (const Vec3& p : a.samples) most = std::max(most, b.nearest(p).distance);
  return most;
}

// The extent of a closed edge: how far its curve strays from its vertex.
double reach(const Store& store, const Edge& e) {
  const CurveRef c = curveOf(store, e.curve());
  const Vec3 at = vertexPosition(store, e.start().tag());
  double most = 0;
  if (!c) return most;
  for (int k = 0; k <= kFreeEdgeSegments; ++k)
    most = std::max(most, distance(at, c->point(e.low() + (e.high() - e.low()) * k / kFreeEdgeSegments)));
  return most;
}

struct Sliver {
  Face face;
  std::vector<Edge> ends;  // closed edges, each shared with a neighbour
};

// The face as a pinched sliver: two free sides between the same two vertices, each within the
// tolerance of the other, and otherwise only closed edges within the tolerance of their vertex.
std::optional<Sliver> pinched(const Store& store, const Face& face, const std::map<int, const FreeEdge*>& free,
                              double tolerance) {
  std::vector<const FreeEdge*> sides;
  Sliver s{face, {}};
  for (Loop l : face.loops())
    for (Coedge c : l.coedges()) {
      const Edge e = c.edge();
      if (auto f = free.find(e.tag()); f != free.end()) {
        sides.push_back(f->second);
      } else if (e.isClosed() && e.coedges().size() == 2 && reach(store, e) <= tolerance) {
        s.ends.push_back(e);
      } else {
        return std::nullopt;
      }
    }
  if (face.loops().size() != 1 || sides.size() != 2 || s.ends.empty()) return std::nullopt;
  const FreeEdge &a = *sides[0], &b = *sides[1];
  if (a.start == a.end || std::minmax(a.start, a.end) != std::minmax(b.start, b.end)) return std::nullopt;
  if (apart(a, b) > tolerance || apart(b, a) > tolerance) return std::nullopt;
  return s;
}

}  // namespace

int dropPinchedSlivers(Store& store, const Body& body, double tolerance) {
  const std::vector<FreeEdge> edges = freeEdges(body);
  std::map<int, const FreeEdge*> free;
  for (const FreeEdge& e : edges) free.emplace(e.edge.tag(), &e);
  std::vector<Sliver> slivers;
  for (Face f : body.faces())
    if (std::optional<Sliver> s = pinched(store, f, free, tolerance)) slivers.push_back(*s);
  TopologyEditor edit(store);
  // As for collapsed edges: no vertex grows wider than the largest tolerance allows, unless it
  // already was (a tolerant corner of a trimmed sheet).
  const double widest = tolerance * kToleranceMargin;
  int dropped = 0;
  for (const Sliver& s : slivers) {
    std::vector<std::pair<Vertex, double>> grown;
    // The loops that passed the end now jump across it: its vertex covers any two of its points.
    for (const Edge& e : s.ends) grown.emplace_back(e.start(), 2 * reach(store, e));
    const bool tooWide = std::any_of(grown.begin(), grown.end(), [&](const auto& g) {
      return g.second > std::max(widest, g.first.tolerance().value_or(0));
    });
    if (tooWide || edit.removeFace(s.face) != Error::None) continue;
    for (const Edge& e : s.ends) edit.removeClosedEdge(e);
    for (const auto& [v, by] : grown)
      if (Vertex::of(store, v.tag())) edit.setTolerance(v, std::max(v.tolerance().value_or(0), by));
    ++dropped;
  }
  return dropped;
}

}  // namespace kernel
