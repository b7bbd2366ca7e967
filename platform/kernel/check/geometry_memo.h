// The self-checks of curves and surfaces, remembered. Geometry never changes once made, so an
// answer holds for as long as its object lives: a body checked again and again while it is
// healed checks each of its curves and surfaces once. Geometry not owned by a shared pointer is
// checked afresh every time.
#pragma once

#include <vector>

#include "geometry/check.h"

namespace kernel {

std::vector<GeometryFault> checkedCurve(const Curve& curve, const GeometryCheckOptions& options);
std::vector<GeometryFault> checkedSurface(const Surface& surface, const GeometryCheckOptions& options);

}  // namespace kernel
