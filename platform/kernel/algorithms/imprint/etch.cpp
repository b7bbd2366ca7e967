#include "algorithms/imprint/etch.h"

#include <algorithm>

#include "store/geometry.h"

namespace kernel {

namespace {

// Where each coedge curve of a ring starts once the ring has its vertex at `at`: unchanged when
// the point is already an end of its interval, else there, once round a periodic curve. None
// for a curve that is closed but not periodic: it cannot start elsewhere.
std::optional<std::vector<std::pair<int, Interval>>> ringStarts(const Store& store, const Edge& ring, const Vec3& at) {
  std::vector<std::pair<int, Interval>> out;
  for (Coedge c : ring.coedges()) {
    const CurveRef pcurve = curveOf(store, c.pcurve());
    if (!pcurve) continue;
    const Interval over{c.data().pcurveLow, c.data().pcurveHigh};
    const double t = pcurve->nearestWithin(at, over).t, slack = 1e-9 * (1 + over.length());
    if (t <= over.low + slack || t >= over.high - slack) continue;
    if (!pcurve->range().periodic) return std::nullopt;
    out.emplace_back(c.tag(), Interval{t, t + over.length()});
  }
  return out;
}

// Where a ring's vertex must go when any vertex is to go on it: where its closed curves that are
// not periodic (its own, its coedges') start, since they cannot start anywhere else. None when all
// are periodic; NotSupported when two of them start at different places.
Result<std::optional<Vec3>> pinnedStart(const Store& store, const Edge& ring) {
  std::optional<Vec3> pinned;
  const double reach = std::max(ring.tolerance().value_or(0), store.settings.precision);
  const auto pin = [&](const CurveRef& curve, double start) {
    if (!curve || curve->range().periodic) return true;
    const Vec3 p = curve->point(start);
    if (pinned && distance(*pinned, p) > reach) return false;
    if (!pinned) pinned = p;
    return true;
  };
  if (!pin(curveOf(store, ring.curve()), ring.low())) return Error::NotSupported;
  for (Coedge c : ring.coedges())
    if (!pin(curveOf(store, c.pcurve()), c.data().pcurveLow)) return Error::NotSupported;
  return pinned;
}

// Each coedge's own curve cut where the edge was split: the coedge of the part before the vertex
// keeps the stretch before it, its twin along the part beyond takes the rest.
void cutCoedgeCurves(Store& store, const std::vector<int>& before, const std::vector<int>& beyond, const Vec3& at) {
  for (std::size_t i = 0; i < before.size() && i < beyond.size(); ++i) {
    const CoedgeData c = *store.get<CoedgeData>(before[i]);
    const CurveRef pcurve = curveOf(store, c.pcurve);
    if (!pcurve) continue;
    const double t = pcurve->nearestWithin(at, {c.pcurveLow, c.pcurveHigh}).t;
    // The curve runs the edge's way when it runs the coedge's way along a coedge that runs the edge's.
    const bool alongEdge = c.pcurveSense == c.sense;
    store.modifyData<CoedgeData>(before[i], [&](CoedgeData& d) { (alongEdge ? d.pcurveHigh : d.pcurveLow) = t; });
    store.modifyData<CoedgeData>(beyond[i], [&](CoedgeData& d) {
      d.pcurveSense = c.pcurveSense;
      d.pcurveLow = alongEdge ? t : c.pcurveLow;
      d.pcurveHigh = alongEdge ? c.pcurveHigh : t;
    });
  }
}

}  // namespace

std::optional<EdgeCurve> placingCurve(const Store& store, const Edge& edge) {
  if (CurveRef curve = curveOf(store, edge.curve())) return EdgeCurve{curve, {edge.low(), edge.high()}, edge.sense()};
  for (Coedge c : edge.coedges())
    if (CurveRef pcurve = curveOf(store, c.pcurve()))
      return EdgeCurve{pcurve, {c.data().pcurveLow, c.data().pcurveHigh}, c.data().pcurveSense == c.sense()};
  return std::nullopt;
}

Result<double> etchParameter(const Store& store, const Edge& edge, const Vec3& position) {
  const std::optional<EdgeCurve> on = placingCurve(store, edge);
  if (!on) return Error::NotSupported;
  const double reach = std::max(edge.tolerance().value_or(0), store.settings.precision);
  const CurvePoint at = on->curve->nearestWithin(position, on->interval);
  if (at.distance > reach) return Error::BadValue;
  for (Vertex v : {edge.start(), edge.end()}) {
    if (!v) continue;
    const PointData* p = store.get<PointData>(v.point());
    if (p && distance(Vec3{p->position[0], p->position[1], p->position[2]}, at.point) <= reach) return Error::BadValue;
  }
  if (edge.isRing() && !pinnedStart(store, edge)) return Error::NotSupported;
  return at.t;
}

Result<Etched> etchEdge(Store& store, const Edge& edge, int point, double t) {
  const std::optional<EdgeCurve> on = placingCurve(store, edge);
  if (!on) return Error::NotSupported;
  if (edge.isRing()) {
    // A ring pinned elsewhere first takes its vertex there; then, a closed edge, it is split at t.
    const Result<std::optional<Vec3>> pinned = pinnedStart(store, edge);
    if (!pinned) return pinned.error;
    const double reach = std::max(edge.tolerance().value_or(0), store.settings.precision);
    const Vec3 at = on->curve->point(t);
    if (pinned.value && distance(*pinned.value, at) > reach) {
      const Vec3 p = *pinned.value;
      const double start = on->curve->nearestWithin(p, on->interval).t;
      if (Result<Etched> first = etchEdge(store, edge, createPoint(store, {p.x, p.y, p.z}), start); !first)
        return first.error;
      const Result<double> along = etchParameter(store, edge, at);
      if (!along) return along.error;
      return etchEdge(store, edge, point, along.value);
    }
    // Within reach of where its curves start, the vertex goes exactly there.
    if (pinned.value) t = on->curve->nearestWithin(*pinned.value, on->interval).t;
  }
  const bool ring = edge.isRing();
  const bool ownCurve = edge.curve() != 0;
  const Vec3 at = on->curve->point(t);
  const auto starts = ring ? ringStarts(store, edge, at) : std::nullopt;
  if (ring && !starts) return Error::NotSupported;
  const std::vector<int> coedges = edge.data().coedges;
  TopologyEditor edit(store);
  const double low = edge.low(), length = edge.high() - edge.low();
  // A ring has no ends, so its start is as good a place as any: the interval starts there.
  if (ring && ownCurve && t >= edge.high()) t = low;
  Vertex v = edit.addVertex(edge.body());
  if (Error e = edit.attachPoint(v, point); e != Error::None) return e;
  // A tolerant edge's own interval means nothing without its curve; its coedges' curves place it.
  Result<Edge> beyond = edit.splitEdge(edge, v, ownCurve ? t : (edge.low() + edge.high()) / 2);
  if (!beyond) return beyond.error;
  if (ring && ownCurve && curveOf(store, edge.curve())->range().periodic) {
    if (Error e = edit.attachCurve(edge, edge.curve(), t, t + length, edge.sense()); e != Error::None) return e;
  }
  if (ring) {
    for (const auto& [coedge, over] : *starts)
      store.modifyData<CoedgeData>(
          coedge, [&, range = over](CoedgeData& d) { d.pcurveLow = range.low, d.pcurveHigh = range.high; });
  } else {
    cutCoedgeCurves(store, coedges, beyond.value.data().coedges, at);
  }
  return Etched{v, ring ? Edge() : beyond.value};
}

}  // namespace kernel
