// What the older healer's surface fixes need of the face trimming and surface rebuild utilities, which
// other parts of the component provide and which are not in this library yet. Until they are, each answers
// honestly that it did nothing: no lofted surface, no rebuilt surface, no replaced surface. The fixes then
// take their documented fallbacks, and a face keeps its surface.
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

namespace Ps_HealerSurfaceSeams {

// A surface lofted through iso-parameter curves of another, about a seed point.
class Loft {
 public:
  Loft(int surface, const ZORQMILVector& seed, int steps, bool skipFailingCurves);
  // 0 when a lofted surface through u- or v-curves was made.
  ZORQMILResult loftU();
  ZORQMILResult loftV();
  // The lofted surface, 0 when there is none.
  int surface() const { return lofted_; }

 private:
  int source_;
  ZORQMILVector seed_;
  int steps_;
  bool skipFailingCurves_;
  int lofted_ = 0;
};

// The surface rebuilt with its collapsed sides opened or made tangent-continuous; 0 when none was made.
int rebuiltSurface(int surface, bool fixDegeneracy, bool makeG1);

// Puts the face on the surface with the sense kept, re-making the parameter curves of its tolerant
// coedges; 0 on success, 70 when it took the session's checks off, 157 when nothing was done. The old
// surface is deleted there once nothing uses it.
ZORQMILResult replaceFaceSurface(int face, int surface, bool tolerant);

}  // namespace Ps_HealerSurfaceSeams
