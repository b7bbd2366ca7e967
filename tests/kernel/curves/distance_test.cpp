// Nearest points: to the unbounded curve or surface, between curves and surfaces, and between
// points, with a bound on the distance.
#include <cmath>

#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {
namespace {

// Checks the distance calls against answers worked out by hand, on entities made afresh in each
// test's session. The helper makes lines through the interface and hands back their tags. One call
// takes a bare vector and fills a single report, with the parameter of the foot; the other takes
// two tags and fills a dual report, with a point on each. Both answer by code and by report, and
// the first two tests reuse one report, so each expectation belongs to the call just before it.
ZORQMILTag line(ZORQMILVector location, ZORQMILVector direction) {
  ZORQMILLineDef def{location, direction};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateLine(&def, &c), ZORQMIL_OK);
  return c;
}

using Distances = GeometrySession;

// A line reaches across the size box whatever its location.
TEST_F(Distances, APointFindsItsFootOnALineAnywhereInTheSizeBox) {
  const ZORQMILTag x = line({-450, 0, 0}, {1, 0, 0});
  const ZORQMILVector far{450, 1, 0};
  ZORQMIRangeResultEnm result = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeSingleReport report;
  ASSERT_EQ(ZORQMILGeomGetMinDistanceFromVector(x, &far, nullptr, &result, &report), ZORQMIL_OK);
  EXPECT_EQ(result, ZORQMIL_RANGE_FOUND);
  EXPECT_NEAR(report.distance, 1, 1e-12);
  // The direction is of unit length, so u is the distance from the location: the foot (450, 0, 0)
  // lies 900 from (-450, 0, 0).
  EXPECT_NEAR(report.u, 900, 1e-9);
  ZORQMILGeomRangeVectorOpt bounded;
  // The foot is at distance 1, beyond the 0.5 set here. The call still answers OK, and only result
  // tells of the miss.
  bounded.bound = {1, 0.5};
  ASSERT_EQ(ZORQMILGeomGetMinDistanceFromVector(x, &far, &bounded, &result, &report), ZORQMIL_OK);
  EXPECT_EQ(result, ZORQMIL_RANGE_NOT_FOUND);
}

TEST_F(Distances, SkewLinesAndACircleOverASphereMeetTheirClosedForms) {
  // The second line runs along y at x = 3, z = 2. The common perpendicular therefore stands at x =
  // 3, y = 0 and is 2 long.
  const ZORQMILTag x = line({0, 0, 0}, {1, 0, 0}), y = line({3, 5, 2}, {0, 1, 0});
  ZORQMIRangeResultEnm result = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport report;
  ASSERT_EQ(ZORQMILGeomGetMinDistance(x, y, nullptr, &result, &report), ZORQMIL_OK);
  EXPECT_NEAR(report.distance, 2, 1e-9);
  EXPECT_LT(gap(report.firstPoint, P3{3, 0, 0}), 1e-7);
  EXPECT_LT(gap(report.secondPoint, P3{3, 0, 2}), 1e-7);

  ZORQMILCircleDef circle;
  circle.centre = {0, 0, 3};
  circle.radius = 1;
  ZORQMILSphereDef sphere;
  sphere.radius = 1;
  ZORQMILTag c = 0, s = 0;
  ASSERT_EQ(ZORQMILCreateCircle(&circle, &c), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreateSphere(&sphere, &s), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGeomGetMinDistance(c, s, nullptr, &result, &report), ZORQMIL_OK);
  // A point of the circle is 1 from the z axis and 3 up, so sqrt(1 + 9) from the sphere's centre;
  // taking off the radius 1 leaves about 2.162.
  EXPECT_NEAR(report.distance, std::sqrt(10.0) - 1, 1e-8);
  ASSERT_EQ(ZORQMILGetMinDistance(s, c, nullptr, &result, &report), ZORQMIL_OK);
  EXPECT_NEAR(report.distance, std::sqrt(10.0) - 1, 1e-8);
}

// Two crossing curves and two points within the precision are at no distance.
TEST_F(Distances, AGapWithinThePrecisionIsNone) {
  const ZORQMILTag x = line({0, 0, 0}, {1, 0, 0}), y = line({2, -1, 0}, {0, 1, 0});
  ZORQMIRangeResultEnm result = ZORQMIL_RANGE_NOT_FOUND;
  ZORQMILRangeDualReport report;
  ASSERT_EQ(ZORQMILGeomGetMinDistance(x, y, nullptr, &result, &report), ZORQMIL_OK);
  // Compared exactly, not nearly: the lines cross at (2, 0, 0), and rounding left over from the
  // search must not show.
  EXPECT_EQ(report.distance, 0.0);
  const ZORQMILPointDef a{1, 1, 1}, b{1, 1, 1 + 5e-9};
  ZORQMILTag pa = 0, pb = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&a, &pa), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILCreatePoint(&b, &pb), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGeomGetMinDistance(pa, pb, nullptr, &result, &report), ZORQMIL_OK);
  EXPECT_EQ(report.distance, 0.0);
  ASSERT_EQ(ZORQMILGeomGetMinDistance(pa, x, nullptr, &result, &report), ZORQMIL_OK);
  // The point (1, 1, 1) is 1 away from the x axis in y and 1 in z.
  EXPECT_NEAR(report.distance, std::sqrt(2.0), 1e-12);
  EXPECT_EQ(ZORQMILGeomGetMinDistance(pa, 0, nullptr, &result, &report), ZORQMIL_ERR_NOT_AN_ENTITY);
}

}  // namespace
}  // namespace kernel::testing_geometry
