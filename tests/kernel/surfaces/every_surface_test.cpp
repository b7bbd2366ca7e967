// Every surface class through the interface: made by its creator, evaluated against its closed
// form with its derivatives and normal, inverted, boxed, cut into iso curves and converted to a
// B-spline surface with its parameters and normal.
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "api/testing.h"
#include "shapes.h"

namespace kernel::testing_geometry {
namespace {

using std::numbers::pi;

struct SurfaceCase {
  std::string name;
  // A function and not a finished tag, because the table is filled before the tests run, while the
  // surface has to be created inside the running test.
  std::function<ZORQMILTag()> make;
  std::function<P3(double, double)> closedForm;
  // Each sample lies within the span below, borders included: the box and the spline cover only
  // that span, and the tests evaluate them at these samples. The span is written as umin, vmin,
  // umax, vmax.
  std::vector<ZORQMILUVPoint> samples;
  ZORQMILSpan span;  // for the box and the conversion
  // A vector on the side the normal must point to, known without the surface.
  std::function<P3(double, double)> normalSide;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SurfaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(double s, P3 a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(P3 a, ZORQMILVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The unit vector at angle u about the z axis, the radial direction from which the round surfaces
// below are built.
P3 e(double u) { return {std::cos(u), std::sin(u), 0}; }
const P3 kZ{0, 0, 1};

// Only the location is set. The axes keep the defaults of the definition, and the plane's closed
// form relies on these giving u along x and v along y.
ZORQMILDualAxisDef placement(P3 l = {}) {
  ZORQMILDualAxisDef d;
  d.location = {l.x, l.y, l.z};
  return d;
}

template <class Def, class Create>
ZORQMILTag created(const Def& def, Create create) {
  ZORQMILTag s = 0;
  EXPECT_EQ(create(&def, &s), ZORQMIL_OK);
  return s;
}

// The major radius may be negative. With -0.5 the distance from the axis is cos(v) - 0.5, which
// falls to zero at v = pi/3, about 1.047, so the samples of that case stay at 0.8 and -0.9.
ZORQMILTag torus(double major) {
  ZORQMILTorusDef d;
  d.majorRadius = major;
  d.minorRadius = 1;
  const ZORQMILTag s = created(d, ZORQMILCreateTorus);
  ZORQMILTorusDef back;
  EXPECT_EQ(ZORQMILGetTorus(s, &back), ZORQMIL_OK);
  EXPECT_EQ(back.majorRadius, major);
  return s;
}

// A closed quadratic spline with the corners of a square as control points, evaluated directly
// from the three weights of one segment. For t = 1.5, j is 1 and s is 0.5, the weights are 0.125,
// 0.75 and 0.125, and the point is (-0.75, -0.75).
P3 onSquare(double t) {
  const P3 v[] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
  // fmod keeps the sign of its argument, so 4 is added and the remainder taken again. The
  // difference quotient at u = 0 needs this: -1e-7 becomes 3.9999999 and falls in the last
  // segment.
  const double wrapped = std::fmod(std::fmod(t, 4) + 4, 4);
  const int j = std::min(3, int(wrapped));
  const double s = wrapped - j;
  return 0.5 * (1 - s) * (1 - s) * v[j] + (0.5 + s - s * s) * v[(j + 1) % 4] + 0.5 * s * s * v[(j + 2) % 4];
}

ZORQMILTag offsetSphere() {
  ZORQMILTag s = 0;
  const ZORQMILTag base = makeSphere(3);
  // The offset goes along the outward normal, so a sphere of radius 3 becomes one of radius 3.5.
  // Reading it back must give the very tag of the base.
  EXPECT_EQ(ZORQMILCreateOffsetSurface(0.5, base, &s), ZORQMIL_OK);
  ZORQMILOffsetSurfaceDef back;
  EXPECT_EQ(ZORQMILGetOffsetSurface(s, &back), ZORQMIL_OK);
  EXPECT_EQ(back.base, base);
  EXPECT_EQ(back.distance, 0.5);
  return s;
}

ZORQMILTag unitCircle() {
  ZORQMILCircleDef d;
  d.radius = 1;
  ZORQMILTag c = 0;
  EXPECT_EQ(ZORQMILCreateCircle(&d, &c), ZORQMIL_OK);
  return c;
}

ZORQMILTag sweptCircle() {
  ZORQMILSweptSurfaceDef d;
  // The direction is given with length 2 and read back with length 1. Hence v measures true length
  // along z, as the closed form e(u) + v * kZ expects.
  d.direction = {0, 0, 2};
  d.profile = unitCircle();
  const ZORQMILTag s = created(d, ZORQMILCreateSweptSurface);
  ZORQMILSweptSurfaceDef back;
  EXPECT_EQ(ZORQMILGetSweptSurface(s, &back), ZORQMIL_OK);
  EXPECT_EQ(back.profile, d.profile);
  EXPECT_LT(gap(back.direction, kZ), 1e-15);
  return s;
}

ZORQMILTag spunSegment() {
  ZORQMILSpunSurfaceDef d;
  // The profile is one unit long and parallel to the axis at distance 2, so its parameter u equals
  // the height z.
  d.profile = makeSegment({2, 0, 0}, {2, 0, 1});
  return created(d, ZORQMILCreateSpunSurface);
}

// The quarter-round between the planes z = 0 and x = 0, its ball centred on (1, 4u - 2, 1).
ZORQMILTag blend() {
  // The spine keeps distance 1 from both planes, which is the radius, so the ball touches them
  // both. Its parameter goes from 0 to 1 while y goes from -2 to 2.
  const ZORQMILTag line = makeSegment({1, -2, 1}, {1, 2, 1});
  ZORQMILTag s = 0;
  const ZORQMILTag floor = makePlane({0, 0, 1}, {1, 0, 0}), wall = makePlane({1, 0, 0}, {0, 1, 0});
  // The order of the supports sets the direction of v: v = 0 is the contact with the floor and v =
  // 1 the contact with the wall.
  EXPECT_EQ(kernel::testing::createBlendSurface(floor, wall, line, 1, &s), ZORQMIL_OK);
  ZORQMILBlendSurfDef back;
  EXPECT_EQ(ZORQMILGetBlendSurface(s, &back), ZORQMIL_OK);
  EXPECT_TRUE(back.firstSupport == floor && back.secondSupport == wall && back.spine == line);
  EXPECT_EQ(back.radii[0], 1);
  return s;
}

// A quarter circle about the spine. At v = 0 the point has x = 1 and z = 0, at v = 1 it has x = 0
// and z = 1, and halfway both are 1 - 0.7071 = 0.2929.
P3 onBlend(double u, double v) { return P3{1 - std::sin(v * pi / 2), 4 * u - 2, 1 - std::cos(v * pi / 2)}; }

const SurfaceCase kSurfaces[] = {
    {"Plane",
     [] {
       ZORQMILPlaneDef d;
       d.basis = placement({0, 0, 1});
       return created(d, ZORQMILCreatePlane);
     },
     [](double u, double v) {
       return P3{u, v, 1};
     },
     {{0, 0}, {-1, 0.5}, {2, 1}},
     {-1, 0, 2, 1},
     [](double, double) { return kZ; }},
    {"Cylinder",
     [] {
       ZORQMILCylinderDef d;
       d.radius = 2;
       return created(d, ZORQMILCreateCylinder);
     },
     [](double u, double v) { return 2 * e(u) + v * kZ; },
     {{0, 0}, {1, -1}, {4, 2}},
     {0, -1, 4, 2},
     [](double u, double) { return e(u); }},
    {"Cone",
     [] {
       // The radius 1 holds at v = 0, and v is height along the axis, not length along the slope.
       // At v = -0.5 the radius is 1 - 0.5 * 0.5774 = 0.711, still clear of the apex.
       ZORQMILConeDef d;
       d.radius = 1;
       d.halfAngle = pi / 6;
       return created(d, ZORQMILCreateCone);
     },
     [](double u, double v) { return (1 + v * std::tan(pi / 6)) * e(u) + v * kZ; },
     {{0, 0}, {1, 1}, {5, -0.5}},
     {0, -0.5, 5, 1},
     [](double u, double) { return e(u); }},
    {"Sphere",
     [] { return makeSphere(3); },
     [](double u, double v) { return 3 * (std::cos(v) * e(u) + std::sin(v) * kZ); },
     {{0, 0}, {1, 1}, {5, -1.2}},
     {0, -1.2, 5, 1},
     [](double u, double v) { return std::cos(v) * e(u) + std::sin(v) * kZ; }},
    {"Torus",
     [] { return torus(3); },
     [](double u, double v) { return (3 + std::cos(v)) * e(u) + std::sin(v) * kZ; },
     {{0, 0}, {1, 2}, {5, -2.5}},
     {0, -2.5, 5, 2},
     [](double u, double v) { return std::cos(v) * e(u) + std::sin(v) * kZ; }},
    {"LemonTorus",
     [] { return torus(-0.5); },
     [](double u, double v) { return (-0.5 + std::cos(v)) * e(u) + std::sin(v) * kZ; },
     {{0, 0}, {1, 0.8}, {5, -0.9}},
     {0, -0.9, 5, 0.8},
     [](double u, double v) { return std::cos(v) * e(u) + std::sin(v) * kZ; }},
    {"BSplineRecord",
     makeArch,
     [](double u, double v) {
       return P3{u, 2 * v, 2 * v * (1 - v)};
     },
     {{0, 0}, {0.3, 0.6}, {1, 1}},
     {0, 0, 1, 1},
     [](double, double v) {
       // The cross product of the derivatives (1, 0, 0) and (0, 2, 2 - 4v) of the closed form
       // above; at v = 0.5, the top of the arch, it points straight up.
       return P3{0, -(2 - 4 * v), 2};
     }},
    {"PeriodicBSplineArrays",
     makeSquareTube,
     [](double u, double v) { return onSquare(u) + v * kZ; },
     {{0, 0}, {1.5, 0.5}, {3.9, 1}},
     {0, 0, 3.9, 1},
     [](double u, double) { return onSquare(u); }},
    {"Offset",
     offsetSphere,
     [](double u, double v) { return 3.5 * (std::cos(v) * e(u) + std::sin(v) * kZ); },
     {{0, 0}, {1, 1}, {5, -1.2}},
     {0, -1.2, 5, 1},
     [](double u, double v) { return std::cos(v) * e(u) + std::sin(v) * kZ; }},
    {"Swept",
     sweptCircle,
     [](double u, double v) { return e(u) + v * kZ; },
     {{0, 0}, {1, 2}, {6, -1}},
     {0, -1, 6, 2},
     [](double u, double) { return e(u); }},
    // u runs up the profile, v about the axis: Pu x Pv points to the axis.
    {"Spun",
     spunSegment,
     [](double u, double v) { return 2 * e(v) + u * kZ; },
     {{0, 0}, {0.5, 2}, {1, 6}},
     {0, 0, 1, 6},
     [](double, double v) { return -1 * e(v); }},
    {"Blend",
     blend,
     [](double u, double v) { return onBlend(u, v); },
     {{0, 0.1}, {0.5, 0.5}, {1, 0.9}},
     {0, 0.1, 1, 0.9},
     [](double u, double v) {
       // From the surface point to the centre of the ball, so the normal must face the hollow
       // side.
       return P3{1, 4 * u - 2, 1} - onBlend(u, v);
     }},
};

class EverySurface : public GeometrySession, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(EverySurface, EvaluatesToItsClosedFormWithItsNormal) {
  const SurfaceCase& c = GetParam();
  const ZORQMILTag surface = c.make();
  // Samples may lie on the border of the surface, but the steps of h beyond it are taken on the
  // closed form alone. The quotient's error stays far below the 1e-5 allowed.
  const double h = 1e-7;
  for (const ZORQMILUVPoint& uv : c.samples) {
    ZORQMILVector d[4], normal;
    // One derivative in each direction: d[0] is the point, d[1] the derivative in u and d[2] the
    // one in v.
    ASSERT_EQ(ZORQMILSurfaceEvalWithNormal(surface, &uv, 1, 1, false, d, &normal), ZORQMIL_OK);
    EXPECT_LT(gap(d[0], c.closedForm(uv.u, uv.v)), 1e-9) << uv.u << ", " << uv.v;
    const P3 du = (1 / (2 * h)) * (c.closedForm(uv.u + h, uv.v) - c.closedForm(uv.u - h, uv.v));
    const P3 dv = (1 / (2 * h)) * (c.closedForm(uv.u, uv.v + h) - c.closedForm(uv.u, uv.v - h));
    EXPECT_LT(gap(d[1], du), 1e-5) << uv.u << ", " << uv.v;
    EXPECT_LT(gap(d[2], dv), 1e-5) << uv.u << ", " << uv.v;
    EXPECT_NEAR(std::hypot(normal.x, normal.y, normal.z), 1, 1e-12);
    // The sign alone is tested, so normalSide need not have unit length. Length and a right angle
    // to the u derivative are checked separately.
    EXPECT_GT(dot(c.normalSide(uv.u, uv.v), normal), 0) << uv.u << ", " << uv.v;
    EXPECT_NEAR(normal.x * d[1].x + normal.y * d[1].y + normal.z * d[1].z, 0, 1e-6);
  }
}

TEST_P(EverySurface, InvertsItsPointsAndFindsThemAtNoDistance) {
  const SurfaceCase& c = GetParam();
  const ZORQMILTag surface = c.make();
  for (const ZORQMILUVPoint& uv : c.samples) {
    const P3 p = c.closedForm(uv.u, uv.v);
    const ZORQMILVector v{p.x, p.y, p.z};
    ZORQMILUVPoint found{-1000, -1000};
    ASSERT_EQ(ZORQMILInvertOnSurface(surface, &v, &found), ZORQMIL_OK);
    // Points are compared and not parameters, because a periodic surface may answer with another u
    // for the same point. The start value of -1000 shows up as a large gap if nothing is written.
    EXPECT_LT(gap(surfaceAt(surface, found.u, found.v), p), 1e-8) << uv.u << ", " << uv.v;
    ZORQMIRangeResultEnm result = ZORQMIL_RANGE_NOT_FOUND;
    ZORQMILRangeSingleReport report;
    ASSERT_EQ(ZORQMILGeomGetMinDistanceFromVector(surface, &v, nullptr, &result, &report), ZORQMIL_OK);
    // Exactly zero, not merely small: a point on the surface within tolerance has to be reported
    // at no distance.
    EXPECT_EQ(report.distance, 0.0);
  }
}

TEST_P(EverySurface, ConvertsToABSplineWithItsParametersAndNormal) {
  const SurfaceCase& c = GetParam();
  const ZORQMILTag surface = c.make();
  ZORQMILTag spline = 0;
  bool exact = false;
  ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(surface, &c.span, false, true, 1e-6, &spline, &exact), ZORQMIL_OK);
  ZORQMILSpan span;
  ASSERT_EQ(ZORQMILSurfaceGetSpan(spline, &span), ZORQMIL_OK);
  EXPECT_NEAR(span.umin, c.span.umin, 1e-12);
  EXPECT_NEAR(span.vmax, c.span.vmax, 1e-12);
  for (const ZORQMILUVPoint& uv : c.samples) {
    ZORQMILVector d[1], normal, splineNormal;
    ASSERT_EQ(ZORQMILSurfaceEvalWithNormal(surface, &uv, 0, 0, false, d, &normal), ZORQMIL_OK);
    // Evaluated at the same parameters as the original, so the spline must keep them. This call
    // overwrites d, which makes the next line a check of the spline's point and not of the
    // surface's.
    ASSERT_EQ(ZORQMILSurfaceEvalWithNormal(spline, &uv, 0, 0, false, d, &splineNormal), ZORQMIL_OK);
    EXPECT_LT(gap(d[0], c.closedForm(uv.u, uv.v)), 1e-5) << uv.u << ", " << uv.v;
    // Both normals have unit length, so 0.99 allows about 8 degrees between them and rules out a
    // flipped spline.
    EXPECT_GT(normal.x * splineNormal.x + normal.y * splineNormal.y + normal.z * splineNormal.z, 0.99);
  }
}

TEST_P(EverySurface, BoxesItsPointsAndCutsIsoCurvesThroughThem) {
  const SurfaceCase& c = GetParam();
  const ZORQMILTag surface = c.make();
  ZORQMILVector centre, axes[3];
  double half[3];
  int flag = -1;
  ASSERT_EQ(ZORQMILSurfaceGetBoxWithinParamSpan(surface, &c.span, &centre, axes, half, &flag), ZORQMIL_OK);
  for (const ZORQMILUVPoint& uv : c.samples) {
    const P3 p = c.closedForm(uv.u, uv.v) - P3{centre.x, centre.y, centre.z};
    for (int k = 0; k < 3; ++k) {
      // The box may be turned in space. The point is taken relative to the centre, and its
      // component along each axis may not exceed the half length there.
      EXPECT_LE(std::abs(dot(p, axes[k])), half[k] + 1e-9);
    }
    ZORQMILTag uIso = 0, vIso = 0;
    ASSERT_EQ(ZORQMILSurfaceUIsoparamCurve(surface, uv.u, &uIso), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILSurfaceVIsoparamCurve(surface, uv.v, &vIso), ZORQMIL_OK);
    // A curve of constant u runs in v and the other way round, so each curve is evaluated at the
    // parameter that was not held fixed.
    EXPECT_LT(gap(curveAt(uIso, uv.v), c.closedForm(uv.u, uv.v)), 1e-6) << uv.u << ", " << uv.v;
    EXPECT_LT(gap(curveAt(vIso, uv.u), c.closedForm(uv.u, uv.v)), 1e-6) << uv.u << ", " << uv.v;
    // An edge may lie on them: they are valid curves (a cone's generator stays inside the size box).
    for (ZORQMILTag iso : {uIso, vIso}) {
      const ZORQMILGeomCheckOpt options;
      int faults = 0;
      ZORQMILCheckError* found = nullptr;
      ASSERT_EQ(ZORQMILGeometryCheck(iso, &options, &faults, &found), ZORQMIL_OK);
      EXPECT_EQ(faults, 0) << (iso == uIso ? "u iso at " : "v iso at ") << uv.u << ", " << uv.v;
      if (faults) ZORQMILArrayDelete(found);
    }
  }
}

// The generator makes the case name part of the test name. GoogleTest requires these names to be
// unique and to consist of letters and digits, which a new row of the table must respect.
INSTANTIATE_TEST_SUITE_P(Kernel, EverySurface, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kernel::testing_geometry
