// B-spline fits of any curve or surface that keep its parameters, by Open CASCADE's
// approximation of a parametric function (the fit is of the map t → C(t), so knots run over the
// interval asked for and a parameter keeps its point). Tolerances are metres.
#pragma once

#include <memory>

#include "geometry/parameter.h"

namespace kernel {

class Curve;
class Surface;
class BSplineCurve;
class BSplineSurface;

// Null when no fit within the tolerance was found.
std::shared_ptr<const BSplineCurve> approximateCurve(const Curve& curve, const Interval& interval, double tolerance);
std::shared_ptr<const BSplineSurface> approximateSurface(const Surface& surface, const Span& span, double tolerance);

}  // namespace kernel
