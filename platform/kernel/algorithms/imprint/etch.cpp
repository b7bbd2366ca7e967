#include "algorithms/imprint/etch.h"

#include <algorithm>

#include "geometry/curve.h"
#include "store/geometry.h"

namespace kernel {

Result<double> etchParameter(const Store& store, const Edge& edge, const Vec3& position) {
  CurveRef curve = curveOf(store, edge.curve());
  if (!curve) return Error::NotSupported;
  for (Coedge c : edge.coedges())
    if (c.pcurve()) return Error::NotSupported;
  const double reach = std::max(edge.tolerance().value_or(0), store.settings.precision);
  const CurvePoint on = curve->nearestWithin(position, {edge.low(), edge.high()});
  if (on.distance > reach) return Error::BadValue;
  for (Vertex v : {edge.start(), edge.end()}) {
    if (!v) continue;
    const PointData* p = store.get<PointData>(v.point());
    if (p && distance(Vec3{p->position[0], p->position[1], p->position[2]}, on.point) <= reach) return Error::BadValue;
  }
  return on.t;
}

Result<Etched> etchEdge(Store& store, const Edge& edge, int point, double t) {
  TopologyEditor edit(store);
  const bool ring = edge.isRing();
  const double low = edge.low(), length = edge.high() - edge.low();
  // A ring has no ends, so its start is as good a place as any: the interval starts there.
  if (ring && t >= edge.high()) t = low;
  Vertex v = edit.addVertex(edge.body());
  if (Error e = edit.attachPoint(v, point); e != Error::None) return e;
  Result<Edge> beyond = edit.splitEdge(edge, v, t);
  if (!beyond) return beyond.error;
  if (ring && curveOf(store, edge.curve())->range().periodic) {
    if (Error e = edit.attachCurve(edge, edge.curve(), t, t + length, edge.sense()); e != Error::None) return e;
  }
  return Etched{v, ring ? Edge() : beyond.value};
}

}  // namespace kernel
