// A kernel curve. Follows the tag model (topology/ps_entitytag.h): a Ps_CurveTag* is the kernel tag itself.
// Reads the curve's definition for the framework: lines, circles and ellipses exactly, B-spline curves
// exactly or cut to a domain, any other curve as a kernel B-spline approximation, intersection curves as
// sampled points. Parameters are the kernel curve's own.
#pragma once

#include "gk_domain.h"
#include "topology/ps_entitytag.h"
#include "zorqbox.h"
#include "zorqcurve3d.h"
#include "zorqcurvedef3d.h"
#include "zorqgeometrytypes.h"
#include "zorqstring.h"

class Ps_CurveTag : public Ps_EntityTag {
 public:
  using Ps_EntityTag::getDef;

  // Line 1, ellipse 2, circle 3, intersection curve 5; every other kernel curve 4 (B-spline).
  ZORQCurveType typeId() const;
  // A kernel copy that the caller owns.
  Ps_CurveTag* clone() const;
  double length(Gk_Domain domain) const;
  Gk_Domain principalRange() const;
  // The kernel's bounded interval of the curve.
  Gk_Domain getDomain() const;
  // The axis-aligned box of the curve over the domain; failure when the kernel cannot give one.
  ZORIResult GetBoundingBox(Gk_Domain domain, ZORQBox3D& box) const;

  ZORQLineDef3D getLine() const;
  ZORQEllipseDef3D getCircle() const;
  // A kernel circle gives its circle.
  ZORQEllipseDef3D getEllipse() const;
  // What the framework receives: a kernel B-spline curve exactly, cut to a proper sub-domain by
  // approximation; any other curve approximated. A domain of no length or not finite means the whole curve.
  ZORQBSplineDef3D getBSpline(Gk_Domain domain) const;
  // The kernel B-spline approximation over the domain; the tolerance and error are not used.
  ZORQBSplineDef3D bspline(Gk_Domain domain, double tolerance = 0.0, double* error = nullptr) const;
  // A new kernel B-spline curve over the domain, owned by the caller, 0 when none could be made;
  // approximated tells whether it is not exact.
  Ps_CurveTag* bcurve(const Gk_Domain& domain, bool& approximated) const;
  ZORQIntersectionCurveDef3D getICurve() const;

  ZORQPoint3D eval(double t, ZORQCurveDerivatives3D* derivatives = nullptr) const;
  double invert(const ZORQPoint3D& point, ZORQCurveDerivatives3D* derivatives = nullptr) const;

  // Writes a copy of the curve as a wire to a part file, for debugging.
  bool dump(const Gk_String& path) const;
};
