// Projection of a space curve onto a surface as 2D curves in the surface's parameters.
//
// The pieces keep the space curve's parameter: piece k is a 2D B-spline c_k over exactly its
// interval with S(c_k(t)) within the tolerance of C(t). Periodic parameters are unwrapped so that
// each piece runs continuously (past the period if need be); the curve is cut where it passes
// through a pole, where the parameter across the pole is undefined.
//
// Samples are even, twice as many each time the fit strays; where it strays within a few steps of
// a pole (a curve passing a hair's breadth from it, the surface's parameters turning fast), only
// the steps where it strays and their neighbours are halved from then on. A fit may not cross a
// pole's line, where the surface folds back on itself.
#pragma once

#include <optional>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

struct ProjectedPiece {
  std::shared_ptr<const BSplineCurve> curve2d;
  Interval interval;
};

// Null when the curve leaves the surface by more than the tolerance, or no 2D curve within it
// was found.
std::optional<std::vector<ProjectedPiece>> projectCurve(const Curve& curve, const Interval& interval,
                                                        const Surface& surface, double tolerance);

}  // namespace kernel
