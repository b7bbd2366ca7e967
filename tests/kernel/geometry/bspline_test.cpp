// B-spline records in and out, periodic forms, refusals and tangent breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry_cases.h"

namespace kernel {
namespace {

// The unit square traced once, as a periodic record: clamped, its ends meeting.
BSplineCurveRecord closedSquare() {
  // The fifth vertex repeats the first, so the knots run 0 .. 4, one unit an edge, with
  // multiplicities 2, 1, 1, 1, 2; the corners lie at 0, 1, 2 and 3, and 4 is the seam again.
  BSplineCurveRecord r = polylineRecord({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
  r.periodic = true;
  return r;
}

TEST(BSplineRecord, RefusesMalformedRecords) {
  struct Case {
    const char* what;
    void (*spoil)(BSplineCurveRecord&);
    BSplineRecordError error;
  };
  // The record being spoiled has 4 vertices at degree 1, so its multiplicities 2, 1, 1, 2 add up
  // to 4 + 1 + 1 = 6. Changing the inner one to 0 or 2 upsets that sum as well, yet Multiplicities
  // is the error expected, so that check has to win over Counts.
  const Case cases[] = {
      {"degree 0", [](BSplineCurveRecord& r) { r.degree = 0; }, BSplineRecordError::Degree},
      {"four coordinates", [](BSplineCurveRecord& r) { r.coordinates = 4; }, BSplineRecordError::Dimension},
      {"NaN vertex", [](BSplineCurveRecord& r) { r.vertices[4] = std::nan(""); }, BSplineRecordError::NotFinite},
      {"knots descending", [](BSplineCurveRecord& r) { r.knots[2] = 0.5; }, BSplineRecordError::Knots},
      {"multiplicity 0", [](BSplineCurveRecord& r) { r.multiplicities[1] = 0; }, BSplineRecordError::Multiplicities},
      {"inner multiplicity above degree", [](BSplineCurveRecord& r) { r.multiplicities[1] = 2; },
       BSplineRecordError::Multiplicities},
      {"multiplicities not summing", [](BSplineCurveRecord& r) { r.multiplicities.back() = 1; },
       BSplineRecordError::Counts},
      {"weight 0",
       [](BSplineCurveRecord& r) {
         r.rational = true;
         // Two coordinates and a weight still make three numbers a vertex, so the 12 numbers stay
         // 4 vertices and the count is right; index 2 is then the first weight.
         r.coordinates = 2;
         r.vertices[2] = 0;
       },
       BSplineRecordError::Weights},
      {"periodic but open", [](BSplineCurveRecord& r) { r.periodic = true; }, BSplineRecordError::Counts},
  };
  for (const Case& c : cases) {
    BSplineCurveRecord r = polylineRecord({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    c.spoil(r);
    const BSplineCurveMade made = BSplineCurve::make(r);
    EXPECT_FALSE(made.curve) << c.what;
    EXPECT_EQ(made.error, c.error) << c.what;
  }
}

TEST(BSplineRecord, KeepsKnotsAMillionthOfASpanApart) {
  BSplineCurveRecord r = polylineRecord({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
  // Four knots replace the four that polylineRecord made, so the multiplicities 2, 1, 1, 2 still
  // fit. The exact comparison below fails if the close pair is merged or nudged.
  r.knots = {0, 0.5, 0.5 + 1e-6, 1};
  const auto curve = BSplineCurve::make(r).curve;
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->record().knots, r.knots);
}

TEST(BSplineRecord, WorksOutClosureAndKeepsTwoCoordinates) {
  const auto square = BSplineCurve::make(closedSquare()).curve;
  ASSERT_TRUE(square);
  EXPECT_TRUE(square->record().closed);
  const auto open = BSplineCurve::make(polylineRecord({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2)).curve;
  ASSERT_TRUE(open);
  EXPECT_FALSE(open->record().closed);
  EXPECT_EQ(open->record().coordinates, 2);
  EXPECT_EQ(open->record().vertices.size(), 6u);
  EXPECT_EQ(open->point(1.5).z, 0);
}

// A periodic record may be clamped (ends meeting) or wrapped (vertices repeating): both evaluate
// one period after another and give the record back in the form they came in.
TEST(BSplineRecord, AcceptsClampedAndWrappedPeriodicForms) {
  // Six vertices at degree 2 need 6 + 2 + 1 = 9 simple knots. The last two vertices repeat the
  // first two, as many as the degree, which makes the curve run on smoothly past its period.
  BSplineCurveRecord wrapped;
  wrapped.degree = 2;
  for (const Vec3& p : std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}})
    wrapped.vertices.insert(wrapped.vertices.end(), {p.x, p.y, p.z});
  for (int k = 0; k <= 8; ++k) wrapped.knots.push_back(k);
  wrapped.multiplicities.assign(9, 1);
  wrapped.periodic = true;
  for (const BSplineCurveRecord& r : {closedSquare(), wrapped}) {
    const auto curve = BSplineCurve::make(r).curve;
    ASSERT_TRUE(curve);
    const ParamRange range = curve->range();
    EXPECT_TRUE(range.periodic);
    for (double t : {0.1, 0.7, 1.3}) {
      // The fractions are 0.05, 0.35 and 0.65 of the range: 0.2, 1.4 and 2.6 on the square, 2.2,
      // 3.4 and 4.6 on the wrapped curve. The shifts of +1 and -2 periods then leave the range on
      // either side.
      const double s = range.interval.at(t / 2);
      EXPECT_LT(distance(curve->point(s + range.period()), curve->point(s)), 1e-12);
      EXPECT_LT(distance(curve->point(s - 2 * range.period()), curve->point(s)), 1e-12);
    }
    const BSplineCurveRecord back = curve->record();
    EXPECT_EQ(back.vertices, r.vertices);
    EXPECT_EQ(back.knots, r.knots);
    EXPECT_EQ(back.multiplicities, r.multiplicities);
  }
  // A wrapped curve's range leaves out as many knots at each end as its degree: 0 .. 8 shrinks to
  // knots[2] = 2 and knots[6] = 6, a period of 4 for four distinct vertices.
  EXPECT_EQ(BSplineCurve::make(wrapped).curve->range().interval.low, 2);
  EXPECT_EQ(BSplineCurve::make(wrapped).curve->range().interval.high, 6);
}

// Four distinct vertices and one period of knots make the periodic cubic whose wrapped record
// has seven vertices and knots 0 .. 10 (its parameters there shifted by 3).
TEST(BSplineRecord, WrapsDistinctPeriodicVertices) {
  const std::vector<double> square{0, 0, 0, 2, 0, 0.5, 2, 2, 0, 0, 2, -0.5};
  const auto distinct = BSplineCurve::make(periodicCurveRecord(3, 3, false, square, {0, 1, 2, 3, 4})).curve;
  BSplineCurveRecord wrapped;
  wrapped.degree = 3;
  wrapped.vertices = square;
  // Nine numbers are the first three vertices, as many as the degree.
  wrapped.vertices.insert(wrapped.vertices.end(), square.begin(), square.begin() + 9);
  for (int k = 0; k <= 10; ++k) wrapped.knots.push_back(k);
  wrapped.multiplicities.assign(11, 1);
  wrapped.periodic = true;
  const auto reference = BSplineCurve::make(wrapped).curve;
  ASSERT_TRUE(distinct && reference);
  EXPECT_EQ(distinct->range().interval.low, 0);
  EXPECT_EQ(distinct->range().interval.high, 4);
  // 5.2 lies past the period of 4, so it must read as 1.2 on the one curve while 8.2 reads as 4.2
  // on the other.
  for (double t : {0.0, 0.7, 2.5, 3.99, 5.2})
    EXPECT_LT(distance(distinct->point(t), reference->point(t + 3)), 1e-12) << "t = " << t;
}

TEST(BSplineCurveBreaks, AreTheRealCornersAscending) {
  struct Case {
    const char* what;
    BSplineCurveRecord record;
    std::vector<double> breaks;
  };
  BSplineCurveRecord smoothJoint;  // a C0 quadratic whose joint lies on a straight control leg
  smoothJoint.degree = 2;
  smoothJoint.vertices = {0, 0, 0, 1, 1, 0, 2, 2, 0, 3, 3, 0, 4, 3, 1};
  smoothJoint.knots = {0, 1, 2};
  // At degree 2 a double knot guarantees continuous position but not a continuous tangent, so a
  // corner at t = 1 is possible. The third vertex (2, 2, 0) lies between (1, 1, 0) and (3, 3, 0),
  // so here the tangent runs straight through.
  smoothJoint.multiplicities = {3, 2, 3};
  BSplineCurveRecord kinkedJoint = smoothJoint;
  // Moves the joint to (2.5, 2, 0): the legs now run along (1.5, 1) and (0.5, 1), a real corner.
  kinkedJoint.vertices[6] = 2.5;
  BSplineCurveRecord kinkedSeam = closedSquare();
  // A knot with straight legs on both sides is left out, so the collinear case gives 2 but not 1.
  // A periodic seam is listed once, as 0, and not again as 4.
  const Case cases[] = {
      {"corners", polylineRecord({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}), {1, 2}},
      {"collinear vertices", polylineRecord({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}}), {2}},
      {"smooth double knot", smoothJoint, {}},
      {"kinked double knot", kinkedJoint, {1}},
      {"periodic square, kinked at the seam too", kinkedSeam, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    const auto curve = BSplineCurve::make(c.record).curve;
    ASSERT_TRUE(curve) << c.what;
    EXPECT_EQ(curve->g1Breaks(), c.breaks) << c.what;
  }
}

// A sheet folded along u = 1 is a break; one bent within its plane's normal is not.
TEST(BSplineSurfaceBreaks, AreWhereTheNormalTurns) {
  const auto folded =
      BSplineSurface::make(bilinearNetRecord({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{2, 0, 1}, {2, 1, 1}}}))
          .surface;
  ASSERT_TRUE(folded);
  // The normal goes from (0, 0, 1) to the direction (-1, 0, 1), a turn of 45 degrees. With two
  // points to a row, v has no inner knot to break at.
  EXPECT_EQ(folded->g1Breaks().u, std::vector<double>{1});
  EXPECT_TRUE(folded->g1Breaks().v.empty());
  const auto flat =
      BSplineSurface::make(bilinearNetRecord({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{2, 0, 0}, {2, 1, 0}}}))
          .surface;
  EXPECT_TRUE(flat->g1Breaks().u.empty());
}

// A square tube, periodic in u through its four corners: kinked at the seam as at the others.
TEST(BSplineSurfaceBreaks, IncludeAKinkedPeriodicSeam) {
  auto tube = bilinearNetRecord({{{0, 0, 0}, {0, 0, 1}},
                                 {{1, 0, 0}, {1, 0, 1}},
                                 {{1, 1, 0}, {1, 1, 1}},
                                 {{0, 1, 0}, {0, 1, 1}},
                                 {{0, 0, 0}, {0, 0, 1}}});
  tube.uPeriodic = true;
  const auto surface = BSplineSurface::make(tube).surface;
  ASSERT_TRUE(surface);
  EXPECT_EQ(surface->g1Breaks().u, (std::vector<double>{0, 1, 2, 3}));
}

TEST(BSplineSurfaceRecord, ReportsPolesAndRefusesAnOpenPeriodicNet) {
  // A triangle: its v = 0 side collapses onto one point.
  auto r = bilinearNetRecord({{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 1, 0}}});
  // Vertices run along v first, so the first and third triples are the v = 0 side, both at the
  // origin, and the second and fourth are the v = 1 side, one unit long and so no pole.
  r.vertices = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0};
  const auto triangle = BSplineSurface::make(r).surface;
  ASSERT_TRUE(triangle);
  EXPECT_EQ(triangle->range().v.lowKind, ZORQMIL_LIMIT_POLE);
  EXPECT_EQ(triangle->range().v.highKind, ZORQMIL_LIMIT_BOUNDED);
  auto open = bilinearNetRecord({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}});
  open.uPeriodic = true;
  EXPECT_FALSE(BSplineSurface::make(open).surface);
}

}  // namespace
}  // namespace kernel
