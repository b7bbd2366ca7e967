/*
 * Presents a curve read from the kernel through the framework's curve interface. Evaluation,
 * inversion, length and boxes go straight to the wrapped curve, while traverse picks the
 * definition that matches the curve type and hands it to the callback. The stored domain bounds
 * the B-spline forms that are asked for without an interval of their own.
 */
#include "ps_curve.h"

#include "gk_errmgr.h"
#include "options/ps_optiondoc.h"
#include "zorqcurvecallback.h"
#include "zorqcurvedef3d.h"

ZORQBaseCurve3DHandle Ps_BaseCurve::clone() const { return new Ps_BaseCurve(curve_->clone(), domain_); }

ZORQCurveType Ps_BaseCurve::GetZORQCurveType() const {
  const ZORQCurveType type = curve_->typeId();
  // Relies on the enumeration order: types from line to intersection pass through, and others are
  // reported as none.
  return type >= ZORQCurveTypeLine && type <= ZORQCurveTypeIntersection ? type : ZORQCurveTypeNone;
}

ZORQPoint3D Ps_BaseCurve::eval(double t, ZORQCurveDerivatives3D* derivatives) const {
  return curve_->eval(t, derivatives);
}

double Ps_BaseCurve::invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives) const {
  return curve_->invert(point, derivatives);
}

double Ps_BaseCurve::length(const Gk_Domain& domain) const { return curve_->length(domain); }

Gk_Domain Ps_BaseCurve::principalRange() const { return curve_->principalRange(); }

// The wrapped kernel curve is not transformed in place, so a call ends in an assert.
void Ps_BaseCurve::apply(const ZORQMorph3D&) {
  Gk_ErrMgr::checkAbort();
  Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

ZORIResult Ps_BaseCurve::GetBoundingBox(const Gk_Domain& domain, ZORQBox3D& box) const {
  return curve_->GetBoundingBox(domain, box);
}

// The unnamed arguments are ignored, so nothing is written through the pointer.
ZORQBSplineDef3D Ps_BaseCurve::bspline(double, double*) const { return curve_->bspline(domain_); }

ZORQBSplineDef3D Ps_BaseCurve::bspline(const Gk_Domain& domain, double, double*) const {
  return curve_->bspline(domain);
}

ZORQBSplineDef3D Ps_BaseCurve::bspline(const Gk_Domain& domain) const { return curve_->bspline(domain); }

Gk_Domain Ps_BaseCurve::getDomain() const { return curve_->getDomain(); }

void Ps_BaseCurve::traverse(ZORQCurveCallback3D* callback) const {
  if (!curve_ || !callback) return;
  switch (curve_->typeId()) {
    case ZORQCurveTypeIntersection:
      // With the option off, an intersection curve reaches the callback as a B-spline over the
      // stored domain.
      if (ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::CreateIntersectionCurve))
        callback->doCallback(curve_->getICurve());
      else
        traverseBSpline(callback);
      return;
    case ZORQCurveTypeLine: return callback->doCallback(curve_->getLine());
    case ZORQCurveTypeEllipse:
    // A circle is delivered as an ellipse definition, so callbacks need no separate case for it.
    case ZORQCurveTypeCircle: return callback->doCallback(curve_->getEllipse());
    case ZORQCurveTypeBSpline: return traverseBSpline(callback);
    default: return;
  }
}

void Ps_BaseCurve::traverseBSpline(ZORQCurveCallback3D* callback) const {
  const ZORQBSplineDef3D def = curve_->getBSpline(domain_);
  // A definition with neither control points nor valid knots means that no B-spline was obtained,
  // and the callback is not called.
  if (def.numControlPoints() == 0 && !def.knots().isValid()) return;
  callback->doCallback(ZORQBSCurveDef3D(def));
}
