// B-spline fits of a surface over a span that goes once round a period of it, periodic in each
// direction that does so. A face covering a whole cylinder, cone, sphere or torus has no seam
// edge, or a seam met twice, and stays valid only on a surface that closes the same way; a
// clamped fit is closed but has ends where the face has none.
//
// The fit keeps the surface's parameters, as every conversion does (parameter curves of the
// face's coedges stay right), so it is not rational and not exact: it interpolates the surface
// on a grid by quintic B-splines with uniform knots, periodic ones in the closed directions, and
// refines each direction until the surface lies within the tolerance between the grid lines.
#pragma once

#include <memory>

#include "geometry/parameter.h"

namespace kernel {

class Surface;
class BSplineSurface;

// The directions in which a span of the surface goes round a whole period of it.
struct ClosedDirections {
  bool u = false, v = false;
  bool any() const { return u || v; }
};
ClosedDirections closedDirections(const SurfaceRange& range, const Span& span);

// The periodic fit over the span (a closed direction over exactly one period from its low end);
// null when no fit within the tolerance (metres) was found.
std::shared_ptr<const BSplineSurface> fitPeriodicSurface(const Surface& surface, const Span& span,
                                                         ClosedDirections closed, double tolerance);

// An exact cut over such a span, marked periodic in the closed directions (its ends meet there,
// so its shape and parameters stay); null when they do not meet.
std::shared_ptr<const BSplineSurface> periodicIn(const BSplineSurface& cut, ClosedDirections closed);

}  // namespace kernel
