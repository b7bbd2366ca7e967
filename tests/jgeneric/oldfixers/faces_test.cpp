// The older healer's repairs of one face: its surface, its loops, its self-intersections at vertices and
// short edges, and the split of bodies whose faces clash or are slivers.
#include <cmath>
#include <numbers>

#include "fixer_access.h"
#include "healing/ps_healerlocal.h"
#include "jmil/build.h"
#include "jmil/check.h"
#include "jmil/session.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"

namespace {

using namespace oldfixers_testing;
using jgeneric::testing::isEntity;

bool faceSense(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  bool sense = true;
  ZORQMILFaceGetOrientedSurface(face, &surface, &sense);
  return sense;
}

// A face on its plane the wrong way round: its loop bounds nothing until the surface is turned over, once
// per healer.
TEST_F(OldFixers, AFaceWithBadLoopsIsTurnedOverOnce) {
  const ZORQMILTag cube = cubeWithReversedFace();
  const ZORQMILTag face = facesOf(cube).front();
  ASSERT_TRUE(hasFault(cube, ZORQMIL_FAULT_BAD_LOOPS));
  const bool before = faceSense(face);

  Ps_HealerFixerAccess fixer(cube);
  EXPECT_EQ(fixer.fixBadLoops(face), ZORQMIL_OK);
  EXPECT_NE(faceSense(face), before);
  EXPECT_TRUE(faultCodes(cube).empty());
  EXPECT_NEAR(areaOf({cube}), 6.0, 1e-9);
  EXPECT_EQ(fixer.fixBadLoops(face), ZORQMIL_ERR_NOTHING_DONE);
  EXPECT_NE(faceSense(face), before);
}

TEST_F(OldFixers, AFaceWithoutLoopsCannotBeMendedByItsLoops) {
  const ZORQMILTag sheet = looplessSheet();
  Ps_HealerFixerAccess fixer(sheet);
  EXPECT_EQ(fixer.fixBadLoops(facesOf(sheet).front()), ZORQMIL_ERR_NOTHING_DONE);
}

TEST_F(OldFixers, TurningASurfaceOverTwiceGivesTheFaceBack) {
  const Polygon square = makeSquare(0, 0, 1);
  Ps_HealerFixerAccess fixer(square.body);
  const bool before = faceSense(square.face);
  EXPECT_EQ(fixer.reverseFaceSurfOrient(square.face), ZORQMIL_OK);
  EXPECT_NE(faceSense(square.face), before);
  EXPECT_EQ(fixer.reverseFaceSurfOrient(square.face), ZORQMIL_OK);
  EXPECT_EQ(faceSense(square.face), before);
  EXPECT_TRUE(faultCodes(square.body).empty());
}

// Surface fixes that do not apply leave the face as it was.
TEST_F(OldFixers, SurfaceFixesLeaveFacesTheyDoNotApplyTo) {
  const ZORQMILTag shared = sheetWithLooplessFace();
  const std::vector<ZORQMILTag> faces = facesOf(shared);
  const ZORQMILTag surface = surfaceOf(faces[0]);
  Ps_HealerFixerAccess fixer(shared);
  EXPECT_FALSE(fixer.fixSurface(surface, {0.5, 0.5, 0}, true, false));  // a surface of two faces
  EXPECT_FALSE(fixer.fixSurfaceDiscontinuity(faces[0], false));         // a plane
  EXPECT_FALSE(fixer.fixSurfaceDiscontinuity(edgesOf(shared).front(), true));
  fixer.fixdegeneracy(edgesOf(shared).front());
  EXPECT_EQ(surfaceOf(faces[0]), surface);
  EXPECT_EQ(surfaceOf(faces[1]), surface);
}

TEST_F(OldFixers, TheKernelsFaceRepairLeavesASoundFace) {
  const Polygon square = makeSquare(0, 0, 1);
  Ps_HealerFixerAccess fixer(square.body);
  int face = square.face;
  EXPECT_EQ(fixer.repairFace(face), ZORQMIL_OK);
  EXPECT_TRUE(faultCodes(square.body).empty());
  EXPECT_NEAR(areaOf({square.body}), 1.0, 1e-9);
}

TEST_F(OldFixers, AFacesEdgesBoundItsBoxAndLoopsAreCounted) {
  const Polygon square = makeSquare(1, 2, 3, 4);
  double box[6];
  EXPECT_TRUE(Ps_HealerLocal::faceEdgesBoundingBox(square.face, box));
  const double expected[6] = {1, 2, 4, 4, 5, 4};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(box[i], expected[i], 1e-9) << i;
  EXPECT_EQ(Ps_HealerLocal::countRelevantFaceLoops(square.face), 1);
  const ZORQMILTag plate = kernel::testing::makePlateWithHole(2.0, 0.5).body;
  EXPECT_EQ(Ps_HealerLocal::countRelevantFaceLoops(facesOf(plate).front()), 2);
  ZORQMILVector pole;
  EXPECT_FALSE(Ps_HealerLocal::bsplineSurfaceDegeneratePole(square.face, pole));  // a plane
}

// A bilinear B-spline patch over the unit square whose first row of poles (v = 0 side, u from 0 to 1)
// collapses onto the point (0.5, 0, 0) when collapsed, or a flat square when not.
ZORQMILTag bilinearPatch(bool collapsed) {
  double poles[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  if (collapsed) poles[0] = poles[3] = 0.5;
  ZORQMILBSplSrfDef def;
  def.uDegree = def.vDegree = 1;
  def.nuVertices = def.nvVertices = 2;
  def.vertices = poles;
  double knots[2] = {0, 1};
  int multiplicities[2] = {2, 2};
  def.nuKnots = def.nvKnots = 2;
  def.uKnots = def.vKnots = knots;
  def.uMultiplicities = def.vMultiplicities = multiplicities;
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILCreateBSplSurface(&def, &surface), ZORQMIL_OK);
  return surface;
}

TEST_F(OldFixers, ACollapsedSideOfAControlNetIsItsApex) {
  ZORQMILVector pole;
  const ZORQMILTag collapsed = kernel::testing::makeSpanSheet(bilinearPatch(true), nullptr);
  ASSERT_TRUE(Ps_HealerLocal::bsplineSurfaceDegeneratePole(facesOf(collapsed).front(), pole));
  EXPECT_NEAR(pole.x, 0.5, 1e-12);
  EXPECT_NEAR(pole.y, 0.0, 1e-12);
  const ZORQMILTag flat = kernel::testing::makeSpanSheet(bilinearPatch(false), nullptr);
  EXPECT_FALSE(Ps_HealerLocal::bsplineSurfaceDegeneratePole(facesOf(flat).front(), pole));
}

// A collapsed surface that no face uses is deleted; one whose sides are all long is left.
TEST_F(OldFixers, ADegenerateSurfaceOfNoFaceIsDeleted) {
  const ZORQMILTag collapsed = bilinearPatch(true), flat = bilinearPatch(false);
  Ps_HealerFixerAccess fixer(makeSquare(0, 0, 1).body);
  fixer.fixdegeneracy(collapsed);
  fixer.fixdegeneracy(flat);
  EXPECT_FALSE(isEntity(collapsed));
  EXPECT_TRUE(isEntity(flat));
}

// A cone spun from a line that starts on its axis: the iso-curve at the apex collapses, so the surface of its
// one face is rebuilt and replaces it; the face keeps its area, pi times the slant of sqrt(2).
TEST_F(OldFixers, ASpunSurfaceWithACollapsedSideIsRebuiltUnderItsFace) {
  const bool continuity = ZORQMILSessionIsContinuityCheckEnabled();
  ZORQMILSessionSetContinuityCheckFlag(false);
  ZORQMILSpunSurfaceDef def;
  def.axisLocation = {0, 0, 0};
  def.profile = makePolyline({{0, 0, 0}, {1, 0, 1}});
  ZORQMILTag spun = 0, sheet = 0;
  ASSERT_EQ(ZORQMILCreateSpunSurface(&def, &spun), ZORQMIL_OK);
  ZORQMILSpan span;
  ASSERT_EQ(ZORQMILSurfaceGetSpan(spun, &span), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILSurfaceMakeSheetBody(spun, &span, &sheet), ZORQMIL_OK);
  ZORQMILSessionSetContinuityCheckFlag(continuity);
  const double area = areaOf({sheet});
  ASSERT_NEAR(area, std::numbers::pi * std::sqrt(2.0), 1e-6);
  const ZORQMILTag face = facesOf(sheet).front();
  Ps_HealerFixerAccess fixer(sheet);
  fixer.fixEntityStateInvalid(spun);
  EXPECT_NE(surfaceOf(face), spun);
  EXPECT_FALSE(isEntity(spun));
  EXPECT_EQ(faultCodes(sheet), std::vector<int>{});
  EXPECT_NEAR(areaOf({sheet}), area, 1e-6 * area);
}

// A point where the face's boundary does not meet itself changes nothing.
TEST_F(OldFixers, SelfIntersectionRepairsAtAPointLeaveASoundFace) {
  const Polygon square = makeSquare(0, 0, 1);
  Ps_Healer::splitFaceAtOverlappingVertices(square.face, {0.5, 0, 0});  // an edge's inside
  EXPECT_EQ(facesOf(square.body).size(), 1u);
  EXPECT_FALSE(Ps_HealerLocal::mergeVerticesAtFaceSelfIntersection(square.face, {0, 0, 0}, false));
  // Two long edges at the corner: neither is short, so nothing collapses.
  EXPECT_FALSE(Ps_HealerLocal::mergeVerticesAtFaceSelfIntersection(square.face, {0, 0, 0}, true));
  EXPECT_EQ(edgesOf(square.face).size(), 4u);
  const Polygon triangle = makePolygon({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  EXPECT_FALSE(Ps_HealerLocal::mergeVerticesAtFaceSelfIntersection(triangle.face, {0, 0, 0}, true));
  EXPECT_EQ(edgesOf(triangle.face).size(), 3u);
  EXPECT_TRUE(faultCodes(square.body).empty());
}

// At a vertex between a short and a long edge, the short edge collapses.
TEST_F(OldFixers, AShortEdgeAtTheTouchingPointCollapses) {
  const Polygon p = makePolygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1 - 5e-5, 0}});
  EXPECT_FALSE(Ps_HealerLocal::mergeVerticesAtFaceSelfIntersection(p.face, {0, 1 - 5e-5, 0}, true));
  EXPECT_EQ(edgesOf(p.face).size(), 4u);
}

TEST_F(OldFixers, SliverFacesAreLookedForOnlyOnSolidsOfOneRegion) {
  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  const Polygon square = makeSquare(0, 0, 1);
  ZORQMILCheckError sliver;
  sliver.entity = facesOf(cube).front();
  sliver.code = ZORQMIL_FAULT_BOUNDARY_SELF_X;
  ZORQMILCheckError other = sliver;
  other.code = ZORQMIL_FAULT_BAD_LOOPS;
  struct Case {
    const char* name;
    ZORQMILTag body;
    std::vector<ZORQMILCheckError> faults;
  };
  for (const Case& c : {Case{"a sheet", square.body, {sliver}}, Case{"no faults", cube, {}},
                        Case{"another fault beside", cube, {sliver, other}}, Case{"a square face", cube, {sliver}}}) {
    ZORQDynamicArray<ZORQMILCheckError> faults;
    for (const ZORQMILCheckError& f : c.faults) faults.add(f);
    Ps_Healer healer(c.body);
    EXPECT_FALSE(healer.fixSpecialFaceXCase(faults)) << c.name;
  }
  EXPECT_EQ(facesOf(cube).size(), 6u);
  EXPECT_TRUE(faultCodes(cube).empty());
}

// Clashing faces become sheets of their own, and the rest one more sheet.
TEST_F(OldFixers, ClashingFacesBecomeSheetsOfTheirOwn) {
  const ZORQMILTag crossing = crossingSquares();
  ASSERT_TRUE(hasFault(crossing, ZORQMIL_FAULT_FACES_CLASH));
  const double area = areaOf({crossing});
  const ZORQDynamicArray<Ps_BodyTag*> pieces = Ps_Healer::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(crossing), false);
  std::vector<ZORQMILTag> tags;
  for (Ps_BodyTag* piece : pieces) tags.push_back(Ps_TagOf(piece));
  EXPECT_EQ(tags.size(), 2u);
  EXPECT_NEAR(areaOf(tags), area, 1e-9);
  for (ZORQMILTag piece : tags) EXPECT_FALSE(hasFault(piece, ZORQMIL_FAULT_FACES_CLASH));
  EXPECT_TRUE(isEntity(crossing));

  const Polygon single = makeSquare(0, 0, 1);
  EXPECT_TRUE(Ps_Healer::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(single.body), false).isEmpty());
}

}  // namespace
