/*
 * Reads a source plane, line or point through the geometry exporter, moves its location by the
 * morph and hands the result to the kernel or back to the caller. Directions skip the morph, since
 * a change of units does not turn them. Each failed read or unsupported kind ends in 0 or false
 * before anything is created.
 */
#include "creator/ps_creatorgeometry.h"

#include "jmil/curve.h"
#include "jmil/surface.h"
#include "zorqgeometryexporter.h"
#include "zorqpoint.h"

namespace {

ZORQMILVector position(const double xyz[3], const ZORQMorph3D& morph) {
  ZORQPoint3D p(xyz);
  p.Transform(morph, false);
  return {p[0], p[1], p[2]};
}

ZORQMILVector direction(const double xyz[3], double sign = 1.0) {
  return {sign * xyz[0], sign * xyz[1], sign * xyz[2]};
}

}  // namespace

// The sense goes out as it came in, and the plane takes the source's normal unflipped. The result
// stays Failure until the kernel has made the plane.
int Ps_CreatorGeometry::surface(const ZORQIdentifier& surface, bool&, ZORIResult& result) const {
  result = ZORIResult::Failure;
  ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
  if (!exporter_ || exporter_->GetSurfaceType(surface, type) != ZORIResult::Success) return 0;
  if (type != ZORQSurfaceTypePlane) return 0;
  double location[3] = {}, x[3] = {}, normal[3] = {};
  if (exporter_->GetPlanarSurfaceData(surface, location, x, normal) != ZORIResult::Success) return 0;
  ZORQMILPlaneDef def;
  // The basis wants the normal before the x direction, while the exporter delivers x first.
  def.basis = {position(location, morph_), direction(normal), direction(x)};
  ZORQMILTag plane = 0;
  if (ZORQMILCreatePlane(&def, &plane) != ZORQMIL_OK) return 0;
  result = ZORIResult::Success;
  return plane;
}

int Ps_CreatorGeometry::curve(const ZORQIdentifier& curve, bool alongEdge) const {
  ZORQ3DCurveType type = ZORQ3DCurveTypeUnknown;
  if (!exporter_ || exporter_->GetCurveType(curve, type) != ZORIResult::Success) return 0;
  if (type != ZORQ3DCurveTypeLine) return 0;
  double point[3] = {}, along[3] = {};
  if (exporter_->GetLinearCurveData(curve, point, along) != ZORIResult::Success) return 0;
  ZORQMILLineDef def;
  def.location = position(point, morph_);
  // A coedge against its edge turns the line round: (0, 0, 1) becomes (0, 0, -1), and the location
  // stays.
  def.direction = direction(along, alongEdge ? 1.0 : -1.0);
  ZORQMILTag line = 0;
  return ZORQMILCreateLine(&def, &line) == ZORQMIL_OK ? line : 0;
}

bool Ps_CreatorGeometry::point(const ZORQIdentifier& point, double xyz[3]) const {
  double read[3] = {};
  if (!exporter_ || exporter_->GetCartesianPointData(point, read) != ZORIResult::Success) return false;
  const ZORQMILVector moved = position(read, morph_);
  xyz[0] = moved.x;
  xyz[1] = moved.y;
  xyz[2] = moved.z;
  return true;
}
