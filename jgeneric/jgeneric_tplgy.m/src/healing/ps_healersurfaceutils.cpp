/*
 * Adapts the loft, rebuild and trimming utilities to kernel-style results, so that the fixes can
 * test one result code or one tag.
 */
#include "healing/ps_healersurfaceutils.h"

#include "geometry/ps_surfacetag.h"
#include "postprocessing/ps_surfrecreateutil.h"
#include "preprocessing/ps_trimmingutil.h"
#include "topology/ps_entitytag.h"

namespace Ps_HealerSurfaceUtils {

namespace {

constexpr ZORQMILResult NotMade = ZORQMIL_ERR_NOTHING_DONE;
constexpr unsigned char KeepSense = 1;

}  // namespace

Loft::Loft(int surface, const ZORQMILVector& seed, int steps, bool skipFailingCurves)
    : loft_(surface, seed, steps, skipFailingCurves) {}

// A true answer alone is not enough: without a surface tag behind it the loft still counts as not
// made.
ZORQMILResult Loft::loftU() { return loft_.loftUparam() && surface() != ZORQMIL_NO_TAG ? ZORQMIL_OK : NotMade; }

// The v-loft always answers true; whether it made a surface is what counts.
ZORQMILResult Loft::loftV() {
  loft_.loftVparam();
  return surface() != ZORQMIL_NO_TAG ? ZORQMIL_OK : NotMade;
}

int rebuiltSurface(int surface, bool fixDegeneracy, bool makeG1) {
  Ps_SurfaceTag* tag = Ps_AsTag<Ps_SurfaceTag>(surface);
  // Without a tag object for the surface the answer is the same as for a rebuild that made
  // nothing.
  if (!tag) return ZORQMIL_NO_TAG;
  return Ps_SurfRecreateUtil(tag, fixDegeneracy, makeG1).geSurface();
}

ZORQMILResult replaceFaceSurface(int face, int surface, bool tolerant) {
  return Ps_TrimmingUtil::psFaceReplaceSurf(face, surface, KeepSense, tolerant);
}

}  // namespace Ps_HealerSurfaceUtils
