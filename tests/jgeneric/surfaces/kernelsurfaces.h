// Kernel surfaces of every class for the surface tests, made through the kernel interface alone, each with a
// parameter rectangle inside the surface that the tests sample.
#pragma once

#include <vector>

#include "jmil/values.h"
#include "zorqpoint.h"

namespace surfaces {

struct KernelSurface {
  ZORQMILTag tag = ZORQMIL_NO_TAG;
  ZORQMILSpan sample;
};

KernelSurface plane();
KernelSurface cylinder();
KernelSurface cone();
// Given at its apex: radius 0 at the placement.
KernelSurface apexCone();
KernelSurface sphere();
KernelSurface torus();
// Negative major radius: the inner, lemon-shaped part of a self-crossing torus.
KernelSurface lemon();
// A quarter of a cylinder as a rational quadratic in u, linear in v.
KernelSurface rationalBSurface();
// A cubic closed tube, periodic in u.
KernelSurface periodicBSurface();
// A bicubic bump over the unit square, non-rational.
KernelSurface bump();
KernelSurface offset();
KernelSurface swept();
KernelSurface spun();

// A B-spline curve from separate arrays, non-rational points of dimension 3.
ZORQMILTag bcurve(const std::vector<double>& points, const std::vector<double>& knots, int order);

// Point and unit normal (Pu x Pv) at (u, v).
ZORQPoint3D at(ZORQMILTag surface, double u, double v, ZORQPoint3D* normal = nullptr);
inline ZORQPoint3D p3(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }
int classOf(ZORQMILTag tag);

}  // namespace surfaces
