/*
 * Classifies a kernel surface and turns the records of planes, spheres, cylinders, cones and tori
 * into the framework's definitions. Ps_SurfaceClass feeds typeId, isAnalytic and isApproximated;
 * the getters and getMap branch on typeId before they read a record. getMap has to agree with the
 * conventions that getCylinder and getCone choose, because it carries parameters of those
 * definitions back to the kernel's. dump stands apart and works on a kernel copy.
 */
#include "geometry/ps_surfacetag.h"

#include <cmath>

#include "conversion/ps_coordinatesys.h"
#include "gk_def.h"
#include "jmil/build.h"
#include "jmil/entity.h"
#include "jmil/file.h"
#include "jmil/surface.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"

namespace {

bool option(ZORQOption* which) { return ZORQOptionUtils::GetBoolValue(which); }

// A record read by one guarded kernel call, default-filled when the call fails.
template <class Record>
Record readRecord(ZORQMILResult (*get)(ZORQMILTag, Record*), ZORQMILTag surface) {
  Record record;
  PS_CALL(get, surface, &record);
  return record;
}

}  // namespace

ZORQMILClassEnm Ps_SurfaceClass(ZORQMILTag surface) {
  int cls = ZORQMIL_CLASS_NONE;
  PS_CALL(ZORQMILEntityGetClass, surface, &cls);
  return static_cast<ZORQMILClassEnm>(cls);
}

Gk_SurfaceType3::Enum Ps_SurfaceTag::typeId() const {
  switch (Ps_SurfaceClass(getDef())) {
    case ZORQMIL_CLASS_PLANE: return Gk_SurfaceType3::Plane;
    case ZORQMIL_CLASS_CYLINDER: return Gk_SurfaceType3::Cylinder;
    case ZORQMIL_CLASS_CONE: return Gk_SurfaceType3::Cone;
    case ZORQMIL_CLASS_SPHERE: return Gk_SurfaceType3::Sphere;
    case ZORQMIL_CLASS_TORUS: return Gk_SurfaceType3::Torus;
    case ZORQMIL_CLASS_BSURFACE: return Gk_SurfaceType3::BSpline;
    case ZORQMIL_CLASS_OFFSET_SURFACE:
      // Offsets alone lose their kind when approximated. Planes, swept and spun surfaces keep
      // theirs even when isApproximated answers true, so the kind by itself does not tell how a
      // surface leaves.
      return option(Ps_OptionDoc::OffsetAsApproximate) ? Gk_SurfaceType3::None : Gk_SurfaceType3::Offset;
    case ZORQMIL_CLASS_SWEPT_SURFACE: return Gk_SurfaceType3::Swept;
    case ZORQMIL_CLASS_SPUN_SURFACE: return Gk_SurfaceType3::Spun;
    case ZORQMIL_CLASS_BLEND_SURFACE: return Gk_SurfaceType3::Blend;
    default: return Gk_SurfaceType3::None;
  }
}

bool Ps_SurfaceTag::isAnalytic() const {
  const ZORQMILClassEnm cls = Ps_SurfaceClass(getDef());
  // Relies on the order of the kernel's class enum: no class other than the five analytic ones may
  // lie between plane and torus.
  return cls >= ZORQMIL_CLASS_PLANE && cls <= ZORQMIL_CLASS_TORUS;
}

bool Ps_SurfaceTag::isApproximated() const {
  switch (Ps_SurfaceClass(getDef())) {
    case ZORQMIL_CLASS_PLANE: return option(Ps_OptionDoc::PlaneAsApproximate);
    case ZORQMIL_CLASS_CYLINDER:
    case ZORQMIL_CLASS_CONE:
    case ZORQMIL_CLASS_SPHERE:
    case ZORQMIL_CLASS_TORUS:
    case ZORQMIL_CLASS_BSURFACE: return false;
    case ZORQMIL_CLASS_OFFSET_SURFACE: return option(Ps_OptionDoc::OffsetAsApproximate);
    case ZORQMIL_CLASS_SWEPT_SURFACE: return option(Ps_OptionDoc::SweepAsApproximate);
    case ZORQMIL_CLASS_SPUN_SURFACE: return option(Ps_OptionDoc::SpunAsApproximate);
    // Blends end here as well: typeId names them, yet they leave as approximations whatever the
    // options say.
    default: return true;
  }
}

Ps_SurfaceTag* Ps_SurfaceTag::copy() const {
  ZORQMILTag copy = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILCopyEntity, getDef(), &copy);
  return Ps_AsTag<Ps_SurfaceTag>(copy);
}

Gk_Plane3Def Ps_SurfaceTag::getPlane() const {
  if (typeId() != Gk_SurfaceType3::Plane) return {};
  const Ps_Coordinate_Sys axes(readRecord(ZORQMILGetPlane, getDef()).basis);
  return {axes.location(), axes.xAxis(), axes.yAxis()};
}

Gk_Ellipsoid3Def Ps_SurfaceTag::getSphere() const {
  if (typeId() != Gk_SurfaceType3::Sphere) return {};
  const ZORQMILSphereDef sphere = readRecord(ZORQMILGetSphere, getDef());
  const Ps_Coordinate_Sys axes(sphere.basis);
  const double r = sphere.radius;
  // The radius travels in the lengths of the axes: with unit axes, radius 5 gives three vectors of
  // length 5.
  return {axes.location(), r * axes.xAxis(), r * axes.yAxis(), r * axes.zAxis()};
}

Gk_Cone3Def Ps_SurfaceTag::getCylinder() const {
  if (typeId() != Gk_SurfaceType3::Cylinder) return {};
  const ZORQMILCylinderDef cylinder = readRecord(ZORQMILGetCylinder, getDef());
  const Ps_Coordinate_Sys axes(cylinder.basis);
  const double r = cylinder.radius;
  // Written as a cone of half angle zero, hence 1 and 0 where getCone passes its cosine and sine.
  return {ZORQEllipseDef3D(axes.location(), r * axes.xAxis(), r * axes.yAxis()), 1.0, 0.0, 1.0, true};
}

Gk_Cone3Def Ps_SurfaceTag::getCone() const {
  if (typeId() != Gk_SurfaceType3::Cone) return {};
  const ZORQMILConeDef cone = readRecord(ZORQMILGetCone, getDef());
  const Ps_Coordinate_Sys axes(cone.basis);
  const double c = std::cos(cone.halfAngle), s = std::sin(cone.halfAngle);
  ZORQPoint3D centre = axes.location();
  double r = cone.radius;
  // A base circle of radius zero would have null axes and lose its directions. At a half angle of
  // 30 degrees the centre moves about 0.866 along the axis and the radius becomes 0.5.
  if (Gk_Func::equal(r, 0.0, Gk_Def::FuzzReal)) {
    // Given at its apex: the base circle lies at unit slant distance from it.
    centre = centre + c * axes.zAxis();
    r = s;
  }
  // The second axis is negated so that the framework's cone widens along the kernel's axis.
  return {ZORQEllipseDef3D(centre, r * axes.xAxis(), -r * axes.yAxis()), c, s, 1.0, false};
}

Gk_Torus3Def Ps_SurfaceTag::getTorus() const {
  if (typeId() != Gk_SurfaceType3::Torus) return {};
  const ZORQMILTorusDef torus = readRecord(ZORQMILGetTorus, getDef());
  const Ps_Coordinate_Sys axes(torus.basis);
  // The sign of the major radius survives only in the last argument: -2 gives an axis of length 2
  // and false.
  return {axes.location(), axes.zAxis(), std::fabs(torus.majorRadius) * axes.xAxis(), torus.minorRadius,
          !(torus.majorRadius < 0.0)};
}

Gk_BiLinMap Ps_SurfaceTag::getMap() const {
  switch (typeId()) {
    case Gk_SurfaceType3::Cone: {
      const ZORQMILConeDef cone = readRecord(ZORQMILGetCone, getDef());
      const double c = std::cos(cone.halfAngle);
      // Must use the same zero test as getCone, since the shift makes up for the centre moved
      // there. With half angle 60 degrees, slant length 2 maps to height 2 * 0.5 + 0.5 = 1.5 for a
      // cone given at its apex, and to 1.0 otherwise. The angle pi/2 maps to 3 pi/2.
      const double shift = Gk_Func::equal(cone.radius, 0.0, Gk_Def::FuzzReal) ? c : 0.0;
      // Kernel angle from the framework's turning the other way; kernel height from slant length.
      return {Gk_LinMapExt(Gk_LinMap(-1.0, 2.0 * Gk_Def::ZORQPI), false), Gk_LinMapExt(Gk_LinMap(c, shift), true)};
    }
    case Gk_SurfaceType3::Cylinder:
      // getCylinder does not negate the second axis, so here the angle passes unchanged and the
      // length changes sign: 3 becomes -3.
      return {Gk_LinMapExt(Gk_LinMap(1.0, 0.0), false), Gk_LinMapExt(Gk_LinMap(-1.0, 0.0), true)};
    default: return {Gk_LinMapExt(true), Gk_LinMapExt(false)};
  }
}

bool Ps_SurfaceTag::dump(const Gk_String& path) const {
  ContinuityCheckGuard continuity(false);
  SelfIntersectionCheckGuard selfIntersection(false);
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  // The sheet is built on a copy, so that making and deleting the body leave the surface behind
  // this tag alone.
  PS_CALL(ZORQMILCopyEntity, getDef(), &surface);
  ZORQMILSpan span;
  PS_CALL(ZORQMILSurfaceGetSpan, surface, &span);
  ZORQMILTag body = ZORQMIL_NO_TAG;
  PS_CALL(ZORQMILSurfaceMakeSheetBody, surface, &span, &body);
  if (!body) return false;
  ZORQMILFileSaveOpt options;
  options.mode = 0;
  const ZORQMILResult saved = PS_CALL(ZORQMILSave, 1, &body, path.GetUTF16(), &options);
  PS_CALL(ZORQMILDeleteEntity, 1, &body);
  // A save that failed and whose assertion returned wrote nothing usable.
  return saved == ZORQMIL_OK;
}
