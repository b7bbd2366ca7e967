// Simplification of B-spline geometry that is analytic: exact rational surfaces of revolution
// become the analytic surfaces they are, their iso-curves lines and circles, and the faces keep
// their area and validity.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "api/session.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/derived_curves.h"
#include "repair_bodies.h"
#include "store/geometry.h"
#include "support/kernel/test_bodies.h"
#include "topology/handles.h"

namespace kernel::testing {
namespace {

using std::numbers::pi;
const double kHalfRoot2 = std::sqrt(0.5);

// A profile in the xz-plane: (x, z, weight) per pole, with its knots.
struct Profile {
  int degree;
  std::vector<std::array<double, 3>> poles;
  std::vector<double> knots;
  std::vector<int> multiplicities;
};

// The profile turned a quarter round z, exactly: u the rational quadratic arc, v the profile.
std::shared_ptr<const Surface> quarterTurn(const Profile& p) {
  BSplineSurfaceRecord r;
  r.uDegree = 2;
  r.vDegree = p.degree;
  r.uCount = 3;
  r.vCount = int(p.poles.size());
  r.rational = true;
  const double arcX[3] = {1, 1, 0}, arcY[3] = {0, 1, 1}, arcW[3] = {1, kHalfRoot2, 1};
  for (int i = 0; i < 3; ++i)
    for (const auto& [x, z, w] : p.poles) {
      const double weight = arcW[i] * w;
      r.vertices.insert(r.vertices.end(), {x * arcX[i] * weight, x * arcY[i] * weight, z * weight, weight});
    }
  r.uKnots = {0, 1};
  r.uMultiplicities = {3, 3};
  r.vKnots = p.knots;
  r.vMultiplicities = p.multiplicities;
  return BSplineSurface::make(r).surface;
}

Profile segment(double x0, double z0, double x1, double z1) { return {1, {{x0, z0, 1}, {x1, z1, 1}}, {0, 1}, {2, 2}}; }

// A quarter circle of radius r about (c, 0), from (c + r, 0) up to (c, r).
Profile quarterArc(double c, double r) {
  return {2, {{c + r, 0, 1}, {c + r, r, kHalfRoot2}, {c, r, 1}}, {0, 1}, {3, 3}};
}

ZORQMILTag surfaceOfFace(ZORQMILTag face) {
  ZORQMILTag s = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &s), ZORQMIL_OK);
  return s;
}

class Simplify : public RepairSession {};

TEST_F(Simplify, SurfacesOfRevolutionBecomeAnalytic) {
  struct Case {
    const char* name;
    std::shared_ptr<const Surface> spline;
    int becomes;
    double area;
  };
  const double R = 2, h = 3, r = 0.5;
  const double slant = std::hypot(1.0, h);
  const std::vector<Case> cases{
      {"plane", roof(0, 0.0), ZORQMIL_CLASS_PLANE, 1.0},
      {"cylinder", quarterTurn(segment(R, 0, R, h)), ZORQMIL_CLASS_CYLINDER, pi / 2 * R * h},
      {"cylinder facing its axis", quarterTurn(segment(R, h, R, 0)), ZORQMIL_CLASS_CYLINDER, pi / 2 * R * h},
      {"cone", quarterTurn(segment(R, 0, R + 1, h)), ZORQMIL_CLASS_CONE, pi / 4 * (2 * R + 1) * slant},
      {"sphere", quarterTurn(quarterArc(0, R)), ZORQMIL_CLASS_SPHERE, pi / 2 * R * R},
      {"torus", quarterTurn(quarterArc(R, r)), ZORQMIL_CLASS_TORUS, pi / 2 * r * (R * pi / 2 + r)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.spline);
    const ZORQMILTag sheet = sheetOver(c.spline);
    const ZORQMILTag face = facesOf(sheet).front();
    ASSERT_NEAR(measure(face).amount, c.area, 1e-8) << "the fixture itself";
    int n = -1;
    ZORQMILTag* replaced = nullptr;
    ASSERT_EQ(ZORQMILBodySimplifyGeometry(sheet, true, &n, &replaced), ZORQMIL_OK);
    ASSERT_GE(n, 1);
    const std::vector<ZORQMILTag> made(replaced, replaced + n);
    ZORQMILMemoryRelease(replaced);
    const ZORQMILTag surface = surfaceOfFace(face);
    EXPECT_NE(std::find(made.begin(), made.end(), surface), made.end());
    int cls = ZORQMIL_CLASS_NONE;
    ASSERT_EQ(ZORQMILEntityGetClass(surface, &cls), ZORQMIL_OK);
    EXPECT_EQ(cls, c.becomes);
    // The new surface passes through the old one everywhere.
    const auto now = surfaceOf(runningSession()->store, surface);
    const Span span = c.spline->range().span();
    for (double fu : {0.0, 0.3, 0.7, 1.0})
      for (double fv : {0.0, 0.45, 1.0})
        EXPECT_LE(now->nearest(c.spline->point(span.u.at(fu), span.v.at(fv))).distance, 1e-8);
    // The face still faces the way it did: against the new surface where that runs the other way.
    const UV mid{span.u.at(0.5), span.v.at(0.5)};
    const Vec3 p = c.spline->point(mid.u, mid.v);
    const UV there = now->nearest(p).uv;
    const double facing = Face(runningSession()->store, face).sense() ? 1.0 : -1.0;
    EXPECT_GT(facing * dot(now->normal(there.u, there.v), c.spline->normal(mid.u, mid.v)), 0.99);
    EXPECT_NEAR(measure(face).amount, c.area, 1e-8);
    for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
    for (ZORQMILTag e : edgesOf(sheet)) {
      ZORQMILTag curve = 0;
      ASSERT_EQ(ZORQMILEdgeGetCurve(e, &curve), ZORQMIL_OK);
      ASSERT_EQ(ZORQMILEntityGetClass(curve, &cls), ZORQMIL_OK);
      EXPECT_TRUE(cls == ZORQMIL_CLASS_LINE || cls == ZORQMIL_CLASS_CIRCLE) << cls;
    }
  }
}

// A tolerant edge has only its coedge's curve on the old surface: that curve is projected anew
// onto the cylinder, and still runs along the edge's line.
TEST_F(Simplify, ParameterCurvesOfTolerantEdgesAreProjectedOntoTheNewSurface) {
  const double R = 2, h = 3;
  const auto spline = quarterTurn(segment(R, 0, R, h));
  const ZORQMILTag sheet = sheetOver(spline);
  Store& store = runningSession()->store;
  // The side at u = 0 is the line x = R, y = 0; it becomes tolerant with a straight (u, v) curve.
  Edge side;
  for (Edge e : Body(store, sheet).edges())
    if (norm(spline->point(0, 0.5) - curveOf(store, e.curve())->nearest(spline->point(0, 0.5)).point) < 1e-9) side = e;
  ASSERT_TRUE(side);
  const Coedge fin = *side.coedges().begin();
  auto at = [&](Vertex v) {
    const Coords3 p = store.get<PointData>(v.point())->position;
    return spline->nearest({p[0], p[1], p[2]}).uv;
  };
  const UV from = at(fin.start()), to = at(fin.end());
  BSplineCurveRecord line;
  line.degree = 1;
  line.coordinates = 2;
  line.vertices = {from.u, from.v, to.u, to.v};
  line.knots = {0, 1};
  line.multiplicities = {2, 2};
  const int pcurve =
      createCurve(store, ZORQMIL_CLASS_SP_CURVE, SurfaceParameterCurve::make(spline, BSplineCurve::make(line).curve))
          .value;
  store.modifyData<CoedgeData>(
      fin.tag(), [&](CoedgeData& d) { d.pcurve = pcurve, d.pcurveLow = 0, d.pcurveHigh = 1, d.pcurveSense = true; });
  store.modifyData<EdgeData>(side.tag(), [&](EdgeData& d) { d.curve = 0, d.tolerance = 1e-7; });
  ASSERT_TRUE(faultCodes(sheet).empty());

  int n = -1;
  ASSERT_EQ(ZORQMILBodySimplifyGeometry(sheet, true, &n, nullptr), ZORQMIL_OK);
  const ZORQMILTag face = facesOf(sheet).front(), cylinder = surfaceOfFace(face);
  int cls = 0;
  ASSERT_EQ(ZORQMILEntityGetClass(cylinder, &cls), ZORQMIL_OK);
  EXPECT_EQ(cls, ZORQMIL_CLASS_CYLINDER);
  auto projected = std::dynamic_pointer_cast<const SurfaceParameterCurve>(curveOf(store, fin.pcurve()));
  ASSERT_TRUE(projected);
  EXPECT_EQ(projected->surface(), surfaceOf(store, cylinder));
  const CoedgeData& d = fin.data();
  for (double f : {0.0, 0.25, 0.5, 1.0}) {
    const Vec3 p = projected->point(d.pcurveLow + f * (d.pcurveHigh - d.pcurveLow));
    EXPECT_NEAR(std::hypot(p.x - R, p.y), 0, 1e-8) << f;
  }
  EXPECT_NEAR(measure(face).amount, pi / 2 * R * h, 1e-8);
  for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
}

// A closed rational spline that is a whole circle becomes a circle, the wire's edge going once round.
TEST_F(Simplify, ClosedSplineOfAWireBecomesACircle) {
  Store& store = runningSession()->store;
  const double R = 1.5;
  BSplineCurveRecord r;
  r.degree = 2;
  r.rational = true;
  const double corners[9][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (int i = 0; i < 9; ++i) {
    const double w = i % 2 ? kHalfRoot2 : 1.0;
    r.vertices.insert(r.vertices.end(), {R * corners[i][0] * w, R * corners[i][1] * w, 0.0, w});
  }
  r.knots = {0, 1, 2, 3, 4};
  r.multiplicities = {3, 2, 2, 2, 3};
  const int curve = createCurve(store, ZORQMIL_CLASS_BCURVE, BSplineCurve::make(r).curve).value;
  const ZORQMILDomain all{0, 4};
  ZORQMILTag wire = 0;
  ASSERT_EQ(ZORQMILCreateWireBodyFromCurve(curve, &all, &wire), ZORQMIL_OK);
  int n = -1;
  ASSERT_EQ(ZORQMILBodySimplifyGeometry(wire, true, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 1);
  const Edge e = *Body(store, wire).edges().begin();
  EXPECT_EQ(store.classOf(e.curve()), ZORQMIL_CLASS_CIRCLE);
  EXPECT_NEAR(curveOf(store, e.curve())->length({e.low(), e.high()}), 2 * pi * R, 1e-9);
  for (int code : faultCodes(wire)) ADD_FAILURE() << "fault " << code;
}

// Split at its kink, the tube's two faces are a cylinder and a cone, each over its own span of
// the one spline; every edge is a circle.
TEST_F(Simplify, FacesCutAtATangentBreakBecomeAnalyticEach) {
  const ZORQMILTag sheet = sheetOver(kinkedTube());
  ASSERT_EQ(ZORQMILBodySplitAtG1Discontinuity(sheet), ZORQMIL_OK);
  int n = -1;
  ASSERT_EQ(ZORQMILBodySimplifyGeometry(sheet, true, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 5) << "two surfaces, three circles";
  std::map<int, double> areas;
  for (ZORQMILTag f : facesOf(sheet)) {
    int cls = 0;
    ASSERT_EQ(ZORQMILEntityGetClass(surfaceOfFace(f), &cls), ZORQMIL_OK);
    areas[cls] = measure(f).amount;
  }
  EXPECT_NEAR(areas[ZORQMIL_CLASS_CYLINDER], 2 * pi, 1e-7);
  EXPECT_NEAR(areas[ZORQMIL_CLASS_CONE], 3 * std::sqrt(2.0) * pi, 1e-7);
  for (ZORQMILTag e : edgesOf(sheet)) {
    ZORQMILTag curve = 0;
    int cls = 0;
    ASSERT_EQ(ZORQMILEdgeGetCurve(e, &curve), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILEntityGetClass(curve, &cls), ZORQMIL_OK);
    EXPECT_EQ(cls, ZORQMIL_CLASS_CIRCLE);
  }
  for (int code : faultCodes(sheet)) ADD_FAILURE() << "fault " << code;
}

// A twisted plate (a hyperbolic paraboloid) is no analytic form, and its straight sides stay its
// own iso-curves; a plain cube is left as it is.
TEST_F(Simplify, FreeFormGeometryIsLeftAlone) {
  BSplineSurfaceRecord r;
  r.uDegree = r.vDegree = 1;
  r.uCount = r.vCount = 2;
  r.vertices = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
  r.uKnots = r.vKnots = {0, 1};
  r.uMultiplicities = r.vMultiplicities = {2, 2};
  const ZORQMILTag sheet = sheetOver(BSplineSurface::make(r).surface);
  const ZORQMILTag face = facesOf(sheet).front(), before = surfaceOfFace(face);
  int n = -1;
  ASSERT_EQ(ZORQMILBodySimplifyGeometry(sheet, true, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(surfaceOfFace(face), before);
  EXPECT_TRUE(faultCodes(sheet).empty());
  const ZORQMILTag cube = makeCube(true).body;
  ASSERT_EQ(ZORQMILBodySimplifyGeometry(cube, false, &n, nullptr), ZORQMIL_OK);
  EXPECT_EQ(n, 0) << "analytic already";
  EXPECT_EQ(ZORQMILBodySimplifyGeometry(face, true, &n, nullptr), ZORQMIL_ERR_WRONG_CLASS);
  EXPECT_EQ(ZORQMILBodySimplifyGeometry(0, true, &n, nullptr), ZORQMIL_ERR_NOT_AN_ENTITY);
}

}  // namespace
}  // namespace kernel::testing
