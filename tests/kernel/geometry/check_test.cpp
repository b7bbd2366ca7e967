// The geometry self-checks: one small faulty curve or surface per fault, and sound ones.
#include <gtest/gtest.h>

#include "geometry/analytic_curves.h"
#include "geometry/analytic_surfaces.h"
#include "geometry/bspline_curve.h"
#include "geometry/bspline_surface.h"
#include "geometry/check.h"
#include "geometry/derived_curves.h"
#include "geometry_cases.h"

namespace kernel {
namespace {

CurveRef polyline(const std::vector<Vec3>& points) { return BSplineCurve::make(polylineRecord(points)).curve; }

// Keeps the order and any repeats, so a comparison also fails on a fault reported twice.
std::vector<int> codes(const std::vector<GeometryFault>& faults) {
  std::vector<int> out;
  for (const GeometryFault& f : faults) out.push_back(f.code);
  return out;
}

GeometryCheckOptions withoutBreaks() {
  GeometryCheckOptions o;
  // Corners count as fault 31 while this is on; with it off, a polyline can be tested for the
  // other faults alone.
  o.tangentBreaks = false;
  return o;
}

// A 2D curve on a sphere running past the pole's latitude.
CurveRef offSphere() {
  BSplineCurveRecord r;
  r.degree = 1;
  r.coordinates = 2;
  // The vertices are the (u, v) pairs (0, 0) and (1, 2); v passes the pole's π/2 at about t =
  // 0.785.
  r.vertices = {0, 0, 1, 2};
  r.knots = {0, 1};
  r.multiplicities = {2, 2};
  return SurfaceParameterCurve::make(Sphere::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1),
                                     BSplineCurve::make(r).curve);
}

TEST(CurveCheck, FindsEachFaultAndPassesSoundCurves) {
  struct Case {
    const char* what;
    CurveRef curve;
    std::vector<int> faults;
  };
  // The crossing case meets itself where the leg (0, 0)-(1, 1) cuts the leg (1, 0)-(0, 1). The
  // unbounded line has to pass although its range has no ends to measure against the size box.
  const Case cases[] = {
      {"polyline with corners", polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}), {}},
      {"circle", Circle::make(Frame({0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 1), {}},
      {"unbounded line", Line::make({0, 0, 0}, {1, 0, 0}), {}},
      {"coincident vertices", polyline({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 1, 0}}), {27}},
      {"shorter than the precision", polyline({{0, 0, 0}, {1e-9, 0, 0}}), {27}},
      {"crossing itself", polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}), {26}},
      {"outside the size box", polyline({{0, 0, 0}, {600, 0, 0}}), {16}},
      {"off its sphere's latitudes", offSphere(), {16}},
  };
  for (const Case& c : cases) {
    // A null curve stops the test here, before the dereference below.
    ASSERT_TRUE(c.curve) << c.what;
    EXPECT_EQ(codes(checkCurve(*c.curve, withoutBreaks())), c.faults) << c.what;
  }
}

TEST(CurveCheck, GivesTheCrossingPointAndTheCorners) {
  const auto crossing = checkCurve(*polyline({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}), withoutBreaks());
  ASSERT_EQ(crossing.size(), 1u);
  EXPECT_TRUE(crossing[0].hasPoint);
  EXPECT_LT(distance(crossing[0].point, {0.5, 0.5, 0}), 1e-9);
  // The default options leave the break check on. The path has a single inner vertex, so exactly
  // one corner is due.
  const auto corners = checkCurve(*polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  ASSERT_EQ(codes(corners), std::vector<int>{31});
  EXPECT_LT(distance(corners[0].point, {1, 0, 0}), 1e-12);
}

TEST(CurveCheck, ReportsNoMoreThanAsked) {
  GeometryCheckOptions one;
  one.maxFaults = 1;
  // This path has a doubled vertex, a crossing at (0.5, 0.5) and corners; with room for one fault,
  // the doubled vertex (27) has to be the one reported.
  const auto faults = checkCurve(*polyline({{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}), one);
  EXPECT_EQ(codes(faults), std::vector<int>{27});
}

// Rows follow u and the points within a row follow v, both one unit of parameter apart.
SurfaceRef net(const std::vector<std::vector<Vec3>>& rows) {
  return BSplineSurface::make(bilinearNetRecord(rows)).surface;
}

TEST(SurfaceCheck, FindsEachFaultAndPassesSoundSurfaces) {
  struct Case {
    const char* what;
    SurfaceRef surface;
    std::vector<int> faults;
  };
  // A side collapsed exactly is a pole and sound; one 1e-7 long is not a pole and gives 27. On the
  // folded profile, v = 0.5 and v = 3.5 both land on x = 1, y = 0.
  std::vector<Case> cases = {
      {"square", net({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}}), {}},
      {"side collapsed to a pole", net({{{0, 0, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 1, 0}}}), {}},
      {"side nearly collapsed", net({{{0, 0, 0}, {0, 1, 0}}, {{1e-7, 0, 0}, {1, 1, 0}}}), {27}},
      // A looping profile extruded: every line of constant u crosses itself at x = 1, y = 0.
      {"folded over itself",
       net({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, -1, 0}},
            {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, -1, 1}}}),
       {26}},
      {"outside the size box", net({{{0, 0, 0}, {0, 1, 0}}, {{700, 0, 0}, {700, 1, 0}}}), {16}},
  };
  for (const SurfaceCase& c : everySurface()) cases.push_back({c.name.c_str(), c.surface, {}});
  for (const Case& c : cases) {
    ASSERT_TRUE(c.surface) << c.what;
    EXPECT_EQ(codes(checkSurface(*c.surface, withoutBreaks())), c.faults) << c.what;
  }
}

}  // namespace
}  // namespace kernel
