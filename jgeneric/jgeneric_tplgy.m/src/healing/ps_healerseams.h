// What the default healer needs of the surface-rebuild utilities and of sewing, which other parts of the
// component provide. Those not in this library yet answer honestly that they did nothing: no lofted
// surface, no sewing. The healer then takes its documented
// fallbacks (a face keeps its surface, an unsewn sheet is kept).
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"
#include "zorqdynamicarray.h"

class Ps_BodyTag;

namespace Ps_HealerSeams {

// A surface rebuilt by lofting iso-parameter curves of one surface about one parameter point.
class Loft {
 public:
  Loft(int surface, ZORQMILUVPoint point, int curveCount);

  // 0 when a lofted surface through curveCount u- or v-curves was made.
  ZORQMILResult loftU(int curveCount);
  ZORQMILResult loftV(int curveCount);
  // The same from the iso-curves that do not intersect themselves.
  ZORQMILResult loftUWithoutSelfIntersectingCurves();
  ZORQMILResult loftVWithoutSelfIntersectingCurves();
  // The lofted surface, 0 when there is none.
  int surface() const { return lofted_; }

 private:
  int source_;
  ZORQMILUVPoint point_;
  int curveCount_;
  int lofted_ = 0;
};

// Puts the face on the surface, its parameter curves made again on it; 0 when the face now lies on it.
ZORQMILResult replaceFaceSurface(int face, int surface);

// Sews the bodies of the list, replacing them by the sewn ones; a single body is sewn too unless
// leaveSingleBody. 0 when the sewing succeeded.
int stitchBodies(ZORQDynamicArray<Ps_BodyTag*>& bodies, bool leaveSingleBody);

}  // namespace Ps_HealerSeams
