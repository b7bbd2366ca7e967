// What the topology tags need to know of a face's surface by its kernel class: whether it is one of the
// analytic kinds, and whether the reader hands it out approximated as a B-spline. The surface tag answers
// the same questions by the same table; these read the class anew on every call.
#pragma once

#include "jmil/types.h"

namespace Ps_SurfaceKind {

// Plane, cylinder, cone, sphere and torus.
bool isAnalytic(ZORQMILTag surface);
// Planes, offset, swept and spun surfaces by their export options; blends and unknown kinds always; the
// other analytic kinds and B-spline surfaces never.
bool isApproximated(ZORQMILTag surface);

}  // namespace Ps_SurfaceKind
