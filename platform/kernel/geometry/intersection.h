// Intersections of two bounded curves: points with the parameters on both. Two 2D curves are
// intersected by Open CASCADE on B-spline images that keep the parameters, then polished on the
// curves themselves; other pairs are found from sampled polylines and polished the same way.
// An overlap is reported by its two ends.
#pragma once

#include <vector>

#include "geometry/curve.h"

namespace kernel {

enum class IntersectionKind { Crossing, Tangency, OverlapStart, OverlapEnd };

struct CurveIntersection {
  double first = 0, second = 0;  // parameters on the first and the second curve
  Vec3 point;
  IntersectionKind kind = IntersectionKind::Crossing;
};

// Ascending along the first curve. Points farther apart than the tolerance are no intersection.
std::vector<CurveIntersection> intersectCurves(const Curve& a, const Interval& onA, const Curve& b, const Interval& onB,
                                               double tolerance = kLinearPrecision);

}  // namespace kernel
