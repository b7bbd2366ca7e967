// Every curve class through the interface: made by its creator, read back, evaluated against its
// closed form, inverted, measured, reversed and converted to a B-spline with its parameters.
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "api/testing.h"
#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {
namespace {

using std::numbers::pi;

// Runs one set of checks over a table of curves, each described by a function that makes it and a
// formula for its points. The makers create a curve through the interface, and many read its
// record back at once; the tests then evaluate, invert, convert, measure and reverse the curve and
// compare the results with the formula. Maker and formula must agree in parameters as well as in
// shape, since points are compared at equal t. The remaining fields say where to sample and which
// extra expectations apply.
struct CurveCase {
  std::string name;
  // Makes the curve and checks what its getters answer.
  std::function<ZORQMILTag()> make;
  // Must also hold slightly outside the samples, because the derivative check calls it at t - h
  // and t + h.
  std::function<P3(double)> closedForm;
  // Kept ascending: the first and last also serve as the interval for the conversion and the box.
  std::vector<double> samples;
  double length = -1;  // over the domain, where known; -1 otherwise
  // Expects a converted record of two coordinates, weight aside, and a box of at most two
  // dimensions.
  bool planar = false;
  bool spline = false;  // converts exactly
};

// GoogleTest finds this by its name and prints the case's name in messages in place of the raw
// object.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

ZORQMILTag plane(P3 l, ZORQMILVector axis) {
  ZORQMILPlaneDef def;
  def.basis.location = {l.x, l.y, l.z};
  def.basis.axis = axis;
  // The reference direction must not be parallel to the axis. An axis mostly along x gets y;
  // others, such as (0, 0, 1), get x.
  def.basis.refDirection = std::abs(axis.x) > 0.5 ? ZORQMILVector{0, 1, 0} : ZORQMILVector{1, 0, 0};
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&def, &s), ZORQMIL_OK);
  return s;
}

ZORQMILTag circle() {
  ZORQMILCircleDef def;
  def.centre = {1, 0, 0};
  def.refDirection = {1, 1, 0};  // not unit: the getter makes it so
  def.radius = 2;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateCircle(&def, &c), ZORQMIL_OK);
  ZORQMILCircleDef back;
  EXPECT_EQ(ZORQMILGetCircle(c, &back), ZORQMIL_OK);
  EXPECT_LT(gap(back.refDirection, P3{std::sqrt(0.5), std::sqrt(0.5), 0}), 1e-15);
  EXPECT_EQ(back.radius, 2);
  return c;
}

// The start direction (1, 1, 0) scaled to unit length puts the angle's zero at 45 degrees. At t =
// 0 the point is (1 + sqrt(2), sqrt(2), 0), 2 away from the centre (1, 0, 0).
P3 onCircle(double t) {
  const double r = 2 * std::sqrt(0.5);
  return {1 + r * (std::cos(t) - std::sin(t)), r * (std::cos(t) + std::sin(t)), 0};
}

// A record of one quadratic rational segment: the quarter of the unit circle.
ZORQMILTag quarterCircle() {
  // The record holds vertices already multiplied by their weights. The middle one is the corner
  // (1, 1, 0) with weight w, stored as w, w, 0, w.
  const double w = std::sqrt(0.5);
  return bsplineCurve({.degree = 2,
                       .dimension = 4,
                       .vertices = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1},
                       .knots = {0, 1},
                       .multiplicities = {3, 3},
                       .rational = true});
}

// Weighted quadratic Bernstein terms over the corners (1, 0), (1, 1) and (0, 1), divided by their
// sum. At t = 0.5 the terms are 0.25, 0.354 and 0.25, so both coordinates are 0.604 / 0.854 =
// 0.707, on the unit circle.
P3 onQuarter(double t) {
  const double w = std::sqrt(0.5), b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t) * w, b2 = t * t;
  const double d = b0 + b1 + b2;
  return {(b0 + b1) / d, (b1 + b2) / d, 0};
}

// A 2D polyline (0, 0), (1, 0), (1, 1).
ZORQMILTag corner2D() {
  return bsplineCurve(
      {.degree = 1, .dimension = 2, .vertices = {0, 0, 1, 0, 1, 1}, .knots = {0, 1, 2}, .multiplicities = {2, 1, 2}});
}

P3 onCorner(double t) { return t <= 1 ? P3{t, 0, 0} : P3{1, t - 1, 0}; }

// A periodic quadratic through the separate arrays: four distinct corners of a square, one
// period of uniform knots.
ZORQMILTag periodicSquare() {
  double vertices[] = {1, 1, 0, 1, -1, 1, 0, 1, -1, -1, 0, 1, 1, -1, 0, 1};
  double knots[] = {0, 1, 2, 3, 4};
  ZORQMILTag c = 0;
  // The leading numbers are the dimension with its weight, the order, one more than the degree,
  // and the count of distinct vertices.
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(4, 3, 4, vertices, knots, true, &c), ZORQMIL_OK);
  return c;
}

P3 onSquare(double t) {
  const P3 v[] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  // The inner fmod keeps the sign of t, so 4 is added and the remainder taken again: -0.5 becomes
  // 3.5. The derivative check at t = 0 needs this, as it steps just below zero.
  const double wrapped = std::fmod(std::fmod(t, 4) + 4, 4);
  const int j = std::min(3, int(wrapped));
  const double s = wrapped - j;
  // The uniform quadratic basis, which sums to 1. At s = 0 it is 0.5, 0.5, 0, so the curve starts
  // at (0, 1, 0), halfway between the first two corners.
  const double b[] = {0.5 * (1 - s) * (1 - s), 0.5 + s - s * s, 0.5 * s * s};
  P3 p;
  for (int k = 0; k < 3; ++k) {
    // The last spans wrap to the first corners: span 3 blends corners 3, 0 and 1.
    const P3& q = v[(j + k) % 4];
    p = {p.x + b[k] * q.x, p.y + b[k] * q.y, p.z + b[k] * q.z};
  }
  return p;
}

ZORQMILTag line3D() {
  ZORQMILLineDef def{{1, 2, 3}, {0, 3, 4}};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateLine(&def, &c), ZORQMIL_OK);
  ZORQMILLineDef back;
  EXPECT_EQ(ZORQMILGetLine(c, &back), ZORQMIL_OK);
  // The direction (0, 3, 4) comes back divided by its length 5, so the line's parameter measures
  // distance, as its closed form assumes.
  EXPECT_LT(gap(back.direction, P3{0, 0.6, 0.8}), 1e-15);
  return c;
}

ZORQMILTag ellipse() {
  ZORQMILEllipseDef def;
  // With the axis along y and the major direction along x, the minor direction is their cross
  // product, -z. Hence the -sin(t) in the closed form.
  def.axis = {0, 1, 0};
  def.majorRadius = 3;
  def.minorRadius = 1;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateEllipse(&def, &c), ZORQMIL_OK);
  ZORQMILEllipseDef back;
  EXPECT_EQ(ZORQMILGetEllipse(c, &back), ZORQMIL_OK);
  EXPECT_EQ(back.minorRadius, 1);
  return c;
}

ZORQMILTag trimmedCircle() {
  const ZORQMILTag basis = circle();
  // The trimmed curve keeps the circle's parameters, so it is compared with the same formula. Its
  // length is radius 2 times 1.5, which is 3.
  const ZORQMILDomain interval{1, 2.5};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateTrimCurve(basis, &interval, &c), ZORQMIL_OK);
  ZORQMILTrimCurveDef back;
  EXPECT_EQ(ZORQMILGetTrimCurveData(c, &back), ZORQMIL_OK);
  EXPECT_EQ(back.basis, basis);
  EXPECT_EQ(back.low, 1);
  EXPECT_EQ(back.high, 2.5);
  return c;
}

// The 2D segment (0, 0) to (2, 1) on the plane z = 1.
ZORQMILTag onPlane() {
  ZORQMILPCurveDef def;
  def.curve2D =
      bsplineCurve({.degree = 1, .dimension = 2, .vertices = {0, 0, 2, 1}, .knots = {0, 1}, .multiplicities = {2, 2}});
  def.surface = plane({0, 0, 1}, {0, 0, 1});
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILPCurveCreate(&def, &c), ZORQMIL_OK);
  ZORQMILPCurveDef back;
  EXPECT_EQ(ZORQMILPCurveGetData(c, &back), ZORQMIL_OK);
  EXPECT_EQ(back.curve2D, def.curve2D);
  EXPECT_EQ(back.surface, def.surface);
  // The interval was not filled in above, yet comes back ending at the 2D curve's last knot.
  EXPECT_EQ(back.interval.high, 1);
  return c;
}

// The x axis from -1 to 3 where the planes z = 0 and y = 0 meet.
ZORQMILTag xAxisOfTwoPlanes() {
  double vertices[] = {-1, 0, 0, 3, 0, 0};
  // This creator takes no multiplicities, so the end knots are written out twice.
  double knots[] = {0, 0, 1, 1};
  ZORQMILTag chart = 0, c = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 2, vertices, knots, false, &chart), ZORQMIL_OK);
  const ZORQMILTag first = plane({}, {0, 0, 1}), second = plane({}, {0, -1, 0});
  EXPECT_EQ(kernel::testing::createIntersectionCurve(first, second, chart, &c), ZORQMIL_OK);
  int count = 0;
  ZORQMILTag* surfaces = nullptr;
  EXPECT_EQ(ZORQMILGetCurveCommonSurfs(c, &count, &surfaces), ZORQMIL_OK);
  EXPECT_EQ(count, 2);
  // A failed EXPECT does not stop the function, so the count is tested again before indexing.
  if (count == 2) {
    EXPECT_TRUE(surfaces[0] == first && surfaces[1] == second);
  }
  ZORQMILMemoryRelease(surfaces);
  return c;
}

// Built before the tests run, so it holds makers and not tags; each test makes its own curve
// within its session.
const CurveCase kCurves[] = {
    {"Line",
     line3D,
     [](double t) {
       return P3{1, 2 + 0.6 * t, 3 + 0.8 * t};
     },
     {-2, 0, 1.5}},
    {"Circle", circle, onCircle, {0, 1, 4, 6}, 4 * pi},
    {"Ellipse",
     ellipse,
     [](double t) {
       return P3{3 * std::cos(t), 0, -std::sin(t)};
     },
     {0, 0.5, 2, 5}},
    {"RationalBSpline", quarterCircle, onQuarter, {0, 0.3, 0.5, 1}, pi / 2, false, true},
    {"PlanarBSpline", corner2D, onCorner, {0, 0.5, 1.25, 2}, 2, true, true},
    {"PeriodicBSpline", periodicSquare, onSquare, {0, 0.5, 1.7, 3.9}, -1, false, true},
    {"TrimmedCircle", trimmedCircle, onCircle, {1, 1.5, 2.5}, 3},
    {"SurfaceParameterCurve",
     onPlane,
     [](double t) {
       return P3{2 * t, t, 1};
     },
     {0, 0.4, 1},
     std::sqrt(5.0)},
    {"IntersectionCurve",
     xAxisOfTwoPlanes,
     [](double t) {
       return P3{-1 + 4 * t, 0, 0};
     },
     {0, 0.25, 1},
     4},
};

class EveryCurve : public GeometrySession, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(EveryCurve, EvaluatesToItsClosedForm) {
  const CurveCase& c = GetParam();
  const ZORQMILTag curve = c.make();
  // Small enough for the slope's truncation error, and large enough that rounding, near 1e-16 /
  // 1e-7, stays far below the tolerance of 1e-6.
  const double h = 1e-7;
  for (double t : c.samples) {
    // Room for the point and the first derivative, as order 1 is asked for.
    ZORQMILVector d[2];
    ASSERT_EQ(ZORQMILEvaluateCurve(curve, t, 1, d), ZORQMIL_OK);
    EXPECT_LT(gap(d[0], c.closedForm(t)), 1e-12) << "t = " << t;
    const P3 a = c.closedForm(t - h), b = c.closedForm(t + h);
    const P3 difference{(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h), (b.z - a.z) / (2 * h)};
    if (c.name != "PlanarBSpline") {  // its corner has no derivative to difference
      EXPECT_LT(gap(d[1], difference), 1e-6) << "t = " << t;
    }
  }
}

TEST_P(EveryCurve, InvertsItsPointsAndFindsThemAtNoDistance) {
  const CurveCase& c = GetParam();
  const ZORQMILTag curve = c.make();
  for (double t : c.samples) {
    const P3 p = c.closedForm(t);
    const ZORQMILVector v{p.x, p.y, p.z};
    double found = -1000;
    ASSERT_EQ(ZORQMILInvertCurve(curve, &v, &found), ZORQMIL_OK);
    // Compares points and not parameters, since a periodic curve can name one point by several
    // parameters.
    EXPECT_LT(gap(curveAt(curve, found), p), 1e-9) << "t = " << t;
    ZORQMIRangeResultEnm result = ZORQMIL_RANGE_NOT_FOUND;
    ZORQMILRangeSingleReport report;
    ASSERT_EQ(ZORQMILGeomGetMinDistanceFromVector(curve, &v, nullptr, &result, &report), ZORQMIL_OK);
    EXPECT_EQ(result, ZORQMIL_RANGE_FOUND);
    // Exactly zero, although the formula's point may be off the curve by rounding.
    EXPECT_EQ(report.distance, 0.0);
    EXPECT_EQ(report.entity, curve);
  }
}

TEST_P(EveryCurve, ConvertsToANewBSplineWithItsParameters) {
  const CurveCase& c = GetParam();
  const ZORQMILTag curve = c.make();
  // Gives the unbounded line a finite piece to convert.
  const ZORQMILDomain over{c.samples.front(), c.samples.back()};
  ZORQMILTag spline = 0;
  bool exact = false;
  ASSERT_EQ(ZORQMILGetBSplineOfCurve(curve, &over, true, false, 1e-6, &spline, &exact), ZORQMIL_OK);
  EXPECT_NE(spline, curve);
  // One-way only: a curve not marked may still convert exactly, so nothing is expected of it.
  if (c.spline) {
    EXPECT_TRUE(exact);
  }
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(spline, &domain), ZORQMIL_OK);
  EXPECT_NEAR(domain.low, over.low, 1e-12);
  EXPECT_NEAR(domain.high, over.high, 1e-12);
  ZORQMILBSplCrvDef record;
  ASSERT_EQ(ZORQMILGetBSplineCurve(spline, &record), ZORQMIL_OK);
  // A rational record counts the weight as a coordinate: the quarter circle's 4 less 1 gives 3.
  EXPECT_EQ(record.dimension - (record.rational ? 1 : 0), c.planar ? 2 : 3);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(record), ZORQMIL_OK);
  // Evaluating at the same t proves that the parameters survive, where a comparison of shapes
  // would not.
  for (double t : c.samples) EXPECT_LT(gap(curveAt(spline, t), c.closedForm(t)), 1e-6) << "t = " << t;
}

TEST_P(EveryCurve, MeasuresItsLengthAndBox) {
  const CurveCase& c = GetParam();
  const ZORQMILTag curve = c.make();
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(curve, &domain), ZORQMIL_OK);
  if (c.length >= 0) {
    double length = 0;
    ZORQMILDomain used;
    ASSERT_EQ(ZORQMILGetCurveLength(curve, &domain, &length, &used), ZORQMIL_OK);
    EXPECT_NEAR(length, c.length, 1e-9);
  }
  const ZORQMILDomain over{c.samples.front(), c.samples.back()};
  ZORQMILVector centre, axes[3];
  double half[3];
  int count = -1;
  ASSERT_EQ(ZORQMILGetCurveBox(curve, &over, &centre, axes, half, &count), ZORQMIL_OK);
  if (c.planar) {
    EXPECT_LE(count, 2);
  }
  for (double t : c.samples) {
    const P3 p = c.closedForm(t);
    const double offset[3] = {p.x - centre.x, p.y - centre.y, p.z - centre.z};
    for (int k = 0; k < 3; ++k) {
      // Projects the offset from the centre onto one box axis; the point is inside when this is no
      // longer than the half size there.
      const double along = offset[0] * axes[k].x + offset[1] * axes[k].y + offset[2] * axes[k].z;
      EXPECT_LE(std::abs(along), half[k] + 1e-9) << "t = " << t << ", axis " << k;
    }
  }
}

TEST_P(EveryCurve, ReversesOverTheSamePoints) {
  const CurveCase& c = GetParam();
  const ZORQMILTag curve = c.make();
  ZORQMILTag reversed = 0;
  ASSERT_EQ(ZORQMILReverseCurve(curve, &reversed), ZORQMIL_OK);
  // Reversing negates the parameter: what lay at 1.5 is now at -1.5.
  for (double t : c.samples) EXPECT_LT(gap(curveAt(reversed, -t), c.closedForm(t)), 1e-9) << "t = " << t;
}

// The names become parts of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kernel, EveryCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel::testing_geometry
