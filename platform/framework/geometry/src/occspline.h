// The Open CASCADE spline routines that the utilities lean on, behind plain types.
#pragma once

#include "splinemath.h"

namespace zorq_geometry {

// Removes the knot once when the shape moves by at most tol; false leaves the curve as it was.
bool removeKnot(Spline& c, double knot, double tol);

}  // namespace zorq_geometry
