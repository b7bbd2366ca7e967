/*
 * Builds small test geometry through the kernel's creation calls and returns the new tags. Refused
 * creations are recorded with EXPECT, which fails the test without stopping it, so a caller still
 * gets a tag back, starting from 0.
 */
#include "shapes.h"

namespace kernel::testing_geometry {

ZORQMILTag makeSegment(P3 a, P3 b) {
  double vertices[] = {a.x, a.y, a.z, b.x, b.y, b.z};
  // The end knots are doubled, so the curve meets both points and parameter t gives a + t(b - a).
  double knots[] = {0, 0, 1, 1};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 2, vertices, knots, false, &c), ZORQMIL_OK);
  return c;
}

ZORQMILTag makeSphere(double radius) {
  ZORQMILSphereDef d;
  d.radius = radius;
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreateSphere(&d, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag makePlane(ZORQMILVector axis, ZORQMILVector reference) {
  ZORQMILPlaneDef d;
  d.basis.axis = axis;
  d.basis.refDirection = reference;
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&d, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag makeArch() {
  // Here v runs fastest: three points at x = 0, then three at x = 1. The middle height of 1 gives
  // 0.5 at v = 0.5.
  double vertices[] = {0, 0, 0, 0, 1, 1, 0, 2, 0, 1, 0, 0, 1, 1, 1, 1, 2, 0};
  double uKnots[] = {0, 1}, vKnots[] = {0, 1};
  int uMultiplicities[] = {2, 2}, vMultiplicities[] = {3, 3};
  ZORQMILBSplSrfDef d;
  d.uDegree = 1;
  d.vDegree = 2;
  d.nuVertices = 2;
  d.nvVertices = 3;
  d.vertices = vertices;
  d.nuKnots = 2;
  d.nvKnots = 2;
  d.uKnots = uKnots;
  d.vKnots = vKnots;
  d.uMultiplicities = uMultiplicities;
  d.vMultiplicities = vMultiplicities;
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface(&d, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag makeSquareTube() {
  // Here u runs fastest: four corners at z = 0, then the same four at z = 1.
  double vertices[] = {1, 1, 0, -1, 1, 0, -1, -1, 0, 1, -1, 0, 1, 1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  double uKnots[] = {0, 1, 2, 3, 4}, vKnots[] = {0, 0, 1, 1};
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface_2(3, 3, 2, 4, 2, vertices, uKnots, vKnots, true, false, &s), ZORQMIL_OK);
  return s;
}

}  // namespace kernel::testing_geometry
