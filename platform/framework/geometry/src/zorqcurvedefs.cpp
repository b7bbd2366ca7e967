/*
 * Evaluates ellipses from their axis vectors and finds a point's parameter on a line.
 */
#include <cmath>

#include "gk_def.h"
#include "zorqcurvedef2d.h"
#include "zorqcurvedef3d.h"

bool ZORQEllipseDef3D::isCircle(double tolerance) const {
  return Gk_Func::equal(major_.Length(), minor_.Length(), tolerance);
}

ZORQPoint3D ZORQEllipseDef3D::eval(double t) const { return centre_ + std::cos(t) * major_ + std::sin(t) * minor_; }

double ZORQLineDef2D::param(const ZORQPoint2D& point) const {
  double squared = direction_.Dot(direction_);
  // Root (0,0), direction (2,0) and point (3,1) give 6 / 4 = 1.5; a zero direction gives 0.
  return squared > 0.0 ? (point - root_).Dot(direction_) / squared : 0.0;
}

ZORQPoint2D ZORQEllipseDef2D::eval(double t) const { return centre_ + std::cos(t) * major_ + std::sin(t) * minor_; }
