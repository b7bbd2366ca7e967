// Recognising analytic geometry in general curves and surfaces: the plane, cylinder, cone,
// sphere or torus, the line or circle, that lies within a tolerance of the whole of a B-spline.
//
// A candidate is read from the differential geometry at a few samples (normals, principal
// curvatures and directions) and accepted only when every point of a dense grid over the range
// lies within the tolerance of it, so a recognised form never strays from its source.
#pragma once

#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

// The simplest analytic surface within tolerance of the surface over the span, or null.
SurfaceRef analyticSurfaceFor(const Surface& surface, const Span& span, double tolerance);
// A line or circle within tolerance of the curve over the interval, or null.
CurveRef analyticCurveFor(const Curve& curve, const Interval& interval, double tolerance);

}  // namespace kernel
