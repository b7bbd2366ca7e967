// The kernel's B-spline records as Open CASCADE's B-splines, and back.
//
// Lengths cross in millimetres (geometry/units.h); parameters, knots and weights are kept as they are.
// Periodicity is the kernel's: Open CASCADE holds one period as an ordinary curve or net, whatever the form
// of the record, so that wrapped and clamped records keep their shape and parameters alike.
#pragma once

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include "geometry/bspline_record.h"

namespace kernel {

Handle(Geom_BSplineCurve) occOfRecord(const BSplineCurveRecord& record);
Handle(Geom_BSplineSurface) occOfRecord(const BSplineSurfaceRecord& record);

// `coordinates` 2 keeps x and y only: a curve of a parameter plane, held by Open CASCADE at z = 0.
BSplineCurveRecord recordOfOcc(const Handle(Geom_BSplineCurve) & curve, int coordinates = 3);
BSplineSurfaceRecord recordOfOcc(const Handle(Geom_BSplineSurface) & surface);

}  // namespace kernel
