/*
 * Picks the import routine for a surface's kind and makes the analytic kinds itself. Import
 * composes the source's parameterisation into map_ before it dispatches, because open(), called
 * first by the analytic routines, compares that map with sourceForward_. Each analytic routine
 * then reads its data, carries the placement through the transform, scales its lengths separately
 * and lets the kernel creation fill surface_. Both map_ and resultSense_ accumulate and are not
 * reset by Import, so one object can serve only one import.
 */
#include "geometry/zorqgenericsurfaceimporter.h"

#include <cmath>

#include "conversion/ps_coordinatesys.h"
#include "conversion/ps_point.h"
#include "jmil/surface.h"
#include "zorqgeometryexporter.h"

namespace {

// A torus whose scaled major radius is this small is the sphere of its minor radius.
constexpr double kDegenerateTorusFuzz = 1e-8;

// Runs one kernel creation into the surface field: Success only when the kernel made a surface.
template <class Def>
ZORIResult made(ZORQMILResult (*create)(const Def*, ZORQMILTag*), const Def& def, int& surface) {
  // Clearing the tag first keeps a surface from an earlier call from passing for the result of a
  // failed one.
  surface = ZORQMIL_NO_TAG;
  const ZORQMILResult result = create(&def, &surface);
  return result == ZORQMIL_OK && surface ? ZORIResult::Success : ZORIResult::Failure;
}

// The placement of an analytic kind: location as a point, both directions normalised and turned.
ZORQMILDualAxisDef placement(const double location[3], const ZORQPoint3D& z, const ZORQPoint3D& x,
                             const ZORQMorph3D& transform) {
  // The transform moves and turns the axes only. Radii are not part of the placement, so each
  // caller scales its own.
  Ps_Coordinate_Sys axes(ZORQPoint3D(location), z.Normalized(), x.Normalized());
  axes.morph(transform);
  return axes;
}

}  // namespace

ZORQGenericSurfaceImporter::ZORQGenericSurfaceImporter() = default;

ZORQGenericSurfaceImporter::ZORQGenericSurfaceImporter(ZORQGeometryExporter* exporter, bool faceSense,
                                                       const Gk_Span& span)
    : geometryExporter(exporter), faceSense_(faceSense), uDomain_(span.u()), vDomain_(span.v()) {}

ZORQGenericSurfaceImporter::~ZORQGenericSurfaceImporter() {
  resultSense_ = true;
  reserved_ = false;
}

ZORIResult ZORQGenericSurfaceImporter::Import(const ZORQIdentifier& id) {
  if (!geometryExporter) return ZORIResult::Failure;
  // The flag is set before the exporter is asked, since the exporter writes it and open() later
  // relies on it.
  sourceForward_ = true;
  reserved_ = false;
  double a1 = 1.0, a2 = 1.0, a3 = 0.0, b1 = 1.0, b2 = 1.0, b3 = 0.0;
  // A source that cannot say is taken as the identity, forward: the presets would be singular.
  if (geometryExporter->GetSurfaceParameterization(id, a1, a2, a3, b1, b2, b3, sourceForward_) == ZORIResult::Success)
    map_.compose(Gk_BiLinMap(a1, a2, a3, b1, b2, b3), false);
  else
    sourceForward_ = true;
  ZORQSurfaceType type = ZORQSurfaceTypeUnknown;
  const ZORIResult typed = geometryExporter->GetSurfaceType(id, type);
  // The face's sense is one of two possible turns; the other is in open(). They cancel: a face
  // against its surface, on a map that disagrees with the source's flag, ends with resultSense_
  // true again.
  if (!faceSense_) resultSense_ = !resultSense_;
  if (typed != ZORIResult::Success) return typed;
  switch (type) {
    case ZORQSurfaceTypePlane: return ImportPlane(id);
    case ZORQSurfaceTypeCylinder: return ImportCylinder(id);
    case ZORQSurfaceTypeCone: return ImportCone(id);
    case ZORQSurfaceTypeSphere: return ImportSphere(id);
    case ZORQSurfaceTypeTorus: return ImportTorus(id);
    case ZORQSurfaceTypeSpun: return ImportSpun(id);
    case ZORQSurfaceTypeSwept: return ImportSwept(id);
    case ZORQSurfaceTypeOffset: return ImportOffset(id);
    // Any kind not listed above, unknown ones included, is read as a NURBS surface, and the
    // exporter's answer there decides whether it fails.
    default: return ImportBSpline(id);
  }
}

bool ZORQGenericSurfaceImporter::open() {
  if (!geometryExporter) return false;
  // This toggles rather than assigns, so it must run exactly once for each import.
  if (map_.isForward() != sourceForward_) resultSense_ = !resultSense_;
  return true;
}

ZORIResult ZORQGenericSurfaceImporter::ImportPlane(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double location[3] = {0, 0, 0}, x[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
  const ZORIResult read = geometryExporter->GetPlanarSurfaceData(id, location, x, normal);
  if (read != ZORIResult::Success) return read;
  ZORQMILPlaneDef plane;
  plane.basis = placement(location, ZORQPoint3D(normal), ZORQPoint3D(x), transform_);
  return made(ZORQMILCreatePlane, plane, surface_);
}

ZORIResult ZORQGenericSurfaceImporter::ImportCylinder(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double radius = 0.0, location[3] = {0, 0, 0}, x[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  const ZORIResult read = geometryExporter->GetCylindricalSurfaceData(id, radius, location, x, axis);
  if (read != ZORIResult::Success) return read;
  ZORQMILCylinderDef cylinder;
  // The kernel's axis runs against the source's, so that the kernel's angle grows the source's way.
  cylinder.basis = placement(location, -ZORQPoint3D(axis), ZORQPoint3D(x), transform_);
  // A radius of 25 under a scale factor of 0.001 becomes 0.025, in step with the location that the
  // placement has already scaled.
  cylinder.radius = radius * transform_.scaleFactor();
  return made(ZORQMILCreateCylinder, cylinder, surface_);
}

ZORIResult ZORQGenericSurfaceImporter::ImportCone(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double radius = 0.0, semiAngle = 0.0, height = 0.0, location[3] = {0, 0, 0}, x[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  const ZORIResult read = geometryExporter->GetConicalSurfaceData(id, radius, semiAngle, height, location, x, axis);
  if (read != ZORIResult::Success) return read;
  ZORQMILConeDef cone;
  // The source's axis points where the cone narrows; the kernel's where it widens.
  cone.basis = placement(location, -ZORQPoint3D(axis), ZORQPoint3D(x), transform_);
  cone.radius = radius * transform_.scaleFactor();
  // The angle is passed unscaled, because uniform scaling changes lengths but not angles.
  cone.halfAngle = semiAngle;
  return made(ZORQMILCreateCone, cone, surface_);
}

ZORIResult ZORQGenericSurfaceImporter::ImportSphere(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double radius = 0.0, centre[3] = {0, 0, 0}, x[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  const ZORIResult read = geometryExporter->GetSphericalSurfaceData(id, radius, centre, x, axis);
  if (read != ZORIResult::Success) return read;
  ZORQMILSphereDef sphere;
  sphere.basis = placement(centre, ZORQPoint3D(axis), ZORQPoint3D(x), transform_);
  sphere.radius = radius * transform_.scaleFactor();
  return made(ZORQMILCreateSphere, sphere, surface_);
}

ZORIResult ZORQGenericSurfaceImporter::ImportTorus(const ZORQIdentifier& id) {
  if (!open()) return ZORIResult::Failure;
  double major = 0.0, minor = 0.0, centre[3] = {0, 0, 0}, x[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  ZORQToroidalSurfaceType kind = ZORQToroidalSurfaceTypeUnknown;
  const ZORIResult read = geometryExporter->GetToroidalSurfaceData(id, major, minor, kind, centre, x, axis);
  if (read != ZORIResult::Success) return read;
  // Both radii are scaled before the tests below, so the degenerate limit is measured in the
  // target's units.
  double R = transform_.scaleFactor() * major;
  const double r = transform_.scaleFactor() * minor;
  ZORQPoint3D xDirection(x);
  // The lemon is the kernel's torus of negative major radius, turned half about its axis.
  if (kind == ZORQToroidalSurfaceTypeLemon) {
    // A lemon of major radius 1 and minor radius 3 at scale 1 goes to the kernel as -1 and 3.
    R = -R;
    xDirection = -xDirection;
  }
  const ZORQMILDualAxisDef basis = placement(centre, ZORQPoint3D(axis), xDirection, transform_);
  // Both signs are tested because a lemon's R is negative by now. A major radius of 1e-6 at scale
  // 0.001 gives 1e-9 and so a sphere, which keeps the basis already worked out.
  if (-kDegenerateTorusFuzz < R && R < kDegenerateTorusFuzz) {
    ZORQMILSphereDef sphere;
    sphere.basis = basis;
    sphere.radius = r;
    return made(ZORQMILCreateSphere, sphere, surface_);
  }
  ZORQMILTorusDef torus;
  torus.basis = basis;
  torus.majorRadius = R;
  torus.minorRadius = r;
  return made(ZORQMILCreateTorus, torus, surface_);
}
