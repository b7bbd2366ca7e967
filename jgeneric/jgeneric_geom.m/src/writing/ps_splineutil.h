// Kernel B-spline surfaces made from framework nets under a morph, re-made as periodic where a closed
// surface meets itself smoothly. Each answers the new surface's tag, 0 when the kernel makes none; the
// surface is the caller's.
#pragma once

#include "zorqmorph.h"

class ZORQBSplineNetDef3D;
class Gk_BSSurface3Def;

class Ps_SplineUtil {
 public:
  Ps_SplineUtil& operator=(const Ps_SplineUtil&) { return *this; }

  // Through the kernel's separate arrays, periodic directions with their distinct vertices only.
  static int createSplineSurface(const ZORQBSplineNetDef3D& net, const ZORQMorph3D& morph);
  // Through the kernel's record, weighted vertices with v running fastest.
  static int createPKSplineSurface(const ZORQBSplineNetDef3D& net, const ZORQMorph3D& morph);
  // createSplineSurface of a copy whose coincident control points are spread first.
  static int fixDegenerateSurface(const Gk_BSSurface3Def& def, const ZORQMorph3D& morph);
};
