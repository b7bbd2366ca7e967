#include "algorithms/tolerance/tolerant_edges.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "algorithms/tolerance/edge_gaps.h"
#include "geometry/approximation.h"
#include "geometry/derived_curves.h"
#include "geometry/projection.h"
#include "geometry/surface_intersection.h"
#include "store/geometry.h"
#include "topology/editor.h"

namespace kernel {

namespace {

// The distance between an open edge's two vertices, which no tolerance at either may reach.
double chord(const Store& store, Edge e) {
  if (e.isRing() || e.isClosed()) return HUGE_VAL;
  return distance(positionOf(store, e.start()), positionOf(store, e.end()));
}

bool swallowsNeighbour(const Store& store, Edge e, double tolerance) {
  if (chord(store, e) < tolerance) return true;
  for (Vertex v : {e.start(), e.end()}) {
    if (!v) continue;
    for (Edge n : v.edges())
      if (n != e && chord(store, n) < tolerance) return true;
  }
  return false;
}

// The points along an edge in its direction, from its curve or else its first coedge's curve.
std::function<Vec3(double)> runOf(const Store& store, Edge e) {
  if (const CurveRef c = curveOf(store, e.curve())) {
    const Interval i{e.low(), e.high()};
    const bool along = e.sense();
    return [c, i, along](double f) { return c->point(i.at(along ? f : 1 - f)); };
  }
  for (Coedge co : e.coedges())
    if (std::optional<CoedgeImage> im = coedgeImage(store, co)) {
      const bool along = co.sense() == im->along;
      return [im, along](double f) { return im->curve->point(im->interval.at(along ? f : 1 - f)); };
    }
  return {};
}

Vec3 tangentAt(const Curve& c, double t) {
  Vec3 d[2];
  c.evaluate(t, 1, d);
  return d[1];
}

// A span of the face grown a little, within its surface's range where that is bounded.
Span searchSpan(BoundaryCache& boundaries, const Store& store, Face f, const Surface& s) {
  const SurfaceRange r = s.range();
  Result<FaceBoundaryRef> b = boundaries.of(store, f);
  if (!b || b.value->loopless()) return r.span();
  Span span = b.value->span;
  for (int d = 0; d < 2; ++d) {
    Interval& i = along(span, d);
    const ParamRange& pr = along(r, d);
    const double grow = 0.05 * std::max(i.length(), 1e-6);
    i = {i.low - grow, i.high + grow};
    if (pr.periodic) {
      if (i.length() > pr.period()) i = {i.low, i.low + pr.period()};
    } else {
      i = {std::max(i.low, pr.interval.low), std::min(i.high, pr.interval.high)};
    }
  }
  return span;
}

struct Placement {
  double low = 0, high = 0;
  bool sense = true;
};

// Where the edge lies on the new curve: the stretch between its vertices, running its way.
std::optional<Placement> place(const Curve& c, const std::function<Vec3(double)>& run, Edge e, const Store& store) {
  const ParamRange r = c.range();
  const CurvePoint mid = c.nearest(run(0.5));
  const Vec3 ahead = run(0.5 + 1e-3) - run(0.5 - 1e-3);
  const bool sense = dot(tangentAt(c, mid.t), ahead) > 0;
  if (e.isRing() || e.isClosed()) {
    if (r.periodic) {
      const double from = e.isRing() ? r.interval.low : c.nearest(positionOf(store, e.start())).t;
      return Placement{from, from + r.period(), sense};
    }
    // A closed curve that is not periodic: the whole of it, when it closes where the edge does.
    const Vec3 start = c.point(r.interval.low);
    if (distance(start, c.point(r.interval.high)) > kEdgeOnFace) return std::nullopt;
    if (e.isClosed() && distance(start, positionOf(store, e.start())) > toleranceOf(e.start().tolerance()))
      return std::nullopt;
    return Placement{r.interval.low, r.interval.high, sense};
  }
  double ts = c.nearest(run(0)).t, te = c.nearest(run(1)).t;
  if (r.periodic) {
    // Each end taken in the copy that puts the middle between them, the edge's way round.
    double& later = sense ? te : ts;
    const double earlier = sense ? ts : te;
    while (later <= earlier) later += r.period();
    while (later - r.period() > earlier) later -= r.period();
  }
  const double low = sense ? ts : te, high = sense ? te : ts;
  if (!(low < high)) return std::nullopt;
  return Placement{low, high, sense};
}

// A closed curve run from another start: t in [from, from + length) is the curve's t, and past
// its end it goes on from its start. Only evaluated, to fit a curve that starts at a vertex.
class Restarted final : public Curve {
 public:
  Restarted(CurveRef curve, double from) : curve_(std::move(curve)), range_(curve_->range().interval), from_(from) {}
  ZORQMILClassEnm classCode() const override { return ZORQMIL_CLASS_BCURVE; }
  ParamRange range() const override {
    ParamRange r = curve_->range();
    r.interval = {from_, from_ + range_.length()};
    return r;
  }
  void evaluate(double t, int order, Vec3* out) const override {
    curve_->evaluate(t <= range_.high ? t : range_.low + (t - range_.high), order, out);
  }
  CurveRef reversed() const override { return nullptr; }
  CurveRef transformed(const Transform&) const override { return nullptr; }

 private:
  CurveRef curve_;
  Interval range_;
  double from_;
};

// The closed intersection curve made to start where the closed edge's vertex is, so that the edge
// can run round it whole.
std::shared_ptr<const IntersectionCurve> startingAt(const IntersectionCurve& c, const Vec3& vertex) {
  const Restarted from(c.ref(), c.nearest(vertex).t);
  const auto chart = approximateCurve(from, from.range().interval, 1e-8);
  return chart ? IntersectionCurve::make(c.first(), c.second(), chart) : nullptr;
}

double deviation(const Curve& c, const Interval& over, const std::function<Vec3(double)>& run) {
  double d = 0;
  for (int k = 0; k <= 8; ++k) d = std::max(d, c.nearestWithin(run(k / 8.0), over).distance);
  return d;
}

// Gives the vertices the tolerance that reaches the new curve's ends where they need it.
void reachEnds(Store& store, Edge e, const Curve& c, const Placement& p) {
  TopologyEditor edit(store);
  const Vec3 first = c.point(p.sense ? p.low : p.high), last = c.point(p.sense ? p.high : p.low);
  for (auto [v, end] : {std::pair{e.start(), first}, std::pair{e.end(), last}}) {
    if (!v) continue;
    const double gap = distance(positionOf(store, v), end);
    if (gap > toleranceOf(v.tolerance()) + kExactRadius) edit.setTolerance(v, gap * (1 + 1e-9));
  }
}

// A seam's two coedges lie on one surface: where their curves agree, either is the seam's exact
// curve. An edge of one face has no second surface to be exact against.
ExactCurve seamCurve(Store& store, Edge e, const EdgeGaps& gaps) {
  if (e.coedges().size() < 2 || gaps.coedgesApart > kEdgeOnFace) return {};
  const Coedge first = *e.coedges().begin();
  const std::optional<CoedgeImage> im = coedgeImage(store, first);
  if (!im) return {};
  TopologyEditor edit(store);
  const Placement p{im->interval.low, im->interval.high, im->along == first.sense()};
  edit.attachCurve(e, first.pcurve(), p.low, p.high, p.sense);
  edit.setTolerance(e, std::nullopt);
  reachEnds(store, e, *im->curve, p);
  return {ZORQMIL_RESET_EXACT, true};
}

}  // namespace

ToleranceChange makeEdgeTolerant(Store& store, Edge e, double tolerance) {
  ToleranceChange out;
  if (!std::isfinite(tolerance) || !(tolerance > 0)) return {ToleranceRefusal::BadValue, {}};
  if (tolerance > toleranceOf(e.tolerance()) && swallowsNeighbour(store, e, tolerance))
    return {ToleranceRefusal::Swallows, {}};
  TopologyEditor edit(store);
  const CurveRef c = curveOf(store, e.curve());
  if (c && !e.isWire()) {
    const Interval over{e.low(), e.high()};
    for (Coedge co : e.coedges().toVector()) {
      if (co.pcurve()) continue;
      const int surfaceTag = co.face().surface();
      const SurfaceRef s = surfaceOf(store, surfaceTag);
      if (!s) return {ToleranceRefusal::NoProjection, {}};
      const auto pieces = projectCurve(*c, over, *s, std::max(tolerance, kEdgeOnFace));
      if (!pieces || pieces->size() != 1) return {ToleranceRefusal::NoProjection, {}};
      const ProjectedPiece& piece = pieces->front();
      const Result<int> flat = createCurve(store, ZORQMIL_CLASS_BCURVE, piece.curve2d);
      const Result<int> sp = flat ? createCurve(store, ZORQMIL_CLASS_SP_CURVE,
                                                SurfaceParameterCurve::make(s, piece.curve2d), {flat.value, surfaceTag})
                                  : Result<int>(flat.error);
      if (!sp) return {ToleranceRefusal::NoProjection, {}};
      edit.attachPCurve(co, sp.value, piece.interval.low, piece.interval.high, e.sense() == co.sense());
    }
    edit.attachCurve(e, 0, 0, 0, true);
  }
  edit.setTolerance(e, std::max(tolerance, kExactRadius));
  return out;
}

ToleranceRefusal setVertexTolerance(Store& store, Vertex v, double tolerance) {
  if (!std::isfinite(tolerance) || !(tolerance > 0)) return ToleranceRefusal::BadValue;
  // Lowering a tolerance never swallows anything that was not swallowed before.
  const bool raising = tolerance > toleranceOf(v.tolerance());
  for (Edge e : v.edges()) {
    if (!raising) break;
    if (e.isRing() || e.isClosed()) continue;
    const Vertex other = e.start() == v ? e.end() : e.start();
    if (chord(store, e) <= tolerance + toleranceOf(other.tolerance())) return ToleranceRefusal::Swallows;
  }
  TopologyEditor(store).setTolerance(v, tolerance < kExactRadius ? std::optional<double>() : tolerance);
  return ToleranceRefusal::None;
}

ExactCurve resetEdgeTolerance(Store& store, BoundaryCache& boundaries, Edge e) {
  TopologyEditor edit(store);
  const CurveRef own = curveOf(store, e.curve());
  const EdgeGaps gaps = measureEdge(store, e);
  if (own) {
    if (gaps.offFaces <= kEdgeOnFace) {
      const bool changed = e.tolerance().has_value();
      edit.setTolerance(e, std::nullopt);
      reachEnds(store, e, *own, {e.low(), e.high(), e.sense()});
      return {ZORQMIL_RESET_EXACT, changed};
    }
  }
  std::vector<Face> faces;
  for (Face f : e.faces())
    if (surfaceOf(store, f.surface()) && std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
  const std::function<Vec3(double)> run = runOf(store, e);
  if (!run) return {};
  if (faces.size() < 2) return seamCurve(store, e, gaps);
  const int t1 = faces[0].surface(), t2 = faces[1].surface();
  const SurfaceRef s1 = surfaceOf(store, t1), s2 = surfaceOf(store, t2);
  const Vec3 mid = run(0.5);
  const SurfacePoint on1 = s1->nearest(mid), on2 = s2->nearest(mid);
  if (norm(cross(s1->normal(on1.uv.u, on1.uv.v), s2->normal(on2.uv.u, on2.uv.v))) < 1e-4)
    return {ZORQMIL_RESET_NEAR_TANGENT, false};
  // The edge strays from the curve by its gaps; a curve further off belongs elsewhere.
  const double allowed = std::max({10 * toleranceOf(e.tolerance()), 10 * gaps.edgeGap(), 1e-6});
  std::shared_ptr<const IntersectionCurve> best;
  std::optional<Placement> where;
  double bestDeviation = HUGE_VAL;
  for (auto c : intersectSurfaces(s1, searchSpan(boundaries, store, faces[0], *s1), s2,
                                  searchSpan(boundaries, store, faces[1], *s2))) {
    std::optional<Placement> p = place(*c, run, e, store);
    if (!p && e.isClosed())
      if (const auto restarted = startingAt(*c, positionOf(store, e.start())))
        p = place(*restarted, run, e, store), c = restarted;
    if (!p) continue;
    const double d = deviation(*c, {p->low, p->high}, run);
    if (d <= allowed && d < bestDeviation) best = c, where = p, bestDeviation = d;
  }
  if (!best) return {};
  const Result<int> tag = createCurve(store, ZORQMIL_CLASS_INTERSECTION_CURVE, best, {t1, t2});
  if (!tag) return {};
  edit.attachCurve(e, tag.value, where->low, where->high, where->sense);
  edit.setTolerance(e, std::nullopt);
  reachEnds(store, e, *best, *where);
  // Coedge curves that stray from the exact curve go; the boundary then follows the curve.
  for (Coedge co : e.coedges().toVector())
    if (std::optional<CoedgeImage> im = coedgeImage(store, co)) {
      const auto onIt = [&](double f) { return im->curve->point(im->interval.at(f)); };
      if (deviation(*best, {where->low, where->high}, onIt) > kEdgeOnFace) edit.attachPCurve(co, 0, 0, 0, true);
    }
  return {ZORQMIL_RESET_EXACT, true};
}

}  // namespace kernel
