// Where a curve meets itself: two separate stretches of it within the linear precision, with more
// than ten precisions of curve between them. Proper closure is no crossing, and a stretch
// collapsed to a point meets itself without crossing (that is degeneracy).
//
// The search is near linear in the curve's samples: only stretches whose boxes come close are
// compared. Curves whose form rules a crossing out (lines, circles, ellipses, B-splines whose
// control polygon keeps to one direction) are not searched, a polyline is judged by its
// segments, and a curve on a plane by its curve in the plane's parameters, which the plane maps
// without distortion.
#pragma once

#include <optional>

#include "geometry/curve.h"

namespace kernel {

// A point where the curve crosses or overlaps itself, if there is one.
std::optional<Vec3> selfCrossing(const Curve& curve);

}  // namespace kernel
