/*
 * Picks out of a body the edges with a single coedge and gathers for each its curve, ends,
 * samples, box and face. An edge that cannot be described is dropped from the answer without a
 * report. Boxes come from the cache when the caller passes one, otherwise from the curve itself.
 * The answer is a snapshot, so it has to be listed again once the body's edges change.
 */
#include "algorithms/sewing/free_edge.h"

#include <algorithm>

#include "algorithms/sewing/box_tree.h"
#include "geometry/surface.h"
#include "store/geometry.h"

namespace kernel {

namespace {

// Chords between this many samples of a smooth curve sag by far less than an eighth of their length.
constexpr int kBoxSegments = 4 * kFreeEdgeSegments;
constexpr double kMostSagPerChord = 0.125;

Box sampledBox(const Curve& curve, const Interval& interval) {
  Box box;
  Vec3 previous;
  double longest = 0;
  for (int i = 0; i <= kBoxSegments; ++i) {
    const Vec3 p = curve.point(interval.at(double(i) / kBoxSegments));
    if (i > 0) longest = std::max(longest, distance(p, previous));
    box.add(p);
    previous = p;
  }
  // A full circle cut into 32 chords sags by about 0.025 of a chord, well within this margin; a
  // longest chord of 2 widens the box by 0.25.
  return widened(box, kMostSagPerChord * longest);
}

// Whether the surface meets itself across its u or v range, as a cylinder does at its seam.
bool closesOnItself(const Surface& s) {
  const SurfaceRange r = s.range();
  auto bounded = [](const ParamRange& p) {
    return p.lowKind == ZORQMIL_LIMIT_BOUNDED && p.highKind == ZORQMIL_LIMIT_BOUNDED;
  };
  if (r.u.periodic || r.v.periodic) return true;
  if (!bounded(r.u) || !bounded(r.v)) return false;
  // One coincident pair at any of the three places is enough to count as closing.
  for (double f : {0.25, 0.5, 0.75}) {
    const double u = r.u.interval.at(f), v = r.v.interval.at(f);
    if (distance(s.point(r.u.interval.low, v), s.point(r.u.interval.high, v)) <= kLinearPrecision) return true;
    if (distance(s.point(u, r.v.interval.low), s.point(u, r.v.interval.high)) <= kLinearPrecision) return true;
  }
  return false;
}

bool hasPoint(const Store& store, int vertex) {
  const VertexData* v = store.get<VertexData>(vertex);
  return v && store.get<PointData>(v->point);
}

std::optional<FreeEdge> describe(const Store& store, Edge e, CurveBoxes* boxes) {
  FreeEdge f;
  f.edge = e;
  f.curve = curveOf(store, e.curve());
  // The negated comparison rejects a NaN bound as well as an empty or reversed interval.
  if (!f.curve || !(e.low() < e.high())) return std::nullopt;
  f.interval = {e.low(), e.high()};
  f.sense = e.sense();
  f.start = e.data().start;
  f.end = e.data().end;
  if (f.start && (!hasPoint(store, f.start) || !hasPoint(store, f.end))) return std::nullopt;
  for (int i = 0; i <= kFreeEdgeSegments; ++i) {
    // For an edge running against its curve, sample 0 is taken at interval.high, so the samples
    // still begin at the edge's start.
    const Vec3 p = f.curve->point(f.parameterAt(double(i) / kFreeEdgeSegments));
    if (!isFinite(p)) return std::nullopt;
    f.samples.push_back(p);
  }
  f.startPoint = f.start ? vertexPosition(store, f.start) : f.samples.front();
  f.endPoint = f.end ? vertexPosition(store, f.end) : f.samples.back();
  f.box = boxes ? boxes->of(store, e.curve(), *f.curve, f.interval) : f.curve->box(f.interval);
  // A vertex can stand off the end of the curve, so the box is stretched to reach both.
  f.box.add(f.startPoint);
  f.box.add(f.endPoint);
  const Face face = e.coedges().toVector().front().face();
  f.face = face.tag();
  const SurfaceRef surface = face.surface() ? surfaceOf(store, face.surface()) : nullptr;
  f.faceCloses = surface && closesOnItself(*surface);
  return f;
}

}  // namespace

Box CurveBoxes::of(const Store& store, int curve, const Curve& geometry, const Interval& interval) {
  // The shape revision is part of the key so that a box found under an earlier revision is not
  // answered for a later one.
  const auto key = std::make_tuple(curve, store.shapeRevision(curve), interval.low, interval.high);
  const auto found = boxes_.find(key);
  if (found != boxes_.end()) return found->second;
  return boxes_.emplace(key, sampledBox(geometry, interval)).first->second;
}

Vec3 FreeEdge::tangentAt(double t) const {
  const std::vector<Vec3> d = curve->derivatives(t, 1);
  return unit(sense ? d[1] : -d[1]);
}

Vec3 vertexPosition(const Store& store, int vertex) {
  // Nothing is checked here; describe calls hasPoint on both vertices first.
  const Coords3& c = store.get<PointData>(store.get<VertexData>(vertex)->point)->position;
  return {c[0], c[1], c[2]};
}

std::vector<FreeEdge> freeEdges(const Body& body, CurveBoxes* boxes) {
  std::vector<FreeEdge> out;
  for (Edge e : body.edges())
    if (e.data().coedges.size() == 1)
      if (std::optional<FreeEdge> f = describe(body.store(), e, boxes)) out.push_back(std::move(*f));
  return out;
}

}  // namespace kernel
