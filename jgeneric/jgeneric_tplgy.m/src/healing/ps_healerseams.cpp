/*
 * Answers every loft and the face replacement with one not-supported code. Nothing here assigns
 * lofted_ after construction, so surface() stays 0 whichever loft is called and a caller has
 * nothing to put on a face.
 */
#include "healing/ps_healerseams.h"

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

ZORQMILResult replaceFaceSurface(int, int) { return NotYetProvided; }

}  // namespace Ps_HealerSeams
