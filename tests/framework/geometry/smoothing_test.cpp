/*
 * Checks that small tangent breaks in curves and nets are smoothed while real corners survive, and
 * that coincident control points are spread and collapsed boundary rows are recognised as poles.
 * The fixtures build shapes whose break angles are known from the control points, and the break is
 * then measured by finite differences on the evaluated shape. The utilities change the curve or
 * net they are given, so a test that compares before and after keeps the original and works on a
 * Copy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gk_splineutil.h"
#include "zorqbsplinedef.h"
#include "zorqbsplinediscutil.h"
#include "zorqbsplinenetdef3d.h"

namespace {

const double Degree = Gk_Def::ZORQPI / 180.0;

ZORQPoint3D turned(double angle) { return ZORQPoint3D(std::cos(angle), std::sin(angle), 0.0); }

// Taking atan2 of the cross length and the dot product needs no unit vectors and stays accurate
// near zero, where an arccosine would lose the small angles tested here. The result is unsigned,
// from 0 to pi.
double angleBetween(const ZORQPoint3D& a, const ZORQPoint3D& b) { return std::atan2(a.Cross(b).Length(), a.Dot(b)); }

// The turn of the curve's tangent across the parameter, from points on both sides.
double tangentBreak(const ZORQBSplineDef3D& c, double t) {
  // Both t - h and t + h are evaluated, so t must be an interior parameter at least h from either
  // end. The chords also pick up a little curvature, which is why the tests compare within a
  // tolerance.
  const double h = 1e-6;
  return angleBetween(c.eval(t) - c.eval(t - h), c.eval(t + h) - c.eval(t));
}

// A cubic of three pieces over [0, 3], joined at 1 and 2 with full multiplicity: straight along x, then turned by
// the first angle, then by the second.
ZORQBSplineDef3D threePieces(double first, double second) {
  const double knots[] = {0, 1, 2, 3};
  const int mults[] = {4, 3, 3, 4};
  ZORQPolygonWeight3D points;
  ZORQPoint3D p(0, 0, 0);
  // The second angle is added to the first, so each argument is the break at its own knot: 5 and
  // 45 degrees give legs at 0, 5 and 50 degrees, with breaks of 5 at 1 and 45 at 2.
  ZORQPoint3D directions[] = {turned(0.0), turned(first), turned(first + second)};
  points.add(ZORQWeightPoint3D(p, 1.0));
  // Three equal unit legs per piece keep its control points collinear, so each piece is a straight
  // run of length 3 and the turning sits entirely at the joints. One start point plus 3 * 3 gives
  // the 10 points that 14 knots of degree 3 call for.
  for (const ZORQPoint3D& d : directions)
    for (int k = 0; k < 3; ++k) {
      p = p + d;
      points.add(ZORQWeightPoint3D(p, 1.0));
    }
  return ZORQBSplineDef3D(Gk_Partition(3, knots, 4, mults, 4, true, 1e-10), points, false);
}

TEST(CurveSmoothing, RemovesASmallKinkAndKeepsARealCorner) {
  ZORQBSplineDef3D original = threePieces(5 * Degree, 45 * Degree);
  ASSERT_NEAR(tangentBreak(original, 1.0), 5 * Degree, 1e-4);

  ZORQBSplineDef3D smoothed = original.Copy();
  // The return value counts the smoothed breaks: the 5 degree one qualifies, the 45 degree one
  // does not.
  EXPECT_EQ(ZORQBSplineDiscUtil3D(smoothed, Gk_Def::FuzzReal).makeG1(), 1);
  EXPECT_LT(tangentBreak(smoothed, 1.0), 1e-4);
  EXPECT_NEAR(tangentBreak(smoothed, 2.0), 45 * Degree, 1e-6);
  // The joints and ends have to stay in place, so the kink may be removed only by moving control
  // points between them.
  for (double t : {0.0, 1.0, 2.0, 3.0}) EXPECT_LT((smoothed.eval(t) - original.eval(t)).Length(), 1e-12) << t;
  EXPECT_TRUE(smoothed.domain().isSame(original.domain()));
}

// Neighbouring breaks of a quadratic share the leg point between them.
TEST(CurveSmoothing, SmoothsNeighbouringBreaksOfAQuadratic) {
  const double knots[] = {0, 1, 2, 3};
  const int mults[] = {3, 2, 2, 3};
  ZORQPolygonWeight3D points;
  ZORQPoint3D p(0, 0, 0);
  points.add(ZORQWeightPoint3D(p, 1.0));
  // The legs come in pairs, one pair per piece: 0, 3 and 6 degrees, so both joints break by 3
  // degrees. Control points 2 and 4 are the joints and point 3 is the leg point they share;
  // correcting one joint must not reopen the other.
  for (double turn : {0.0, 0.0, 3.0, 3.0, 6.0, 6.0}) {
    p = p + turned(turn * Degree);
    points.add(ZORQWeightPoint3D(p, 1.0));
  }
  ZORQBSplineDef3D curve(Gk_Partition(2, knots, 4, mults, 4, true, 1e-10), points, false);
  EXPECT_EQ(ZORQBSplineDiscUtil3D(curve, Gk_Def::FuzzReal).makeG1(), 2);
  EXPECT_LT(tangentBreak(curve, 1.0), 1e-7);
  EXPECT_LT(tangentBreak(curve, 2.0), 1e-7);
}

TEST(CurveSmoothing, KnotRemovalLeavesTheSmoothedKnotOneMultiplicityShort) {
  ZORQBSplineDef3D original = threePieces(4 * Degree, 60 * Degree);
  ZORQBSplineDef3D smoothed = original.Copy();
  EXPECT_EQ(ZORQBSplineDiscUtil3D(smoothed, Gk_Def::FuzzReal).makeG1KnotRemoval(), 1);
  // Dropping one knot from multiplicity 3 to 2 costs one control point, 10 to 9, and a cubic at a
  // double knot has a continuous derivative.
  EXPECT_EQ(smoothed.numControlPoints(), original.numControlPoints() - 1);
  EXPECT_EQ(smoothed.knots().multiplicity(1), 2);
  EXPECT_EQ(smoothed.knots().multiplicity(2), 3);
  EXPECT_LT(tangentBreak(smoothed, 1.0), 1e-4);
  EXPECT_NEAR(tangentBreak(smoothed, 2.0), 60 * Degree, 1e-4);
  // Parameter 1 is left out because removing the knot may move the curve there; the loop below
  // bounds that drift by 0.1 over the whole range.
  for (double t : {0.0, 2.0, 3.0}) EXPECT_LT((smoothed.eval(t) - original.eval(t)).Length(), 1e-9) << t;
  for (double t = 0.0; t <= 3.0; t += 0.125) EXPECT_LT((smoothed.eval(t) - original.eval(t)).Length(), 0.1) << t;
}

// A bicubic sheet of three rows of patches in u and one in v, folded along the u knot line at 1 by the angle.
ZORQBSplineNetDef3D foldedSheet(double fold) {
  const double uKnots[] = {0, 1, 2};
  const int uMults[] = {4, 3, 4};
  const double vKnots[] = {0, 1};
  const int vMults[] = {4, 4};
  // Degree 3 with 11 knots in u and 8 in v needs 7 by 4 control points. Row 3 lies on the knot
  // line at 1, and so on the fold.
  ZORQPolygonNetWeight3D net(7, 4);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 4; ++j) {
      // Rows up to 3 lie flat; later rows step away from row 3 at the fold angle. With the factor
      // 1 + 0.2 * j below, a fold of 3 degrees at v = 0 grows to about 4.8 at v = 1, where the
      // rise is 1.6 times as steep.
      double along = i <= 3 ? i : 3 + (i - 3) * std::cos(fold);
      double up = i <= 3 ? 0.0 : (i - 3) * std::sin(fold);
      // The fold steepens along v, so that a common length ratio matters.
      net[i][j] = ZORQWeightPoint3D(ZORQPoint3D(along, j, up * (1.0 + 0.2 * j)), 1.0);
    }
  return ZORQBSplineNetDef3D(Gk_Partition(3, uKnots, 3, uMults, 3, true, 1e-10),
                             Gk_Partition(3, vKnots, 2, vMults, 2, true, 1e-10), net, false, false);
}

double crossBreak(const ZORQBSplineNetDef3D& net, double v) {
  const double h = 1e-6;
  // v is held fixed, so both chords run in u and their angle is the break across the knot line at
  // 1.
  return angleBetween(net.eval(1.0, v) - net.eval(1.0 - h, v), net.eval(1.0 + h, v) - net.eval(1.0, v));
}

TEST(NetSmoothing, SmoothsSmallFoldsAndKeepsRealOnes) {
  struct Case {
    double fold;
    int smoothed;
  } cases[] = {{3 * Degree, 1}, {40 * Degree, 0}};
  for (const Case& c : cases) {
    ZORQBSplineNetDef3D original = foldedSheet(c.fold);
    ZORQBSplineNetDef3D net = original.Copy();
    EXPECT_EQ(Gk_BSplNetDiscUtil(Gk_Def::FuzzPos, net).makeG1(), c.smoothed);
    for (double v : {0.0, 0.3, 0.7, 1.0}) {
      // A fold that is kept is compared with the original at the same v, not with the nominal
      // angle, because the fold steepens along v.
      if (c.smoothed)
        EXPECT_LT(crossBreak(net, v), 1e-4) << v;
      else
        EXPECT_NEAR(crossBreak(net, v), crossBreak(original, v), 1e-9) << v;
      for (double u : {0.0, 1.0, 2.0}) EXPECT_LT((net.eval(u, v) - original.eval(u, v)).Length(), 1e-12);
    }
  }
}

TEST(CoincidentVertices, AreSpreadAndEndsStay) {
  const double knots[] = {0, 1};
  const int mults[] = {4, 4};
  ZORQPolygonWeight3D points;
  // The second point is 1e-9 from the first, inside the 1e-7 tolerance used below, so the pair
  // counts as coincident.
  for (ZORQPoint3D p : {ZORQPoint3D(0, 0, 0), ZORQPoint3D(0, 0, 1e-9), ZORQPoint3D(3, 0, 0), ZORQPoint3D(3, 3, 0)})
    points.add(ZORQWeightPoint3D(p, 1.0));
  ZORQBSplineDef3D curve(Gk_Partition(3, knots, 2, mults, 2, true, 1e-10), points, false);
  EXPECT_TRUE(Gk_SplineUtil::correctCrvCoincidentVertices(curve, 1e-7));
  EXPECT_GT((curve.controlPoint(1).GetCoords() - curve.controlPoint(0).GetCoords()).Length(), 0.4);
  EXPECT_TRUE(curve.controlPoint(0).GetCoords() == ZORQPoint3D(0, 0, 0));
  EXPECT_TRUE(curve.controlPoint(3).GetCoords() == ZORQPoint3D(3, 3, 0));
  // The result tells whether something was moved, so a second pass over the spread points must
  // find nothing.
  EXPECT_FALSE(Gk_SplineUtil::correctCrvCoincidentVertices(curve, 1e-7));

  // A corner of a net whose neighbour along u sits on it.
  ZORQBSplineNetDef3D net = foldedSheet(0.0);
  net.controlPoint(1, 0).SetCoords(net.controlPoint(0, 0).GetCoords());
  EXPECT_TRUE(Gk_SplineUtil::correctSrfCoincidentVertices(net, 1e-7));
  EXPECT_GT((net.controlPoint(1, 0).GetCoords() - net.controlPoint(0, 0).GetCoords()).Length(), 0.1);
  EXPECT_TRUE(net.controlPoint(0, 0).GetCoords() == ZORQPoint3D(0, 0, 0));
}

TEST(Poles, CollapsedBoundaryRowsAreFoundAndSnapped) {
  ZORQBSplineNetDef3D net = foldedSheet(0.0);
  EXPECT_EQ(net.uPole(), ZORQBSplineNetDef3D::PoleUnknown);
  // The row's points spread over 3e-6, which lies between the two tolerances below: too far apart
  // for 1e-7, a pole for 1e-4.
  for (int j = 0; j < 4; ++j) net.controlPoint(0, j).SetCoords(ZORQPoint3D(0, 1.5 + 1e-6 * j, 0));
  ZORQBSplineNetDef3D loose = net.Copy();
  loose.setPoles(true, 1e-7);
  EXPECT_EQ(loose.uPole(), ZORQBSplineNetDef3D::NoPole);
  net.setPoles(true, 1e-4);
  EXPECT_EQ(net.uPole(), ZORQBSplineNetDef3D::LowPole);
  EXPECT_EQ(net.vPole(), ZORQBSplineNetDef3D::NoPole);
  // Exact equality is intended: finding the pole also snaps the row onto one point.
  for (int j = 1; j < 4; ++j) EXPECT_TRUE(net.controlPoint(0, j).GetCoords() == net.controlPoint(0, 0).GetCoords());

  // The pole row itself is no run of coincident points to spread.
  EXPECT_FALSE(Gk_SplineUtil::correctSrfCoincidentVertices(net, 1e-7));
}

}  // namespace
