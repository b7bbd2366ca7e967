// Predicates on a kernel surface that is about to be rebuilt: whether a B-surface breaks its tangent plane,
// and whether a surface closes on itself in u or in v, so that it may be re-created as periodic. The
// geometry check itself is in writing/ps_geometrycheck.h.
#pragma once

#include "jmil/types.h"

// The kernel finds a G1 discontinuity in u or in v.
bool HasSurfaceG1Discontinuity(ZORQMILTag surface);
// The u ends coincide, in position and in their first curvature vector, at the low, middle and high v.
bool HasMatchingSurfaceUEnds(ZORQMILTag surface);
// The v ends coincide in position at the low, middle and high u.
bool HasMatchingSurfaceVEnds(ZORQMILTag surface);
