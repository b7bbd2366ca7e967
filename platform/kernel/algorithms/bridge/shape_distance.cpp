/*
 * Measures the least distance between two kernel entities by turning each tag into an Open CASCADE
 * shape and running that library's extrema search on the pair. Lengths are converted on the way in
 * and back on the way out. The points found are then projected onto the kernel's own surfaces and
 * curves, so the parameters returned are the kernel's, not Open CASCADE's.
 */
#include "algorithms/bridge/shape_distance.h"

#include "algorithms/bridge/shape_bridge.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Standard_Failure.hxx>

#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/units.h"
#include "store/geometry.h"

namespace kernel::bridge {

namespace {

using occ_units::fromOcc;
using occ_units::toOcc;

Result<TopoDS_Shape> shapeOf(const Store& store, int tag) {
  auto pointShape = [](const Coords3& p) -> TopoDS_Shape {
    return BRepBuilderAPI_MakeVertex(gp_Pnt(toOcc(p[0]), toOcc(p[1]), toOcc(p[2]))).Vertex();
  };
  if (const auto* point = store.get<PointData>(tag)) return pointShape(point->position);
  if (const auto* vertex = store.get<VertexData>(tag)) {
    const auto* point = store.get<PointData>(vertex->point);
    if (!point) return Error::NotSupported;
    return pointShape(point->position);
  }
  // Stays NotSupported when the tag is none of a body, face or edge.
  Result<BodyShape> s = Error::NotSupported;
  if (Body b = Body::of(store, tag)) s = toShape(store, b);
  if (Face f = Face::of(store, tag)) s = faceShape(store, f);
  if (Edge e = Edge::of(store, tag)) s = edgeShape(store, e);
  if (!s) return s.error;
  return s.value.shape;
}

// The parameters of a point on a face's surface or an edge's curve.
UV parametersOn(const Store& store, int tag, const Vec3& p) {
  // Bodies, vertices and points match neither test and get zero parameters, as does a face or edge
  // without geometry.
  if (Face f = Face::of(store, tag))
    if (SurfaceRef s = surfaceOf(store, f.surface())) return s->nearest(p).uv;
  // The search is kept to the edge's own range, so t can't land on a part of the curve beyond its
  // ends.
  if (Edge e = Edge::of(store, tag))
    if (CurveRef c = curveOf(store, e.curve())) return {c->nearestWithin(p, {e.low(), e.high()}).t, 0};
  return {};
}

Vec3 kernelPoint(const gp_Pnt& p) { return {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}; }

}  // namespace

Result<NearestPoints> nearestPoints(const Store& store, int first, int second) {
  try {
    Result<TopoDS_Shape> a = shapeOf(store, first);
    if (!a) return a.error;
    Result<TopoDS_Shape> b = shapeOf(store, second);
    if (!b) return b.error;
    BRepExtrema_DistShapeShape nearest(a.value, b.value);
    if (!nearest.IsDone() || nearest.NbSolution() == 0) return Error::NotSupported;
    NearestPoints out;
    out.distance = fromOcc(nearest.Value());
    // Solutions count from 1. When several pairs tie, as between parallel faces, only the first is
    // reported.
    out.first = kernelPoint(nearest.PointOnShape1(1));
    out.second = kernelPoint(nearest.PointOnShape2(1));
    // Needs the converted points, since the kernel's geometry is in kernel units.
    out.firstParameters = parametersOn(store, first, out.first);
    out.secondParameters = parametersOn(store, second, out.second);
    return out;
  } catch (const Standard_Failure&) {
    return Error::NotSupported;
  }
}

}  // namespace kernel::bridge
