#include "algorithms/tolerance/edge_gaps.h"

#include <algorithm>

#include "geometry/surface.h"
#include "store/geometry.h"

namespace kernel {

namespace {

constexpr int kSamples = 16;

// The distances of samples of one curve from another, over their intervals.
double apart(const CoedgeImage& a, const CoedgeImage& b) {
  double d = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const Vec3 p = a.curve->point(a.interval.at(double(i) / kSamples));
    d = std::max(d, b.curve->nearestWithin(p, b.interval).distance);
  }
  return d;
}

// Distances from a surface of points that follow on along an edge: a local search from where the
// last point was, the global one only to confirm a distance that looks like a gap. Edges run on
// every imported body, so the global search must stay the exception.
class Follower {
 public:
  explicit Follower(const Surface& s) : s_(s), span_(s.range().span()) {}
  double from(const Vec3& p) {
    if (seeded_) {
      const SurfacePoint local = s_.polish(p, seed_, span_);
      if (local.distance <= kEdgeOnFace) {
        seed_ = local.uv;
        return local.distance;
      }
    }
    const SurfacePoint global = s_.nearest(p);
    seed_ = global.uv, seeded_ = true;
    return global.distance;
  }

 private:
  const Surface& s_;
  Span span_;
  UV seed_;
  bool seeded_ = false;
};

}  // namespace

Vec3 positionOf(const Store& store, Vertex v) {
  const PointData* p = store.get<PointData>(v.point());
  return p ? Vec3{p->position[0], p->position[1], p->position[2]} : Vec3{};
}

double toleranceOf(const std::optional<double>& own) { return own ? std::max(*own, kExactRadius) : kExactRadius; }

std::optional<CoedgeImage> coedgeImage(const Store& store, Coedge c) {
  const CurveRef sp = curveOf(store, c.pcurve());
  if (!sp) return std::nullopt;
  const CoedgeData& d = c.data();
  return CoedgeImage{sp, {std::min(d.pcurveLow, d.pcurveHigh), std::max(d.pcurveLow, d.pcurveHigh)}, d.pcurveSense};
}

EdgeGaps measureEdge(const Store& store, Edge e) {
  EdgeGaps gaps;
  std::vector<SurfaceRef> surfaces;
  for (Face f : e.faces())
    if (SurfaceRef s = surfaceOf(store, f.surface())) surfaces.push_back(s);
  // The curves that run along the edge, each with its ends in the edge's direction.
  struct Run {
    CurveRef curve;
    Interval interval;
    Vec3 first, last;
  };
  std::vector<Run> runs;
  if (const CurveRef c = curveOf(store, e.curve())) {
    const Interval i{e.low(), e.high()};
    runs.push_back({c, i, c->point(e.sense() ? i.low : i.high), c->point(e.sense() ? i.high : i.low)});
    for (const SurfaceRef& s : surfaces) {
      Follower along(*s);
      for (int k = 0; k <= kSamples; ++k)
        gaps.offFaces = std::max(gaps.offFaces, along.from(c->point(i.at(double(k) / kSamples))));
    }
  } else {
    std::vector<CoedgeImage> images;
    for (Coedge c : e.coedges()) {
      std::optional<CoedgeImage> im = coedgeImage(store, c);
      if (!im) continue;
      // The coedge runs along the edge when its sense says so.
      const bool withEdge = c.sense() == im->along;
      runs.push_back({im->curve, im->interval, im->curve->point(withEdge ? im->interval.low : im->interval.high),
                      im->curve->point(withEdge ? im->interval.high : im->interval.low)});
      images.push_back(*im);
    }
    for (std::size_t k = 1; k < images.size(); ++k)
      gaps.coedgesApart = std::max(gaps.coedgesApart, apart(images[k], images[0]));
  }
  if (e.isRing()) return gaps;
  for (auto [v, atStart] : {std::pair{e.start(), true}, std::pair{e.end(), false}}) {
    if (!v) continue;
    VertexGap g{v};
    const Vec3 p = positionOf(store, v);
    for (const Run& r : runs) {
      g.fromCurves = std::max(g.fromCurves, distance(p, atStart ? r.first : r.last));
      if (e.isClosed()) g.fromCurves = std::max(g.fromCurves, distance(p, r.last));
    }
    for (const SurfaceRef& s : surfaces) g.fromFaces = std::max(g.fromFaces, Follower(*s).from(p));
    if (e.isClosed() && !gaps.vertices.empty()) break;
    gaps.vertices.push_back(g);
  }
  return gaps;
}

bool covered(const EdgeGaps& gaps, Edge e) {
  const double edgeTol = toleranceOf(e.tolerance());
  const double slack = 1 + 1e-9;
  if (gaps.offFaces > std::max(kEdgeOnFace, edgeTol) * slack) return false;
  if (!e.curve() && gaps.coedgesApart > edgeTol * slack) return false;
  for (const VertexGap& g : gaps.vertices) {
    const double own = toleranceOf(g.vertex.tolerance());
    if (g.fromCurves > (own + edgeTol) * slack || g.fromFaces > own * slack + kExactRadius) return false;
  }
  return true;
}

}  // namespace kernel
