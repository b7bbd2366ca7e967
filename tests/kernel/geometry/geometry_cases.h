// One instance of every geometry class with its closed form, for the table tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/curve.h"
#include "geometry/surface.h"

namespace kernel {

struct CurveCase {
  std::string name;
  CurveRef curve;
  std::function<Vec3(double)> closedForm;
  std::vector<double> samples;
  Interval interval;             // for length, box and conversion; may cross a seam
  std::optional<double> length;  // over the interval, where known exactly
};

struct SurfaceCase {
  std::string name;
  SurfaceRef surface;
  std::function<Vec3(double, double)> closedForm;
  std::vector<UV> samples;  // away from poles
  Span span;                // for box and conversion
  // A vector on the normal's side at (u, v), known independently of the surface's own normal.
  std::function<Vec3(double, double)> outward;
};

std::vector<CurveCase> everyCurve();
std::vector<SurfaceCase> everySurface();

// Independent evaluations for the closed forms.
Vec3 bezier(const std::vector<Vec3>& points, double s);
Vec3 rationalBezier(const std::vector<Vec3>& points, const std::vector<double>& weights, double s);

// The degree-1 record through the points, one knot a point; coordinates 2 drops z.
BSplineCurveRecord polylineRecord(const std::vector<Vec3>& points, int coordinates = 3);
// The bilinear net through rows of points (a row per u knot), one knot a row and a column.
BSplineSurfaceRecord bilinearNetRecord(const std::vector<std::vector<Vec3>>& rows);

}  // namespace kernel
