// Points on edges and the deviation of two edges, judged by the geometry of known bodies.
#include <gtest/gtest.h>

#include <cmath>

#include "../topology/session_fixture.h"
#include "geometry/analytic_curves.h"
#include "store/geometry.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing {
namespace {

using Edges = KernelSession;

// The edge of the body whose curve passes through the point.
ZORQMILTag edgeThrough(ZORQMILTag body, const ZORQMILVector& p) {
  for (ZORQMILTag e : edgesOf(body)) {
    ZORQMILTag holder = 0;
    if (ZORQMILEdgeContainsVector(e, &p, &holder) == ZORQMIL_OK && holder == e) return e;
  }
  return 0;
}

TEST_F(Edges, PointsLieOnVerticesFirstThenEdges) {
  BuiltBody plate = makePlateWithHole(1.0, 0.5);
  ZORQMILTag bottom = edgeThrough(plate.body, {0, -1, 0}), hole = edgeThrough(plate.body, {0, 0.5, 0});
  ASSERT_NE(bottom, 0);
  ASSERT_NE(hole, 0);
  ZORQMILTag ends[2] = {0, 0};
  ASSERT_EQ(ZORQMILEdgeGetVertices(bottom, ends), ZORQMIL_OK);
  const ZORQMILTag start = ends[0], end = ends[1];
  struct Case {
    ZORQMILTag edge;
    ZORQMILVector point;
    ZORQMILTag holder;
  } cases[] = {
      {bottom, {-1, -1, 0}, start},
      {bottom, {1, -1, 0}, end},
      {bottom, {0.3, -1, 0}, bottom},
      {bottom, {0.3, -1 + 1e-9, 0}, bottom},
      {bottom, {0.3, -0.9, 0}, 0},
      {bottom, {2, -1, 0}, 0},
      {hole, {0.5 * std::cos(2.0), 0.5 * std::sin(2.0), 0}, hole},
      {hole, {0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    ZORQMILTag holder = -1;
    ASSERT_EQ(ZORQMILEdgeContainsVector(c.edge, &c.point, &holder), ZORQMIL_OK);
    EXPECT_EQ(holder, c.holder) << c.point.x << ", " << c.point.y;
  }
  ZORQMILTag preset = 42;
  const ZORQMILVector p{0, 0, 0};
  EXPECT_EQ(ZORQMILEdgeContainsVector(0, &p, &preset), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(preset, 42);
}

// Mode 1 gives the larger of the two edges' distances from each other, mode 2 samples the edge that keeps
// closer to the other, its largest distance first.
TEST_F(Edges, ModeOneTakesTheEdgeThatStraysFurtherAndModeTwoTheOneThatKeepsCloser) {
  // A side of the plate [-1, 1]² against the rim of a unit cylinder's base: the line keeps within
  // √2 - 1 of the circle, while the circle's far side is 2 from the line.
  ZORQMILTag line = edgeThrough(makePlateWithHole(1.0, 0.5).body, {0, -1, 0});
  ZORQMILTag rim = edgeThrough(makeSolidCylinder(1.0, 2.0).body, {0, 1, 0});
  ASSERT_NE(line, 0);
  ASSERT_NE(rim, 0);
  for (int mode : {1, 2}) {
    int n = 0;
    double* d = nullptr;
    ZORQMILVector *a = nullptr, *b = nullptr;
    ASSERT_EQ(ZORQMILEdgeGetDeviation(line, rim, mode, &n, &d, &a, &b), ZORQMIL_OK);
    ASSERT_GE(n, 1);
    if (mode == 1) {
      EXPECT_EQ(n, 1);
      EXPECT_NEAR(d[0], 2.0, 1e-9);
      EXPECT_NEAR(a[0].y, -1.0, 1e-9);  // on the first edge
      EXPECT_NEAR(b[0].y, 1.0, 1e-6);   // on the second
    } else {
      EXPECT_GT(n, 10);
      EXPECT_NEAR(d[0], std::sqrt(2.0) - 1.0, 1e-6);  // at a corner of the plate
      EXPECT_NEAR(std::fabs(a[0].x), 1.0, 1e-6);
      EXPECT_NEAR(a[0].y, -1.0, 1e-9);
    }
    for (int i = 1; i < n; ++i) EXPECT_LE(d[i], d[0]);
    ZORQMILMemoryRelease(d);
    ZORQMILArrayDelete(a);
    ZORQMILArrayDelete(b);
  }
  int n = 3;
  EXPECT_EQ(ZORQMILEdgeGetDeviation(line, 0, 1, &n, nullptr, nullptr, nullptr), ZORQMIL_ERR_NOT_AN_ENTITY);
  EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace kernel::testing

namespace kernel::testing {
namespace {

TEST_F(Edges, ALoopWhoseEdgesDoNotMeetIsInvalidAndBoundsNoArea) {
  BuiltBody plate = makePlateWithHole(1.0, 0.5);
  ZORQMILTag bottom = edgeThrough(plate.body, {0, -1, 0});
  // The bottom side moved 1 cm off its corners.
  ZORQMILTag moved =
      createCurve(runningSession()->store, ZORQMIL_CLASS_LINE, Line::make({-1, -0.99, 0}, {1, 0, 0})).value;
  ASSERT_EQ(ZORQMILEdgeAttachCurves(1, &bottom, &moved), ZORQMIL_OK);
  ZORQMILTag face = firstFace(plate.body);
  int n = 0;
  ZORQMILTag* loops = nullptr;
  ZORQMILFaceGetLoops(face, &n, &loops);
  ZORQMILLoopTypeEnm type = ZORQMIL_LOOP_OUTER;
  EXPECT_EQ(ZORQMILLoopGetType(loops[0], &type), ZORQMIL_OK);
  EXPECT_EQ(type, ZORQMIL_LOOP_INVALID);
  ZORQMILMemoryRelease(loops);
  double area = -1;
  EXPECT_EQ(ZORQMILGetMassProps(1, &face, 0.0, nullptr, &area, nullptr, nullptr, nullptr, nullptr, false),
            ZORQMIL_ERR_BAD_TOPOLOGY);
  EXPECT_EQ(area, -1);
}

}  // namespace
}  // namespace kernel::testing
