#include "algorithms/sewing/edge_merging.h"

#include <algorithm>

#include "store/deletion.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// Samples may miss the very largest gap between two curves; the checks compare exactly.
constexpr double kToleranceMargin = 1.1;

void eraseTag(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }
void addOnce(std::vector<int>& tags, int tag) {
  if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

bool carries(const Store& store, int entity, int definition) {
  for (int a : store.find(entity)->attributes)
    if (store.get<AttributeData>(a)->definition == definition) return true;
  return false;
}

}  // namespace

int EdgeMerger::current(int vertex) const {
  for (auto it = mergedInto_.find(vertex); it != mergedInto_.end(); it = mergedInto_.find(vertex)) vertex = it->second;
  return vertex;
}

void EdgeMerger::mergeVertices(int keep, int gone) {
  keep = current(keep);
  gone = current(gone);
  if (keep == gone || !keep || !gone) return;
  // The older vertex stays: one made by splitting sits where the other side's vertex was
  // projected, which may be off the corner that the older one marks on its own faces.
  if (gone < keep) std::swap(keep, gone);
  const VertexData dying = *store_.get<VertexData>(gone);
  for (int e : dying.edges) {
    store_.modifyData<EdgeData>(e, [&](EdgeData& d) {
      if (d.start == gone) d.start = keep;
      if (d.end == gone) d.end = keep;
    });
  }
  for (int l : dying.isolatedLoops) store_.modifyData<LoopData>(l, [&](LoopData& d) { d.isolatedVertex = keep; });
  store_.modifyData<VertexData>(keep, [&](VertexData& d) {
    for (int e : dying.edges) addOnce(d.edges, e);
    d.isolatedLoops.insert(d.isolatedLoops.end(), dying.isolatedLoops.begin(), dying.isolatedLoops.end());
  });
  store_.modifyData<VertexData>(gone, [&](VertexData& d) { d.edges.clear(), d.isolatedLoops.clear(); });
  std::vector<Vec3>& closed = closedVertex_[keep];
  closed.push_back(vertexPosition(store_, gone));
  const auto earlier = closedVertex_.find(gone);
  if (earlier != closedVertex_.end()) {
    closed.insert(closed.end(), earlier->second.begin(), earlier->second.end());
    closedVertex_.erase(earlier);
  }
  moveAttributes(gone, keep);
  mergedInto_[gone] = keep;
  const int point = dying.point;
  discardEntity(store_, gone);
  if (point && !store_.inUse(point)) deleteEntities(store_, {point});
}

void EdgeMerger::moveAttributes(int from, int to) {
  for (int a : std::vector<int>(store_.find(from)->attributes)) {
    const int definition = store_.get<AttributeData>(a)->definition;
    const AttributeDefinition* d = store_.definition(definition);
    if (!d || (!d->severalPerEntity && carries(store_, to, definition))) continue;
    store_.modifyData<AttributeData>(a, [&](AttributeData& x) { x.owner = to; });
    store_.modify(from, [&](Entity& e) { eraseTag(e.attributes, a); });
    store_.modify(to, [&](Entity& e) { e.attributes.push_back(a); });
  }
}

void EdgeMerger::retire(const FreeEdge& gone) {
  const EdgeData d = gone.edge.data();
  for (int v : {d.start, d.end})
    if (v && store_.alive(v))
      store_.modifyData<VertexData>(v, [&](VertexData& x) { eraseTag(x.edges, gone.edge.tag()); });
  discardEntity(store_, gone.edge.tag());
  if (d.curve && !store_.inUse(d.curve)) deleteEntities(store_, {d.curve});
}

void EdgeMerger::merge(const FreeEdge& keep, const FreeEdge& gone, const EdgeMatch& match) {
  if (!keep.ring()) {
    mergeVertices(keep.start, match.sameDirection ? gone.start : gone.end);
    mergeVertices(keep.end, match.sameDirection ? gone.end : gone.start);
  }
  const int fin = gone.edge.data().coedges.front();
  store_.modifyData<CoedgeData>(fin, [&](CoedgeData& c) {
    c.edge = keep.edge.tag();
    if (!match.sameDirection) c.sense = !c.sense;
  });
  store_.modifyData<EdgeData>(keep.edge.tag(), [&](EdgeData& d) { d.coedges.push_back(fin); });
  store_.modifyData<EdgeData>(gone.edge.tag(), [&](EdgeData& d) { d.coedges.clear(); });
  moveAttributes(gone.edge.tag(), keep.edge.tag());
  retire(gone);
  double& gap = closedEdge_[keep.edge.tag()];
  gap = std::max(gap, match.deviation);
}

void EdgeMerger::setTolerances() {
  TopologyEditor edit(store_);
  const double exact = 0.5 * store_.settings.precision;
  auto widen = [&](auto handle, double gap) {
    if (!handle || gap <= exact) return;
    edit.setTolerance(handle, std::max(handle.tolerance().value_or(0), gap * kToleranceMargin));
  };
  for (const auto& [edge, gap] : closedEdge_) widen(Edge::of(store_, edge), gap);
  for (const auto& [vertex, points] : closedVertex_) {
    Vertex v = Vertex::of(store_, vertex);
    if (!v) continue;
    const Vec3 at = vertexPosition(store_, vertex);
    double gap = 0;
    for (const Vec3& p : points) gap = std::max(gap, distance(at, p));
    widen(v, gap);
  }
}

}  // namespace kernel
