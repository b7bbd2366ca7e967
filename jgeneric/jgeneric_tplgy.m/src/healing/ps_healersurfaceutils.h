// What the older healer's surface fixes take from the face trimming and surface rebuild utilities, in the
// form the fixes use: results rather than flags, and a face put on a new surface with its sense kept.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "postprocessing/ps_surfloftutil.h"

namespace Ps_HealerSurfaceUtils {

// A surface lofted through iso-parameter curves of another, about a seed point.
class Loft {
 public:
  Loft(int surface, const ZORQMILVector& seed, int steps, bool skipFailingCurves);
  // 0 when a lofted surface through u- or v-curves was made.
  ZORQMILResult loftU();
  ZORQMILResult loftV();
  // The lofted surface, 0 when there is none.
  int surface() const { return loft_.geSurface(); }

 private:
  Ps_SurfLoftUtil loft_;
};

// The surface rebuilt with its collapsed sides opened or made tangent-continuous; 0 when none was made.
int rebuiltSurface(int surface, bool fixDegeneracy, bool makeG1);

// Puts the face on the surface with the sense kept, re-making the parameter curves of its tolerant
// coedges; 0 on success, 70 when it took the session's checks off, 157 when nothing was done. The old
// surface is deleted there once nothing uses it.
ZORQMILResult replaceFaceSurface(int face, int surface, bool tolerant);

}  // namespace Ps_HealerSurfaceUtils
