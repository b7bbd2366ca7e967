#include "zorqcurve3d.h"

#include <cmath>

#include "geometryregistry.h"
#include "sampling.h"
#include "splineconvert.h"
#include "zorqbox.h"
#include "zorqcurvecallback.h"

using namespace zorq_geometry;

namespace {

// The range to search when a curve gives none of its own.
Gk_Domain searchRange(const ZORQBaseCurve3D& curve) {
  Gk_Domain d = curve.getDomain();
  if (d.length() > 0.0) return d;
  d = curve.principalRange();
  return d.length() > 0.0 ? d : Gk_Domain(0.0, 1.0);
}

}  // namespace

ZORQBaseCurve3D::ZORQBaseCurve3D() : identifier_(registry::nextIdentifier()) {}

ZORQBaseCurve3D::ZORQBaseCurve3D(const ZORQBaseCurve3D& other)
    : ZORQReferenceCount(other), identifier_(registry::nextIdentifier()) {}

bool ZORQBaseCurve3D::GetParamScale(double&) const { return false; }
bool ZORQBaseCurve3D::GetParamShift(double&) const { return false; }
bool ZORQBaseCurve3D::GetParamMap(Gk_LinMap&) const { return false; }

double ZORQBaseCurve3D::invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives) const {
  Gk_Domain d = searchRange(*this);
  double t = nearestParameter([this](double s) { return toVec(eval(s)); }, d.low(), d.high(), toVec(point));
  if (derivatives) eval(t, derivatives);
  return t;
}

double ZORQBaseCurve3D::invertNewton(const ZORQPoint3D& point, double) const { return invert(point); }

bool ZORQBaseCurve3D::snapToPoint(ZORQPoint3D& point) const {
  ZORQPoint3D foot = eval(invert(point));
  bool moved = !(foot == point);
  point = foot;
  return moved;
}

double ZORQBaseCurve3D::length(const Gk_Domain& domain) const {
  return polylineLength([this](double s) { return toVec(eval(s)); }, domain.low(), domain.high());
}

ZORIResult ZORQBaseCurve3D::GetBoundingBox(const Gk_Domain& domain, ZORQBox3D& box) const {
  box.Reset();
  bool ok = true;
  for (int i = 0; i <= SampleCount; ++i) ok = box.ExtendTo(eval(domain.locate(double(i) / SampleCount))) && ok;
  return ok ? ZORIResult::Success : ZORIResult::Failure;
}

ZORQBSplineDef3D ZORQBaseCurve3D::bspline(double tolerance, double* error) const {
  return bspline(getDomain(), tolerance, error);
}

ZORQBSplineDef3D ZORQBaseCurve3D::bspline(const Gk_Domain&, double, double*) const { return ZORQBSplineDef3D(); }

void ZORQBaseCurve3D::dump(ZORQStreamFormatter&) const {}

ZORQCurve3D::ZORQCurve3D(const ZORQBaseCurve3DHandle& base, const Gk_LinMap& map)
    : base_(base), map_(map), identifier_(base.IsValid() ? base->GetPersistentIdentifier() : 0u) {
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

void ZORQCurve3D::traverse(ZORQCurveCallback3D* callback) const {
  if (!callback || !base_.IsValid()) return;
  Gk_LinMap outer = callback->getMap();
  outer.compose(map_, false);
  callback->setMap(outer);
  base_->traverse(callback);
}

ZORQPoint3D ZORQCurve3D::eval(double t, ZORQCurveDerivatives3D* derivatives) const {
  if (!base_.IsValid()) return ZORQPoint3D();
  ZORQPoint3D p = base_->eval(map_.inverse().apply(t), derivatives);
  if (derivatives) {
    // Each derivative picks up the chain rule's factor once per order.
    double factor = 1.0 / map_.factor();
    double scale = 1.0;
    for (int i = 1; i < derivatives->size(); ++i) {
      scale *= factor;
      (*derivatives)[i] = scale * (*derivatives)[i];
    }
  }
  return p;
}

double ZORQCurve3D::invert(const ZORQPoint3D& point) const {
  return base_.IsValid() ? map_.apply(base_->invert(point)) : 0.0;
}

Gk_Domain ZORQCurve3D::getDomain() const { return base_.IsValid() ? base_->getDomain().apply(map_) : Gk_Domain(); }

ZORQCurveType ZORQCurve3D::GetZORQCurveType() const {
  return base_.IsValid() ? base_->GetZORQCurveType() : ZORQCurveTypeNone;
}
