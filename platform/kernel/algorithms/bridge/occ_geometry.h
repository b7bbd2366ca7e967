// Curves and surfaces carried across to Open CASCADE and back, for the shape bridge. Open CASCADE
// objects hold millimetres (geometry/units.h); the kernel's hold metres. Parameters need not
// match across: an edge carries its own interval on each side, and the bridge hands no
// parameter curves back, so each side keeps the parametrisation that suits it.
#pragma once

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel::bridge {

// A curve over an interval of its parameters.
struct OccCurve {
  Handle(Geom_Curve) curve;
  double first = 0, last = 0;
};

struct KernelCurve {
  CurveRef curve;
  Interval interval;
};

// Analytic classes map to their own kind; everything else goes as a B-spline within the
// precision. Null when no conversion exists.
OccCurve occCurveOf(const Curve& curve, const Interval& interval);
Handle(Geom_Surface) occSurfaceOf(const Surface& surface);

// Back: the kernel's curve for an Open CASCADE curve over [first, last].
KernelCurve kernelCurveOf(const Handle(Geom_Curve) & curve, double first, double last);

// The kernel's surface, and whether its normal is the opposite of the Open CASCADE surface's
// (a left-handed placement of a surface of revolution).
struct KernelSurface {
  SurfaceRef surface;
  bool flipped = false;
};
KernelSurface kernelSurfaceOf(const Handle(Geom_Surface) & surface);

}  // namespace kernel::bridge
