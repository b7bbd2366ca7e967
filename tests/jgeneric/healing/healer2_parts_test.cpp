// The default healer's steps one by one, where the table of broken bodies cannot show them: the object, the
// probe step of the omega split, the face-face split and its instances, the result list and the session
// flags.
#include "attributes/ps_attname.h"
#include "gk_errmgr.h"
#include "healing/ps_healer2.h"
#include "healing/ps_healerremovefaceselfintersection.h"
#include "jmil/curve.h"
#include "jmil/file.h"
#include "jmil/jmil.h"
#include "jmil/measure.h"
#include "jmil/session.h"
#include "options/ps_optiondoc.h"
#include "session/ps_checkguards.h"
#include "session/ps_guardedcall.h"
#include "support/healing/broken_bodies.h"
#include "support/healing/healing_fixture.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"
#include "zorqoption.h"

namespace {

using namespace healing_testing;
using jgeneric::testing::isEntity;
using jgeneric::testing::listOf;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;

class Healer2Parts : public jgeneric::testing::LoadedComponent {};

std::vector<ZORQMILTag> tagsOf(const ZORQDynamicArray<Ps_BodyTag*>& bodies) {
  std::vector<ZORQMILTag> tags;
  for (Ps_BodyTag* body : bodies) tags.push_back(Ps_TagOf(body));
  return tags;
}

TEST_F(Healer2Parts, ANewHealerKnowsItsBodyTypeAndHasNoResults) {
  const ZORQMILTag solid = kernel::testing::makeCube(true).body;
  const ZORQMILTag sheet = makeSquare(0, 0, 1).body;
  Ps_Healer2 onSolid(solid), onSheet(sheet);
  EXPECT_EQ(onSolid.getBodyType(), ZORQMIL_BODY_SOLID);
  EXPECT_EQ(onSheet.getBodyType(), ZORQMIL_BODY_SHEET);
  EXPECT_FALSE(onSolid.shdRemoveBody());
  ZORQDynamicArray<int> results = onSolid.getCocoon();
  EXPECT_TRUE(results.isEmpty());
  results.add(sheet);
  EXPECT_TRUE(onSolid.getCocoon().isEmpty());

  Ps_Healer2 fromNowhere("/nonexistent/part.x_t");
  EXPECT_EQ(fromNowhere.getBodyType(), ZORQMIL_BODY_SOLID);
}

TEST_F(Healer2Parts, AHealerOnAPartFileHealsItsFirstPart) {
  const std::string path = ::testing::TempDir() + "healer_sheet.x_t";
  const std::u16string path16(path.begin(), path.end());
  const ZORQMILTag sheet = makeSquare(0, 0, 1).body;
  const ZORQMILFileSaveOpt options;
  ASSERT_EQ(ZORQMILSave(1, &sheet, path16.c_str(), &options), ZORQMIL_OK);
  Ps_Healer2 healer(path.c_str());
  EXPECT_EQ(healer.getBodyType(), ZORQMIL_BODY_SHEET);
  EXPECT_TRUE(healer.healBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
}

TEST_F(Healer2Parts, MendingASoundBodyThroughTheKernelKeepsIt) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  const std::vector<ZORQMILTag> faces = facesOf(body);
  Ps_Healer2 healer(body);
  EXPECT_TRUE(healer.mendBody());
  EXPECT_EQ(facesOf(body), faces);
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
}

TEST_F(Healer2Parts, CopiesCarryTheFaultPointAndTheKeptCurves) {
  Ps_Healer2 healer(makeSquare(0, 0, 1).body);
  ZORQMILUVPoint point{0.25, 0.75};
  healer.setFaultUV(point);
  ZORQDynamicArray<int> curves;
  curves.add(7);
  curves.add(9);
  healer.setOrgUIsoParamCurves(curves);
  healer = healer;
  const Ps_Healer2 copy(healer);
  Ps_Healer2 assigned(kernel::testing::makeCube(true).body);
  assigned = healer;
  for (const Ps_Healer2* h : std::initializer_list<const Ps_Healer2*>{&copy, &assigned}) {
    EXPECT_EQ(h->getFaultUV().u, 0.25);
    EXPECT_EQ(h->getFaultUV().v, 0.75);
    ZORQDynamicArray<int> u, v;
    h->getOrgUIsoParamCurves(u);
    h->getOrgVIsoParamCurves(v);
    EXPECT_EQ(std::vector<int>(u.begin(), u.end()), (std::vector<int>{7, 9}));
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(h->getBodyType(), ZORQMIL_BODY_SHEET);
  }
}

TEST_F(Healer2Parts, DeletingTheBodyPointsItsInstancesAtOneEmptyAssembly) {
  const ZORQMILTag alone = kernel::testing::makeCube(true).body;
  EXPECT_TRUE(Ps_Healer2(alone).delBody());
  EXPECT_FALSE(isEntity(alone));

  const ZORQMILTag placed = kernel::testing::makeCube(true).body;
  const ZORQMILTag top = makeAssembly();
  const std::vector<ZORQMILTag> instances = {place(top, placed), place(top, placed)};
  EXPECT_TRUE(Ps_Healer2(placed).delBody());
  EXPECT_FALSE(isEntity(placed));
  const std::vector<ZORQMILTag> parts = partsOf(instances);
  EXPECT_EQ(parts[0], parts[1]);
  EXPECT_NE(parts[0], placed);
  EXPECT_TRUE(listOf(ZORQMILAssemblyGetInstances, parts[0]).empty());
}

struct Divisor {
  double side;
  int expected;
};

class OmegaProbeStep : public ::testing::TestWithParam<Divisor> {};

// The probes step 1/N of the way to the far bounds; N shrinks with the box and is never 0, so a huge box
// still gives finite probes.
TEST_P(OmegaProbeStep, ShrinksWithTheParameterBoxButNeverReachesZero) {
  const double side = GetParam().side;
  EXPECT_EQ(Ps_HealerRemoveFaceSelfIntersection::stepDivisor(ZORQMILSpan(-side / 2, 0.0, side / 2, side)),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boxes, OmegaProbeStep,
                         ::testing::Values(Divisor{2.0, 50000}, Divisor{3.0, 33333}, Divisor{0.5, 100000},
                                           Divisor{1.5, 100000}, Divisor{1e5, 1}, Divisor{4e5, 1}, Divisor{1e12, 1}));

TEST_F(Healer2Parts, TheCommonVertexOfTwoEdgesIsFoundOrLeftAlone) {
  const Polygon square = makeSquare(0, 0, 1);
  Ps_HealerRemoveFaceSelfIntersection touch(square.face, {0, 0, 0});
  int vertex = 0;
  EXPECT_EQ(touch.CommonVertexBtwTwoEdges(square.edges[0], square.edges[1], vertex), ZORQMIL_OK);
  EXPECT_EQ(vertex, square.vertices[1]);
  EXPECT_EQ(touch.CommonVertexBtwTwoEdges(square.edges[3], square.edges[0], vertex), ZORQMIL_OK);
  EXPECT_EQ(vertex, square.vertices[0]);
  vertex = -1;
  EXPECT_EQ(touch.CommonVertexBtwTwoEdges(square.edges[0], square.edges[2], vertex), ZORQMIL_OK);
  EXPECT_EQ(vertex, -1);
  EXPECT_EQ(touch.CommonVertexBtwTwoEdges(square.edges[0], 0, vertex), Ps_HealerFailed);
  EXPECT_EQ(touch.RemoveIntersection(), ZORQMIL_OK);  // never classified: nothing to remove
}

TEST_F(Healer2Parts, FaceFaceSplitLeavesBodiesWithoutClashesAlone) {
  WarningCapture capture;
  const ZORQMILTag single = makeSquare(0, 0, 1).body;
  EXPECT_TRUE(Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(single), false).isEmpty());

  const ZORQMILTag insideOut = insideOutCube();
  EXPECT_TRUE(Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(insideOut), false).isEmpty());
  EXPECT_EQ(faultCodes(insideOut), std::vector<int>{});

  const ZORQMILTag crossing = crossingSquares();
  Ps_OptionDoc::AbsolutelyNoHealing->SetValue(true);
  EXPECT_TRUE(Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(crossing), false).isEmpty());
  Ps_OptionDoc::AbsolutelyNoHealing->SetValue(false);
  EXPECT_TRUE(capture.warnings.empty());
}

// A rest sheet whose faults are of other kinds is kept whole rather than lost with its faces.
TEST_F(Healer2Parts, FaceFaceSplitGivesEachClashingFaceASheetAndKeepsTheRest) {
  const ZORQMILTag crossing = crossingSquares();
  const Polygon lifted = makeSquare(5, 5, 1);
  const ZORQMILPointDef high{6, 6, 1e-3};
  ZORQMILTag point = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&high, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(lifted.vertices[2]), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(1, &lifted.vertices[2], &point), ZORQMIL_OK);
  std::vector<ZORQMILTag> faces = facesOf(crossing);
  faces.push_back(lifted.face);
  ZORQMILTag body = 0;
  ASSERT_EQ(ZORQMILFaceMakeSheetBody(3, faces.data(), &body), ZORQMIL_OK);
  ZORQMILDeleteEntity(1, &lifted.body);

  WarningCapture capture;
  const std::vector<ZORQMILTag> pieces = tagsOf(Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(body), false));
  // The check names one face of the clashing pair; the other goes with the lifted square, whose faults are
  // of other kinds.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(facesOf(pieces[0]).size(), 1u);
  EXPECT_EQ(faultCodes(pieces[0]), std::vector<int>{});
  EXPECT_EQ(facesOf(pieces[1]).size(), 2u);
  EXPECT_FALSE(hasFault(pieces[1], ZORQMIL_FAULT_FACES_CLASH));
  EXPECT_FALSE(faultCodes(pieces[1]).empty());
  EXPECT_NEAR(areaOf(pieces), areaOf({body}), 1e-9);
  EXPECT_EQ(capture.warnings.size(), 1u);
  EXPECT_TRUE(isEntity(body));
}

TEST_F(Healer2Parts, FaceFaceSplitPointsTheInstancesAtItsPieces) {
  const ZORQMILTag body = crossingSquares();
  const ZORQMILTag top = makeAssembly();
  const std::vector<ZORQMILTag> instances = {place(top, body), place(top, body)};
  const std::vector<ZORQMILTag> pieces = tagsOf(Ps_Healer2::fixFaFaInconsistency(Ps_AsTag<Ps_BodyTag>(body), true));
  ASSERT_EQ(pieces.size(), 2u);
  const std::vector<ZORQMILTag> parts = partsOf(instances);
  EXPECT_EQ(parts[0], parts[1]);
  EXPECT_EQ(partsOf(listOf(ZORQMILAssemblyGetInstances, parts[0])), pieces);
}

TEST_F(Healer2Parts, TheResultListReplacesTheBodyInItsInstances) {
  setDeepHealing(1);
  const ZORQMILTag body = sheetWithLooplessFace();
  const ZORQMILTag top = makeAssembly();
  const std::vector<ZORQMILTag> instances = {place(top, body), place(top, body)};
  Ps_Healer2 healer(body);
  healer.healBody();
  healer.processCocoon();
  const ZORQDynamicArray<int> results = healer.getCocoon();
  ASSERT_EQ(results.count(), 1);
  const std::vector<ZORQMILTag> parts = partsOf(instances);
  EXPECT_EQ(parts[0], parts[1]);
  EXPECT_EQ(partsOf(listOf(ZORQMILAssemblyGetInstances, parts[0])), std::vector<ZORQMILTag>{results[0]});
}

TEST_F(Healer2Parts, ABodyOfLooplessFacesOnlyIsDropped) {
  setDeepHealing(1);
  const ZORQMILTag body = looplessSheet();
  ASSERT_TRUE(hasFault(body, ZORQMIL_FAULT_BAD_LOOPS));
  Ps_Healer2 healer(body);
  healer.healBody();
  EXPECT_TRUE(healer.shdRemoveBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
}

// A solid with a face without loops is rebuilt from its other faces: one sheet of them, sewn back into the
// solid when sheets are to be stitched.
TEST_F(Healer2Parts, ASolidIsRebuiltWithoutItsLooplessFaceAndSewnWhenAsked) {
  for (bool stitch : {false, true}) {
    setDeepHealing(1);
    Ps_OptionDoc::StitchSheetBodies->SetValue(stitch);
    const bool removeSlivers = ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets);
    const ZORQMILTag body = kernel::testing::makeCubeWithLooplessFace().body;
    ASSERT_NE(body, 0);
    ASSERT_TRUE(hasFault(body, ZORQMIL_FAULT_BAD_LOOPS));
    Ps_Healer2 healer(body);
    healer.healBody();
    EXPECT_FALSE(healer.shdRemoveBody());
    const ZORQDynamicArray<int> results = healer.getCocoon();
    ASSERT_EQ(results.count(), 1) << "stitch " << stitch;
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
    ASSERT_EQ(ZORQMILBodyGetType(results[0], &type), ZORQMIL_OK);
    EXPECT_EQ(type, stitch ? ZORQMIL_BODY_SOLID : ZORQMIL_BODY_SHEET);
    EXPECT_EQ(facesOf(results[0]).size(), 6u);
    EXPECT_NEAR(areaOf({results[0]}), 6.0, 1e-9);
    EXPECT_EQ(faultCodes(results[0]), std::vector<int>{});
    EXPECT_EQ(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets), removeSlivers);
  }
  Ps_OptionDoc::StitchSheetBodies->SetValue(false);
}

TEST_F(Healer2Parts, WithoutDeepHealingBadLoopsAreLeftAlone) {
  setDeepHealing(0);
  const ZORQMILTag body = cubeWithReversedFace();
  Ps_Healer2 healer(body);
  healer.healBody();
  healer.processCocoon();
  EXPECT_TRUE(hasFault(body, ZORQMIL_FAULT_BAD_LOOPS));
  EXPECT_TRUE(healer.getCocoon().isEmpty());
}

TEST_F(Healer2Parts, MendingPutsTheContinuityCheckBack) {
  for (bool before : {false, true}) {
    ASSERT_EQ(ZORQMILSessionSetContinuityCheckFlag(before), ZORQMIL_OK);
    Ps_Healer2 broken(cubeWithReversedFace());
    EXPECT_TRUE(broken.MendBody2());
    EXPECT_EQ(ZORQMILSessionIsContinuityCheckEnabled(), before);
    Ps_Healer2 sound(kernel::testing::makeCube(true).body);
    EXPECT_TRUE(sound.MendBody2());
    EXPECT_EQ(ZORQMILSessionIsContinuityCheckEnabled(), before);
  }
}

TEST_F(Healer2Parts, FaceRepairOfABodyWithoutFacesFails) {
  setDeepHealing(1);
  Ps_Healer2 healer(kernel::testing::makeWire(2).body);
  EXPECT_EQ(healer.DoBasicTolerantModelling(), Ps_HealerFailed);
}

TEST_F(Healer2Parts, AVertexOnItsGeometryNeedsNoTolerance) {
  const Polygon square = makeSquare(0, 0, 1);
  double before = 0.0, after = 0.0;
  ZORQMILVertexGetTolerance(square.vertices[2], &before);
  EXPECT_EQ(Ps_Healer2::TolerizeVertex(square.vertices[2]), ZORQMIL_OK);
  ZORQMILVertexGetTolerance(square.vertices[2], &after);
  EXPECT_EQ(after, before);
}

TEST_F(Healer2Parts, AVertexOffItsFaceGetsJustTheToleranceItNeeds) {
  const Polygon square = makeSquare(0, 0, 1);
  const ZORQMILPointDef high{1, 1, 0.02};
  ZORQMILTag point = 0;
  ASSERT_EQ(ZORQMILCreatePoint(&high, &point), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILTplgyDeleteGeom(square.vertices[2]), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILVertexAttachPoint(1, &square.vertices[2], &point), ZORQMIL_OK);
  EXPECT_EQ(Ps_Healer2::TolerizeVertex(square.vertices[2]), ZORQMIL_OK);
  double tolerance = 0.0;
  ZORQMILVertexGetTolerance(square.vertices[2], &tolerance);
  EXPECT_NEAR(tolerance, 0.02, 1e-9);
}

TEST_F(Healer2Parts, RepairingTheBadLoopsOfASoundBodyChangesNothing) {
  const ZORQMILTag body = kernel::testing::makeCube(true).body;
  Ps_Healer2 healer(body);
  EXPECT_EQ(healer.RemoveBadLoop(), ZORQMIL_OK);
  EXPECT_EQ(healer.RemFaceSelfIntersection(), ZORQMIL_OK);
  EXPECT_EQ(healer.RemoveBadFacesFromBody(), ZORQMIL_OK);
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
}

// A face closed by one edge alone drops the body only when it is all of the body.
TEST_F(Healer2Parts, AFaceClosedByOneEdgeDropsTheBodyOnlyWhenItIsTheWholeBody) {
  const ClosedEdgeSheet alone = closedEdgeSheet();
  ZORQMILParamDef param;
  ZORQMILTag curve = 0;
  ASSERT_EQ(ZORQMILEdgeGetCurve(alone.edge, &curve), ZORQMIL_OK);
  ASSERT_EQ(ZORQMILGetCurveParametrization(curve, &param), ZORQMIL_OK);
  ASSERT_EQ(param.lowKind, ZORQMIL_LIMIT_CLOSED_END);
  Ps_Healer2 onAlone(alone.body);
  EXPECT_EQ(onAlone.FixEdgeVerticesTouch(alone.edge), ZORQMIL_OK);
  EXPECT_TRUE(onAlone.shdRemoveBody());

  const ClosedEdgeSheet part = closedEdgeSheet();
  const Polygon square = makeSquare(5, 5, 1);
  const ZORQMILTag faces[2] = {part.face, square.face};
  ZORQMILTag body = 0;
  ASSERT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &body), ZORQMIL_OK);
  Ps_Healer2 onBoth(body);
  for (ZORQMILTag edge : listOf(ZORQMILBodyGetEdges, body)) onBoth.FixEdgeVerticesTouch(edge);
  EXPECT_FALSE(onBoth.shdRemoveBody());
  EXPECT_EQ(facesOf(body).size(), 2u);
}

// The touch is told by the end vertices of the boundary edges through it: five make a spike, six an omega.
TEST_F(Healer2Parts, ATouchIsASpikeOrAnOmegaByTheVerticesAroundIt) {
  const struct {
    ZORQMILTag (*make)();
    int kind;
  } touches[] = {{slitSquare, Ps_HealerRemoveFaceSelfIntersection::Spike},
                 {notchedSquare, Ps_HealerRemoveFaceSelfIntersection::Omega}};
  for (const auto& touch : touches) {
    const ZORQMILTag body = touch.make();
    ZORQMILBodyCheckOpt options;
    int count = 0;
    ZORQMILCheckError* faults = nullptr;
    ASSERT_EQ(ZORQMILCheckBody(body, &options, &count, &faults), ZORQMIL_OK);
    ASSERT_EQ(count, 1);
    ASSERT_EQ(faults[0].code, ZORQMIL_FAULT_BOUNDARY_SELF_X);
    const ZORQMILCheckError fault = faults[0];
    ZORQMILArrayDelete(faults);
    Ps_HealerRemoveFaceSelfIntersection classified(fault.entity, fault.point);
    EXPECT_EQ(classified.ClassifyIntersection(fault.entity, fault.point), ZORQMIL_OK);
    EXPECT_EQ(classified.kind(), touch.kind);
  }
}

// Collapsing the spike's two edges closes the slit: of the seven edges five are left, the top side still in
// two at the slit's mouth, and the check finds nothing.
TEST_F(Healer2Parts, RemovingASpikeCollapsesItsTwoEdges) {
  const ZORQMILTag body = slitSquare();
  Ps_Healer2 healer(body);
  EXPECT_EQ(healer.RemFaceSelfIntersection(), ZORQMIL_OK);
  EXPECT_EQ(faultCodes(body), std::vector<int>{});
  EXPECT_EQ(listOf(ZORQMILBodyGetEdges, body).size(), 5u);
}

bool surfaceCrossesItself(ZORQMILTag surface) {
  ZORQMILGeomCheckOpt options;
  options.geometry = ZORQMIL_GEOMCHECK_SELF_X;
  int count = 0;
  ZORQMILCheckError* faults = nullptr;
  EXPECT_EQ(ZORQMILGeometryCheck(surface, &options, &count, &faults), ZORQMIL_OK);
  ZORQMILArrayDelete(faults);
  return count != 0;
}

ZORQMILTag surfaceOf(ZORQMILTag face) {
  ZORQMILTag surface = 0;
  EXPECT_EQ(ZORQMILFaceGetSurface(face, &surface), ZORQMIL_OK);
  return surface;
}

// The kernel's face repair cannot cut away a fold inside the face: the healer lofts the strip's sections
// afresh, leaving out those about the fold, and the face lies on the unfolded strip. Tolerant modelling of
// a sheet goes on with the checks of sheets; of a solid, with mending. Both leave a clean body.
TEST_F(Healer2Parts, DeepHealingLoftsAFoldOutOfAFaceSurface) {
  setDeepHealing(1);
  const ZORQMILTag sheet = foldedStripSheet({10});
  ASSERT_TRUE(surfaceCrossesItself(surfaceOf(facesOf(sheet).front())));
  Ps_Healer2 healer(sheet);
  EXPECT_EQ(healer.DoTolerantModelling(), ZORQMIL_OK);
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(faultCodes(sheet), std::vector<int>{});
  for (ZORQMILTag face : facesOf(sheet)) EXPECT_FALSE(surfaceCrossesItself(surfaceOf(face)));
  EXPECT_NEAR(areaOf({sheet}), areaOf({kernel::testing::makeSpanSheet(foldedStrip({}), nullptr)}), 1e-6);

  const ZORQMILTag cube = kernel::testing::makeCube(true).body;
  const SoundReading before = readSound(cube);
  Ps_Healer2 onSolid(cube);
  EXPECT_EQ(onSolid.DoTolerantModelling(), ZORQMIL_OK);
  expectUnchanged(before, cube);
}

double toleranceOf(ZORQMILTag edge) {
  double tolerance = -1.0;
  EXPECT_EQ(ZORQMILEdgeGetTolerance(edge, &tolerance), ZORQMIL_OK);
  return tolerance;
}

// With a vertex 0.2 off its edges, beyond any tolerance the healer grants, the kernel's edge repair gives
// up; the healer then widens the lifted edge to twice its lift from the face, its first rung, and leaves
// the edges on the face below the ladder's lowest rung.
TEST_F(Healer2Parts, AnEdgeTheKernelCannotRepairIsWidenedToTwiceItsLift) {
  setDeepHealing(0);
  const ZORQMILTag body = squareWithLiftedEdge();
  const std::vector<ZORQMILTag> edges = listOf(ZORQMILBodyGetEdges, body);
  ASSERT_EQ(edges.size(), 4u);
  ZORQMILTag ends[2] = {0, 0};
  ASSERT_EQ(ZORQMILEdgeGetVertices(edges[1], ends), ZORQMIL_OK);
  movePoint(ends[1], {1, 1, 0.2});
  Ps_Healer2 healer(body);
  healer.DoBasicTolerantModelling();
  EXPECT_NEAR(toleranceOf(edges[1]), 2e-4, 1e-12);
  for (int i : {0, 2, 3}) EXPECT_LT(toleranceOf(edges[i]), 2 * Ps_Healer2::minEdgeTol) << "edge " << i;
}

// A sheet of the doubly folded strip's face alone, or with a unit square beside it.
ZORQMILTag foldedStripBeside(bool square) {
  if (!square) return foldedStripSheet({5, 15});
  const ZORQMILTag faces[2] = {facesOf(foldedStripSheet({5, 15})).front(), makeSquare(5, 5, 1).face};
  const SelfIntersectionCheckGuard selfIntersectionOff(false);
  ZORQMILTag sheet = 0;
  EXPECT_EQ(ZORQMILFaceMakeSheetBody(2, faces, &sheet), ZORQMIL_OK);
  return sheet;
}

// With two folds the loft about the first keeps the second, so the face cannot take it, and the kernel
// refuses a sheet of it as self-intersecting; the sparser loft of ten steps misses both folds, and a sheet of
// it, the whole unfolded strip, stands for the face. Alone, it replaces the body and takes the body's name;
// beside a square, the body's results are that sheet and then a sheet of the square.
TEST_F(Healer2Parts, AFaceThatCannotTakeItsLoftIsReplacedByASheetOfASparserOne) {
  setDeepHealing(1);
  const double unfolded = areaOf({kernel::testing::makeSpanSheet(foldedStrip({}), nullptr)});
  for (bool square : {false, true}) {
    const ZORQMILTag sheet = foldedStripBeside(square);
    ASSERT_TRUE(Ps_AttName::Instance().set(sheet, "Strip"));
    Ps_Healer2 healer(sheet);
    healer.DoBasicTolerantModelling();
    const std::vector<ZORQMILTag> results = resultsOf(healer, sheet);
    ASSERT_EQ(results.size(), square ? 2u : 1u) << square;
    for (ZORQMILTag result : results) {
      EXPECT_NE(result, sheet) << square;
      ASSERT_EQ(facesOf(result).size(), 1u) << square;
      EXPECT_EQ(faultCodes(result), std::vector<int>{}) << square;
    }
    EXPECT_FALSE(surfaceCrossesItself(surfaceOf(facesOf(results[0]).front()))) << square;
    EXPECT_NEAR(areaOf({results[0]}), unfolded, 1e-6) << square;
    if (square) {
      EXPECT_NEAR(areaOf({results[1]}), 1.0, 1e-9);
    } else {
      ZORQString name;
      EXPECT_TRUE(Ps_AttName::Instance().get(results[0], name) && name == "Strip");
    }
  }
}

// With a second fold at an even step every loft keeps a fold, the sparse ones too, and a face short of its
// surface's span cannot be replaced by a sheet: the face keeps its folded surface, and no area is lost.
TEST_F(Healer2Parts, AFoldThatEveryLoftKeepsIsLeftAsItWas) {
  setDeepHealing(1);
  const ZORQMILSpan short_(0.0, 0.0, 20.0, 2.9);
  const ZORQMILTag sheet = foldedStripSheet({5, 14}, &short_);
  const double area = areaOf({sheet});
  Ps_Healer2 healer(sheet);
  healer.DoBasicTolerantModelling();
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_NEAR(areaOf({sheet}), area, 1e-6);
  bool folded = false;
  for (ZORQMILTag face : facesOf(sheet)) folded |= surfaceCrossesItself(surfaceOf(face));
  EXPECT_TRUE(folded);
}

}  // namespace
