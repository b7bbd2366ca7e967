// Recognition of cylinders delivered as B-spline surfaces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "jmil/surface.h"
#include "postprocessing/pssimpgeom.h"
#include "postutil_fixture.h"

using namespace postutil_testing;

namespace {

// Turns exact cylinders and other shapes into B-splines and checks which of them the recognition
// turns back into a cylinder. Recognition and replacement are separate answers: a cylinder whose
// normal points to the axis is recognised, yet not replaced. Where no replacement is made, the
// output tag has to keep the value it had before the call.
class Cylinders : public jgeneric::testing::LoadedComponent {};

// The radius tolerance of the recognition: the axis comes from two sampled normals.
constexpr double Tolerance = 1e-6;

ZORQMILTag exactCylinder(double radius) {
  ZORQMILCylinderDef def;
  def.radius = radius;
  ZORQMILTag cylinder = 0;
  EXPECT_EQ(ZORQMILCreateCylinder(&def, &cylinder), ZORQMIL_OK);
  return cylinder;
}

// A B-spline of the surface over a quarter turn and two units of height: exact (rational) or within the
// tolerance.
ZORQMILTag bsplineOf(ZORQMILTag surface, bool exact, double tolerance) {
  // The order is umin, vmin, umax, vmax: u is the angle from 0 to a quarter turn, v the height
  // from 0 to 2.
  const ZORQMILSpan span(0.0, 0.0, std::numbers::pi / 2, 2.0);
  ZORQMILTag bspline = 0;
  bool wasExact = false;
  EXPECT_EQ(ZORQMILSurfaceConvertToBSpline(surface, &span, exact, !exact, tolerance, &bspline, &wasExact), ZORQMIL_OK);
  return bspline;
}

// The same B-spline with u and v exchanged: the same points, its normal turned round.
ZORQMILTag transposed(ZORQMILTag bspline) {
  ZORQMILBSplSrfDef def;
  EXPECT_EQ(ZORQMILGetBSplineSurface(bspline, &def), ZORQMIL_OK);
  // A shallow copy: both definitions point to the same kernel arrays, so only one of them may be
  // freed.
  ZORQMILBSplSrfDef swapped = def;
  std::swap(swapped.uDegree, swapped.vDegree);
  std::swap(swapped.nuVertices, swapped.nvVertices);
  std::swap(swapped.nuKnots, swapped.nvKnots);
  std::swap(swapped.uKnots, swapped.vKnots);
  std::swap(swapped.uMultiplicities, swapped.vMultiplicities);
  std::swap(swapped.uPeriodic, swapped.vPeriodic);
  std::swap(swapped.uClosed, swapped.vClosed);
  const int d = def.dimension;
  // The net is stored with v running fastest, so exchanging the directions means reordering the
  // vertices too. With 3 by 2 vertices of dimension 4, vertex (1, 0) moves from offset 8 to offset
  // 4.
  std::vector<double> vertices(static_cast<size_t>(def.nuVertices) * def.nvVertices * d);
  for (int i = 0; i < def.nuVertices; ++i)
    for (int j = 0; j < def.nvVertices; ++j)
      for (int k = 0; k < d; ++k)
        vertices[(j * def.nuVertices + i) * d + k] = def.vertices[(i * def.nvVertices + j) * d + k];
  // Only the copy is redirected to the local array; def keeps the kernel's pointer and can still
  // be freed below.
  swapped.vertices = vertices.data();
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface(&swapped, &surface), ZORQMIL_OK);
  // Freed only after the new surface is made, because the copy still reads the knots and
  // multiplicities of def.
  ZORQMILBSplSrfMemoryFree(def);
  return surface;
}

TEST_F(Cylinders, OutwardBSplineCylinderBecomesTheCylinder) {
  const ZORQMILTag bspline = bsplineOf(exactCylinder(2.0), true, 1e-8);
  int cylinder = 0;
  ASSERT_TRUE(PSSimpGeom(bspline).SimplifySurf(&cylinder));
  ZORQMILCylinderDef def;
  ASSERT_EQ(ZORQMILGetCylinder(cylinder, &def), ZORQMIL_OK);
  EXPECT_NEAR(def.radius, 2.0, Tolerance);
  // The axis may point either way along z, so only its size counts. The location may lie at any
  // height, hence the check of x and y alone.
  EXPECT_NEAR(std::fabs(def.basis.axis.z), 1.0, 1e-9);
  EXPECT_NEAR(std::hypot(def.basis.location.x, def.basis.location.y), 0.0, Tolerance);
}

TEST_F(Cylinders, InwardFacingCylinderIsRecognisedButNotReplaced) {
  const ZORQMILTag inward = transposed(bsplineOf(exactCylinder(2.0), true, 1e-8));
  PSSimpGeom geometry(inward);
  ZORQMILVector point, axis, radius;
  // Starts at 1 so that the zero expected below must have been written by the call.
  unsigned char sense = 1;
  ASSERT_TRUE(geometry.IsCylindrical(point, axis, radius, sense));
  EXPECT_FALSE(sense);
  EXPECT_NEAR(geometry.length(radius), 2.0, Tolerance);
  int cylinder = -1;
  EXPECT_FALSE(geometry.SimplifySurf(&cylinder));
  EXPECT_EQ(cylinder, -1);
}

// A bilinear B-spline whose rows coincide: the segment from the origin to (0, 0, 1), with no normal anywhere.
ZORQMILTag collapsedToALine() {
  // Both rows in u hold (0, 0, 0) and (0, 0, 1), so the u derivative is zero everywhere and no
  // cross product gives a normal.
  double vertices[] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  double knots[] = {0, 1};
  // Degree 1 with 2 vertices needs 2 + 1 + 1 = 4 knots in each direction: two end knots, each
  // counted twice.
  int multiplicities[] = {2, 2};
  ZORQMILBSplSrfDef def;
  def.uDegree = def.vDegree = 1;
  def.nuVertices = def.nvVertices = 2;
  def.vertices = vertices;
  def.nuKnots = def.nvKnots = 2;
  def.uKnots = def.vKnots = knots;
  def.uMultiplicities = def.vMultiplicities = multiplicities;
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface(&def, &surface), ZORQMIL_OK);
  return surface;
}

TEST_F(Cylinders, SurfacesThatAreNoCylinder) {
  struct {
    const char* name;
    ZORQMILTag surface;
  } const cases[] = {
      {"plane", bsplineOf(planeZ0(), true, 1e-8)},
      {"coarse approximation", bsplineOf(exactCylinder(2.0), false, 1e-2)},
      {"no surface", 0},
      // The kernel cannot give a normal to sample.
      {"collapsed to a line", collapsedToALine()},
  };
  for (const auto& c : cases) {
    ZORQMILVector point, axis, radius;
    unsigned char sense = 0;
    EXPECT_FALSE(PSSimpGeom(c.surface).IsCylindrical(point, axis, radius, sense)) << c.name;
    int cylinder = -1;
    EXPECT_FALSE(PSSimpGeom(c.surface).SimplifySurf(&cylinder)) << c.name;
    EXPECT_EQ(cylinder, -1) << c.name;
  }
}

TEST_F(Cylinders, DistanceOfAPointFromALine) {
  PSSimpGeom g(0);
  // The line runs along z, so the height of 7 plays no part: the distance is the hypotenuse of 3
  // and 4, which is 5.
  EXPECT_NEAR(g.PtLineDistance({3, 4, 7}, {0, 0, 1}, {0, 0, 1}), 5.0, 1e-12);
  EXPECT_NEAR(g.PtLineDistance({1, 1, 0}, {0, 0, 0}, {1, 0, 0}), 1.0, 1e-12);
}

}  // namespace
