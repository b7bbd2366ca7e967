// Surface-parameter curves: projected from space curves in pieces, lifted from copies of 2D
// curves, made from records, and refused as the codes say.
#include <numbers>
#include <vector>

#include "shapes.h"
#include "store/deletion.h"

namespace kernel::testing_geometry {
namespace {

using std::numbers::pi;

ZORQMILTag cylinder(double radius) {
  ZORQMILCylinderDef d;
  d.radius = radius;
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreateCylinder(&d, &s), ZORQMIL_OK);
  return s;
}

// The circle of radius 2 at height 1, on the cylinder of radius 2.
ZORQMILTag parallel() {
  ZORQMILCircleDef d;
  d.centre = {0, 0, 1};
  d.radius = 2;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateCircle(&d, &c), ZORQMIL_OK);
  return c;
}

ZORQMILTag segment2D(double x0, double y0, double x1, double y1) {
  return bsplineCurve(
      {.degree = 1, .dimension = 2, .vertices = {x0, y0, x1, y1}, .knots = {0, 1}, .multiplicities = {2, 2}});
}

std::vector<ZORQMILTag> project(ZORQMILTag curve, ZORQMILDomain over, ZORQMILTag surface, bool withCurve) {
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  EXPECT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(curve, &over, surface, false, withCurve, 1e-6, &count, &pieces),
            ZORQMIL_OK);
  std::vector<ZORQMILTag> out(pieces, pieces + count);
  ZORQMILMemoryRelease(pieces);
  return out;
}

using PCurves = GeometrySession;

// Each piece is a curve on the surface over its part of the interval, with the curve's
// parameter, or against it: then at -t, pieces in the order of the reversed curve.
TEST_F(PCurves, ProjectedPiecesFollowTheCurveOrRunAgainstIt) {
  const ZORQMILTag circle = parallel(), surface = cylinder(2);
  const ZORQMILDomain over{0.5, 0.5 + 2 * pi};
  for (bool withCurve : {true, false}) {
    const std::vector<ZORQMILTag> pieces = project(circle, over, surface, withCurve);
    ASSERT_FALSE(pieces.empty());
    double reached = withCurve ? over.low : -over.high;
    for (ZORQMILTag piece : pieces) {
      ZORQMILPCurveDef def;
      ASSERT_EQ(ZORQMILPCurveGetData(piece, &def), ZORQMIL_OK);
      EXPECT_EQ(def.surface, surface);
      EXPECT_EQ(runningSession()->store.classOf(def.curve2D), ZORQMIL_CLASS_BCURVE);
      EXPECT_NEAR(def.interval.low, reached, 1e-9);
      reached = def.interval.high;
      for (int k = 0; k <= 4; ++k) {
        const double t = def.interval.low + (def.interval.high - def.interval.low) * k / 4;
        EXPECT_LT(gap(curveAt(piece, t), curveAt(circle, withCurve ? t : -t)), 1e-6) << t;
      }
    }
    EXPECT_NEAR(reached, withCurve ? over.high : -over.low, 1e-9);
  }
}

TEST_F(PCurves, ProjectionRefusesAnIntervalOutsideAndACurveOffTheSurface) {
  const ZORQMILTag surface = makePlane({0, 0, 1}, {1, 0, 0});
  int count = -7;
  ZORQMILTag* pieces = nullptr;
  const ZORQMILTag onIt = makeSegment({0, 0, 0}, {1, 0, 0}), above = makeSegment({0, 0, 5}, {1, 0, 5});
  const ZORQMILDomain beyond{0, 2}, whole{0, 1};
  EXPECT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(onIt, &beyond, surface, false, true, 1e-6, &count, &pieces),
            ZORQMIL_ERR_OUTSIDE_DOMAIN);
  EXPECT_EQ(ZORQMILCreatePCurveFromCurveAndSurface(above, &whole, surface, false, true, 1e-6, &count, &pieces),
            ZORQMIL_ERR_NO_FIT);
  EXPECT_EQ(count, -7);
  EXPECT_EQ(pieces, nullptr);
}

// The caller may delete its 2D curve after lifting it.
TEST_F(PCurves, EmbeddingLiftsACopyOfThe2DCurve) {
  const ZORQMILTag surface = cylinder(2), flat = segment2D(0, 0, pi, 1);
  int count = 0;
  ZORQMILTag* pieces = nullptr;
  ASSERT_EQ(ZORQMILCurveEmbedOnSurface(flat, surface, &count, &pieces), ZORQMIL_OK);
  ASSERT_EQ(count, 1);
  const ZORQMILTag lifted = pieces[0];
  ZORQMILMemoryRelease(pieces);
  ASSERT_EQ(deleteEntities(runningSession()->store, {flat}), Error::None);
  ZORQMILPCurveDef def;
  ASSERT_EQ(ZORQMILPCurveGetData(lifted, &def), ZORQMIL_OK);
  EXPECT_NE(def.curve2D, flat);
  EXPECT_LT(gap(curveAt(lifted, 0.5), P3{0, 2, 0.5}), 1e-12);
  double length = 0;
  const ZORQMILDomain whole{0, 1};
  ASSERT_EQ(ZORQMILGetCurveLength(lifted, &whole, &length, nullptr), ZORQMIL_OK);
  EXPECT_NEAR(length, std::hypot(2 * pi, 1.0), 1e-8);  // a helix: measured in space
}

// A record's interval keeps part of its 2D curve; the continuity check refuses a kinked one.
TEST_F(PCurves, ARecordMakesACurveOverItsIntervalAsTheChecksAllow) {
  ZORQMILPCurveDef def;
  def.surface = makePlane({0, 0, 1}, {1, 0, 0});
  def.curve2D = segment2D(0, 0, 2, 0);
  def.interval = {0.25, 0.75};
  ZORQMILTag pcurve = 0;
  ASSERT_EQ(ZORQMILPCurveCreate(&def, &pcurve), ZORQMIL_OK);
  ZORQMILPCurveDef back;
  ASSERT_EQ(ZORQMILPCurveGetData(pcurve, &back), ZORQMIL_OK);
  EXPECT_EQ(back.curve2D, def.curve2D);
  EXPECT_EQ(back.interval.low, 0.25);
  EXPECT_EQ(back.interval.high, 0.75);

  def.curve2D = bsplineCurve(
      {.degree = 1, .dimension = 2, .vertices = {0, 0, 1, 0, 1, 1}, .knots = {0, 1, 2}, .multiplicities = {2, 1, 2}});
  ASSERT_NE(def.curve2D, 0);
  def.interval = {};
  EXPECT_EQ(ZORQMILPCurveCreate(&def, &pcurve), ZORQMIL_ERR_CONTINUITY_REFUSED);
  settings().continuityCheck = false;
  EXPECT_EQ(ZORQMILPCurveCreate(&def, &pcurve), ZORQMIL_OK);
}

}  // namespace
}  // namespace kernel::testing_geometry
