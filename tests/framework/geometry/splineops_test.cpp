/*
 * Checks the operations that rebuild or re-parametrise a 2D spline: taking a subset, reversing,
 * mapping, merging and differentiating, and also fitting a line to points. Each spline result is
 * evaluated at many parameters and compared with the source curve or a known formula, so a right
 * shape with a wrong parametrisation fails too. A rational half circle serves as the common
 * source, since mishandled weights would pull it off the unit circle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gk_linmap.h"
#include "zorqbsplinedef.h"
#include "zorqbsplinemergeutil2d.h"
#include "zorqcurve2d.h"
#include "zorqcurvedef2d.h"
#include "zorqlineutil2d.h"

namespace {

double gap(const ZORQPoint2D& a, const ZORQPoint2D& b) { return (a - b).Length(); }

// The upper half of the unit circle as two rational quadratic quarters over [0, 2].
ZORQBSplineDef2D halfCircle() {
  const double knots[] = {0, 1, 2};
  const int mults[] = {3, 2, 3};
  // The weight of a quarter circle's middle point is the cosine of half its 90 degree sweep,
  // sqrt(0.5). Other weights would still pass through the end points but leave the circle in
  // between.
  const double w = std::sqrt(0.5);
  ZORQPolygonWeight2D points;
  points.add(ZORQWeightPoint2D(ZORQPoint2D(1, 0), 1.0));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(1, 1), w));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(0, 1), 1.0));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(-1, 1), w));
  points.add(ZORQWeightPoint2D(ZORQPoint2D(-1, 0), 1.0));
  return ZORQBSplineDef2D(Gk_Partition(2, knots, 3, mults, 3, true, 1e-10), points, false);
}

// A degree 1 curve over [0, 1] with equal weights, so parameter s is exactly the fraction of the
// way from start to end.
ZORQBSplineDef2D segment(const ZORQPoint2D& from, const ZORQPoint2D& to) {
  const double knots[] = {0, 1};
  const int mults[] = {2, 2};
  ZORQPolygonWeight2D points;
  points.add(ZORQWeightPoint2D(from, 1.0));
  points.add(ZORQWeightPoint2D(to, 1.0));
  return ZORQBSplineDef2D(Gk_Partition(1, knots, 2, mults, 2, true, 1e-10), points, false);
}

TEST(SplineOps, SubsetKeepsShapeAndParameters) {
  ZORQBSplineDef2D circle = halfCircle();
  ZORQBSpline2D piece = ZORQBSplineSplitUtilWeight2D(circle).subset(Gk_Domain(0.5, 1.5));
  EXPECT_DOUBLE_EQ(piece.domain().low(), 0.5);
  EXPECT_DOUBLE_EQ(piece.domain().high(), 1.5);
  // The range crosses the joint at 1, so the subset has to keep an interior knot. The step is a
  // binary fraction, which lets the loop reach 1.5 without rounding.
  for (double t = 0.5; t <= 1.5; t += 0.0625) {
    EXPECT_NEAR(piece.eval(t).Length(), 1.0, 1e-12) << t;
    EXPECT_LT(gap(piece.eval(t), circle.eval(t)), 1e-12) << t;
  }
}

// A uniform cubic with unclamped ends, as periodic curves are stored, over its range [3, 5].
TEST(SplineOps, SubsetClampsUnclampedEnds) {
  ZORQPolygonWeight2D points;
  for (ZORQPoint2D p : {ZORQPoint2D(0, 0), ZORQPoint2D(1, 2), ZORQPoint2D(3, 2), ZORQPoint2D(4, 0), ZORQPoint2D(6, 1)})
    points.add(ZORQWeightPoint2D(p, 1.0));
  ZORQDynamicArray<double> knots;
  // Nine simple knots for five points of degree 3; the curve is defined only between knots 3 and 5
  // of the list, which are the values 3 and 5.
  for (int k = 0; k <= 8; ++k) knots.add(k);
  ZORQBSplineDef2D curve(Gk_Partition(3, knots, 1e-10), points, false);
  // The first domain ends on existing knots and the second inside spans; both must come out with
  // the end knot at multiplicity degree + 1.
  for (Gk_Domain d : {Gk_Domain(3.0, 5.0), Gk_Domain(3.2, 4.7)}) {
    ZORQBSpline2D piece = ZORQBSplineSplitUtilWeight2D(curve).subset(d);
    EXPECT_EQ(piece.knots().multiplicity(0), 4);
    for (double f = 0.0; f <= 1.0; f += 0.125) EXPECT_LT(gap(piece.eval(d.locate(f)), curve.eval(d.locate(f))), 1e-12);
  }
}

// On a circle the tangent is normal to the radius and the curvature vector points back at the centre.
TEST(SplineOps, DerivativesOfARationalCurve) {
  ZORQBSCurve2D curve{ZORQBSCurveDef2D(halfCircle())};
  for (double t : {0.0, 0.3, 1.0, 1.6, 2.0}) {
    ZORQCurveDerivatives2D d(3);
    ZORQPoint2D p = curve.eval(t, &d);
    EXPECT_TRUE(d[0] == p);
    EXPECT_NEAR(p.Dot(d[1]), 0.0, 1e-12) << t;
    EXPECT_GT(d[1].Length(), 0.0);
    // Differentiating p·p = 1 twice: p·p'' = -|p'|².
    EXPECT_NEAR(p.Dot(d[2]), -d[1].Dot(d[1]), 1e-9) << t;
  }
}

TEST(SplineOps, ReverseAndMapsRunTheSameShapeBackwards) {
  ZORQBSplineDef2D circle = halfCircle();
  ZORQBSpline2D back = ZORQBSpline2D(circle).reversed();
  ZORQBSplineDef2D mirrored = circle;
  mirrored.apply(Gk_LinMap::reversal());
  ZORQBSplineDef2D stretched = circle;
  stretched.reparametrize(Gk_Domain(10.0, 14.0));
  EXPECT_DOUBLE_EQ(mirrored.domain().low(), -2.0);
  // Each variant is sampled at the parameter matching t: reversing keeps [0, 2] and so uses 2 - t,
  // the reversal map gives [-2, 0], and stretching to [10, 14] doubles the speed, so t = 0.5 is
  // found at 11.
  for (double t = 0.0; t <= 2.0; t += 0.125) {
    EXPECT_LT(gap(back.eval(2.0 - t), circle.eval(t)), 1e-12) << t;
    EXPECT_LT(gap(mirrored.eval(-t), circle.eval(t)), 1e-12) << t;
    EXPECT_LT(gap(stretched.eval(10.0 + 2.0 * t), circle.eval(t)), 1e-12) << t;
  }
}

// A rational quadratic half circle followed by a straight segment down from its end.
TEST(SplineOps, MergeJoinsPiecesOfDifferentDegreeAndWeights) {
  ZORQBSplineDef2D circle = halfCircle();
  ZORQPoint2D end(-1, 0), foot(-1, -2);
  struct Case {
    ZORQBSplineDef2D second;
    bool reorient;
    bool joins;
  } cases[] = {{segment(end, foot), false, true}, {segment(foot, end), true, true}, {segment(foot, end), false, false}};
  for (const Case& c : cases) {
    ZORQBSpline2D merged = ZORQBSplineMergeUtil2D(circle, c.second).merge(c.reorient, Gk_Def::FuzzPos);
    if (!c.joins) {
      // A failed merge is reported as a curve without control points, which must not be evaluated.
      EXPECT_EQ(merged.numControlPoints(), 0);
      continue;
    }
    // The segment is raised from degree 1 to the circle's 2, and its domain [0, 1] is shifted to
    // follow the circle as [2, 3].
    EXPECT_EQ(merged.degree(), 2);
    EXPECT_DOUBLE_EQ(merged.domain().high(), 3.0);
    for (double t = 0.0; t <= 2.0; t += 0.125) EXPECT_LT(gap(merged.eval(t), circle.eval(t)), 1e-12) << t;
    for (double s = 0.0; s <= 1.0; s += 0.125) EXPECT_LT(gap(merged.eval(2.0 + s), ZORQPoint2D(-1, -2 * s)), 1e-12);
  }
}

struct Tolerance : ZORQSnapController2D {
  explicit Tolerance(double t) : t(t) {}
  double getTol() const override { return t; }
  double t;
};

TEST(LineFit, RootsAtTheFirstPointAndHeadsForTheLast) {
  const double tol = 1e-3;
  Tolerance cntl(tol);
  // The snapper gets a pointer to the controller, so the controller is declared first and is
  // destroyed after it.
  ZORQSnapper2D snapper(&cntl);
  ZORQPoint2D root(1, 1), along(0.6, 0.8), across(-0.8, 0.6);
  ZORQDynamicArray<ZORQPoint2D> points;
  // The points zigzag 0.4 of the tolerance to either side of the line, except the first, where the
  // factor (i > 0) is zero so that it is exactly the root. The last is off by 0.0004 at distance
  // 5.5, a tilt of about 7e-5, which fits the 1e-4 allowed for the direction below.
  for (int i = 0; i < 12; ++i) points.add(root + (0.5 * i) * along + ((i % 2 ? 0.4 : -0.4) * tol * (i > 0)) * across);

  ZORQLineDef2D line;
  ASSERT_TRUE(ZORQLineUtil2D::fitLine(points, snapper, line));
  EXPECT_TRUE(line.getRoot() == root);
  EXPECT_LT(gap(line.getDirection(), along), 1e-4);
  EXPECT_NEAR(line.param(points.last()), 5.5, 1e-6);

  // Point 5 already sat 0.4 of the tolerance to this side, so it is now 2.4 off and one point must
  // fail the whole fit.
  points[5] = points[5] + (2 * tol) * across;
  EXPECT_FALSE(ZORQLineUtil2D::fitLine(points, snapper, line));
  ZORQDynamicArray<ZORQPoint2D> loop;
  loop.add(root);
  loop.add(root + along);
  // The last point equals the first, which leaves no direction to head for.
  loop.add(root);
  EXPECT_FALSE(ZORQLineUtil2D::fitLine(loop, snapper, line));
}

}  // namespace
