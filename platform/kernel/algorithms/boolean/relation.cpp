/*
 * Finds how two placed bodies lie to each other, trying the cheapest test first. relate compares
 * boxes, and when they do not settle it, turns both bodies into Open CASCADE shapes and measures
 * the distance between their shells. Boundaries within the tolerance lead to a common-volume test
 * that tells touching solids from overlapping ones; boundaries further apart lead to a
 * point-in-region test, first one way and then the other. The answer is given in kernel tags,
 * which entityOf and regionHolding recover from the shapes. The store is only read.
 */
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

#include "algorithms/extent.h"
#include "geometry/units.h"
#include "store/transform.h"

namespace kernel {

namespace {

using occ_units::fromOcc;
using occ_units::toOcc;

// The volumes of bodies that only touch share nothing beyond rounding of this order.
constexpr double kSharedVolume = 1e-12;  // cubic metres

// The matrix is stored row by row, with the translation in entries 3, 7 and 11 and a divisor for
// all of them in entry 15. Only the translation is a length, so it alone is converted: 0.02 with a
// divisor of 2 is 0.01 metres, which becomes 10 millimetres. Moved shares the underlying geometry
// instead of copying it, and entityOf depends on that.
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
  // Only the shape is moved; the origins still hold the unplaced parts.
  s.value.shape = placed(s.value.shape, placement);
  return s;
}

// The kernel entity a face or edge of the shape stands for, wherever the shape was placed.
int entityOf(const bridge::BodyShape& shape, const TopoDS_Shape& part) {
  // IsPartner compares the shared geometry and ignores location and orientation, so a part of the
  // placed shape matches its unplaced origin. IsSame would compare locations too and miss it.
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
  // Cavities are tried as well as solid regions, since regionShape makes a solid of either; the
  // caller tells them apart with solid().
  for (Region r : body.regions()) {
    if (r.isOutside() || r.shells().empty()) continue;
    Result<bridge::BodyShape> s = bridge::regionShape(store, r);
    if (!s) return s.error;
    BRepClass3d_SolidClassifier classify(placed(s.value.shape, placement), p, toOcc(tolerance));
    // A point that the classifier puts on the boundary does not count as held.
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

constexpr Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

Vec3 applied(const Matrix4* m, const Vec3& p) {
  if (!m) return p;
  const Coords3 q = applyToPosition(*m, {p.x, p.y, p.z});
  return {q[0], q[1], q[2]};
}

// The box of a placed body: its extent along each axis pulled back through the placement.
std::optional<Box> placedBox(const Store& store, BoundaryCache& boundaries, const Body& body, const Matrix4* m) {
  const ExtentFinder finder(store, [&](Face f) { return boundaries.of(store, f); });
  const Vec3 origin = applied(m, {});
  Box box;
  for (const Vec3& axis : kAxes)
    for (const Vec3& d : {axis, -axis}) {
      // The direction is taken back through the linear part of the placement, so the unplaced body
      // can be measured. With a scale of 2 and a shift of 5 along x, +x pulls back to (2, 0, 0); a
      // body reaching 3 then reaches 3 * 2 + 5 = 11.
      const Vec3 pulled{dot(d, applied(m, kAxes[0]) - origin), dot(d, applied(m, kAxes[1]) - origin),
                        dot(d, applied(m, kAxes[2]) - origin)};
      Result<double> reach = finder.of(body.tag(), unit(pulled));
      // Without a finite extent there is no box, and relate goes on to the full test.
      if (!reach || !std::isfinite(reach.value)) return std::nullopt;
      box.add(d * (reach.value * norm(pulled) + dot(d, origin)));
    }
  return box;
}

// How far apart two boxes are; 0 when they overlap.
double boxGap(const Box& a, const Box& b) {
  double gap = 0;
  // Takes the largest gap along a single axis: gaps of 3 and 4 along x and y give 4, though the
  // corners are 5 apart. Overlap gives negative differences, which the starting 0 hides.
  for (int k = 0; k < 3; ++k) gap = std::max({gap, a.low[k] - b.high[k], b.low[k] - a.high[k]});
  return gap;
}

}  // namespace

Result<BodyRelation> relate(const Store& store, BoundaryCache& boundaries, const Body& first,
                            const Matrix4* firstPlacement, const Body& second, const Matrix4* secondPlacement,
                            double tolerance) {
  const std::optional<Box> firstBox = placedBox(store, boundaries, first, firstPlacement);
  const std::optional<Box> secondBox = placedBox(store, boundaries, second, secondPlacement);
  if (firstBox && secondBox && boxGap(*firstBox, *secondBox) > tolerance) {
    BodyRelation apart;
    apart.distance = boxGap(*firstBox, *secondBox);
    apart.holdingRegion = first.outside().tag();
    return apart;
  }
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
      // Interfere stands unless two solids turn out to share no volume; a pair with a sheet in it
      // has no volumes to compare and keeps it.
      out.kind = Relation::Interfere;
      out.firstEntity = entityOf(sa.value, nearest.SupportOnShape1(1));
      out.secondEntity = entityOf(sb.value, nearest.SupportOnShape2(1));
      if (isSolid(first) && isSolid(second)) {
        BRepAlgoAPI_Common common(a.value, b.value);
        if (!common.IsDone()) return Error::NotSupported;
        GProp_GProps volume;
        BRepGProp::VolumeProperties(common.Shape(), volume);
        // The volume comes in cubic millimetres, 1e9 to the cubic metre, so the limit of 1e-12
        // corresponds to 0.001 cubic millimetres.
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
    // A cavity of the first that holds the second is still Apart, with the cavity's tag as the
    // holding region.
    if (holding.value) {
      out.holdingRegion = holding.value;
      out.kind = Region(store, holding.value).solid() ? Relation::SecondInside : Relation::Apart;
      return out;
    }
    Result<int> around = regionHolding(store, second, secondPlacement, *inFirst, tolerance);
    if (!around) return around.error;
    // Here holdingRegion keeps its 0. When the first lies in a cavity of the second, control falls
    // through to Apart with the first's outside.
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
