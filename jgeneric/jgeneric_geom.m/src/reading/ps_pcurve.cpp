/*
 * Presents a kernel parameter curve through the framework's 2D curve interface and owns the kernel
 * entity behind it. Copies therefore take their own kernel curve, and traverse delivers B-splines.
 */
#include "ps_pcurve.h"

#include "gk_errmgr.h"
#include "jmil/entity.h"
#include "zorqcurvecallback.h"
#include "zorqcurvedef2d.h"

// The exported copy constructor must not share the kernel curve: both objects would delete it.
Ps_BasePCurve::Ps_BasePCurve(const Ps_BasePCurve& other) : ZORQBaseCurve2D(other), curve_(other.curve_->copy()) {}

// Deletes the kernel entity, so no other object may hold the same tag. The tag is read here while
// curve_ still exists; a zero tag means there is nothing to delete.
Ps_BasePCurve::~Ps_BasePCurve() {
  const ZORQMILTag tag = Ps_TagOf(curve_);
  if (tag) ZORQMILDeleteEntity(1, &tag);
}

// The kernel curve is duplicated first, and the new object becomes the owner of that duplicate.
ZORQBaseCurve2D* Ps_BasePCurve::copy() const { return new Ps_BasePCurve(curve_->copy()); }

ZORQPoint2D Ps_BasePCurve::eval(double t, ZORQCurveDerivatives2D* derivatives) const {
  return curve_->eval(t, derivatives);
}

double Ps_BasePCurve::invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives) const {
  return curve_->invert(point, derivatives);
}

double Ps_BasePCurve::length(const Gk_Domain& domain) const { return curve_->length(domain); }

Gk_Domain Ps_BasePCurve::principalRange() const { return curve_->principalRange(); }

// Moving a parameter curve in place is not supported and ends in an assert.
void Ps_BasePCurve::apply(const ZORQMorph2D&) {
  Gk_ErrMgr::checkAbort();
  Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

ZORIResult Ps_BasePCurve::GetBoundingBox(const Gk_Domain& domain, ZORQBox2D& box) const {
  return curve_->GetBoundingBox(domain, box);
}

ZORQBSplineDef2D Ps_BasePCurve::bspline(const Gk_Domain& domain, double, double*) const {
  return curve_->bspline(domain);
}

ZORQBSplineDef2D Ps_BasePCurve::bspline(const Gk_Domain& domain) const { return curve_->bspline(domain); }

void Ps_BasePCurve::traverse(ZORQCurveCallback2D* callback) const {
  if (!curve_ || !callback) return;
  Gk_ErrMgr::checkAbort();
  // Parameter curves are expected as B-splines; another type asserts.
  if (curve_->typeId() != ZORQCurveTypeBSpline) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  callback->doCallback(ZORQBSCurveDef2D(curve_->getBSpline()));
}
