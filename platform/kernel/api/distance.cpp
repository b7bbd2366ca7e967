// Nearest points between points, curves, surfaces, vertices and edges. Geometry counts
// unbounded (the whole range of a curve or surface), an edge only over its interval.
#include <algorithm>
#include <cmath>
#include <optional>

#include "algorithms/bridge/shape_distance.h"
#include "api/geometry_entities.h"
#include "jmil/measure.h"

namespace kernel {

namespace {

// Alternating projections stop when a step moves less than this, or after so many.
constexpr double kSettled = 1e-13;
constexpr int kMostSteps = 50;
// The curve is cut into this many steps and the loops include both ends, so a curve gives 49
// samples.
constexpr int kCurveSamples = 48;
// Steps along each of u and v. With both ends included, a surface gives 13 x 13 = 169 samples.
constexpr int kSurfaceSamples = 12;

// What a distance is measured to.
struct Target {
  int tag = 0;
  // One of point, curve and surface is set. The functions below test point, then curve, and take
  // the surface without a test when both are empty.
  std::optional<Vec3> point;
  CurveRef curve;
  Interval interval;     // of the curve: its range, or an edge's interval
  bool bounded = false;  // an edge: the curve over its interval only
  SurfaceRef surface;
};

// A nearest point with its parameters. On a curve u holds the curve parameter and v stays 0; on a
// point both stay 0.
struct Foot {
  Vec3 point;
  double u = 0, v = 0;
};

Target geometryTarget(const Store& store, int tag) {
  Target t{tag};
  if (store.classOf(tag) == ZORQMIL_CLASS_POINT) {
    t.point = needPoint(store, tag);
  } else if (isCurveClass(store.classOf(tag))) {
    t.curve = needCurve(store, tag);
    // For plain geometry the interval sets where samples fall and how wide the local search is; it
    // does not clip the feet, since bounded stays false.
    t.interval = t.curve->range().interval;
  } else {
    t.surface = needSurface(store, tag);
  }
  return t;
}

// Vertices stand for their points, edges for their curves over their intervals.
Target anyTarget(const Store& store, int tag) {
  if (const auto* vertex = store.get<VertexData>(tag)) {
    Target t = geometryTarget(store, vertex->point);
    t.tag = tag;
    return t;
  }
  if (const auto* edge = store.get<EdgeData>(tag)) {
    // Without a curve of its own the edge offers nothing to project onto here, so it is refused.
    if (!edge->curve) refuse(ZORQMIL_ERR_NOT_SUPPORTED);
    Target t = geometryTarget(store, edge->curve);
    t.tag = tag;
    // The edge may store its ends in either order. Stored values 5 and 2 become the interval 2 to
    // 5, which the clipping in refinedFoot relies on.
    t.interval = {std::min(edge->low, edge->high), std::max(edge->low, edge->high)};
    t.bounded = true;
    return t;
  }
  // ZORQMILGetMinDistance sends faces and bodies to the bridge before it gets here, so this turns
  // away the remaining topology.
  if (isTopologyClass(store.classOf(tag)) || store.classOf(tag) == ZORQMIL_CLASS_BODY)
    refuse(ZORQMIL_ERR_NOT_SUPPORTED);
  return geometryTarget(store, tag);
}

// A search over the whole target, with no starting guess. refinedFoot is the local counterpart
// used once a pair is known.
Foot footOn(const Target& target, const Vec3& p) {
  if (target.point) return {*target.point};
  if (target.curve) {
    const CurvePoint c = target.bounded ? target.curve->nearestWithin(p, target.interval) : target.curve->nearest(p);
    return {c.point, c.t};
  }
  const SurfacePoint s = target.surface->nearest(p);
  return {s.point, s.uv.u, s.uv.v};
}

// An even grid in parameter space, not in length: the points crowd together where the
// parametrisation is slow.
std::vector<Foot> samples(const Target& target) {
  if (target.point) return {{*target.point}};
  std::vector<Foot> out;
  if (target.curve) {
    for (int i = 0; i <= kCurveSamples; ++i) {
      const double t = target.interval.at(double(i) / kCurveSamples);
      out.push_back({target.curve->point(t), t});
    }
    return out;
  }
  const Span span = target.surface->range().span();
  for (int i = 0; i <= kSurfaceSamples; ++i)
    for (int j = 0; j <= kSurfaceSamples; ++j) {
      const double u = span.u.at(double(i) / kSurfaceSamples), v = span.v.at(double(j) / kSurfaceSamples);
      out.push_back({target.surface->point(u, v), u, v});
    }
  return out;
}

struct Pair {
  Foot first, second;
  double distance = 0;
};

// The foot of p near an earlier foot: a local search.
Foot refinedFoot(const Target& target, const Vec3& p, const Foot& near) {
  if (target.point) return {*target.point};
  if (target.curve) {
    // The window reaches 2% of the interval to either side, about one sample step (1/48). On an
    // interval from 0 to 10 a foot at 9.9 is searched from 9.7 to 10.1.
    const double reach = 0.02 * target.interval.length();
    Interval local{near.u - reach, near.u + reach};
    // An edge cuts the window at its ends, so the 10.1 above becomes 10. An unbounded curve keeps
    // the whole window, even past its range.
    if (target.bounded) local = {std::max(target.interval.low, local.low), std::min(target.interval.high, local.high)};
    const CurvePoint c = target.curve->nearestWithin(p, local);
    return {c.point, c.t};
  }
  const SurfacePoint sp = target.surface->polish(p, {near.u, near.v}, target.surface->range().span());
  return {sp.point, sp.uv.u, sp.uv.v};
}

// The nearest pair: the samples of `from` nearest to `to` are followed by projecting to and fro.
Pair nearestPair(const Target& from, const Target& to) {
  std::vector<Pair> seeds;
  for (const Foot& a : samples(from)) {
    // The seed's second foot comes from the global search, so the local steps begin on the right
    // part of `to` for that sample.
    const Foot b = footOn(to, a.point);
    seeds.push_back({a, b, distance(a.point, b.point)});
  }
  // partial_sort needs its middle within the range, so the count is capped by the number of seeds.
  const std::size_t kept = std::min<std::size_t>(seeds.size(), 4);
  std::partial_sort(seeds.begin(), seeds.begin() + kept, seeds.end(),
                    [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
  Pair best{{}, {}, std::numeric_limits<double>::infinity()};
  for (std::size_t k = 0; k < kept; ++k) {
    Pair pair = seeds[k];
    for (int step = 0; step < kMostSteps; ++step) {
      // The order matters: the new first foot answers the old second one, and the new second foot
      // then answers the new first one, so the stored pair always belongs together.
      const Foot a = refinedFoot(from, pair.second.point, pair.first);
      const Foot b = refinedFoot(to, a.point, pair.second);
      const double d = distance(a.point, b.point);
      // A step that does not shorten the gap is thrown away and the previous pair kept. Written as
      // a negation, the test also stops on NaN.
      if (!(d < pair.distance)) break;
      // Must be worked out before pair is overwritten, as it compares with the old distance.
      const bool settled = pair.distance - d < kSettled;
      pair = {a, b, d};
      if (settled) break;
    }
    if (pair.distance < best.distance) best = pair;
  }
  return best;
}

// If either side is a point, one global projection answers and no alternation is needed. Two
// points work too: footOn then just returns the other point.
Pair nearestOfTwo(const Target& first, const Target& second) {
  if (second.point) {
    const Foot f = footOn(first, *second.point);
    return {f, {*second.point}, distance(f.point, *second.point)};
  }
  if (first.point) {
    const Foot f = footOn(second, *first.point);
    return {{*first.point}, f, distance(f.point, *first.point)};
  }
  // Only the first argument gets sampled, so a close spot that falls between the samples of one
  // target may still be found by sampling the other.
  Pair forward = nearestPair(first, second);
  Pair backward = nearestPair(second, first);
  // The backward pair has its feet the other way round, so they are swapped back to match the
  // caller's order. On a tie the forward pair stays.
  if (backward.distance < forward.distance) return {backward.second, backward.first, backward.distance};
  return forward;
}

// A gap within the linear precision is no gap.
double reported(double gap) { return gap <= kLinearPrecision ? 0.0 : gap; }

// The bound counts only when its kind is 1. With a distance of 2, a gap of 2 passes and a gap of 3
// does not.
bool withinBound(const ZORQMILRangeBound& bound, double gap) { return bound.kind != 1 || gap <= bound.distance; }

// Searches near the caller's parameters instead of everywhere, so it may return a local minimum
// that is not the nearest point overall.
Foot localFoot(const Target& target, const Vec3& p, const ZORQMILRangeGuess& guess) {
  if (target.curve) {
    const ParamRange r = target.curve->range();
    // The window reaches 5% of the range to either side. For a range of 0 to 100 and a guess of 98
    // it runs from 93 to 103.
    const double reach = 0.05 * r.interval.length();
    Interval near{guess.u - reach, guess.u + reach};
    // A curve that is not periodic has nothing past its range, so 103 is cut to 100. A periodic
    // one keeps the window, which lets the search cross the seam.
    if (!r.periodic) near = {std::max(near.low, r.interval.low), std::min(near.high, r.interval.high)};
    const CurvePoint c = target.curve->nearestWithin(p, near);
    return {c.point, c.t};
  }
  if (target.surface) {
    const SurfacePoint s = target.surface->polish(p, {guess.u, guess.v}, target.surface->range().span());
    return {s.point, s.uv.u, s.uv.v};
  }
  // What is left is a point, for which the guess has no meaning.
  return footOn(target, p);
}

// Faces and bodies are measured as bounded topology by the shape bridge.
bool needsBridge(const Store& store, int tag) {
  const ClassCode c = store.classOf(tag);
  return c == ZORQMIL_CLASS_FACE || c == ZORQMIL_CLASS_BODY;
}

// Both tags are checked before the bridge is asked to measure them.
Pair bridgedPair(const Store& store, int first, int second) {
  needEntity(store, first), needEntity(store, second);
  const bridge::NearestPoints n = take(bridge::nearestPoints(store, first, second));
  return {{n.first, n.firstParameters.u, n.firstParameters.v},
          {n.second, n.secondParameters.u, n.secondParameters.v},
          n.distance};
}

ZORQMILRangeDualReport dualReport(const Pair& pair) {
  ZORQMILRangeDualReport r;
  // Only the distance is snapped to zero. The two points stay as found, so they can differ
  // slightly although the reported distance is 0.
  r.distance = reported(pair.distance);
  r.firstPoint = toVector(pair.first.point);
  r.secondPoint = toVector(pair.second.point);
  r.firstParameters = {pair.first.u, pair.first.v};
  r.secondParameters = {pair.second.u, pair.second.v};
  return r;
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILGeomGetMinDistanceFromVector(ZORQMILTag geometry, const ZORQMILVector* point,
                                                  const ZORQMILGeomRangeVectorOpt* options,
                                                  ZORQMIRangeResultEnm* result, ZORQMILRangeSingleReport* report) {
  return query("ZORQMILGeomGetMinDistanceFromVector", [&](Session& s) {
    needPointer(point);
    needPointer(result);
    needPointer(report);
    const ZORQMILGeomRangeVectorOpt o = options ? *options : ZORQMILGeomRangeVectorOpt{};
    // Takes the tag as geometry directly: unlike ZORQMILGetMinDistance, it does not resolve a
    // vertex or an edge to what it lies on.
    const Target target = geometryTarget(s.store, geometry);
    const Vec3 p = toVec(*point);
    // A local search needs both the flag and a guess given as parameters; with either one missing
    // the whole geometry is searched.
    const bool local = o.localOnly && o.guess.kind == ZORQMIL_GUESS_PARAMETER;
    const Foot foot = local ? localFoot(target, p, o.guess) : footOn(target, p);
    // The bound is tested against this raw gap, not the snapped one in the report. The report is
    // filled in even when the answer is not found.
    const double gap = distance(foot.point, p);
    ZORQMILRangeSingleReport r;
    r.distance = reported(gap);
    r.point = toVector(foot.point);
    r.u = foot.u;
    r.v = foot.v;
    r.entity = geometry;
    *report = r;
    *result = withinBound(o.bound, gap) ? ZORQMIL_RANGE_FOUND : ZORQMIL_RANGE_NOT_FOUND;
  });
}

ZORQMILResult ZORQMILGeomGetMinDistance(ZORQMILTag first, ZORQMILTag second, const ZORQMILTplgyRangeOpt* options,
                                        ZORQMIRangeResultEnm* result, ZORQMILRangeDualReport* report) {
  return query("ZORQMILGeomGetMinDistance", [&](Session& s) {
    needPointer(result);
    needPointer(report);
    const ZORQMILTplgyRangeOpt o = options ? *options : ZORQMILTplgyRangeOpt{};
    const Pair pair = nearestOfTwo(geometryTarget(s.store, first), geometryTarget(s.store, second));
    *report = dualReport(pair);
    *result = withinBound(o.bound, pair.distance) ? ZORQMIL_RANGE_FOUND : ZORQMIL_RANGE_NOT_FOUND;
  });
}

ZORQMILResult ZORQMILGetMinDistance(ZORQMILTag first, ZORQMILTag second, const ZORQMILTplgyRangeOpt* options,
                                    ZORQMIRangeResultEnm* result, ZORQMILRangeDualReport* report) {
  return query("ZORQMILGetMinDistance", [&](Session& s) {
    needPointer(result);
    needPointer(report);
    const ZORQMILTplgyRangeOpt o = options ? *options : ZORQMILTplgyRangeOpt{};
    // One face or body is enough to send both entities to the bridge, since Target cannot describe
    // them.
    const Pair pair = needsBridge(s.store, first) || needsBridge(s.store, second)
                          ? bridgedPair(s.store, first, second)
                          : nearestOfTwo(anyTarget(s.store, first), anyTarget(s.store, second));
    *report = dualReport(pair);
    *result = withinBound(o.bound, pair.distance) ? ZORQMIL_RANGE_FOUND : ZORQMIL_RANGE_NOT_FOUND;
  });
}
