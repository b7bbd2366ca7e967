// The framework's 3D curve over a kernel curve and a parameter domain. The framework reads it with traverse,
// which hands the definition that suits the kernel curve to the callback; the other operations ask the
// kernel curve. The kernel curve is never owned: it lives as long as whoever made it keeps it.
#pragma once

#include "geometry/ps_curvetag.h"
#include "gk_domain.h"
#include "zorqcurve3d.h"

class Ps_BaseCurve : public ZORQBaseCurve3D {
 public:
  // The domain is what traverse reads; a domain of no length reads the whole curve.
  Ps_BaseCurve(Ps_CurveTag* curve, Gk_Domain domain) : curve_(curve), domain_(domain) {}
  Ps_BaseCurve(const Ps_BaseCurve& other) : ZORQBaseCurve3D(other), curve_(other.curve_), domain_(other.domain_) {}

  const char* GetName() const override { return "Ps_BaseCurve"; }
  Ps_CurveTag* getCurve() const { return curve_; }

  // Over a kernel copy that nothing deletes afterwards.
  ZORQBaseCurve3DHandle clone() const override;
  ZORQCurveType GetZORQCurveType() const override;
  bool GetParamScale(double&) const override { return false; }
  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* derivatives = nullptr) const override;
  double invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives = nullptr) const override;
  double length(const Gk_Domain& domain) const override;
  Gk_Domain principalRange() const override;
  // Kernel curves are not moved through their wrapper: asserts and leaves the curve as it is.
  void apply(const ZORQMorph3D& morph) override;
  ZORIResult GetBoundingBox(const Gk_Domain& domain, ZORQBox3D& box) const override;
  ZORQBSplineDef3D bspline(double tolerance, double* error) const override;
  ZORQBSplineDef3D bspline(const Gk_Domain& domain, double tolerance, double* error) const override;
  ZORQBSplineDef3D bspline(const Gk_Domain& domain) const;
  // The kernel's domain of the curve, not the stored one.
  Gk_Domain getDomain() const override;
  void traverse(ZORQCurveCallback3D* callback) const override;
  ZORQSnapper3D* getSnapper() const override { return nullptr; }
  void dump(ZORQStreamFormatter&) const override {}

 private:
  void traverseBSpline(ZORQCurveCallback3D* callback) const;

  Ps_CurveTag* curve_;
  Gk_Domain domain_;
};
