// Planes, cylinders, cones, spheres, tori, offset, swept and spun surfaces: creation and their
// records. A spun surface owns a copy of its profile, as callers delete the profile at once.
#include <cmath>

#include "api/geometry_entities.h"
#include "api/session_checks.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/derived_curves.h"
#include "geometry/procedural_surfaces.h"
#include "jmil/surface.h"
#include "store/copy.h"

namespace kernel {

namespace {

// The record's axis becomes the frame's z and its refDirection the frame's x. basisOf reads them
// back by the same pairing, so the two must change together.
Frame frameOf(const ZORQMILDualAxisDef& basis) {
  return Frame(toVec(basis.location), toVec(basis.axis), toVec(basis.refDirection));
}

// Only location, z and x are handed out; the record has no place for y.
ZORQMILDualAxisDef basisOf(const Frame& f) { return {toVector(f.location()), toVector(f.z()), toVector(f.x())}; }

// Gives the surface behind a tag as the one class the caller can read. The cast tests the geometry
// itself, so a cylinder's tag handed to ZORQMILGetPlane is refused with ZORQMIL_ERR_WRONG_CLASS
// before anything is written to the caller's record.
template <class S>
std::shared_ptr<const S> needSurfaceOf(const Store& store, int tag) {
  auto surface = std::dynamic_pointer_cast<const S>(needSurface(store, tag));
  if (!surface) refuse(ZORQMIL_ERR_WRONG_CLASS);
  return surface;
}

// For surfaces that stand on no other entity. A null from the class's make is how bad dimensions
// or axes arrive here, and it becomes ZORQMIL_ERR_BAD_VALUE. Unlike createChecked, this applies no
// session checks.
template <class S>
int createMade(Store& store, std::shared_ptr<const S> surface) {
  if (!surface) refuse(ZORQMIL_ERR_BAD_VALUE);
  return createSurfaceEntity(store, surface);
}

// A procedural surface, refused as the session's checks say, built on the given entities.
template <class S>
int createChecked(Store& store, std::shared_ptr<const S> surface, std::vector<int> uses) {
  // Must come first, as the checks below dereference the surface.
  if (!surface) refuse(ZORQMIL_ERR_BAD_VALUE);
  // Runs before the surface entity is created, so a refused surface never gets a tag of its own.
  applySessionChecks(store, *surface);
  // The order of uses matters: the Get functions find a base or profile again by its position in
  // this list, through builtOn.
  return createSurfaceEntity(store, surface, std::move(uses));
}

// A copy of the profile, or of its piece over the interval, for a spun surface to own.
int ownProfile(Store& store, int profile, const Interval* piece) {
  const int copy = take(copyEntity(store, profile));
  // No piece means the whole profile, so the plain copy serves.
  if (!piece) return copy;
  const CurveRef whole = curveOf(store, copy);
  const Interval r = whole->range().interval;
  // A piece that covers the whole range needs no trimming: over a range of 0 to 1, a piece from -1
  // to 2 gives the copy as it is, while 0.2 to 2 goes on to be trimmed. A periodic profile is
  // trimmed even then, since the piece may start at another point of the period or run past it.
  if (piece->low <= r.low && piece->high >= r.high && !whole->range().periodic) return copy;
  const auto trimmed = TrimmedCurve::make(whole, *piece);
  if (!trimmed) refuse(ZORQMIL_ERR_BAD_INTERVAL);
  // The trimmed curve is built on the copy, not on the caller's profile, so the chain runs from
  // spun surface to trimmed curve to copy.
  return createCurveEntity(store, trimmed, {copy});
}

int spin(Store& store, int profile, const Interval* piece, const Vec3& axisPoint, const Vec3& axis) {
  // Checks that the tag is a curve before anything is copied.
  needCurve(store, profile);
  const int owned = ownProfile(store, profile, piece);
  // Both the geometry and the use list come from the owned curve. Passing the caller's profile in
  // either place would tie the surface to an entity the caller may delete.
  return createChecked(store, SpunSurface::make(curveOf(store, owned), axisPoint, axis), {owned});
}

}  // namespace

}  // namespace kernel

using namespace kernel;

ZORQMILResult ZORQMILCreatePlane(const ZORQMILPlaneDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreatePlane", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createMade(s.store, Plane::make(frameOf(def->basis)));
  });
}

ZORQMILResult ZORQMILCreateCylinder(const ZORQMILCylinderDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateCylinder", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createMade(s.store, Cylinder::make(frameOf(def->basis), def->radius));
  });
}

ZORQMILResult ZORQMILCreateCone(const ZORQMILConeDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateCone", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createMade(s.store, Cone::make(frameOf(def->basis), def->radius, def->halfAngle));
  });
}

ZORQMILResult ZORQMILCreateSphere(const ZORQMILSphereDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateSphere", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createMade(s.store, Sphere::make(frameOf(def->basis), def->radius));
  });
}

ZORQMILResult ZORQMILCreateTorus(const ZORQMILTorusDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateTorus", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = createMade(s.store, Torus::make(frameOf(def->basis), def->majorRadius, def->minorRadius));
  });
}

ZORQMILResult ZORQMILCreateOffsetSurface(double distance, ZORQMILTag base, ZORQMILTag* surface) {
  return change("ZORQMILCreateOffsetSurface", [&](Session& s) {
    needPointer(surface);
    const SurfaceRef b = needSurface(s.store, base);
    // Either sign of distance is accepted, but its size must exceed kLinearPrecision. The negated
    // comparison also refuses NaN, which a plain "less than or equal" test would let through.
    if (!(std::abs(distance) > kLinearPrecision)) refuse(ZORQMIL_ERR_BAD_VALUE);
    *surface = createChecked(s.store, OffsetSurface::make(b, distance), {base});
  });
}

ZORQMILResult ZORQMILCreateSweptSurface(const ZORQMILSweptSurfaceDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateSweptSurface", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    // The caller's own profile is used and recorded, with no copy made, unlike a spun surface.
    const CurveRef profile = needCurve(s.store, def->profile);
    *surface = createChecked(s.store, SweptSurface::make(profile, toVec(def->direction)), {def->profile});
  });
}

// Spins the whole profile and passes the axis direction as given. ZORQMILSpinCurveWithOptions
// negates it, so for a direction of (0, 0, 1) the two spin about opposite axes.
ZORQMILResult ZORQMILCreateSpunSurface(const ZORQMILSpunSurfaceDef* def, ZORQMILTag* surface) {
  return change("ZORQMILCreateSpunSurface", [&](Session& s) {
    needPointer(def);
    needPointer(surface);
    *surface = spin(s.store, def->profile, nullptr, toVec(def->axisLocation), toVec(def->axisDirection));
  });
}

ZORQMILResult ZORQMILSpinCurveWithOptions(ZORQMILTag profile, const ZORQMILSingleAxisDef* axis,
                                          const ZORQMILCurveSpinOpt* options, ZORQMILTag* surface) {
  return change("ZORQMILSpinCurveWithOptions", [&](Session& s) {
    needPointer(axis);
    needPointer(surface);
    const ZORQMILCurveSpinOpt o = options ? *options : ZORQMILCurveSpinOpt{};
    // The bounds may come in either order: low 3 and high 1 give the piece from 1 to 3. The piece
    // is ignored unless rangeGiven is set.
    const Interval piece{std::min(o.low, o.high), std::max(o.low, o.high)};
    // The axis arrives reversed from callers that expect the normal of a spin about it unreversed.
    *surface = spin(s.store, profile, o.rangeGiven ? &piece : nullptr, toVec(axis->location), -toVec(axis->direction));
  });
}

ZORQMILResult ZORQMILGetPlane(ZORQMILTag surface, ZORQMILPlaneDef* def) {
  return query("ZORQMILGetPlane", [&](Session& s) {
    needPointer(def);
    def->basis = basisOf(needSurfaceOf<Plane>(s.store, surface)->frame());
  });
}

ZORQMILResult ZORQMILGetCylinder(ZORQMILTag surface, ZORQMILCylinderDef* def) {
  return query("ZORQMILGetCylinder", [&](Session& s) {
    needPointer(def);
    const auto c = needSurfaceOf<Cylinder>(s.store, surface);
    *def = {basisOf(c->frame()), c->radius()};
  });
}

ZORQMILResult ZORQMILGetCone(ZORQMILTag surface, ZORQMILConeDef* def) {
  return query("ZORQMILGetCone", [&](Session& s) {
    needPointer(def);
    const auto c = needSurfaceOf<Cone>(s.store, surface);
    *def = {basisOf(c->frame()), c->radius(), c->halfAngle()};
  });
}

ZORQMILResult ZORQMILGetSphere(ZORQMILTag surface, ZORQMILSphereDef* def) {
  return query("ZORQMILGetSphere", [&](Session& s) {
    needPointer(def);
    const auto c = needSurfaceOf<Sphere>(s.store, surface);
    *def = {basisOf(c->frame()), c->radius()};
  });
}

ZORQMILResult ZORQMILGetTorus(ZORQMILTag surface, ZORQMILTorusDef* def) {
  return query("ZORQMILGetTorus", [&](Session& s) {
    needPointer(def);
    // The record is filled by position and both radii are plain numbers, so swapping them would
    // still compile.
    const auto t = needSurfaceOf<Torus>(s.store, surface);
    *def = {basisOf(t->frame()), t->majorRadius(), t->minorRadius()};
  });
}

ZORQMILResult ZORQMILGetSweptSurface(ZORQMILTag surface, ZORQMILSweptSurfaceDef* def) {
  return query("ZORQMILGetSweptSurface", [&](Session& s) {
    needPointer(def);
    // The class check has to precede builtOn, because position 0 means the profile only for a
    // surface of this class.
    const auto swept = needSurfaceOf<SweptSurface>(s.store, surface);
    *def = {toVector(swept->direction()), builtOn(s.store, surface, 0)};
  });
}

// The profile handed back is the surface's own copy, or the trimmed curve over it, so its tag
// differs from the one given at creation.
ZORQMILResult ZORQMILGetSpunSurface(ZORQMILTag surface, ZORQMILSpunSurfaceDef* def) {
  return query("ZORQMILGetSpunSurface", [&](Session& s) {
    needPointer(def);
    const auto spun = needSurfaceOf<SpunSurface>(s.store, surface);
    *def = {toVector(spun->axisPoint()), toVector(spun->axis()), builtOn(s.store, surface, 0)};
  });
}

ZORQMILResult ZORQMILGetOffsetSurface(ZORQMILTag surface, ZORQMILOffsetSurfaceDef* def) {
  return query("ZORQMILGetOffsetSurface", [&](Session& s) {
    needPointer(def);
    // The base is the entity passed to ZORQMILCreateOffsetSurface itself, recorded at position 0.
    const auto offset = needSurfaceOf<OffsetSurface>(s.store, surface);
    *def = {offset->offset(), builtOn(s.store, surface, 0)};
  });
}

ZORQMILResult ZORQMILGetBlendSurface(ZORQMILTag surface, ZORQMILBlendSurfDef* def) {
  return query("ZORQMILGetBlendSurface", [&](Session& s) {
    needPointer(def);
    const auto blend = needSurfaceOf<BlendSurface>(s.store, surface);
    // Filled locally and then assigned whole, so the caller's record is replaced only after every
    // lookup has succeeded.
    ZORQMILBlendSurfDef d;
    d.firstSupport = builtOn(s.store, surface, 0);
    d.secondSupport = builtOn(s.store, surface, 1);
    // The blend has a single radius, reported for both supports.
    d.radii[0] = d.radii[1] = blend->radius();
    // The spine sits at position 2, after the two supports.
    d.spine = builtOn(s.store, surface, 2);
    *def = d;
  });
}
