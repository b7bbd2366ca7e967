// Face trimming: faces on periodic and offset surfaces are cut to the span they use, without their area or
// validity changing; analytic faces and faces that use their whole surface are left alone; a swap that
// fails leaves the face as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/ps_trimmingutil.h"
#include "support/jgeneric/component.h"
#include "support/kernel/test_bodies.h"
#include "support/preprocessing/measures.h"
#include "topology/ps_bodytag.h"
#include "zorqoption.h"

namespace {

using namespace kernel::testing;
using namespace jgeneric::testing;

class Trimming : public LoadedComponent {};

ZORQMILTag unitSquare() {
  const ZORQMILSpan square{0.0, 0.0, 1.0, 1.0};
  return makeSpanSheet(makeSurface(SurfaceKind::Plane, 1.0), &square);
}

struct TrimCase {
  std::string name;
  std::function<ZORQMILTag()> makeSheet;
  bool cut;
  // The new surface is cut to the face's span in both directions (a spun one keeps its full turn).
  bool toSpan = cut;
};

// Sheets over a part of their surfaces unless said otherwise.
std::vector<TrimCase> trimCases() {
  return {
      {"plane", [] { return halfSheet(makeSurface(SurfaceKind::Plane, 1.0)); }, false},
      {"half cylinder", [] { return halfSheet(makeSurface(SurfaceKind::Cylinder, 1.0)); }, false},
      {"periodic B-spline, whole", [] { return makeSpanSheet(makePeriodicBSpline(1.0), nullptr); }, false},
      {"periodic B-spline, half", [] { return halfSheet(makePeriodicBSpline(1.0)); }, true},
      {"offset of a flat B-spline", [] { return halfSheet(makeOffset(makeFlatBSpline(), 0.25)); }, true},
      {"offset of a periodic B-spline", [] { return halfSheet(makeOffset(makePeriodicBSpline(1.0), 0.25)); }, true},
      // A circle's arc is only approximated by a B-spline, which would move the surface off the edges.
      {"spun circle", [] { return halfSheet(makeSpunCircle()); }, false},
      {"spun line", [] { return halfSheet(makeSpunLine()); }, true, false},
      {"swept periodic profile", [] { return halfSheet(makeSweptPeriodicProfile()); }, true, false},
  };
}

class EveryTrim : public Trimming, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(EveryTrim, CutsOnlyWhatNeedsItAndKeepsTheArea) {
  const ZORQMILTag sheet = GetParam().makeSheet();
  ASSERT_TRUE(isValid(sheet));
  const ZORQMILTag face = firstFace(sheet);
  const ZORQMILTag before = surfaceOf(face);
  const double area = amountOf(sheet);
  Ps_TrimmingUtil().trimFaces(Ps_AsTag<Ps_BodyTag>(sheet));
  const ZORQMILTag after = surfaceOf(face);
  EXPECT_EQ(after != before, GetParam().cut);
  EXPECT_TRUE(isValid(sheet));
  EXPECT_NEAR(amountOf(sheet), area, 1e-6 * area);
  if (GetParam().cut) {
    EXPECT_FALSE(isEntity(before));
  }
  if (GetParam().toSpan) {
    EXPECT_TRUE(spansAgree(surfaceSpan(after), faceSpan(face)));
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, EveryTrim, ::testing::ValuesIn(trimCases()),
                         [](const auto& info) { return testName(info.param.name); });

// An analytic base gives nothing to offset again: the face keeps its offset rather than getting the
// distance twice. (The kernel's sheets on such offsets fail its own check, so only the surface is judged.)
TEST_F(Trimming, OffsetOfAnAnalyticSurfaceIsKept) {
  const ZORQMILTag sheet = halfSheet(makeOffset(makeSurface(SurfaceKind::Cylinder, 1.0), 0.25));
  const ZORQMILTag face = firstFace(sheet);
  const ZORQMILTag before = surfaceOf(face);
  const double area = amountOf(sheet);
  Ps_TrimmingUtil().trimFaces(Ps_AsTag<Ps_BodyTag>(sheet));
  EXPECT_EQ(surfaceOf(face), before);
  EXPECT_NEAR(amountOf(sheet), area, 1e-9);
}

// Asked to, trimming leaves whole an offset whose periodic B-spline base serves more than one face, rather
// than cutting it to the span of one of them; unasked, it cuts the offset of the face it trims.
TEST_F(Trimming, SharedPeriodicOffsetStaysWholeWhenAsked) {
  for (const bool check : {true, false}) {
    Ps_OptionDoc::CheckOffsetBeforeTrimming->SetValue(ZORQValue(check));
    const ZORQMILTag offset = makeOffset(makePeriodicBSpline(1.0), 0.25);
    const ZORQMILTag sheet = halfSheet(offset), other = halfSheet(offset);
    ASSERT_EQ(surfaceOf(firstFace(other)), offset);
    Ps_TrimmingUtil().trimFaces(Ps_AsTag<Ps_BodyTag>(sheet));
    EXPECT_EQ(surfaceOf(firstFace(sheet)) == offset, check) << check;
    EXPECT_EQ(surfaceOf(firstFace(other)), offset) << check;
  }
}

TEST_F(Trimming, SeamSplitSolidKeepsItsVolume) {
  const ZORQMILTag body = makeSeamedCylinder(1.0, 2.0).body;
  const double volume = amountOf(body);
  Ps_TrimmingUtil().trimFaces(Ps_AsTag<Ps_BodyTag>(body));
  EXPECT_TRUE(isValid(body));
  EXPECT_NEAR(amountOf(body), volume, 1e-9);
}

TEST_F(Trimming, NoSurfaceOrADegenerateOneChangesNothing) {
  const ZORQMILTag sheet = halfSheet(makePeriodicBSpline(1.0));
  const ZORQMILTag face = firstFace(sheet);
  const ZORQMILTag before = surfaceOf(face);
  EXPECT_EQ(Ps_TrimmingUtil::psFaceReplaceSurf(face, 0, 1, false), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_EQ(Ps_TrimmingUtil::psFaceReplaceSurf(face, makeDegenerateBSpline(), 1, false), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_EQ(surfaceOf(face), before);
}

TEST_F(Trimming, SwapKeepsOrReversesTheFaceSense) {
  for (const unsigned char sense : {1, 0}) {
    const ZORQMILTag sheet = unitSquare();
    const ZORQMILTag face = firstFace(sheet);
    const bool before = senseOf(face);
    const ZORQMILTag other = makeSurface(SurfaceKind::Plane, 1.0);
    EXPECT_EQ(Ps_TrimmingUtil::psFaceReplaceSurf(face, other, sense, false), ZORQMIL_OK);
    EXPECT_EQ(surfaceOf(face), other);
    EXPECT_EQ(senseOf(face), sense == 1 ? before : !before);
  }
}

TEST_F(Trimming, TolerantCoedgesAreProjectedOntoTheNewSurface) {
  const ZORQMILTag sheet = unitSquare();
  const ZORQMILTag face = firstFace(sheet);
  makeEdgesTolerant(face);
  const double area = amountOf(sheet);
  EXPECT_EQ(Ps_TrimmingUtil::replaceSurfOrKeepFace(face, makeSurface(SurfaceKind::Plane, 1.0)), ZORQMIL_OK);
  EXPECT_TRUE(isValid(sheet));
  EXPECT_NEAR(amountOf(sheet), area, 1e-6 * area);
}

// The projection onto a surface a metre away fails after the first coedge lost its curve: the step puts
// everything back.
TEST_F(Trimming, FailedSwapLeavesTheFaceAsItWas) {
  const ZORQMILTag sheet = unitSquare();
  const ZORQMILTag face = firstFace(sheet);
  makeEdgesTolerant(face);
  const ZORQMILTag before = surfaceOf(face);
  const std::vector<ZORQMILTag> curves = coedgeCurves(face);
  const ZORQMILTag far = makeShiftedPlane(1.0);
  const ZORQMILResult result = Ps_TrimmingUtil::replaceSurfOrKeepFace(face, far);
  EXPECT_NE(result, ZORQMIL_OK);
  EXPECT_NE(result, ZORQMIL_ERR_CHECKS_OFF_ONLY);
  EXPECT_EQ(surfaceOf(face), before);
  EXPECT_EQ(coedgeCurves(face), curves);
  EXPECT_TRUE(isValid(sheet));
}

}  // namespace
