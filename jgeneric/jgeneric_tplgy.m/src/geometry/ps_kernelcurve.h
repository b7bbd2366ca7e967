// The kernel queries that a space curve tag and a parameter-space curve tag answer alike. Each call is guarded:
// a refusal reaches the framework's assertion and leaves the value as the kernel left it.
#pragma once

#include "gk_domain.h"
#include "jmil/types.h"

namespace Ps_KernelCurve {

ZORQMILClassEnm classOf(ZORQMILTag curve);
// A new kernel curve, the caller's; 0 when the kernel made none.
ZORQMILTag copyOf(ZORQMILTag curve);
double length(ZORQMILTag curve, const Gk_Domain& domain);
// The range of one period of the curve's parametrisation, the whole range for an open curve.
Gk_Domain principalRange(ZORQMILTag curve);

}  // namespace Ps_KernelCurve
