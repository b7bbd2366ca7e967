// Points along a curve: the polyline that follows it within a chord tolerance, a turning angle
// and a longest step (each 0 for no limit), ends included, parameters ascending.
#pragma once

#include <vector>

#include "geometry/curve.h"

namespace kernel {

struct PolylineLimits {
  double chord = 0;  // largest distance from a chord to the curve, metres
  double angle = 0;  // largest turn of the tangent along one chord, radians
  double step = 0;   // longest chord, metres
};

std::vector<CurvePoint> polylineOf(const Curve& curve, const Interval& interval, const PolylineLimits& limits);

}  // namespace kernel
