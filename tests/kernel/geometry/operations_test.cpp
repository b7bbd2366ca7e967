// Operations across classes: intersections, projection onto surfaces, normals at poles and
// curvature.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "geometry/intersection.h"
#include "geometry/procedural_surfaces.h"
#include "geometry/projection.h"

namespace kernel {
namespace {

using std::numbers::pi;

// Builds a single Bézier span on [0, 1] as a 2D B-spline and ignores z. The two end knots of
// multiplicity degree + 1 leave room for exactly degree + 1 vertices, so points must hold that
// many, and weights must be empty or just as long. A rational vertex is stored already multiplied
// by its weight: (1, 1) with weight 0.7071 goes in as 0.7071, 0.7071, 0.7071.
CurveRef planar(int degree, const std::vector<Vec3>& points, const std::vector<double>& weights = {}) {
  BSplineCurveRecord r;
  r.degree = degree;
  r.coordinates = 2;
  r.rational = !weights.empty();
  for (size_t i = 0; i < points.size(); ++i) {
    const double w = weights.empty() ? 1.0 : weights[i];
    r.vertices.insert(r.vertices.end(), {points[i].x * w, points[i].y * w});
    if (r.rational) r.vertices.push_back(w);
  }
  r.knots = {0, 1};
  r.multiplicities = {degree + 1, degree + 1};
  return BSplineCurve::make(r).curve;
}

TEST(CurveIntersection, FindsCrossingsTangenciesAndOverlaps) {
  struct Expected {
    double first, second;
    IntersectionKind kind;
  };
  struct Case {
    const char* what;
    CurveRef a, b;
    std::vector<Expected> hits;
  };
  const double h = std::sqrt(0.5);
  // The expected parameters can be worked out by hand. The quarter arc's middle is (h, h), which
  // the chord from the origin to (1, 1) reaches at parameter h. The parabola is y = (1 - 2s)^2,
  // with a double root at s = 0.5. The two segments share x from 1 to 2, which is 0.5 to 1 on the
  // first and 0 to 0.5 on the second.
  const Case cases[] = {
      {"crossing lines",
       planar(1, {{0, 0, 0}, {2, 2, 0}}),
       planar(1, {{0, 2, 0}, {2, 0, 0}}),
       {{0.5, 0.5, IntersectionKind::Crossing}}},
      {"arc and chord",
       planar(2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, h, 1}),
       planar(1, {{0, 0, 0}, {1, 1, 0}}),
       {{0.5, h, IntersectionKind::Crossing}}},
      {"parabola touching its tangent",
       planar(2, {{-1, 1, 0}, {0, -1, 0}, {1, 1, 0}}),
       planar(1, {{-1, 0, 0}, {1, 0, 0}}),
       {{0.5, 0.5, IntersectionKind::Tangency}}},
      {"overlapping segments",
       planar(1, {{0, 0, 0}, {2, 0, 0}}),
       planar(1, {{1, 0, 0}, {3, 0, 0}}),
       {{0.5, 0, IntersectionKind::OverlapStart}, {1, 0.5, IntersectionKind::OverlapEnd}}},
      {"apart", planar(1, {{0, 0, 0}, {1, 0, 0}}), planar(1, {{0, 1, 0}, {1, 1, 0}}), {}},
      {"circle and line in space",
       Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1),
       Line::make({1, 0, -1}, {0, 0, 1}),
       {{0, 1, IntersectionKind::Crossing}}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.a && c.b) << c.what;
    // The circle gets [-1, 1] so that its hit at angle 0 lies inside the interval and not at an
    // end. The unbounded line gets [0, 2] around its hit at 1. The B-splines use their own [0, 1].
    const Interval ia = c.a->classCode() == ZORQMIL_CLASS_CIRCLE ? Interval{-1, 1} : c.a->range().interval;
    const Interval ib = c.b->classCode() == ZORQMIL_CLASS_LINE ? Interval{0, 2} : c.b->range().interval;
    const auto hits = intersectCurves(*c.a, ia, *c.b, ib);
    // The loop below indexes c.hits by the position of each hit, so the counts must agree first.
    // It also means that hits are expected in the order of the table.
    ASSERT_EQ(hits.size(), c.hits.size()) << c.what;
    for (size_t i = 0; i < hits.size(); ++i) {
      // At a tangency the gap between the curves grows with the square of the parameter error. On
      // the parabola an error of 1e-6 opens a gap of only 4e-12, so the parameter cannot be pinned
      // down as sharply as at a crossing.
      const double precision = c.hits[i].kind == IntersectionKind::Tangency ? 1e-6 : 1e-8;
      EXPECT_NEAR(hits[i].first, c.hits[i].first, precision) << c.what;
      EXPECT_NEAR(hits[i].second, c.hits[i].second, precision) << c.what;
      EXPECT_LT(distance(hits[i].point, c.a->point(hits[i].first)), 1e-8) << c.what;
      EXPECT_EQ(hits[i].kind, c.hits[i].kind) << c.what;
    }
  }
}

// Each piece lies on the surface along the curve, with the curve's parameters.
void expectFollows(const std::vector<ProjectedPiece>& pieces, const Curve& curve, const Surface& surface,
                   double tolerance) {
  // An empty list passes without a single check, so a caller that needs a certain number of pieces
  // has to assert it. A failed ASSERT in here leaves only this helper, and the calling test goes
  // on.
  for (const ProjectedPiece& piece : pieces) {
    ASSERT_TRUE(piece.curve2d);
    EXPECT_TRUE(piece.curve2d->isPlanar());
    // The ends are compared exactly, because neighbouring pieces have to share a cut parameter
    // without rounding.
    EXPECT_EQ(piece.curve2d->range().interval.low, piece.interval.low);
    EXPECT_EQ(piece.curve2d->range().interval.high, piece.interval.high);
    for (int i = 0; i <= 200; ++i) {
      const double t = piece.interval.at(i / 200.0);
      // The 2D curve carries surface parameters: its x is u and its y is v.
      const Vec3 uv = piece.curve2d->point(t);
      EXPECT_LT(distance(surface.point(uv.x, uv.y), curve.point(t)), tolerance) << "t = " << t;
    }
  }
}

TEST(Projection, UnwrapsAcrossTheSeam) {
  const auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  const auto circle = Circle::make(Frame({0, 0, 0.5}, {0, 0, 1}, {1, 0, 0}), 2);
  // The interval is 5 long, less than a full turn of about 6.283, but it runs through angle 0.
  // Keeping it in one piece requires u to continue past the seam without jumping by a turn.
  const auto pieces = projectCurve(*circle, {-1, 4}, *cylinder, 1e-7);
  ASSERT_TRUE(pieces);
  ASSERT_EQ(pieces->size(), 1u);
  expectFollows(*pieces, *circle, *cylinder, 1e-7);
  const auto curve2d = (*pieces)[0].curve2d;
  // Only the difference is tested, since the whole turn on which u starts is free. A u wrapped at
  // the seam would give 5 - 2 pi, about -1.283, while still naming the same points on the
  // cylinder.
  EXPECT_NEAR(curve2d->point(4).x - curve2d->point(-1).x, 5, 1e-7);
}

TEST(Projection, CutsWherePassingThroughAPole) {
  const auto sphere = Sphere::make(Frame({1, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  const CurveRef meridian = sphere->isoU(0.3);
  // The meridian's parameter is v, so [-1, 3] passes the north pole at pi / 2 and stays clear of
  // the south pole at -pi / 2. Beyond the pole the great circle comes down the opposite meridian:
  // t = 3 is the point at v = pi - 3, about 0.142, and u = 0.3 + pi. That jump in u is why two
  // pieces are expected.
  const auto pieces = projectCurve(*meridian, {-1, 3}, *sphere, 1e-7);
  ASSERT_TRUE(pieces);
  ASSERT_EQ(pieces->size(), 2u);
  EXPECT_NEAR((*pieces)[0].interval.high, pi / 2, 1e-9);
  EXPECT_EQ((*pieces)[1].interval.low, (*pieces)[0].interval.high);
  expectFollows(*pieces, *meridian, *sphere, 1e-7);
}

TEST(Projection, RefusesACurveOffTheSurface) {
  const auto plane = Plane::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}));
  const auto line = Line::make({0, 0, 1}, {1, 0, 0});
  // The line runs at distance 1 above the plane, far beyond the tolerance. Refusal is a result
  // that tests false, which is different from a list with no pieces.
  EXPECT_FALSE(projectCurve(*line, {0, 1}, *plane, 1e-6));
  const auto onPlane = Line::make({0, 0, 0}, {1, 1, 0});
  const auto pieces = projectCurve(*onPlane, {0, 1}, *plane, 1e-9);
  ASSERT_TRUE(pieces);
  expectFollows(*pieces, *onPlane, *plane, 1e-9);
}

// A 2D curve lifted onto a surface measures its length in space.
TEST(Lifting, MeasuresInSpace) {
  const auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  // The segment in (u, v) becomes half a turn of a helix: 2 pi around the radius 2 cylinder and 1
  // upwards, about 6.362 in space. Measured in the parameter plane it would be only about 3.297.
  const auto lifted = SurfaceParameterCurve::make(cylinder, planar(1, {{0, 0, 0}, {pi, 1, 0}}));
  ASSERT_TRUE(lifted);
  EXPECT_NEAR(lifted->length({0, 1}), std::hypot(2 * pi, 1.0), 1e-10);
  // A line made in space is refused even though its points all have z = 0; the curve to lift has
  // to be a 2D one, as planar() makes.
  EXPECT_FALSE(SurfaceParameterCurve::make(cylinder, Line::make({0, 0, 0}, {1, 0, 0})));
}

TEST(Normal, HasItsLimitAtPolesAndApexes) {
  const auto sphere = Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  // With radius 0 at v = 0 the apex sits at v = 0. The limit normal there depends on the u of
  // approach, and the table takes u = 0.
  const auto cone = Cone::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 0, pi / 4);
  const auto apple = Torus::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 0.5, 1);
  const auto offset = OffsetSurface::make(sphere, 1);
  struct Case {
    const char* what;
    SurfaceRef surface;
    UV at;
    Vec3 normal;
  };
  // The tube of the torus meets the axis where 0.5 + cos v = 0, at v = 2 pi / 3. In this and the
  // other rows the u derivative vanishes, so a plain cross product has no direction and the normal
  // has to come from a limit.
  const double limit = std::acos(-0.5);
  const Case cases[] = {
      {"sphere north", sphere, {1, pi / 2}, {0, 0, 1}},
      {"sphere south", sphere, {2, -pi / 2}, {0, 0, -1}},
      {"cone apex", cone, {0, 0}, unit({1, 0, -1})},
      {"self-crossing torus tip", apple, {0, limit}, {std::cos(limit), 0, std::sin(limit)}},
      {"offset sphere north", offset, {1, pi / 2}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_LT(distance(c.surface->normal(c.at.u, c.at.v), c.normal), 1e-6) << c.what;
  }
}

TEST(IsoCurves, AreMissingWhereTheyCollapse) {
  const auto sphere = Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 2);
  // The cone's radius is 1 + v tan(pi / 4), which reaches zero at v = -1. An iso curve at that v
  // would shrink to a point, as it does at the poles of the other surfaces here.
  const auto cone = Cone::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1, pi / 4);
  const auto apple = Torus::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 0.5, 1);
  const auto offset = OffsetSurface::make(sphere, 1);
  EXPECT_FALSE(sphere->isoV(pi / 2));
  EXPECT_FALSE(cone->isoV(-1));
  EXPECT_FALSE(apple->isoV(std::acos(-0.5)));
  EXPECT_FALSE(offset->isoV(-pi / 2));
  EXPECT_TRUE(offset->isoV(0.5));
}

TEST(Curvature, MatchesTheClosedForms) {
  struct Case {
    const char* what;
    SurfaceRef surface;
    UV at;
    double k1, k2;
  };
  const Frame frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  // Curvature is signed against the normal, so a surface bending away from it counts as negative,
  // and the larger signed value comes first. On the outside of the torus the circle around the
  // axis has radius 3 + 1, giving -1 / 4, and the tube gives -1.
  const Case cases[] = {
      {"plane", Plane::make(frame), {0.3, 0.2}, 0, 0},
      {"sphere", Sphere::make(frame, 2), {1, 0.4}, -0.5, -0.5},
      {"cylinder", Cylinder::make(frame, 4), {1, 0.4}, 0, -0.25},
      {"torus outside", Torus::make(frame, 3, 1), {1, 0}, -0.25, -1},
  };
  for (const Case& c : cases) {
    const SurfaceCurvature k = c.surface->curvature(c.at.u, c.at.v);
    EXPECT_NEAR(k.k1, c.k1, 1e-12) << c.what;
    EXPECT_NEAR(k.k2, c.k2, 1e-12) << c.what;
    // On the plane and the sphere every tangent direction is principal, so the test asks only that
    // the direction be tangent.
    EXPECT_NEAR(dot(k.direction1, k.normal), 0, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace kernel

namespace kernel {
namespace {

TEST(ParameterRange, ReportsPeriodsPolesAndFiniteUnboundedEnds) {
  struct Case {
    const char* what;
    SurfaceRef surface;
    bool uPeriodic;
    ZORQMILParamLimitEnm vLow, vHigh;
    bool vPeriodic;
  };
  const Frame frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  const auto touchingAxis = Line::make({0, 0, 0}, {1, 0, 1});
  // The checks after the loop pick rows 2, 6 and 7 by position, so a new row belongs at the end.
  // For the tori, R + r cos v decides the v limits: 2 + cos v never reaches zero and v is
  // periodic, while 1 + cos v does at pi and v ends in poles.
  const Case cases[] = {
      {"plane", Plane::make(frame), false, ZORQMIL_LIMIT_UNBOUNDED, ZORQMIL_LIMIT_UNBOUNDED, false},
      {"cylinder", Cylinder::make(frame, 1), true, ZORQMIL_LIMIT_UNBOUNDED, ZORQMIL_LIMIT_UNBOUNDED, false},
      {"cone", Cone::make(frame, 1, 0.5), true, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_UNBOUNDED, false},
      {"sphere", Sphere::make(frame, 1), true, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_POLE, false},
      {"torus", Torus::make(frame, 2, 1), true, ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true},
      {"torus reaching its axis", Torus::make(frame, 1, 1), true, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_POLE, false},
      {"lemon torus", Torus::make(frame, -0.5, 1), true, ZORQMIL_LIMIT_POLE, ZORQMIL_LIMIT_POLE, false},
      {"spun", SpunSurface::make(TrimmedCurve::make(touchingAxis, {0, 1}), {0, 0, 0}, {0, 0, 1}), false,
       ZORQMIL_LIMIT_BOUNDED, ZORQMIL_LIMIT_BOUNDED, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.surface) << c.what;
    const SurfaceRange r = c.surface->range();
    EXPECT_EQ(r.u.periodic, c.uPeriodic) << c.what;
    EXPECT_EQ(r.v.lowKind, c.vLow) << c.what;
    EXPECT_EQ(r.v.highKind, c.vHigh) << c.what;
    EXPECT_EQ(r.v.periodic, c.vPeriodic) << c.what;
    // Even an end marked unbounded has to carry a finite number, so the interval can always be
    // sampled.
    EXPECT_TRUE(std::isfinite(r.v.interval.low) && std::isfinite(r.v.interval.high)) << c.what;
    EXPECT_LT(r.v.interval.low, r.v.interval.high) << c.what;
  }
  // The spun line starts on the axis: its u low end is a pole.
  EXPECT_EQ(cases[7].surface->range().u.lowKind, ZORQMIL_LIMIT_POLE);
  // A cone's range starts at its apex; the lemon's ends where the tube meets the axis.
  EXPECT_NEAR(cases[2].surface->range().v.interval.low, -1 / std::tan(0.5), 1e-12);
  // For the lemon, -0.5 + cos v is not negative only while |v| <= pi / 3, about 1.047.
  EXPECT_NEAR(cases[6].surface->range().v.interval.high, std::acos(0.5), 1e-12);
}

TEST(ProceduralSurfaces, RefuseWhatTheyCannotRepresent) {
  const Frame frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_FALSE(SpunSurface::make(Line::make({-1, 0, 0}, {1, 0, 1}), {0, 0, 0}, {0, 0, 1})) << "crosses the axis";
  BSplineSurfaceRecord folded;
  folded.uDegree = folded.vDegree = 1;
  folded.uCount = 3;
  folded.vCount = 2;
  // Vertices run through v first, then u. The sheet is flat for x from 0 to 1 and then climbs at
  // 45 degrees, with a crease at the inner u knot. The normal jumps there from (0, 0, 1) to (-1,
  // 0, 1) / sqrt(2), so an offset of 0.1 would tear open by about 0.077.
  folded.vertices = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 2, 0, 1, 2, 1, 1};
  folded.uKnots = {0, 1, 2};
  folded.uMultiplicities = {2, 1, 2};
  folded.vKnots = {0, 1};
  folded.vMultiplicities = {2, 2};
  EXPECT_FALSE(OffsetSurface::make(BSplineSurface::make(folded).surface, 0.1)) << "kinked base";
  EXPECT_FALSE(Torus::make(frame, -1, 1)) << "nothing with R + r cos v >= 0";
  EXPECT_FALSE(Cone::make(frame, 1, 0)) << "no half angle";
  EXPECT_FALSE(Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {0, 0, 1}), 1)) << "reference along the axis";
}

}  // namespace
}  // namespace kernel

namespace kernel {
namespace {

// A plane touching a cylinder along a line: the intersection there has no tangent from the
// surfaces, while the plane cutting a sphere has one everywhere.
TEST(IntersectionCurve, KnowsWhereItsSurfacesTouch) {
  const auto cylinder = Cylinder::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1);
  // The plane x = 1 meets the unit cylinder along x = 1, y = 0, where both normals lie along x.
  // Their cross product, which would give the tangent, is zero along the whole line.
  const auto touching = Plane::make(Frame({1, 0, 0}, {1, 0, 0}, {0, 1, 0}));
  BSplineCurveRecord line;
  line.degree = 1;
  line.vertices = {1, 0, 0, 1, 0, 2};
  line.knots = {0, 1};
  line.multiplicities = {2, 2};
  const auto tangent = IntersectionCurve::make(cylinder, touching, BSplineCurve::make(line).curve);
  ASSERT_TRUE(tangent);
  EXPECT_TRUE(tangent->singularAt(0.5));
  const auto cutting = Plane::make(Frame({0, 0, 0.5}, {0, 0, 1}, {1, 0, 0}));
  // The line does lie on the cylinder, but it meets the plane z = 0.5 only at parameter 0.25. The
  // curve has to lie on both surfaces.
  EXPECT_FALSE(IntersectionCurve::make(cylinder, cutting, BSplineCurve::make(line).curve)) << "not on the plane";
  const auto sphere = Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1);
  BSplineCurveRecord arc;
  arc.degree = 2;
  arc.rational = true;
  const double h = std::sqrt(0.75), w = std::sqrt(0.5);
  // A quarter of the circle that z = 0.5 cuts from the unit sphere, with radius sqrt(1 - 0.25).
  // The middle vertex (h, h, 0.5) is stored multiplied by its weight w. Along this arc the two
  // normals are 60 degrees apart, so the tangent exists throughout.
  arc.vertices = {h, 0, 0.5, 1, h * w, h * w, 0.5 * w, w, 0, h, 0.5, 1};
  arc.knots = {0, 1};
  arc.multiplicities = {3, 3};
  const auto circle = IntersectionCurve::make(sphere, cutting, BSplineCurve::make(arc).curve);
  ASSERT_TRUE(circle);
  EXPECT_FALSE(circle->singularAt(0.5));
  EXPECT_EQ(circle->definingPoints({0, 1}).size(), 2u);
}

}  // namespace
}  // namespace kernel
