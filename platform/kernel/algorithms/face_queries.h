// Questions answered from a face's boundary in its surface's parameter space: which loops are
// outer, holes or windings, and whether a (u, v) point lies in the face.
#pragma once

#include <jmil/types.h>

#include "algorithms/face_boundary.h"

namespace kernel {

enum class Containment { Outside = 0, Inside = 1, Boundary = 2 };

// The type of the face's loop of that tag (ZORQMIL_LOOP_*): an isolated vertex, a hole, an
// outer loop, one winding round a period (closed at a pole or not), or invalid when its ends do
// not meet.
ZORQMILLoopTypeEnm loopType(const FaceBoundary& face, const LoopBoundary& loop);
const LoopBoundary* findLoop(const FaceBoundary& face, int loop);

// Whether the face holds the point (u, v), any copy of it over the surface's periods; on the
// boundary when the surface point lies within the face's tolerance of a loop.
Containment contains(const FaceBoundary& face, const UV& p);

}  // namespace kernel
