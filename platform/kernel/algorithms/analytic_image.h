// Closed-form images of lines and conics in the parameters of the analytic surfaces they lie on:
// a line or conic in a plane is a line or conic in (u, v); a parallel circle of a cylinder, cone,
// sphere or torus, a cylinder's ruling and a torus's meridian circle are lines. Such edges make
// up most faces of real models, and their projection (a fitted B-spline) costs far more to make
// and to evaluate than these.
#pragma once

#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

// A 2D curve (x = u, y = v) c with S(c(t)) = C(t) over the interval, the curve's own parameter
// kept; null when the pair has no closed form here or the curve leaves the surface by more than
// the tolerance at any of the samples that confirm it.
CurveRef analyticImage(const Curve& curve, const Interval& interval, const Surface& surface, double tolerance);

}  // namespace kernel
