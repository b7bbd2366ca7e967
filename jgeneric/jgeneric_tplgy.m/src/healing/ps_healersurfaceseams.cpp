/*
 * Answers the lofts and the face replacement with the nothing-done code and a rebuild with no tag,
 * without calling the kernel; a loft only stores its arguments, and its surface stays 0.
 */
#include "healing/ps_healersurfaceseams.h"

namespace Ps_HealerSurfaceSeams {

namespace {

constexpr ZORQMILResult NotYetProvided = ZORQMIL_ERR_NOTHING_DONE;

}  // namespace

Loft::Loft(int surface, const ZORQMILVector& seed, int steps, bool skipFailingCurves)
    : source_(surface), seed_(seed), steps_(steps), skipFailingCurves_(skipFailingCurves) {}

ZORQMILResult Loft::loftU() { return NotYetProvided; }
ZORQMILResult Loft::loftV() { return NotYetProvided; }

int rebuiltSurface(int, bool, bool) { return ZORQMIL_NO_TAG; }

ZORQMILResult replaceFaceSurface(int, int, bool) { return NotYetProvided; }

}  // namespace Ps_HealerSurfaceSeams
