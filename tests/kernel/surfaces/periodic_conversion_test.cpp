// Conversion over spans that go once round a period: the B-spline closes the way its surface
// does, so a face covering a whole cylinder, cone, sphere or torus stays valid on it.
#include <functional>
#include <numbers>
#include <vector>

#include "shapes.h"
#include "support/kernel/readings.h"
#include "support/kernel/test_bodies.h"

namespace kernel::testing_geometry {
namespace {

using std::numbers::pi;
using PeriodicConversion = GeometrySession;
using kernel::testing::facesOf;
using kernel::testing::faultCodes;

constexpr double kTolerance = 1e-6;

struct Measure {
  double volume = 0, area = 0;
};

Measure measureOf(ZORQMILTag body) {
  Measure m;
  ZORQMILTplgyMassPropsOpt options{2, 1, 0, false};
  double mass = 0, centre[3];
  EXPECT_EQ(ZORQMILGetMassProps(1, &body, 0.0, &options, &m.volume, &mass, centre, nullptr, &m.area, false),
            ZORQMIL_OK);
  return m;
}

bool periodic(ZORQMILTag surface, int direction) {
  ZORQMILParamDef params[2];
  EXPECT_EQ(ZORQMILSurfaceGetParametrization(surface, params), ZORQMIL_OK);
  return params[direction].periodicity == ZORQMIL_PARAM_PERIODIC;
}

// Each face's surface replaced by its B-spline over the face's span, as the component converts.
void convertEveryFace(ZORQMILTag body) {
  for (ZORQMILTag face : facesOf(body)) {
    ZORQMILTag surface = 0, bspline = 0;
    bool sense = true, exact = false;
    ASSERT_EQ(ZORQMILFaceGetOrientedSurface(face, &surface, &sense), ZORQMIL_OK);
    ZORQMILSpan span;
    ASSERT_EQ(ZORQMILFaceGetSpan(face, &span), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(surface, &span, false, true, kTolerance, &bspline, &exact), ZORQMIL_OK);
    for (int direction : {0, 1})
      EXPECT_EQ(periodic(bspline, direction),
                periodic(surface, direction) &&
                    (direction == 0 ? span.umax - span.umin : span.vmax - span.vmin) >= 2 * pi - 1e-9)
          << "face " << face << ", direction " << direction;
    ASSERT_EQ(ZORQMILTplgyDeleteGeom(face), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILFacesAttachSurfaces(1, &face, &bspline, &sense), ZORQMIL_OK);
  }
}

struct Solid {
  const char* name;
  std::function<ZORQMILTag()> make;
  Measure exact;
};

class EveryWholeFace : public PeriodicConversion, public ::testing::WithParamInterface<Solid> {};

// Without a seam split the curved faces go round the whole period: no seam edge (the cylinder, the
// ball and the ring), or one met twice (the seamed cylinder), or a rim closed at the apex (the cone).
TEST_P(EveryWholeFace, StaysValidWithItsVolumeAndAreaOnItsBSplines) {
  const Solid& c = GetParam();
  const ZORQMILTag body = c.make();
  ASSERT_EQ(faultCodes(body), std::vector<int>{});
  convertEveryFace(body);
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
  const Measure after = measureOf(body);
  EXPECT_NEAR(after.volume, c.exact.volume, 1e-5 * c.exact.volume);
  EXPECT_NEAR(after.area, c.exact.area, 1e-5 * c.exact.area);
}

using namespace kernel::testing;
INSTANTIATE_TEST_SUITE_P(
    Solids, EveryWholeFace,
    ::testing::Values(Solid{"cylinder", [] { return makeSolidCylinder(1.0, 2.0).body; }, {2 * pi, 6 * pi}},
                      Solid{"seamed_cylinder", [] { return makeSeamedCylinder(1.0, 2.0).body; }, {2 * pi, 6 * pi}},
                      Solid{"cone", [] { return makeSolidCone(1.0, 1.0).body; }, {pi / 3, pi*(std::sqrt(2.0) + 1)}},
                      Solid{"sphere", [] { return makeSolidSphere(1.5).body; }, {4.5 * pi, 9 * pi}},
                      Solid{"torus", [] { return makeSolidTorus(3.0, 1.0).body; }, {6 * pi * pi, 12 * pi* pi}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fit keeps the surface's parameters on both sides of its seam and beyond it, and is as smooth
// across the seam as anywhere else: no tangent break is found there.
TEST_F(PeriodicConversion, AWholePeriodFitKeepsItsParametersAcrossTheSeam) {
  struct Case {
    const char* name;
    ZORQMILTag surface;
    ZORQMILSpan span;
  };
  const Case cases[] = {
      {"cylinder", makeSurface(SurfaceKind::Cylinder, 2.0), {0, -1, 2 * pi, 3}},
      {"sphere", makeSphere(1.5), {0, -pi / 2, 2 * pi, pi / 2}},
      {"torus from half way round", makeSurface(SurfaceKind::Torus, 1.0), {pi, -pi, 3 * pi, pi}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZORQMILTag fit = 0;
    bool exact = true;
    ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(c.surface, &c.span, false, false, kTolerance, &fit, &exact), ZORQMIL_OK);
    EXPECT_FALSE(exact);
    for (double u : {c.span.umin, c.span.umin + 1e-3, c.span.umax - 1e-3, c.span.umax + 0.4, c.span.umin - 0.3})
      for (double f : {0.0, 0.13, 0.5, 0.81, 1.0}) {
        const double v = c.span.vmin + f * (c.span.vmax - c.span.vmin);
        EXPECT_LT(gap(surfaceAt(fit, u, v), surfaceAt(c.surface, u, v)), kTolerance) << u << ", " << v;
      }
    int nu = -1, nv = -1;
    double *uBreaks = nullptr, *vBreaks = nullptr;
    ASSERT_EQ(ZORQMILBSurfaceFindG1Discontinuity(fit, &nu, &uBreaks, &nv, &vBreaks), ZORQMIL_OK);
    EXPECT_EQ(nu, 0);
    EXPECT_EQ(nv, 0);
    ZORQMILMemoryRelease(uBreaks);
    ZORQMILMemoryRelease(vBreaks);
  }
}

// A periodic B-spline cut round its whole period, from a point off its seam, is the same surface and
// still periodic: an exact cut, not a fit.
TEST_F(PeriodicConversion, AWholePeriodCutOfAPeriodicBSplineStaysPeriodicAndExact) {
  const ZORQMILTag tube = makeSquareTube();
  const ZORQMILSpan round{1.5, 0, 5.5, 1};
  ZORQMILTag cut = 0;
  bool exact = false;
  ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(tube, &round, false, true, 0.0, &cut, &exact), ZORQMIL_OK);
  EXPECT_TRUE(exact);
  EXPECT_TRUE(periodic(cut, 0));
  EXPECT_FALSE(periodic(cut, 1));
  for (double u : {0.0, 1.5, 2.2, 4.0, 5.5, 7.1})
    for (double v : {0.0, 0.6}) EXPECT_LT(gap(surfaceAt(cut, u, v), surfaceAt(tube, u, v)), 1e-12) << u << ", " << v;
}

}  // namespace
}  // namespace kernel::testing_geometry
