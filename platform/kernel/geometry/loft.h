// A B-spline surface through B-spline sections. Section k is the surface's line at the stacking
// parameter s_k; its own parameter is the surface's other parameter, unchanged. With sections of
// constant u (iso curves running in v) the stacking parameter is u, else v, so that lofting a
// surface's own iso curves at their parameters gives back its parametrisation and normal.
// The sections must share degree, knots and rationality (iso curves of one surface do); they are
// interpolated in homogeneous coordinates, so the loft passes through them exactly.
#pragma once

#include <memory>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"

namespace kernel {

// Null for fewer than two sections, parameters not strictly ascending, or sections that do not
// share degree, knots and rationality.
std::shared_ptr<const BSplineSurface> loft(const std::vector<std::shared_ptr<const BSplineCurve>>& sections,
                                           const std::vector<double>& at, bool sectionsAreConstantU);

}  // namespace kernel
