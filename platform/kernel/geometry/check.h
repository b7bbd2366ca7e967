// Self-checks of single curves and surfaces, in the order a caller that asks for one fault needs:
// invalid (16), then degenerate (27), then self-intersecting (26) with the point where it
// crosses, then tangent breaks (31) with the point. Proper closure is no self-intersection, a
// side collapsed exactly to a point (a pole) is no degeneracy, and the corners of a polyline are
// tangent breaks, never degeneracy.
#pragma once

#include <vector>

#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

struct GeometryFault {
  ZORQMILCheckFaultEnm code = ZORQMIL_FAULT_NONE;
  Vec3 point;
  bool hasPoint = false;
};

// How deep a check goes: 0 invalid geometry and tangent breaks, 1 adds degeneracy, 2 adds
// self-intersection.
struct GeometryCheckOptions {
  int maxFaults = 5;
  int depth = 2;
  bool tangentBreaks = true;
};

std::vector<GeometryFault> checkCurve(const Curve& curve, const GeometryCheckOptions& options = {});
std::vector<GeometryFault> checkSurface(const Surface& surface, const GeometryCheckOptions& options = {});

}  // namespace kernel
