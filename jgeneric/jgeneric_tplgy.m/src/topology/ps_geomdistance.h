// The distance from a point to a kernel curve or surface, as the edge and face tags measure it.
#pragma once

#include "jmil/measure.h"
#include "zorqpoint.h"

// The kernel's nearest-point search, guarded, with the tags' options: a global search at the framework's
// position tolerance. The distance of the kernel's report, 0.0 when the call fails; found is the
// search's own outcome.
double Ps_MinDistance(ZORQMILTag geometry, const ZORQPoint3D& point, ZORQMIRangeResultEnm& found);
