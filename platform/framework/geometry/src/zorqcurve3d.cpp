/*
 * Gives 3D curves two layers: a base curve with the geometry and a ZORQCurve3D that places it
 * through a linear map. Evaluation and inversion on a placed curve convert between outer and base
 * parameters around the call to the base. A placed curve with a base is registered for as long as
 * it lives, which lets an identifier be turned back into an object.
 */
#include "zorqcurve3d.h"

#include <cmath>

#include "curvecommon.h"
#include "geometryregistry.h"
#include "splineconvert.h"
#include "zorqbox.h"
#include "zorqcurvecallback.h"

using namespace zorq_geometry;

ZORQBaseCurve3D::ZORQBaseCurve3D() : identifier_(registry::nextIdentifier()) {}

ZORQBaseCurve3D::ZORQBaseCurve3D(const ZORQBaseCurve3D& other)
    : ZORQReferenceCount(other), identifier_(registry::nextIdentifier()) {}

// By default a base curve has no parameter scale, shift or map to report, so these answer false
// and leave the argument untouched.
bool ZORQBaseCurve3D::GetParamScale(double&) const { return false; }
bool ZORQBaseCurve3D::GetParamShift(double&) const { return false; }
bool ZORQBaseCurve3D::GetParamMap(Gk_LinMap&) const { return false; }

double ZORQBaseCurve3D::invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives) const {
  return invertBySampling(*this, point, derivatives);
}

double ZORQBaseCurve3D::invertNewton(const ZORQPoint3D& point, double) const { return invert(point); }

bool ZORQBaseCurve3D::snapToPoint(ZORQPoint3D& point) const { return snapToFoot(*this, point); }

double ZORQBaseCurve3D::length(const Gk_Domain& domain) const { return sampledLength(*this, domain); }

ZORIResult ZORQBaseCurve3D::GetBoundingBox(const Gk_Domain& domain, ZORQBox3D& box) const {
  return sampledBox(*this, domain, box);
}

ZORQBSplineDef3D ZORQBaseCurve3D::bspline(double tolerance, double* error) const {
  // The short form covers the full domain, so a class needs to override only the form that takes a
  // domain.
  return bspline(getDomain(), tolerance, error);
}

// A class without its own override yields an empty definition.
ZORQBSplineDef3D ZORQBaseCurve3D::bspline(const Gk_Domain&, double, double*) const { return ZORQBSplineDef3D(); }

void ZORQBaseCurve3D::dump(ZORQStreamFormatter&) const {}

ZORQCurve3D::ZORQCurve3D(const ZORQBaseCurve3DHandle& base, const Gk_LinMap& map)
    : base_(base), map_(map), identifier_(base.IsValid() ? base->GetPersistentIdentifier() : 0u) {
  // Curves use their own registry section, apart from the PCurve one used in 2D.
  if (identifier_ != 0) registry::enter(registry::Curve, identifier_, this);
}

ZORQCurve3D::~ZORQCurve3D() {
  if (identifier_ != 0) registry::leave(registry::Curve, identifier_, this);
}

ZORQCurve3DHandle ZORQCurve3D::Create(const ZORQBaseCurve3DHandle& base, const Gk_LinMap* map) {
  return ZORQCurve3DHandle(new ZORQCurve3D(base, map ? *map : Gk_LinMap()));
}

ZORQCurve3DHandle ZORQCurve3D::Create(const ZORQBaseCurve3DHandle& base, const Gk_LinMap& map) {
  return ZORQCurve3DHandle(new ZORQCurve3D(base, map));
}

ZORQCurve3DHandle ZORQCurve3D::Copy(const ZORQCurve3DHandle& curve) {
  if (!curve.IsValid()) return ZORQCurve3DHandle();
  ZORQBaseCurve3DHandle base = curve->base_.IsValid() ? curve->base_->clone() : ZORQBaseCurve3DHandle();
  return Create(base, curve->map_);
}

bool ZORQCurve3D::isValid() const { return base_.IsValid(); }

void ZORQCurve3D::traverse(ZORQCurveCallback3D* callback) const { traversePlaced(base_, map_, callback); }

ZORQPoint3D ZORQCurve3D::eval(double t, ZORQCurveDerivatives3D* derivatives) const {
  if (!base_.IsValid()) return ZORQPoint3D();
  ZORQPoint3D p = base_->eval(map_.inverse().apply(t), derivatives);
  // The base differentiates by its own parameter, so the derivatives are converted to t here.
  if (derivatives) reparametrise(map_, *derivatives);
  return p;
}

double ZORQCurve3D::invert(const ZORQPoint3D& point) const {
  // Inversion runs the other way from eval: the base parameter goes forward through the map, so s
  // -> 2s + 1 turns 2 into 5.
  return base_.IsValid() ? map_.apply(base_->invert(point)) : 0.0;
}

Gk_Domain ZORQCurve3D::getDomain() const { return base_.IsValid() ? base_->getDomain().apply(map_) : Gk_Domain(); }

ZORQCurveType ZORQCurve3D::GetZORQCurveType() const {
  return base_.IsValid() ? base_->GetZORQCurveType() : ZORQCurveTypeNone;
}
