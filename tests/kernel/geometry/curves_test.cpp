// Every curve class against its closed form: evaluation, derivatives, inversion, length, box,
// B-spline conversion, reversal and transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/bspline_curve.h"
#include "geometry/transform.h"
#include "geometry_cases.h"

namespace kernel {
namespace {

using std::numbers::pi;

// Adds no state of its own; each TEST_P runs once for each CurveCase, so a curve added to
// everyCurve meets all these tests.
class EveryCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(EveryCurve, EvaluatesToItsClosedForm) {
  const CurveCase& c = GetParam();
  for (double t : c.samples) EXPECT_LT(distance(c.curve->point(t), c.closedForm(t)), 1e-12) << "t = " << t;
}

// Derivatives agree with central differences of the points, and orders beyond the curve's
// degree keep going (rational B-splines included).
TEST_P(EveryCurve, DerivativesAgreeWithDifferences) {
  const CurveCase& c = GetParam();
  const double h = 1e-4;
  for (double t : c.samples) {
    const auto d = c.curve->derivatives(t, 3);
    // At the end of a range this steps outside it: sample 0 of the quarter circle asks for t =
    // -1e-4, so a curve has to continue smoothly past its ends.
    const auto before = c.curve->derivatives(t - h, 2), after = c.curve->derivatives(t + h, 2);
    // Lets the tolerance grow with the derivatives; the 1 keeps it from shrinking with a slow
    // curve.
    const double scale = 1 + norm(d[1]) + norm(d[2]) + norm(d[3]);
    // Each order is checked against differences of the order just below, so the division by h,
    // which magnifies rounding, happens once.
    EXPECT_LT(distance(d[1], (after[0] - before[0]) / (2 * h)), 1e-6 * scale) << "t = " << t;
    EXPECT_LT(distance(d[2], (after[1] - before[1]) / (2 * h)), 1e-6 * scale) << "t = " << t;
    EXPECT_LT(distance(d[3], (after[2] - before[2]) / (2 * h)), 1e-6 * scale) << "t = " << t;
  }
}

TEST_P(EveryCurve, InvertsItsOwnPoints) {
  const CurveCase& c = GetParam();
  const ParamRange range = c.curve->range();
  for (double t : c.samples) {
    const CurvePoint hit = c.curve->nearest(c.curve->point(t));
    EXPECT_LT(hit.distance, 1e-9) << "t = " << t;
    // A periodic curve may answer a period away: for t = 8.2 on the range 3 .. 7, a hit at 4.2 is
    // the same point, and nearestCopy brings it back to 8.2.
    EXPECT_NEAR(range.nearestCopy(hit.t, t), t, 1e-8) << "t = " << t;
  }
}

TEST_P(EveryCurve, FindsTheNearestPointOfAPointOffTheCurve) {
  const CurveCase& c = GetParam();
  for (double t : c.samples) {
    const auto d = c.curve->derivatives(t, 1);
    const Vec3 off = d[0] + 1e-3 * perpendicular(d[1]);
    const CurvePoint hit = c.curve->nearest(off);
    // A bound and not an equality: another stretch of the curve may lie closer than the point the
    // offset started from.
    EXPECT_LE(hit.distance, 1e-3 + 1e-12);
    EXPECT_NEAR(distance(hit.point, off), hit.distance, 1e-15);
  }
}

TEST_P(EveryCurve, MeasuresItsLength) {
  const CurveCase& c = GetParam();
  double polyline = 0;
  const int n = 20000;
  // Chords fall short of an arc by about step² / 24 of its length: on the circle a step of 5 /
  // 20000 = 2.5e-4 gives 2.6e-9, well within the 1e-6 allowed below.
  for (int i = 0; i < n; ++i)
    polyline +=
        distance(c.curve->point(c.interval.at(double(i) / n)), c.curve->point(c.interval.at(double(i + 1) / n)));
  const double length = c.curve->length(c.interval);
  if (c.length) {
    EXPECT_NEAR(length, *c.length, 1e-12 * *c.length);
  }
  EXPECT_NEAR(length, polyline, 1e-6 * polyline);
}

TEST_P(EveryCurve, BoxHoldsTheCurveTightly) {
  const CurveCase& c = GetParam();
  const Box box = c.curve->box(c.interval);
  Box samples;
  for (int i = 0; i <= 4000; ++i) samples.add(c.curve->point(c.interval.at(i / 4000.0)));
  const double size = norm(samples.high - samples.low);
  EXPECT_TRUE(box.contains(samples.low, 1e-12) && box.contains(samples.high, 1e-12));
  // The samples can miss an extreme, so the box may stick out a little: on the circle half a step
  // is 6.25e-4, which costs about 4e-7, less than 1e-6 of the size.
  for (int k = 0; k < 3; ++k) {
    EXPECT_LT(samples.low[k] - box.low[k], 1e-6 * size) << "axis " << k;
    EXPECT_LT(box.high[k] - samples.high[k], 1e-6 * size) << "axis " << k;
  }
}

TEST_P(EveryCurve, ConvertsToABSplineWithItsParameters) {
  const CurveCase& c = GetParam();
  const BSplineCurveFit fit = c.curve->toBSpline(c.interval, 1e-7);
  ASSERT_TRUE(fit.curve);
  EXPECT_EQ(fit.curve->range().interval.low, c.interval.low);
  EXPECT_EQ(fit.curve->range().interval.high, c.interval.high);
  EXPECT_EQ(fit.curve->isPlanar(), c.curve->isPlanar());
  for (int i = 0; i <= 50; ++i) {
    const double t = c.interval.at(i / 50.0);
    // A fit that claims to be exact is held to rounding, any other to the tolerance asked for.
    EXPECT_LT(distance(fit.curve->point(t), c.curve->point(t)), fit.exact ? 1e-12 : 1e-7) << "t = " << t;
  }
}

TEST_P(EveryCurve, ReversedRunsTheOtherWay) {
  const CurveCase& c = GetParam();
  const CurveRef reversed = c.curve->reversed();
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->classCode(), c.curve->classCode());
  // Reversal negates the parameter, so the point once at t = 3 is found at -3.
  for (double t : c.samples) EXPECT_LT(distance(reversed->point(-t), c.curve->point(t)), 1e-12);
}

// Rigid motions and mirrors keep the parameters; a scale keeps them too except for lengths.
TEST_P(EveryCurve, TransformsPointByPoint) {
  const CurveCase& c = GetParam();
  const Transform motions[] = {
      Transform::rotation({1, 2, 3}, {1, 1, 0}, 0.7) * Transform::translation({0.5, -1, 2}),
      Transform::mirror({0.1, 0, 0}, {1, 0.2, 0.3}),
  };
  for (const Transform& m : motions) {
    const CurveRef moved = c.curve->transformed(m);
    ASSERT_TRUE(moved);
    for (double t : c.samples) EXPECT_LT(distance(moved->point(t), m.point(c.curve->point(t))), 1e-12);
  }
  const double factor = 2.5;
  const CurveRef scaled = c.curve->transformed(Transform::scaling({1, 0, 0}, factor));
  // A line's parameter is length along a unit direction, so t = 3 moves to 7.5; the other curves
  // keep t while their size changes.
  const double lengthScale = c.curve->classCode() == ZORQMIL_CLASS_LINE ? factor : 1.0;
  for (double t : c.samples)
    EXPECT_LT(distance(scaled->point(lengthScale * t), Transform::scaling({1, 0, 0}, factor).point(c.curve->point(t))),
              1e-12);
}

INSTANTIATE_TEST_SUITE_P(Kernel, EveryCurve, testing::ValuesIn(everyCurve()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel
