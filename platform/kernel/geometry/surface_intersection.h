// The curves where two surfaces meet over two spans. Both surfaces are taken to B-splines with
// their parameters (exactly where they can be), Open CASCADE intersects those, and each curve
// found becomes an intersection curve of the two given surfaces, checked to lie on both within
// the tolerance and to run along n1 × n2.
#pragma once

#include <vector>

#include "geometry/derived_curves.h"
#include "geometry/surface.h"

namespace kernel {

std::vector<std::shared_ptr<const IntersectionCurve>> intersectSurfaces(const SurfaceRef& first, const Span& onFirst,
                                                                        const SurfaceRef& second, const Span& onSecond,
                                                                        double tolerance = 1e-7);

}  // namespace kernel
