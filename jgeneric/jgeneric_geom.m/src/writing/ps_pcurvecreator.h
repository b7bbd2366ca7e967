// Writes framework curves given in a surface's parameter space into the kernel, as kernel curves in the plane
// z = 0 of the kernel surface's (u, v) space. The framework surface may be parametrised differently from
// the kernel's: surfaceMap takes the kernel surface's parameters to the framework's, and the curve goes
// through its inverse. Lines and B-splines are written; ellipses raise the geometry exception.
#pragma once

#include "gk_domain.h"
#include "gk_linmap.h"
#include "jmil/types.h"
#include "zorqcurvecallback.h"
#include "zorqgeometryhandles.h"

class Ps_PCurveTranslator : public ZORQCurveCallback2D {
 public:
  // approximation may be empty.
  Ps_PCurveTranslator(const Gk_Domain& domain, const Gk_BiLinMap& surfaceMap, Gk_SurfApproxInfoHandle approximation);
  Ps_PCurveTranslator(const Ps_PCurveTranslator&) = default;
  Ps_PCurveTranslator& operator=(const Ps_PCurveTranslator&) = default;

  void doCallback(const ZORQBSCurveDef2D& def) override;
  void doCallback(const ZORQEllipseDef2D& def) override;
  void doCallback(const ZORQLineDef2D& def) override;

  int getCurve() const { return curve_; }
  // Hands the created curve to a wrapper that owns it from then on.
  ZORQBaseCurve2DHandle getData();

 private:
  int curve_ = ZORQMIL_NO_TAG;
  Gk_BiLinMap surfaceMap_;
  Gk_SurfApproxInfoHandle approximation_;
};
