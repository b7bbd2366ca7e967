// Where two trimming pieces that meet at a cusp cross each other next to it. Pieces that leave
// their common vertex tangent to each other (a spike of the face that narrows to nothing) run
// together for a while, closer than the precision; a 2D curve fitted within a tolerance may then
// start a nanometre on the wrong side of its neighbour and cross it some microns from the corner.
// That crossing is the corner itself at the kernel's resolution, so the vertex must reach it.
#pragma once

#include "algorithms/trimmed/trim_chain.h"

namespace kernel {

// The distance from `at` (the vertex where `in` ends and `out` begins, as the loop runs) of the
// farthest crossing of the two pieces along the stretch from there on which they stay within
// `precision` of each other; 0 when they part at an angle there or do not cross.
double cuspCrossingReach(const SurfaceRef& surface, const TrimPiece& in, const TrimPiece& out, const Vec3& at,
                         double precision);

}  // namespace kernel
