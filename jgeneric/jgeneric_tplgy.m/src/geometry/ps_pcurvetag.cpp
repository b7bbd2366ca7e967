/*
 * Reads a curve in a surface's parameter plane from the kernel and hands it to the framework as 2D
 * points, boxes and B-splines. Definitions pass through a kernel B-spline record: getBSpline reads
 * the whole curve, getSubsettedBSpline cuts and turns it, and getBSCurve joins such pieces into
 * one curve for a coedge. The box takes a detour through a temporary 3D copy, and the
 * approximation through a temporary kernel curve; each is deleted by the function that asked for
 * it. The tag is the only state, so calls need no order.
 */
#include "geometry/ps_pcurvetag.h"

#include <cmath>
#include <vector>

#include "conversion/ps_domain.h"
#include "conversion/ps_point.h"
#include "geometry/ps_kernelcurve.h"
#include "gk_def.h"
#include "gk_errmgr.h"
#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "records/ps_bcurvedef.h"
#include "session/ps_guardedcall.h"
#include "writing/ps_curvexltr.h"
#include "zorqbsplinemergeutil2d.h"
#include "zorqcurvedef3d.h"

namespace {

constexpr int kBoxSamples = 20;
constexpr double kApproximationTolerance = 1e-6;

void notSupported() {
  Gk_ErrMgr::checkAbort();
  Gk_ErrMgr::doAssert(__FILE__, __LINE__);
}

// A temporary 3D copy of the parameter curve, made the way any framework B-spline is written.
int spaceCopy(ZORQMILTag curve) {
  // The caller owns the returned tag and must delete it; 0 means that no curve was made.
  Ps_KernelBCurveRecord record;
  PS_CALL(ZORQMILGetBSplineCurve, curve, record.get());
  const Ps_BCurveDef3D def(*record);
  Ps_CurveTranslator translator(ZORQMorph3D(1.0), Gk_Domain(Gk_Domain::Unbounded, 0.0, 0.0, Gk_Def::FuzzKnot), false);
  translator.doCallback(ZORQBSCurveDef3D(def));
  return translator.getCurve();
}

// The axis-aligned box of the kernel's oriented box: per coordinate, centre ± Σ e_i |a_i|.
ZORIResult addOrientedBox(ZORQMILTag curve, const Gk_Domain& domain, ZORQBox2D& box) {
  const int copy = spaceCopy(curve);
  // Without a copy there is nothing to measure, so the box is reset and does not keep what the
  // caller had in it.
  if (!copy) {
    box.Reset();
    return ZORIResult::Failure;
  }
  const ZORQMILDomain interval = Ps_Domain(domain);
  ZORQMILVector centre, axes[3];
  double half[3] = {0.0, 0.0, 0.0};
  int count = 0;
  PS_CALL(ZORQMILGetCurveBox, copy, &interval, &centre, axes, half, &count);
  PS_CALL(ZORQMILDeleteEntity, 1, &copy);
  Gk_ErrMgr::checkAbort();
  // A curve in a plane needs fewer than three box axes, so three of them trip the assertion. The
  // loop below has its own limit of 3, which keeps it inside the arrays whatever the count.
  if (count >= 3) Gk_ErrMgr::doAssert(__FILE__, __LINE__);
  const Ps_Pt3 c(centre);
  ZORQPoint3D reach;
  for (int i = 0; i < count && i < 3; ++i) {
    const Ps_Pt3 a(axes[i]);
    // For example, centre (2, 1) with half-length 5 along (0.6, 0.8) reaches 3 and 4, which gives
    // the box (-1, -3) to (5, 5).
    for (int j = 0; j < 3; ++j) reach[j] += half[i] * std::fabs(a[j]);
  }
  ZORQBox3D box3;
  box3.ExtendTo(c - reach);
  box3.ExtendTo(c + reach);
  // The curve lies in z = 0, so the third coordinate is dropped.
  return box.Set(ZORQPoint2D(box3.low()[0], box3.low()[1]), ZORQPoint2D(box3.high()[0], box3.high()[1]));
}

}  // namespace

ZORQCurveType Ps_PCurveTag::typeId() const {
  return Ps_KernelCurve::classOf(getDef()) == ZORQMIL_CLASS_BCURVE ? ZORQCurveTypeBSpline : ZORQCurveTypeNone;
}

Ps_PCurveTag* Ps_PCurveTag::copy() const { return Ps_AsTag<Ps_PCurveTag>(Ps_KernelCurve::copyOf(getDef())); }

double Ps_PCurveTag::length(Gk_Domain domain) const { return Ps_KernelCurve::length(getDef(), domain); }

Gk_Domain Ps_PCurveTag::principalRange() const { return Ps_KernelCurve::principalRange(getDef()); }

Gk_Domain Ps_PCurveTag::getDomain() const {
  ZORQMILDomain domain;
  PS_CALL(ZORQMILGetCurveDomain, getDef(), &domain);
  return Gk_Domain(domain.low, domain.high, Gk_Def::FuzzKnot);
}

ZORQLineDef2D Ps_PCurveTag::getLine() const {
  notSupported();
  return ZORQLineDef2D();
}

ZORQEllipseDef2D Ps_PCurveTag::getEllipse() const {
  notSupported();
  return ZORQEllipseDef2D();
}

ZORQEllipseDef2D Ps_PCurveTag::getCircle() const {
  notSupported();
  return ZORQEllipseDef2D();
}

ZORIResult Ps_PCurveTag::GetBoundingBox(Gk_Domain domain, ZORQBox2D& box) const {
  ZORIResult result = ZORIResult::Success;
  // The kernel's box is asked for a B-spline only; for another class the samples alone extend the
  // box passed in.
  if (Ps_KernelCurve::classOf(getDef()) == ZORQMIL_CLASS_BCURVE) {
    result = addOrientedBox(getDef(), domain, box);
    if (!result.isSuccess()) return result;
  }
  for (int i = 0; i < kBoxSamples; ++i) {
    // Dividing by 19 and not 20 makes the fractions run from 0 to 1 inclusive, so both ends of the
    // domain are sampled.
    const double t = domain.locate(static_cast<double>(i) / (kBoxSamples - 1));
    ZORQMILVector point;
    PS_CALL(ZORQMILEvaluateCurve, getDef(), t, 0, &point);
    result = box.ExtendTo(Ps_Pt2(point)) ? ZORIResult::Success : ZORIResult::Failure;
  }
  return result;
}

ZORQBSplineDef2D Ps_PCurveTag::getBSpline() const {
  if (Ps_KernelCurve::classOf(getDef()) != ZORQMIL_CLASS_BCURVE) return ZORQBSplineDef2D();
  Ps_KernelBCurveRecord record;
  // A refused read gives the empty definition too, so an unfilled record is never converted.
  if (PS_CALL(ZORQMILGetBSplineCurve, getDef(), record.get()) != ZORQMIL_OK) return ZORQBSplineDef2D();
  return Ps_BCurveDef2D(*record);
}

// The domain is ignored and the whole curve comes back; getSubsettedBSpline is the one that cuts.
ZORQBSplineDef2D Ps_PCurveTag::bspline(Gk_Domain) const { return getBSpline(); }

ZORQBSplineDef2D Ps_PCurveTag::getApproxCurve() const {
  ZORQMILDomain domain;
  PS_CALL(ZORQMILGetCurveDomain, getDef(), &domain);
  ZORQMILTag approximation = ZORQMIL_NO_TAG;
  bool exact = false;
  // Unlike getBSpline this takes a curve of any class, over its full kernel domain. Whether the
  // result is exact is not passed on.
  PS_CALL(ZORQMILGetBSplineOfCurve, getDef(), &domain, true, false, kApproximationTolerance, &approximation, &exact);
  if (!approximation) return ZORQBSplineDef2D();
  Ps_KernelBCurveRecord record;
  PS_CALL(ZORQMILGetBSplineCurve, approximation, record.get());
  // The definition below is built after the kernel curve is gone, so the record must be filled
  // before this delete.
  PS_CALL(ZORQMILDeleteEntity, 1, &approximation);
  return Ps_BCurveDef2D(*record);
}

ZORQBSpline2D Ps_PCurveTag::getSubsettedBSpline(Ps_PCurveTag* curve, Gk_Domain domain, bool sense) {
  const ZORQBSplineDef2D def = curve->getBSpline();
  const Gk_Domain own = def.domain();
  // Only a finite domain inside the curve's own, and different from it, is cut. With an own domain
  // of 0 to 10, a request for 2 to 5 is cut, while 0 to 10, 8 to 12 or an unbounded domain gives
  // the whole curve.
  ZORQBSpline2D result = domain.isFinite() && !domain.isSame(own, -1.0) && own.isContained(domain)
                             ? ZORQBSplineSplitUtilWeight2D(def).subset(domain)
                             : ZORQBSpline2D(def);
  // Reversing comes after the cut because the domain is given in the parameters of the unreversed
  // curve.
  if (!sense) result.reverse();
  return result;
}

ZORQBSCurve2DHandle Ps_PCurveTag::getBSCurve(ZORQDynamicArray<Ps_PCurveTag*> curves,
                                             ZORQDynamicArray<double> parameters, Gk_Domain domain, bool sense) {
  // Also protects piece(0) below, which needs a first curve.
  if (curves.isEmpty()) return ZORQBSCurve2DHandle();
  auto piece = [&](int i) {
    // The parameters must hold two values for each curve: piece 1 reads entries 2 and 3.
    return getSubsettedBSpline(curves[i], Gk_Domain(parameters[2 * i], parameters[2 * i + 1], Gk_Def::FuzzKnot), sense);
  };
  ZORQBSpline2D result = piece(0);
  // The pieces may come in either order along the coedge: join whichever ends meet.
  for (int i = 1; i < curves.count(); ++i)
    result = ZORQBSplineMergeUtil2D(result, piece(i)).merge(true, Gk_Def::FuzzPos);
  // A join with no control points, no knots and degree 0 is no curve, and gives the empty handle.
  if (result.numControlPoints() == 0 && result.knots().knotList(false).isEmpty() && result.degree() == 0)
    return ZORQBSCurve2DHandle();
  // Up to here the pieces carry kernel parameters; the joined curve is mapped to the caller's
  // domain only once it is complete.
  result.reparametrize(domain);
  return new ZORQBSCurve2D(ZORQBSCurveDef2D(result));
}

ZORQPoint2D Ps_PCurveTag::eval(double t, ZORQCurveDerivatives2D* derivatives) const {
  if (!derivatives) {
    ZORQMILVector point;
    PS_CALL(ZORQMILEvaluateCurve, getDef(), t, 0, &point);
    return Ps_Pt2(point);
  }
  // Slot 0 receives the point itself and slot k the k-th derivative, so size 3 means point, first
  // and second derivative. The kernel writes the point and n derivatives, which is why the buffer
  // needs n + 1 vectors; with size 0 the point is still returned.
  const int n = derivatives->size();
  std::vector<ZORQMILVector> vectors(n + 1);
  PS_CALL(ZORQMILEvaluateCurve, getDef(), t, n, vectors.data());
  for (int i = 0; i < n; ++i) (*derivatives)[i] = Ps_Pt2(vectors[i]);
  return Ps_Pt2(vectors[0]);
}

double Ps_PCurveTag::invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives) const {
  // Parameter curves lie in z = 0.
  const ZORQMILVector target(point[0], point[1], 0.0);
  double t = 0.0;
  PS_CALL(ZORQMILInvertCurve, getDef(), &target, &t);
  // The derivatives belong to the parameter found, and the point that eval returns is dropped.
  if (derivatives) eval(t, derivatives);
  return t;
}
