// Kernel curves of every class for the curve tests, made through the kernel interface alone, each with the
// parameter interval that the tests read it over.
#pragma once

#include <vector>

#include "gk_domain.h"
#include "jmil/values.h"
#include "zorqpoint.h"

namespace curves {

struct KernelCurve {
  ZORQMILTag tag = ZORQMIL_NO_TAG;
  Gk_Domain domain;
};

KernelCurve line();
KernelCurve circle();
KernelCurve ellipse();
// A B-spline from separate arrays (the kernel's dimension 3 non-rational, 4 rational, 2 in the plane).
KernelCurve bspline(int dimension, std::vector<double> vertices, std::vector<double> knots, bool periodic,
                    Gk_Domain domain);
KernelCurve cubic();
KernelCurve cubicPiece();
// A quarter of the unit circle as a rational quadratic.
KernelCurve rational();
KernelCurve periodic();
// Read through the approximation ladder.
KernelCurve trimmedCircle();
// Where a tilted plane cuts a sphere: a closed intersection curve (class 336).
KernelCurve sphereCut();
// A parameter-plane arc carried on a cylinder (class 329).
KernelCurve curveOnCylinder();
// A rational quadratic of the parameter plane: homogeneous (w u, w v, w) vertices.
KernelCurve rational2D();

// The point at t and the first derivative.
ZORQMILVector at(ZORQMILTag curve, double t, ZORQMILVector* tangent);
inline ZORQPoint3D p3(const ZORQMILVector& v) { return {v.x, v.y, v.z}; }
bool isEntity(ZORQMILTag tag);

}  // namespace curves
