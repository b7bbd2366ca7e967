// Rational B-splines whose weights are all equal are non-rational ones written another way.
#pragma once

#include <memory>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"

namespace kernel {

// The same curve or surface with the same parameters and no weights, when every weight is
// equal; null otherwise (and for non-rational ones).
std::shared_ptr<const BSplineCurve> withoutEqualWeights(const BSplineCurve& curve);
std::shared_ptr<const BSplineSurface> withoutEqualWeights(const BSplineSurface& surface);

}  // namespace kernel
