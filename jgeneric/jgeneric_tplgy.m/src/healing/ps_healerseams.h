// What the default healer needs of the surface-rebuild utilities, which other parts of the component
// provide and which are not in this library yet. Until they are, each answers honestly that it did nothing:
// no lofted surface, no replaced surface. The healer then takes its documented fallback (a face keeps its
// surface).
#pragma once

#include "jmil/types.h"
#include "jmil/values.h"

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

}  // namespace Ps_HealerSeams
