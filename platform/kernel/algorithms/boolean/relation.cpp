#include "algorithms/boolean/relation.h"

#include "algorithms/bridge/shape_bridge.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include "geometry/units.h"

namespace kernel {

namespace {

using occ_units::fromOcc;
using occ_units::toOcc;

// The volumes of bodies that only touch share nothing beyond rounding of this order.
constexpr double kSharedVolume = 1e-12;  // cubic metres

TopoDS_Shape placed(const TopoDS_Shape& shape, const Matrix4* m) {
  if (!m) return shape;
  gp_Trsf t;
  const double s = (*m)[15];
  t.SetValues((*m)[0] / s, (*m)[1] / s, (*m)[2] / s, toOcc((*m)[3] / s), (*m)[4] / s, (*m)[5] / s, (*m)[6] / s,
              toOcc((*m)[7] / s), (*m)[8] / s, (*m)[9] / s, (*m)[10] / s, toOcc((*m)[11] / s));
  return shape.Moved(TopLoc_Location(t));
}

Result<bridge::BodyShape> shapeOf(const Store& store, const Body& body, const Matrix4* placement) {
  Result<bridge::BodyShape> s = bridge::toShape(store, body);
  if (!s) return s.error;
  s.value.shape = placed(s.value.shape, placement);
  return s;
}

// The kernel entity a face or edge of the shape stands for, wherever the shape was placed.
int entityOf(const bridge::BodyShape& shape, const TopoDS_Shape& part) {
  for (const auto& [origin, tag] : shape.origins)
    if (origin.IsPartner(part)) return tag;
  return 0;
}

Vec3 kernelPoint(const gp_Pnt& p) { return {fromOcc(p.X()), fromOcc(p.Y()), fromOcc(p.Z())}; }

// A point of a shape's boundary: its first vertex.
std::optional<gp_Pnt> boundaryPoint(const TopoDS_Shape& shape) {
  TopExp_Explorer v(shape, TopAbs_VERTEX);
  if (!v.More()) return std::nullopt;
  return BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
}

// The region of the body, other than its outside, that holds the point; 0 for the outside.
Result<int> regionHolding(const Store& store, const Body& body, const Matrix4* placement, const gp_Pnt& p,
                          double tolerance) {
  for (Region r : body.regions()) {
    if (r.isOutside() || r.shells().empty()) continue;
    Result<bridge::BodyShape> s = bridge::regionShape(store, r);
    if (!s) return s.error;
    BRepClass3d_SolidClassifier classify(placed(s.value.shape, placement), p, toOcc(tolerance));
    if (classify.State() == TopAbs_IN) return r.tag();
  }
  return 0;
}

// The shells alone: the distance between solids is 0 when one holds the other.
TopoDS_Shape boundaryOf(const TopoDS_Shape& shape) {
  BRep_Builder builder;
  TopoDS_Compound shells;
  builder.MakeCompound(shells);
  for (TopExp_Explorer s(shape, TopAbs_SHELL); s.More(); s.Next()) builder.Add(shells, s.Current());
  return shells;
}

bool isSolid(const Body& b) { return b.type() == ZORQMIL_BODY_SOLID; }

}  // namespace

Result<BodyRelation> relate(const Store& store, const Body& first, const Matrix4* firstPlacement, const Body& second,
                            const Matrix4* secondPlacement, double tolerance) {
  try {
    Result<bridge::BodyShape> sa = shapeOf(store, first, firstPlacement);
    if (!sa) return sa.error;
    Result<bridge::BodyShape> sb = shapeOf(store, second, secondPlacement);
    if (!sb) return sb.error;
    Result<TopoDS_Shape> a = sa.value.shape, b = sb.value.shape;
    BRepExtrema_DistShapeShape nearest(boundaryOf(a.value), boundaryOf(b.value));
    if (!nearest.IsDone() || nearest.NbSolution() == 0) return Error::NotSupported;
    BodyRelation out;
    out.distance = fromOcc(nearest.Value());
    out.point = (kernelPoint(nearest.PointOnShape1(1)) + kernelPoint(nearest.PointOnShape2(1))) * 0.5;
    if (out.distance <= tolerance) {
      out.kind = Relation::Interfere;
      out.firstEntity = entityOf(sa.value, nearest.SupportOnShape1(1));
      out.secondEntity = entityOf(sb.value, nearest.SupportOnShape2(1));
      if (isSolid(first) && isSolid(second)) {
        BRepAlgoAPI_Common common(a.value, b.value);
        if (!common.IsDone()) return Error::NotSupported;
        GProp_GProps volume;
        BRepGProp::VolumeProperties(common.Shape(), volume);
        const double shared = volume.Mass() / (toOcc(1.0) * toOcc(1.0) * toOcc(1.0));
        if (shared <= kSharedVolume) out.kind = Relation::Touch;
      }
      return out;
    }
    // Boundaries apart: each body lies wholly in one region of the other.
    const std::optional<gp_Pnt> inSecond = boundaryPoint(b.value), inFirst = boundaryPoint(a.value);
    if (!inSecond || !inFirst) return Error::NotSupported;
    Result<int> holding = regionHolding(store, first, firstPlacement, *inSecond, tolerance);
    if (!holding) return holding.error;
    if (holding.value) {
      out.holdingRegion = holding.value;
      out.kind = Region(store, holding.value).solid() ? Relation::SecondInside : Relation::Apart;
      return out;
    }
    Result<int> around = regionHolding(store, second, secondPlacement, *inFirst, tolerance);
    if (!around) return around.error;
    if (around.value && Region(store, around.value).solid()) {
      out.kind = Relation::FirstInside;
      return out;
    }
    out.holdingRegion = first.outside().tag();
    return out;
  } catch (const Standard_Failure&) {
    return Error::NotSupported;
  }
}

}  // namespace kernel
