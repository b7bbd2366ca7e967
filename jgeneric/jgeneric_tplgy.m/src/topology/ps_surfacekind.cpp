/*
 * Decides from a surface's kernel class whether it is analytic and whether it counts as
 * approximated; the options involved are read on each call, so a changed option takes effect at
 * once.
 */
#include "topology/ps_surfacekind.h"

#include "options/ps_optiondoc.h"
#include "topology/ps_entitytag.h"
#include "zorqoption.h"

namespace Ps_SurfaceKind {

bool isAnalytic(ZORQMILTag surface) {
  const ZORQMILClassEnm kind = Ps_ClassOf(surface);
  // Relies on the kernel numbering the five analytic classes in one unbroken run from plane to
  // torus.
  return kind >= ZORQMIL_CLASS_PLANE && kind <= ZORQMIL_CLASS_TORUS;
}

bool isApproximated(ZORQMILTag surface) {
  switch (Ps_ClassOf(surface)) {
    case ZORQMIL_CLASS_PLANE: return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::PlaneAsApproximate);
    case ZORQMIL_CLASS_CYLINDER:
    case ZORQMIL_CLASS_CONE:
    case ZORQMIL_CLASS_SPHERE:
    case ZORQMIL_CLASS_TORUS:
    case ZORQMIL_CLASS_BSURFACE: return false;
    case ZORQMIL_CLASS_OFFSET_SURFACE: return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::OffsetAsApproximate);
    case ZORQMIL_CLASS_SWEPT_SURFACE: return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SweepAsApproximate);
    case ZORQMIL_CLASS_SPUN_SURFACE: return ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::SpunAsApproximate);
    default: return true;
  }
}

}  // namespace Ps_SurfaceKind
