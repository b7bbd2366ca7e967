// Geometry that no interface function creates, made for the tests of the functions that read it:
// blend surfaces and intersection curves. Not part of the interface; framed like it.
#pragma once

#include "jmil/types.h"

namespace kernel::testing {

// A constant-radius rolling-ball blend between two supports, its ball centred on the spine.
ZORQMILResult createBlendSurface(ZORQMILTag firstSupport, ZORQMILTag secondSupport, ZORQMILTag spine, double radius,
                                 ZORQMILTag* blend);
// An intersection curve of two surfaces carried by a 3D B-spline chart that lies on both; the
// curve keeps the chart's parameter.
ZORQMILResult createIntersectionCurve(ZORQMILTag first, ZORQMILTag second, ZORQMILTag chart, ZORQMILTag* curve);

}  // namespace kernel::testing
