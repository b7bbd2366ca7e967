// The B-spline curve records: both periodic forms, the separate-array form, the closed byte, flag
// bytes, and records handed out and freed.
#include <vector>

#include "support/kernel/geometry_session.h"

namespace kernel::testing_geometry {
namespace {

// A record over caller's arrays, as callers fill one for creation.
struct Record {
  std::vector<double> vertices, knots;
  std::vector<int> multiplicities;
  ZORQMILBSplCrvDef def;

  Record(int degree, int dimension, bool rational, std::vector<double> v, std::vector<double> k, std::vector<int> m)
      : vertices(std::move(v)), knots(std::move(k)), multiplicities(std::move(m)) {
    def.degree = degree;
    def.dimension = dimension;
    def.rational = rational;
    def.nVertices = int(vertices.size()) / dimension;
    def.vertices = vertices.data();
    def.nKnots = int(knots.size());
    def.knots = knots.data();
    def.multiplicities = multiplicities.data();
  }
};

// The unit square's corners as distinct vertices of a periodic quadratic over 0..4.
ZORQMILTag periodicSquare() {
  double vertices[] = {1, 1, 0, -1, 1, 0, -1, -1, 0, 1, -1, 0};
  double knots[] = {0, 1, 2, 3, 4};
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve_2(3, 3, 4, vertices, knots, true, &c), ZORQMIL_OK);
  return c;
}

void expectSameCurve(ZORQMILTag a, ZORQMILTag b, double low, double high, double tolerance = 1e-9) {
  for (int i = 0; i <= 16; ++i) {
    const double t = low + (high - low) * i / 16;
    EXPECT_LT(gap(curveAt(a, t), curveAt(b, t)), tolerance) << "t = " << t;
  }
}

using CurveRecords = GeometrySession;

TEST_F(CurveRecords, APeriodicCurveComesBackWrappedAndMakesTheSameCurveAgain) {
  const ZORQMILTag square = periodicSquare();
  ZORQMILBSplCrvDef def;
  ASSERT_EQ(ZORQMILGetBSplineCurve(square, &def), ZORQMIL_OK);
  EXPECT_TRUE(def.periodic);
  EXPECT_TRUE(def.closed);
  EXPECT_EQ(def.nVertices, 6);  // 4 distinct and 2 wrapped
  EXPECT_EQ(def.dimension, 3);
  ZORQMILTag again = 0;
  ASSERT_EQ(ZORQMILCreateBSplineCurve(&def, &again), ZORQMIL_OK);
  expectSameCurve(square, again, -1, 5);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(def), ZORQMIL_OK);
}

// The periodic re-creation of a closed curve: a clamped record with its periodic byte set.
TEST_F(CurveRecords, AClampedClosedRecordMarkedPeriodicKeepsShapeAndParameters) {
  const ZORQMILTag square = periodicSquare();
  const ZORQMILDomain period{0, 4};
  ZORQMILTag clamped = 0;
  ASSERT_EQ(ZORQMILGetBSplineOfCurve(square, &period, false, false, 0.0, &clamped, nullptr), ZORQMIL_OK);
  ZORQMILBSplCrvDef def;
  ASSERT_EQ(ZORQMILGetBSplineCurve(clamped, &def), ZORQMIL_OK);
  EXPECT_FALSE(def.periodic);
  EXPECT_TRUE(def.closed);
  def.periodic = true;
  ZORQMILTag periodic = 0;
  ASSERT_EQ(ZORQMILCreateBSplineCurve(&def, &periodic), ZORQMIL_OK);
  ZORQMILParamDef param;
  ASSERT_EQ(ZORQMILGetCurveParametrization(periodic, &param), ZORQMIL_OK);
  EXPECT_NE(param.periodicity, ZORQMIL_PARAM_NOT_PERIODIC);
  EXPECT_EQ(param.low, 0);
  EXPECT_EQ(param.high, 4);
  expectSameCurve(square, periodic, 0, 4);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(def), ZORQMIL_OK);
}

// A periodic curve's B-spline may run across its seam; it keeps the curve's parameters there, so
// a circle's is a fit (its angle is no rational parameter).
TEST_F(CurveRecords, ABSplineAcrossAPeriodicSeamKeepsTheParameters) {
  ZORQMILCircleDef def;
  def.radius = 1;
  ZORQMILTag circle = 0, spline = 0;
  ASSERT_EQ(ZORQMILCreateCircle(&def, &circle), ZORQMIL_OK);
  const ZORQMILDomain acrossTheSeam{5, 7.5};
  bool exact = false;
  ASSERT_EQ(ZORQMILGetBSplineOfCurve(circle, &acrossTheSeam, false, false, 1e-6, &spline, &exact), ZORQMIL_OK);
  EXPECT_FALSE(exact);
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(spline, &domain), ZORQMIL_OK);
  EXPECT_EQ(domain.low, 5);
  EXPECT_EQ(domain.high, 7.5);
  expectSameCurve(circle, spline, 5, 7.5, 1e-6);
}

TEST_F(CurveRecords, AClosedByteThatTheDataContradictsIsRefusedUntilCleared) {
  Record open(1, 3, false, {0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 1, 2}, {2, 1, 2});
  open.def.closed = true;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateBSplineCurve(&open.def, &c), ZORQMIL_ERR_CLOSED_FLAG_WRONG);
  EXPECT_EQ(c, 0);
  open.def.closed = false;
  EXPECT_EQ(ZORQMILCreateBSplineCurve(&open.def, &c), ZORQMIL_OK);
  ZORQMILBSplCrvDef back;
  ASSERT_EQ(ZORQMILGetBSplineCurve(c, &back), ZORQMIL_OK);
  EXPECT_FALSE(back.closed);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(back), ZORQMIL_OK);
}

TEST_F(CurveRecords, FlagBytesCountOnlyWhenExactlyOne) {
  Record open(1, 3, false, {0, 0, 0, 1, 0, 0, 1, 1, 0}, {0, 1, 2}, {2, 1, 2});
  reinterpret_cast<unsigned char&>(open.def.periodic) = 2;  // as callers that write other values
  ZORQMILTag c = 0;
  ASSERT_EQ(ZORQMILCreateBSplineCurve(&open.def, &c), ZORQMIL_OK);
  ZORQMILParamDef param;
  ASSERT_EQ(ZORQMILGetCurveParametrization(c, &param), ZORQMIL_OK);
  EXPECT_EQ(param.periodicity, ZORQMIL_PARAM_NOT_PERIODIC);
}

// The separate arrays take points unweighted; records hold them weighted, the weight last.
TEST_F(CurveRecords, SeparateArraysWeightTheirVerticesInTheRecord) {
  double vertices[] = {1, 2, 3, 2, 4, 0, 0, 1};
  double knots[] = {0, 0, 1, 1};
  ZORQMILTag c = 0;
  ASSERT_EQ(ZORQMILCreateBSplineCurve_2(4, 2, 2, vertices, knots, false, &c), ZORQMIL_OK);
  ZORQMILBSplCrvDef def;
  ASSERT_EQ(ZORQMILGetBSplineCurve(c, &def), ZORQMIL_OK);
  ASSERT_EQ(def.dimension, 4);
  EXPECT_TRUE(def.rational);
  const std::vector<double> weighted(def.vertices, def.vertices + 8);
  EXPECT_EQ(weighted, (std::vector<double>{2, 4, 6, 2, 4, 0, 0, 1}));
  ASSERT_EQ(def.nKnots, 2);
  EXPECT_EQ(def.multiplicities[0], 2);
  EXPECT_LT(gap(curveAt(c, 0), P3{1, 2, 3}), 1e-12);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(def), ZORQMIL_OK);
  // Equal weights make no rational curve.
  double plain[] = {1, 2, 3, 5, 4, 0, 0, 5};
  ASSERT_EQ(ZORQMILCreateBSplineCurve_2(4, 2, 2, plain, knots, false, &c), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGetBSplineCurve(c, &def), ZORQMIL_OK);
  EXPECT_EQ(def.dimension, 3);
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(def), ZORQMIL_OK);
}

TEST_F(CurveRecords, FreeingAcceptsNullArraysAndKnowsForeignOnes) {
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(ZORQMILBSplCrvDef{}), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILBSplSrfMemoryFree(ZORQMILBSplSrfDef{}), ZORQMIL_OK);
  double mine[3];
  ZORQMILBSplCrvDef foreign;
  foreign.knots = mine;
  EXPECT_EQ(ZORQMILBSplCrvMemoryFree(foreign), ZORQMIL_ERR_NOTHING_TO_RELEASE);
}

// The tangent breaks of a kinked polyline, and a kinked periodic seam reported at the range's end.
TEST_F(CurveRecords, TangentBreaksComeBackAscending) {
  Record zigzag(1, 3, false, {0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 1, 0}, {0, 1, 2, 3}, {2, 1, 1, 2});
  ZORQMILTag c = 0;
  ASSERT_EQ(ZORQMILCreateBSplineCurve(&zigzag.def, &c), ZORQMIL_OK);
  int count = 0;
  double* breaks = nullptr;
  ASSERT_EQ(ZORQMILFindG1DiscontinuityOnBSplineCurve(c, &count, &breaks), ZORQMIL_OK);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(breaks[0], 1);
  EXPECT_EQ(breaks[1], 2);
  EXPECT_EQ(ZORQMILMemoryRelease(breaks), ZORQMIL_OK);

  double square[] = {1, 1, 0, -1, 1, 0, -1, -1, 0, 1, -1, 0};
  double knots[] = {0, 1, 2, 3, 4};
  ASSERT_EQ(ZORQMILCreateBSplineCurve_2(3, 2, 4, square, knots, true, &c), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILFindG1DiscontinuityOnBSplineCurve(c, &count, &breaks), ZORQMIL_OK);
  ASSERT_EQ(count, 4);
  EXPECT_TRUE(breaks[0] == 0 || breaks[3] == 4);
  EXPECT_TRUE(std::is_sorted(breaks, breaks + count));
  EXPECT_EQ(ZORQMILMemoryRelease(breaks), ZORQMIL_OK);
}

}  // namespace
}  // namespace kernel::testing_geometry
