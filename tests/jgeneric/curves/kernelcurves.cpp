/*
 * Builds the sample curves and returns each as a kernel tag with a reading interval. Lines,
 * circles and ellipses are created from a filled definition, and most spline samples go through
 * one shared helper that derives the vertex count and order. The trimmed, intersection and surface
 * curves first create the geometry they are derived from. Arrays handed back by the kernel are
 * released once the first tag has been copied out, while the curves and surfaces themselves stay
 * alive in the kernel.
 */
#include "kernelcurves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "jmil/curve.h"
#include "jmil/entity.h"
#include "jmil/evaluate.h"
#include "jmil/memory.h"
#include "jmil/pcurve.h"
#include "jmil/surface.h"
#include "support/kernel/curve_record.h"

namespace curves {

KernelCurve line() {
  ZORQMILLineDef def;
  def.location = {1.0, 2.0, 3.0};
  // The direction has unit length (0.36 + 0.64 = 1), so the parameter measures distance from the
  // location: t = 1 gives (1, 2.6, 3.8), which the reading tests expect.
  def.direction = {0.0, 0.6, 0.8};
  KernelCurve c{ZORQMIL_NO_TAG, Gk_Domain(-1.0, 2.0)};
  ZORQMILCreateLine(&def, &c.tag);
  return c;
}

KernelCurve circle() {
  ZORQMILCircleDef def;
  def.centre = {0.0, 0.0, 1.0};
  def.axis = {0.0, 0.0, 1.0};
  def.refDirection = {1.0, 0.0, 0.0};
  def.radius = 2.0;
  KernelCurve c{ZORQMIL_NO_TAG, Gk_Domain(0.3, 2.5)};
  ZORQMILCreateCircle(&def, &c.tag);
  return c;
}

KernelCurve ellipse() {
  ZORQMILEllipseDef def;
  def.centre = {1.0, 0.0, 0.0};
  def.axis = {0.0, 1.0, 0.0};
  def.majorDirection = {0.0, 0.0, 1.0};
  def.majorRadius = 3.0;
  def.minorRadius = 1.0;
  KernelCurve c{ZORQMIL_NO_TAG, Gk_Domain(0.0, 5.0)};
  ZORQMILCreateEllipse(&def, &c.tag);
  return c;
}

KernelCurve bspline(int dimension, std::vector<double> vertices, std::vector<double> knots, bool periodic,
                    Gk_Domain domain) {
  // The vertices lie flat, dimension numbers for each: the 15 numbers of cubic at dimension 3 make
  // 5 vertices.
  const int n = static_cast<int>(vertices.size()) / dimension;
  KernelCurve c{ZORQMIL_NO_TAG, domain};
  // A knot array that is not periodic has n + order entries, so cubic gets 9 - 5 = 4. The periodic
  // sample lists only one period, 6 knots for 5 vertices, which does not yield the order that way,
  // so it is fixed at 4.
  const int order = periodic ? 4 : static_cast<int>(knots.size()) - n;
  ZORQMILCreateBSplineCurve_2(dimension, order, n, vertices.data(), knots.data(), periodic, &c.tag);
  return c;
}

KernelCurve cubic() {
  return bspline(3, {0, 0, 0, 1, 2, 0, 3, 2, 1, 4, 0, 1, 6, 1, 0}, {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, false,
                 Gk_Domain(0.0, 1.0));
}

KernelCurve cubicPiece() {
  KernelCurve c = cubic();
  c.domain = Gk_Domain(0.2, 0.7);
  return c;
}

// A quarter of the unit circle as a rational quadratic.
KernelCurve rational() {
  // The middle weight is the cosine of 45 degrees, half the angle of the arc, as a rational
  // quadratic needs to follow a circle.
  const double w = std::sqrt(0.5);
  return bspline(4, {1, 0, 0, 1, 1, 1, 0, w, 0, 1, 0, 1}, {0, 0, 0, 1, 1, 1}, false, Gk_Domain(0.0, 1.0));
}

KernelCurve periodic() {
  return bspline(3, {2, 0, 0, 0, 2, 1, -2, 0, 0, 0, -2, -1, 1.5, -1.5, 0.5}, {0, 1, 2, 3, 4, 5}, true,
                 Gk_Domain(0.0, 5.0));
}

// Read through the approximation ladder.
KernelCurve trimmedCircle() {
  KernelCurve basis = circle();
  // The kept interval and the returned domain have to agree; the interval that circle() returns
  // plays no part.
  const ZORQMILDomain kept{0.5, 2.0};
  KernelCurve c{ZORQMIL_NO_TAG, Gk_Domain(0.5, 2.0)};
  ZORQMILCreateTrimCurve(basis.tag, &kept, &c.tag);
  return c;
}

ZORQMILVector at(ZORQMILTag curve, double t, ZORQMILVector* tangent) {
  ZORQMILVector v[2];
  // One derivative is asked for, so the kernel fills two vectors: the point, then the tangent. The
  // tangent pointer is written without a check and must not be null.
  EXPECT_EQ(ZORQMILEvaluateCurve(curve, t, 1, v), ZORQMIL_OK);
  *tangent = v[1];
  return v[0];
}

// A rational quadratic of the parameter plane: homogeneous (w u, w v, w) vertices.
KernelCurve rational2D() {
  // The middle vertex (0.5, 0.5, 0.5) stands for the point (1, 1) with weight 0.5. Each knot is
  // listed once with its multiplicity, unlike the repeated knots that bspline takes.
  return {kernel::testing::bsplineCurve({.degree = 2,
                                         .dimension = 3,
                                         .vertices = {0, 0, 1, 0.5, 0.5, 0.5, 2, 0, 1},
                                         .knots = {0, 1},
                                         .multiplicities = {3, 3},
                                         .rational = true}),
          Gk_Domain(0, 1)};
}

KernelCurve sphereCut() {
  ZORQMILSphereDef sphere;
  sphere.radius = 2.0;
  ZORQMILPlaneDef plane;
  plane.basis.location = {0, 0, 0.5};
  // The normal has unit length, so the plane passes 0.5 * 0.8 = 0.4 from the origin, well inside
  // the radius of 2, and the cut is a full circle of radius about 1.96.
  plane.basis.axis = {0, 0.6, 0.8};
  plane.basis.refDirection = {1, 0, 0};
  ZORQMILTag surfaces[2] = {ZORQMIL_NO_TAG, ZORQMIL_NO_TAG};
  ZORQMILCreateSphere(&sphere, &surfaces[0]);
  ZORQMILCreatePlane(&plane, &surfaces[1]);
  int count = 0;
  ZORQMILTag* cuts = nullptr;
  ZORQMILSurfaceIntersectSurface(surfaces[0], surfaces[1], &count, &cuts);
  KernelCurve c;
  // Without a cut the result keeps its default of no tag. Otherwise the first curve is taken and
  // its interval is asked from the kernel.
  if (count > 0) {
    c.tag = cuts[0];
    ZORQMILDomain domain;
    ZORQMILGetCurveDomain(c.tag, &domain);
    c.domain = Gk_Domain(domain.low, domain.high);
  }
  if (cuts) ZORQMILMemoryRelease(cuts);
  return c;
}

KernelCurve curveOnCylinder() {
  ZORQMILCylinderDef cylinder;
  cylinder.radius = 1.5;
  ZORQMILTag surface = ZORQMIL_NO_TAG;
  ZORQMILCreateCylinder(&cylinder, &surface);
  const KernelCurve arc = bspline(2, {0, 0, 1, 1, 2, 0.5, 3, 2}, {0, 0, 0, 0, 1, 1, 1, 1}, false, Gk_Domain(0, 1));
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  ZORQMILCurveEmbedOnSurface(arc.tag, surface, &count, &pieces);
  // The tag is copied before the array is released, and no piece gives no tag. The interval stays
  // inside the arc's own 0 to 1.
  KernelCurve c{count > 0 ? pieces[0] : ZORQMIL_NO_TAG, Gk_Domain(0.1, 0.9)};
  if (pieces) ZORQMILMemoryRelease(pieces);
  return c;
}

// A query that fails counts as no entity.
bool isEntity(ZORQMILTag tag) {
  bool exists = false;
  return ZORQMILIsEntity(tag, &exists) == ZORQMIL_OK && exists;
}

}  // namespace curves
