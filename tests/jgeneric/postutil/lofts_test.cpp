// Surfaces rebuilt by lofting iso-parameter curves, and from their own B-spline net.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/evaluate.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "postprocessing/ps_postprocesskernel.h"
#include "postprocessing/ps_surfloftutil.h"
#include "postprocessing/ps_surfrecreateutil.h"
#include "postprocessing/zorqsurfaceloftutil.h"
#include "postutil_fixture.h"
#include "support/healing/broken_bodies.h"
#include "topology/ps_entitytag.h"

using namespace postutil_testing;

namespace {

class Lofts : public jgeneric::testing::LoadedComponent {};

constexpr double Radius = 2.0;
constexpr double Height = 2.0;
constexpr double QuarterTurn = std::numbers::pi / 2;

// A B-spline of the cylinder of radius 2 about z over a quarter turn and the height: u the angle, v the height.
ZORQMILTag quarterCylinder() {
  ZORQMILCylinderDef def;
  def.radius = Radius;
  ZORQMILTag cylinder = 0, bspline = 0;
  EXPECT_EQ(ZORQMILCreateCylinder(&def, &cylinder), ZORQMIL_OK);
  const ZORQMILSpan span(0.0, 0.0, QuarterTurn, Height);
  bool exact = false;
  EXPECT_EQ(ZORQMILSurfaceConvertToBSpline(cylinder, &span, true, false, 1e-8, &bspline, &exact), ZORQMIL_OK);
  return bspline;
}

ZORQMILVector at(ZORQMILTag surface, double u, double v) {
  const ZORQMILUVPoint uv{u, v};
  ZORQMILVector p;
  EXPECT_EQ(ZORQMILEvaluateSurface(surface, &uv, 0, 0, false, &p), ZORQMIL_OK);
  return p;
}

// The largest departure from the cylinder over a grid of the surface's span.
// A loft that leaves out the curves about the bad point bridges five steps there, and strays further.
constexpr double BridgedLoft = 1e-4;
double departureFromCylinder(ZORQMILTag surface, double radius = Radius) {
  ZORQMILSpan span;
  EXPECT_EQ(ZORQMILSurfaceGetSpan(surface, &span), ZORQMIL_OK);
  double worst = 0.0;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j) {
      const ZORQMILVector p =
          at(surface, span.umin + i * (span.umax - span.umin) / 12, span.vmin + j * (span.vmax - span.vmin) / 12);
      worst = std::max(worst, std::fabs(std::hypot(p.x, p.y) - radius));
    }
  return worst;
}

constexpr int Steps = 20;
constexpr double Step = QuarterTurn / Steps;
// A bad point between the parameters of index 10 and 11.
const ZORQMILUVPoint badPoint{10.5 * Step, 1.0};

TEST_F(Lofts, LoftThroughIsoCurvesStaysOnTheCylinder) {
  const ZORQMILTag source = quarterCylinder();
  ZORQSurfaceLoftutil loft(source, badPoint, Steps);
  ASSERT_EQ(loft.loftUparam(Steps), ZORQMIL_OK);
  ASSERT_NE(loft.getSurface(), 0);
  EXPECT_LT(departureFromCylinder(loft.getSurface()), BridgedLoft);
  // Curves 9 to 12 lie within two steps of the bad point; the sparse set keeps every other far one.
  EXPECT_EQ(loft.getCurves().count(), 17);
  EXPECT_EQ(loft.getSparseCurves().count(), 7);
  // The fallback through the sparse curves is coarser but still a cylinder.
  ASSERT_EQ(loft.loftUparam(Steps / 2), ZORQMIL_OK);
  EXPECT_LT(departureFromCylinder(loft.getSurface()), 1e-3);
  ASSERT_EQ(loft.loftVparam(Steps), ZORQMIL_OK);  // v-curves are circles: the loft is exact between them
  EXPECT_LT(departureFromCylinder(loft.getSurface()), 1e-8);
  EXPECT_EQ(loft.getCurves().count(), 21 - 4);
}

TEST_F(Lofts, LastCurveLiesAtTheHighEnd) {
  const ZORQMILTag source = quarterCylinder();
  ZORQSurfaceLoftutil loft(source, {0.0, 0.0}, Steps);
  loft.createCrvsSkippingUParamCrv({0.0, 0.0});
  const int last = loft.getCurves().last();
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(last, &domain), ZORQMIL_OK);
  ZORQMILVector p[1];
  ASSERT_EQ(ZORQMILEvaluateCurve(last, domain.low, 0, p), ZORQMIL_OK);
  EXPECT_NEAR(p[0].x, 0.0, 1e-12);
  EXPECT_NEAR(p[0].y, Radius, 1e-12);
}

// The index is fixed: with twice the steps the curve of index 20 still lies at the high end, not half way.
TEST_F(Lofts, CurveOfIndexTwentyLiesAtTheHighEnd) {
  const ZORQMILTag source = quarterCylinder();
  ZORQSurfaceLoftutil loft(source, {0.0, 0.0}, 2 * Steps);
  loft.createCrvsSkippingUParamCrv({0.0, 0.0});
  const int skipped = 3;  // indices 0 to 2 lie within two steps of the bad point
  ASSERT_GT(loft.getCurves().count(), Steps - skipped);
  const int twentieth = loft.getCurves()[Steps - skipped];
  ZORQMILDomain domain;
  ASSERT_EQ(ZORQMILGetCurveDomain(twentieth, &domain), ZORQMIL_OK);
  ZORQMILVector p[1];
  ASSERT_EQ(ZORQMILEvaluateCurve(twentieth, domain.low, 0, p), ZORQMIL_OK);
  EXPECT_NEAR(p[0].x, 0.0, 1e-12);
  EXPECT_NEAR(p[0].y, Radius, 1e-12);
}

TEST_F(Lofts, CurveBuildersOfEveryKind) {
  const ZORQMILTag source = quarterCylinder();
  ZORQSurfaceLoftutil loft(source, badPoint, Steps);
  loft.createCrvsSkippingUErrorCrv();  // no curve fails its check: all 21
  EXPECT_EQ(loft.getCurves().count(), Steps + 1);
  loft.createCrvsWithoutSkippingErrorCrv();
  EXPECT_EQ(loft.getCurves().count(), 11);
  EXPECT_EQ(loft.loftUparam(10), ZORQMIL_OK);  // the step count is 10 now
  EXPECT_EQ(loft.getCurves().count(), 11 - 4);
}

TEST_F(Lofts, LoftAboutAPointInSpace) {
  const ZORQMILTag source = quarterCylinder();
  const ZORQMILVector bad = at(source, badPoint.u, badPoint.v);
  Ps_SurfLoftUtil u(source, bad, Steps, false);
  ASSERT_TRUE(u.loftUparam());
  EXPECT_EQ(u.getCurves().count(), 17);
  EXPECT_LT(departureFromCylinder(u.geSurface()), BridgedLoft);
  Ps_SurfLoftUtil v(source, bad, Steps, true);
  EXPECT_TRUE(v.loftVparam());
  EXPECT_EQ(v.getCurves().count(), Steps + 1);
  EXPECT_LT(departureFromCylinder(v.geSurface()), 1e-5);
}

// The quarter cylinder offset outwards by half a unit: a cylinder of radius 2.5.
ZORQMILTag offsetQuarterCylinder() {
  ZORQMILTag offset = 0;
  EXPECT_EQ(ZORQMILCreateOffsetSurface(0.5, quarterCylinder(), &offset), ZORQMIL_OK);
  return offset;
}

// Skipping failing curves instead of those about the point, or lofting along v, the loft stays on its
// cylinder; an offset surface asked to skip failing curves is lofted through a B-spline of itself, about the
// point.
TEST_F(Lofts, EveryLoftOfTheUtilityStaysOnItsCylinder) {
  struct Case {
    const char* name;
    ZORQMILTag (*make)();
    double radius;
    bool skipFailing, alongU;
    int curves;
    double departure;
  } const cases[] = {
      {"along u, skipping failing curves", quarterCylinder, Radius, true, true, Steps + 1, 1e-5},
      {"offset along u, skipping failing curves", offsetQuarterCylinder, 2.5, true, true, 17, BridgedLoft},
      {"along v about the point", quarterCylinder, Radius, false, false, 17, 1e-5},
  };
  for (const Case& c : cases) {
    const ZORQMILTag source = c.make();
    const ZORQMILVector bad = at(source, badPoint.u, badPoint.v);
    Ps_SurfLoftUtil loft(source, bad, Steps, c.skipFailing);
    EXPECT_TRUE(c.alongU ? loft.loftUparam() : loft.loftVparam()) << c.name;
    ASSERT_NE(loft.geSurface(), 0) << c.name;
    EXPECT_EQ(loft.getCurves().count(), c.curves) << c.name;
    EXPECT_LT(departureFromCylinder(loft.geSurface(), c.radius), c.departure) << c.name;
  }
}

TEST_F(Lofts, SurfaceOfAFaceReplacedOrLeftAsItWas) {
  const ZORQMILTag sheet = rectangleSheet(2.0, 3.0);
  const ZORQMILTag face = facesOf(sheet)[0];
  ZORQMILTag plane = 0, bspline = 0, now = 0;
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &plane), ZORQMIL_OK);
  const ZORQMILSpan span(-1.0, -1.0, 3.0, 4.0);
  bool exact = false;
  ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(plane, &span, true, false, 1e-8, &bspline, &exact), ZORQMIL_OK);
  EXPECT_EQ(ZORQSurfaceLoftutil::psFaceReplaceSurf(face, 0), ZORQMIL_ERR_NOTHING_DONE);
  ASSERT_EQ(ZORQSurfaceLoftutil::psFaceReplaceSurf(face, bspline), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &now), ZORQMIL_OK);
  EXPECT_EQ(now, bspline);
  EXPECT_FALSE(jgeneric::testing::isEntity(plane));
  EXPECT_NEAR(amountOf(face), 6.0, 1e-9);
  EXPECT_TRUE(isClean(sheet));
  // A line is no surface: the attachment fails and the face keeps the one it had.
  EXPECT_NE(ZORQSurfaceLoftutil::psFaceReplaceSurf(face, line({0, 0, 0}, {1, 0, 0})), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILFaceGetSurface(face, &now), ZORQMIL_OK);
  EXPECT_EQ(now, bspline);
  EXPECT_TRUE(isClean(sheet));
}

TEST_F(Lofts, SurfaceRebuiltFromItsNet) {
  auto* source = Ps_AsTag<Ps_SurfaceTag>(quarterCylinder());
  const Ps_SurfRecreateUtil smoothed(source, false, true);
  EXPECT_TRUE(smoothed.isRecreated());
  ASSERT_NE(smoothed.geSurface(), 0);
  EXPECT_LT(departureFromCylinder(smoothed.geSurface()), 1e-6);
  // The cylinder has no pole: settling poles makes nothing.
  const Ps_SurfRecreateUtil poles(source, true, false);
  EXPECT_FALSE(poles.isRecreated());
  EXPECT_EQ(poles.geSurface(), 0);
  // A quarter of a sphere from pole to pole has two: it is rebuilt, still on the sphere.
  ZORQMILSphereDef def;
  def.radius = Radius;
  ZORQMILTag sphere = 0, bspline = 0;
  ASSERT_EQ(ZORQMILCreateSphere(&def, &sphere), ZORQMIL_OK);
  const ZORQMILSpan span(0.0, -std::numbers::pi / 2, QuarterTurn, std::numbers::pi / 2);
  bool exact = false;
  ASSERT_EQ(ZORQMILSurfaceConvertToBSpline(sphere, &span, true, false, 1e-8, &bspline, &exact), ZORQMIL_OK);
  const Ps_SurfRecreateUtil poled(Ps_AsTag<Ps_SurfaceTag>(bspline), true, false);
  EXPECT_TRUE(poled.isRecreated());
  ASSERT_NE(poled.geSurface(), 0);
  const ZORQMILVector p = at(poled.geSurface(), 0.3, 0.3);
  EXPECT_NEAR(std::hypot(p.x, p.y, p.z), Radius, 1e-6);
}

}  // namespace

namespace {

int lengthOf(const ZORQDynamicArray<int>& curves) { return curves.count(); }

// The folded strip's one crossing section is the first iso-curve that fails its check: both utilities leave
// it out and loft the other twenty into the unfolded strip, every section of which is the first one.
TEST_F(Lofts, LoftsLeavingOutTheCrossingSectionUnfoldTheStrip) {
  const ZORQMILTag strip = healing_testing::foldedStrip({10}), unfolded = healing_testing::foldedStrip({});
  ZORQSurfaceLoftutil aboutNoPoint(strip, {-1000.0, -1000.0}, healing_testing::FoldedStripSections);
  ASSERT_EQ(aboutNoPoint.loftUparamForSelfIntxCrv(), ZORQMIL_OK);
  EXPECT_EQ(lengthOf(aboutNoPoint.getCurves()), healing_testing::FoldedStripSections);
  Ps_SurfLoftUtil skippingFailing(strip, {5.0, 5.0, 5.0}, healing_testing::FoldedStripSections, true);
  ASSERT_TRUE(skippingFailing.loftUparam());
  EXPECT_EQ(lengthOf(skippingFailing.getCurves()), healing_testing::FoldedStripSections);
  for (ZORQMILTag lofted : {aboutNoPoint.getSurface(), skippingFailing.geSurface()}) {
    ASSERT_NE(lofted, 0);
    EXPECT_TRUE(Ps_PostProcessKernel::geometryIsClean(lofted));
    ZORQMILSpan span;
    ASSERT_EQ(ZORQMILSurfaceGetSpan(lofted, &span), ZORQMIL_OK);
    for (double u : {0.0, 0.3, 0.5, 0.7, 1.0})
      for (double v : {0.1, 0.4, 0.6, 0.9}) {
        const ZORQMILVector p =
            at(lofted, span.umin + u * (span.umax - span.umin), span.vmin + v * (span.vmax - span.vmin));
        const ZORQMILVector section = at(unfolded, 0.0, span.vmin + v * (span.vmax - span.vmin));
        EXPECT_NEAR(p.x, section.x, 1e-9);
        EXPECT_NEAR(p.z, section.z, 1e-9);
        EXPECT_NEAR(p.y, 2.0 * u, 1e-9);
      }
  }
}

}  // namespace
