#include "healing/ps_healerseams.h"

#include "preprocessing/ps_facesurfaceswap.h"
#include "zoriresult.h"

namespace Ps_HealerSeams {

namespace {

constexpr ZORQMILResult NotYetProvided = ZORQMIL_ERR_NOT_SUPPORTED;

}  // namespace

Loft::Loft(int surface, ZORQMILUVPoint point, int curveCount)
    : source_(surface), point_(point), curveCount_(curveCount) {}

ZORQMILResult Loft::loftU(int) { return NotYetProvided; }
ZORQMILResult Loft::loftV(int) { return NotYetProvided; }
ZORQMILResult Loft::loftUWithoutSelfIntersectingCurves() { return NotYetProvided; }
ZORQMILResult Loft::loftVWithoutSelfIntersectingCurves() { return NotYetProvided; }

// The surface-rebuild utilities' rules: any fault of the rebuilt surface refuses it, the face keeps its
// orientation, and the session's checks stay on.
ZORQMILResult replaceFaceSurface(int face, int surface) {
  Ps_SurfaceSwapRules rules;
  rules.anyFaultBlocks = true;
  rules.retryWithChecksOff = false;
  return Ps_SwapFaceSurface(face, surface, rules);
}

int stitchBodies(ZORQDynamicArray<Ps_BodyTag*>&, bool) { return static_cast<int>(ZORIResult::SewingFailure); }

}  // namespace Ps_HealerSeams
