// The framework's 2D curve over a kernel parameter-space curve. Unlike the 3D wrapper it OWNS its kernel
// curve: the curve is deleted with the object, when the framework releases its last handle. A copy therefore
// takes a kernel copy of its own.
#pragma once

#include "geometry/ps_pcurvetag.h"
#include "zorqcurve2d.h"

class Ps_BasePCurve : public ZORQBaseCurve2D {
 public:
  explicit Ps_BasePCurve(Ps_PCurveTag* curve) : curve_(curve) {}
  Ps_BasePCurve(const Ps_BasePCurve& other);
  Ps_BasePCurve& operator=(const Ps_BasePCurve&) = delete;
  ~Ps_BasePCurve() override;

  const char* GetName() const override { return "Ps_BasePCurve"; }
  Ps_PCurveTag* getCurve() const { return curve_; }

  // A new object over an independent kernel copy.
  ZORQBaseCurve2D* copy() const;
  ZORQPoint2D eval(double t, ZORQCurveDerivatives2D* derivatives = nullptr) const override;
  double invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives = nullptr) const override;
  double length(const Gk_Domain& domain) const override;
  Gk_Domain principalRange() const override;
  // Kernel curves are not moved through their wrapper: asserts.
  void apply(const ZORQMorph2D& morph) override;
  ZORIResult GetBoundingBox(const Gk_Domain& domain, ZORQBox2D& box) const override;
  // The whole B-spline, whatever the domain.
  ZORQBSplineDef2D bspline(const Gk_Domain& domain, double tolerance, double* error) const override;
  ZORQBSplineDef2D bspline(const Gk_Domain& domain) const;
  void traverse(ZORQCurveCallback2D* callback) const override;
  ZORQSnapper2D* getSnapper() const override { return nullptr; }
  void dump(ZORQStreamFormatter&) const override {}

 private:
  Ps_PCurveTag* curve_;
};
