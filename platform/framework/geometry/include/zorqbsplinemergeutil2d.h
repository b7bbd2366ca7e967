// Cutting and joining 2D splines without changing their shape.
#pragma once

#include "gk_domain.h"
#include "zorqbsplinedef.h"

class ZORQBSplineSplitUtilWeight2D {
 public:
  explicit ZORQBSplineSplitUtilWeight2D(const ZORQBSplineDef2D& curve) : curve_(curve) {}

  // The piece over the domain (cut to the curve's range), clamped at both ends; weights are kept.
  ZORQBSpline2D subset(const Gk_Domain& domain) const;

 private:
  ZORQBSplineDef2D curve_;
};

class ZORQBSplineMergeUtil2D {
 public:
  ZORQBSplineMergeUtil2D(const ZORQBSplineDef2D& first, const ZORQBSplineDef2D& second)
      : first_(first), second_(second) {}

  // One spline that runs along the first and then the second. The lower degree is raised to the higher, the
  // second piece's weights are scaled to agree with the first's at the joint, and its parameters continue
  // where the first's end. reorient: either piece may be reversed so that the nearest ends meet. The ends
  // must meet within the tolerance, else the result is empty (no control points). An empty piece gives the
  // other.
  ZORQBSpline2D merge(bool reorient, double tolerance) const;

 private:
  ZORQBSplineDef2D first_;
  ZORQBSplineDef2D second_;
};
