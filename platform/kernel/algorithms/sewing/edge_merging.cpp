#include "algorithms/sewing/edge_merging.h"

#include <algorithm>

#include "geometry/derived_curves.h"
#include "geometry/projection.h"
#include "store/deletion.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// Projection tolerances tried in turn for a face's own boundary, as its tracing does.
constexpr double kImageTolerances[] = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5};

void eraseTag(std::vector<int>& tags, int tag) { tags.erase(std::remove(tags.begin(), tags.end(), tag), tags.end()); }
void addOnce(std::vector<int>& tags, int tag) {
  if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
}

// The centre of a small ball that holds all the balls: the best of their mean, their own centres
// and the steps towards the farthest one (each a step of a shrinking share, which closes in on the
// smallest such ball). A ball holding the others, as a tolerant corner may, is found at once.
Vec3 enclosingCentre(const std::vector<Ball>& balls) {
  constexpr int kSteps = 64;
  auto reach = [&](const Vec3& c) {
    double most = 0;
    for (const Ball& b : balls) most = std::max(most, distance(c, b.centre) + b.radius);
    return most;
  };
  Vec3 mean;
  for (const Ball& b : balls) mean += b.centre;
  mean = mean / double(balls.size());
  Vec3 best = mean;
  double bestReach = reach(mean);
  auto consider = [&](const Vec3& c) {
    const double r = reach(c);
    if (r < bestReach) best = c, bestReach = r;
  };
  for (const Ball& b : balls) consider(b.centre);
  Vec3 c = best;
  for (int k = 1; k <= kSteps; ++k) {
    const Ball* far = &balls.front();
    for (const Ball& b : balls)
      if (distance(c, b.centre) + b.radius > distance(c, far->centre) + far->radius) far = &b;
    const Vec3 away = unit(far->centre - c);
    const Vec3 farthest = far->centre + away * far->radius;
    c += (farthest - c) / double(k + 1);
    consider(c);
  }
  return best;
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
  // The kept edge's vertex stays, so that its faces keep their corners exactly; but one made by
  // splitting sits only where the other side's vertex was projected, and gives way to it.
  if (splitMade_.count(keep) && !splitMade_.count(gone)) std::swap(keep, gone);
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
  std::vector<Ball>& closed = closedVertex_[keep];
  closed.push_back({vertexPosition(store_, gone), dying.tolerance.value_or(0)});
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

// A curve through a pole comes in several pieces, which one parameter curve cannot hold; such a
// coedge takes the surviving edge's curve instead.
void EdgeMerger::keepOwnImage(const FreeEdge& gone, int fin) {
  const CoedgeData& c = *store_.get<CoedgeData>(fin);
  if (c.pcurve) return;
  const int face = store_.get<LoopData>(c.loop)->face;
  const int surfaceTag = store_.get<FaceData>(face)->surface;
  const SurfaceRef surface = surfaceOf(store_, surfaceTag);
  if (!surface) return;
  for (double tolerance : kImageTolerances) {
    const auto pieces = projectCurve(*gone.curve, gone.interval, *surface, tolerance);
    if (!pieces) continue;
    if (pieces->size() != 1) return;
    auto image = SurfaceParameterCurve::make(surface, pieces->front().curve2d);
    if (!image) return;
    Result<int> curve = createCurve(store_, ZORQMIL_CLASS_SP_CURVE, image, {surfaceTag});
    if (!curve) return;
    const Interval& i = pieces->front().interval;
    TopologyEditor(store_).attachPCurve(Coedge(store_, fin), curve.value, i.low, i.high, gone.sense == c.sense);
    return;
  }
}

void EdgeMerger::merge(const FreeEdge& keep, const FreeEdge& gone, const EdgeMatch& match) {
  LeftFree& pair = sewnFrom_[keep.edge.tag()];
  pair.add(keep), pair.add(gone);
  if (!keep.ring()) {
    mergeVertices(keep.start, match.sameDirection ? gone.start : gone.end);
    mergeVertices(keep.end, match.sameDirection ? gone.end : gone.start);
  }
  const int fin = gone.edge.data().coedges.front();
  if (match.deviation > 0.5 * store_.settings.precision) keepOwnImage(gone, fin);
  store_.modifyData<CoedgeData>(fin, [&](CoedgeData& c) {
    c.edge = keep.edge.tag();
    if (!match.sameDirection) c.sense = !c.sense;
  });
  store_.modifyData<EdgeData>(keep.edge.tag(), [&](EdgeData& d) { d.coedges.push_back(fin); });
  store_.modifyData<EdgeData>(gone.edge.tag(), [&](EdgeData& d) { d.coedges.clear(); });
  moveAttributes(gone.edge.tag(), keep.edge.tag());
  // The dying edge's face keeps its own boundary, up to that edge's tolerance off its curve.
  const double goneTolerance = gone.edge.tolerance().value_or(0);
  retire(gone);
  double& gap = closedEdge_[keep.edge.tag()];
  gap = std::max(gap, match.deviation * kToleranceMargin + goneTolerance);
}

// Where the curve of a closed edge of the vertex begins and ends, if it has one.
std::optional<Vec3> EdgeMerger::closingPoint(const Vertex& v) const {
  for (Edge e : v.edges()) {
    if (!e.isClosed()) continue;
    const CurveRef curve = curveOf(store_, e.curve());
    if (!curve) continue;
    const Vec3 p = curve->point(e.sense() ? e.low() : e.high());
    if (isFinite(p)) return p;
  }
  return std::nullopt;
}

// Moves the vertex to the middle of the vertices it stands for, itself one of them, which halves
// the tolerance that a corner loosened every way needs; a tolerant one counts with its tolerance,
// as the faces it came from end anywhere within it. A vertex that closes an edge stays where that
// edge's curve closes instead: off it, a reader that finds the edge's range by projecting its one
// vertex finds an edge of no length.
Vec3 EdgeMerger::placeVertex(const Vertex& v, const std::vector<Ball>& balls) {
  const Vec3 at = closingPoint(v).value_or(enclosingCentre(balls));
  store_.modifyData<PointData>(v.point(), [&](PointData& d) { d.position = {at.x, at.y, at.z}; });
  return at;
}

void EdgeMerger::setTolerances() {
  TopologyEditor edit(store_);
  const double exact = 0.5 * store_.settings.precision;
  for (const auto& [tag, gap] : closedEdge_) {
    Edge e = Edge::of(store_, tag);
    if (e && gap > exact) edit.setTolerance(e, std::max(e.tolerance().value_or(0), gap));
  }
  for (const auto& [vertex, merged] : closedVertex_) {
    Vertex v = Vertex::of(store_, vertex);
    if (!v) continue;
    std::vector<Ball> balls = merged;
    balls.push_back({vertexPosition(store_, vertex), v.tolerance().value_or(0)});
    const Vec3 at = placeVertex(v, balls);
    double reach = 0;
    for (const Ball& b : balls) reach = std::max(reach, distance(at, b.centre) * kToleranceMargin + b.radius);
    if (reach > exact) edit.setTolerance(v, reach);
  }
}

// Whether the vertex at one end of the edge lies within its tolerance and theirs of another edge
// at the far end: the face's boundary would touch itself there, across an edge shorter than the
// tolerances round it.
bool EdgeMerger::reachesAcross(const Edge& e, const Vertex& near, const Vertex& far) const {
  const Vec3 p = vertexPosition(store_, near.tag());
  for (Edge other : far.edges()) {
    if (other == e || other.start() == near || other.end() == near) continue;
    const CurveRef curve = curveOf(store_, other.curve());
    if (!curve || !(other.low() < other.high())) continue;
    const double allowed = near.tolerance().value_or(0) + other.tolerance().value_or(0);
    const Interval interval{other.low(), other.high()};
    // Most edges at a vertex of many lie nowhere near: their boxes tell at once.
    if (!boxes_.of(store_, other.curve(), *curve, interval).contains(p, allowed)) continue;
    if (curve->nearestWithin(p, interval).distance <= allowed) return true;
  }
  return false;
}

bool EdgeMerger::shorterThanItsGaps(const Edge& e) const {
  if (e.isRing() || e.isClosed()) return false;
  const Vertex a = e.start(), b = e.end();
  const double apart = distance(vertexPosition(store_, a.tag()), vertexPosition(store_, b.tag()));
  return apart <= a.tolerance().value_or(0) + b.tolerance().value_or(0) || reachesAcross(e, a, b) ||
         reachesAcross(e, b, a);
}

LeftFree EdgeMerger::collapseShortEdges(double largestTolerance) {
  TopologyEditor edit(store_);
  // No gap sewn needs more than the largest rung, with the margin for sampling. A collapse keeps its
  // vertex where it was and widens it over the other, so that a run of edges each shorter than
  // the gaps would otherwise snowball into one vertex over the whole run, and then over
  // everything within its reach; a vertex already wider (a tolerant corner of a trimmed sheet) may
  // still take in what lies wholly within it.
  const double widest = largestTolerance * kToleranceMargin;
  // A vertex that grows to cover a collapsed edge may come to cover its next edge too.
  std::set<int> edges;
  auto edgesAt = [&](int vertex) {
    if (const VertexData* v = store_.get<VertexData>(vertex)) edges.insert(v->edges.begin(), v->edges.end());
  };
  for (const auto& [vertex, points] : closedVertex_) edgesAt(vertex);
  std::map<int, std::vector<int>> collapsedInto;  // vertex -> the edges collapsed into it
  std::set<int> refused;
  while (!edges.empty()) {
    Edge e = Edge::of(store_, *edges.begin());
    edges.erase(edges.begin());
    if (!e || !shorterThanItsGaps(e)) continue;
    // The wider vertex stays: it may cover the other already, and a free run of short edges beside
    // a tolerant corner is then taken in one by one without growing it.
    Vertex keep = e.start(), gone = e.end();
    if (gone.tolerance().value_or(0) > keep.tolerance().value_or(0)) std::swap(keep, gone);
    const double tolKeep = keep.tolerance().value_or(0), tolGone = gone.tolerance().value_or(0);
    const double apart = distance(vertexPosition(store_, keep.tag()), vertexPosition(store_, gone.tag()));
    const double needed = std::max(tolKeep, apart + tolGone);
    if (needed > std::max(widest, tolKeep)) {
      refused.insert(e.tag());
      continue;
    }
    const int point = gone.point();
    const int edge = e.tag(), dying = gone.tag();
    if (edit.collapseEdge(e, gone) != Error::None) continue;
    if (point && !store_.inUse(point)) deleteEntities(store_, {point});
    edit.setTolerance(keep, needed);
    std::vector<int>& into = collapsedInto[keep.tag()];
    into.push_back(edge);
    const auto earlier = collapsedInto.find(dying);
    if (earlier != collapsedInto.end()) {
      into.insert(into.end(), earlier->second.begin(), earlier->second.end());
      collapsedInto.erase(earlier);
    }
    edgesAt(keep.tag());
  }
  // The run an edge still too short belongs to: itself and whatever collapsed into its vertices.
  LeftFree stuck;
  for (int tag : refused) {
    const Edge e = Edge::of(store_, tag);
    if (!e || !shorterThanItsGaps(e)) continue;
    std::vector<int> run{tag};
    for (int vertex : {e.start().tag(), e.end().tag()})
      if (const auto in = collapsedInto.find(vertex); in != collapsedInto.end())
        run.insert(run.end(), in->second.begin(), in->second.end());
    for (int edge : run)
      if (const auto pair = sewnFrom_.find(edge); pair != sewnFrom_.end()) stuck.take(pair->second);
  }
  return stuck;
}

}  // namespace kernel
