// Between the framework's B-spline definitions and the plain homogeneous splines of splinemath.
#pragma once

#include "splinemath.h"
#include "zorqbsplinedef.h"

namespace zorq_geometry {

Spline toSpline(const ZORQBSplineDef3D& def);
Spline toSpline(const ZORQBSplineDef2D& def);
ZORQBSplineDef3D toDef3D(const Spline& c, bool periodic, double tolerance);
ZORQBSplineDef2D toDef2D(const Spline& c, bool periodic, double tolerance);

Vec3 toVec(const ZORQPoint3D& p);
Vec3 toVec(const ZORQPoint2D& p);
ZORQPoint3D toPoint3D(const Vec3& v);
ZORQPoint2D toPoint2D(const Vec3& v);

}  // namespace zorq_geometry
