// A kernel parameter-space curve: a B-spline curve in the plane z = 0 of a surface's (u, v) space. Follows
// the tag model (topology/ps_entitytag.h). Reads it for the framework whole, approximated, cut to a domain, or
// joined from the several kernel curves that make one coedge's curve.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqbox.h"
#include "zorqcurve2d.h"
#include "zorqcurvedef2d.h"
#include "zorqdynamicarray.h"
#include "zorqgeometrytypes.h"

class Ps_PCurveTag : public Ps_EntityTag {
 public:
  using Ps_EntityTag::getDef;

  // 4 (B-spline) for a kernel B-spline curve, 0 for anything else.
  ZORQCurveType typeId() const;
  // A kernel copy that the caller owns.
  Ps_PCurveTag* copy() const;
  double length(Gk_Domain domain) const;
  Gk_Domain principalRange() const;
  Gk_Domain getDomain() const;
  // Parameter curves are B-splines: these assert and give default definitions.
  ZORQLineDef2D getLine() const;
  ZORQEllipseDef2D getEllipse() const;
  ZORQEllipseDef2D getCircle() const;
  // The 2D box over the domain: the kernel's oriented box of the curve together with 20 samples.
  ZORIResult GetBoundingBox(Gk_Domain domain, ZORQBox2D& box) const;
  // The whole kernel B-spline; empty for any other class.
  ZORQBSplineDef2D getBSpline() const;
  ZORQBSplineDef2D bspline(Gk_Domain domain) const;
  // A non-rational approximation of the whole curve.
  ZORQBSplineDef2D getApproxCurve() const;
  // The curve cut to a finite sub-domain, reversed when sense is false.
  static ZORQBSpline2D getSubsettedBSpline(Ps_PCurveTag* curve, Gk_Domain domain, bool sense);
  // One framework curve over the domain joined from pieces: piece i runs over parameters 2i to 2i+1.
  static ZORQBSCurve2DHandle getBSCurve(ZORQDynamicArray<Ps_PCurveTag*> curves, ZORQDynamicArray<double> parameters,
                                        Gk_Domain domain, bool sense);

  ZORQPoint2D eval(double t, ZORQCurveDerivatives2D* derivatives = nullptr) const;
  double invert(const ZORQPoint2D& point, ZORQCurveDerivatives2D* derivatives = nullptr) const;
};
