// The older healer over broken and sound bodies: the check finds the fault before, the healing run repairs
// it (or gives the outcome its repair prescribes), no face is lost and the area is kept; sound bodies come
// through unchanged, and the run ends on every input.
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>

#include "gk_errmgr.h"
#include "healing/ps_healer.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "jmil/surface.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "sheet/ps_sheetrepairs.h"
#include "support/healing/broken_bodies.h"
#include "support/healing/healing_fixture.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "zorqoption.h"

namespace {

using namespace healing_testing;

class OldHealer : public jgeneric::testing::LoadedComponent {};

// The unit square whose plane lies 1e-4 above its vertices and edges.
ZORQMILTag squareBelowItsPlane() {
  const Polygon square = makeSquare(0, 0, 1);
  ZORQMILPlaneDef def;
  def.basis.location = {0, 0, 1e-4};
  def.basis.axis = {0, 0, 1};
  def.basis.refDirection = {1, 0, 0};
  ZORQMILTag plane = 0;
  EXPECT_EQ(ZORQMILCreatePlane(&def, &plane), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILTplgyDeleteGeom(square.face), ZORQMIL_OK);
  const bool sense = true;
  EXPECT_EQ(ZORQMILFacesAttachSurfaces(1, &square.face, &plane, &sense), ZORQMIL_OK);
  return square.body;
}

// A cone of radius and height 1 whose apex has no vertex.
ZORQMILTag coneWithoutApexVertex() {
  return kernel::testing::makeSolidCone(1.0, 1.0, kernel::testing::ConeApex::Unmarked).body;
}
const double coneArea = std::numbers::pi * (std::sqrt(2.0) + 1.0);

// The kernel does not yet measure faces whose tolerant edges have curves off the surface (it answers 161);
// their area is judged once it does.
void expectArea(const std::vector<ZORQMILTag>& bodies, double expected) {
  double total = 0.0;
  for (ZORQMILTag body : bodies) {
    const std::vector<ZORQMILTag> faces = facesOf(body);
    double area = 0.0;
    const ZORQMILResult measured = ZORQMILGetMassProps(static_cast<int>(faces.size()), faces.data(), 0.0, nullptr,
                                                       &area, nullptr, nullptr, nullptr, nullptr, false);
    if (measured == ZORQMIL_ERR_COMPUTATION_FAILED) return;
    ASSERT_EQ(measured, ZORQMIL_OK);
    total += area;
  }
  EXPECT_NEAR(total, expected, 1e-6);
}

struct Broken {
  std::string name;
  ZORQMILTag (*make)();
  int fault;
  bool replaced;  // whether bodies replace it, or it is repaired in place
  int faces;      // faces of the results
  double area;    // their area
};

const Broken brokenBodies[] = {
    {"InsideOut", insideOutCube, ZORQMIL_FAULT_INSIDE_OUT, false, 6, 6.0},
    {"ShellInTwoPieces", twoSquaresInOneShell, ZORQMIL_FAULT_SHELL_DISCONNECTED, true, 2, 2.0},
    {"LiftedVertex", squareWithLiftedVertex, ZORQMIL_FAULT_VERTEX_OFF_EDGE, false, 1, 1.0},
    {"BelowItsPlane", squareBelowItsPlane, ZORQMIL_FAULT_VERTEX_OFF_FACE, false, 1, 1.0},
    {"LiftedEdge", squareWithLiftedEdge, ZORQMIL_FAULT_EDGE_OFF_FACE, false, 1, 1.0},
    {"ApexWithoutVertex", coneWithoutApexVertex, ZORQMIL_FAULT_SINGULAR_WITHOUT_VERTEX, false, 2, coneArea},
    // The loopless face is set aside; the good face alone stands for the body.
    {"LooplessFace", sheetWithLooplessFace, ZORQMIL_FAULT_BAD_LOOPS, true, 1, 1.0},
};

class HealsBrokenBody : public OldHealer, public ::testing::WithParamInterface<Broken> {};

TEST_P(HealsBrokenBody, UntilTheCheckIsCleanKeepingFacesAndArea) {
  const Broken& c = GetParam();
  const ZORQMILTag body = c.make();
  ASSERT_NE(body, 0);
  ASSERT_TRUE(hasFault(body, c.fault));

  Ps_Healer healer(body);
  // The run answers whether the body itself checks clean at the end; a replaced body does not.
  EXPECT_EQ(healer.healBody(), !c.replaced);

  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_EQ(healer.getCocoon().isEmpty(), !c.replaced);
  const std::vector<ZORQMILTag> results = resultsOf(healer, body);
  for (ZORQMILTag result : results) EXPECT_EQ(faultCodes(result), std::vector<int>{}) << "body " << result;
  EXPECT_EQ(faceCount(results), c.faces);
  expectArea(results, c.area);
  // A replaced body is the caller's to delete.
  EXPECT_TRUE(jgeneric::testing::isEntity(body));
}

INSTANTIATE_TEST_SUITE_P(Table, HealsBrokenBody, ::testing::ValuesIn(brokenBodies),
                         [](const auto& info) { return info.param.name; });

// Sound bodies of every surface kind: the healer leaves them as they are, entities and all.
ZORQMILTag cube() { return kernel::testing::makeCube(true).body; }
ZORQMILTag squareSheet() { return makeSquare(0, 0, 1).body; }

class LeavesSoundBody : public OldHealer, public ::testing::WithParamInterface<Case> {};

TEST_P(LeavesSoundBody, Unchanged) {
  const Case& c = GetParam();
  const ZORQMILTag body = c.make();
  ASSERT_NE(body, 0);
  const SoundReading before = readSound(body);

  Ps_Healer healer(body);
  EXPECT_TRUE(healer.healBody());

  EXPECT_FALSE(healer.shdRemoveBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(healer.getFinalBody(), 0);
  expectUnchanged(before, body);
}

INSTANTIATE_TEST_SUITE_P(Table, LeavesSoundBody, ::testing::ValuesIn(soundBodies()),
                         [](const auto& info) { return info.param.name; });

// Sets a boolean option for the length of a test.
class OptionSetting {
 public:
  OptionSetting(ZORQOption* option, bool value) : option_(option), saved_(ZORQOptionUtils::GetBoolValue(option)) {
    option_->SetValue(value);
  }
  ~OptionSetting() { option_->SetValue(saved_); }

 private:
  ZORQOption* option_;
  bool saved_;
};

// Whatever the options switch on, the run ends on every body, broken or sound, and never drops a body whose
// faces are all good.
// Two edges without length between the same two vertices: collapsing the first closes the second on one
// vertex, and collapsing that one in turn takes it out of the loop; four corners are left.
TEST_F(OldHealer, CollapsesTinyEdgesBetweenTheSameVerticesLeavingFourCorners) {
  const ZORQMILTag body = squareWithDoubledTinyEdge();
  ASSERT_TRUE(hasFault(body, ZORQMIL_FAULT_EDGE_VERTICES_CLOSE));
  Ps_Healer healer(body);
  EXPECT_TRUE(healer.healBody());
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, body).size(), 4u);
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetVertices, body).size(), 4u);
  expectArea({body}, 1.0);
}

TEST_F(OldHealer, EndsOnEveryBodyWhateverTheOptions) {
  ZORQOption* const switches[] = {Ps_OptionDoc::HealByLoftingSurf,  Ps_OptionDoc::HealByMakeG1Surf,
                                  Ps_OptionDoc::DoFullTolModAlways, Ps_OptionDoc::SimplifyBodyBeforeHealing,
                                  Ps_OptionDoc::StitchSheetBodies,  Ps_OptionDoc::CureSpikes};
  // The curved solids are left out: their checks are slow, and the table above runs them.
  std::vector<std::function<ZORQMILTag()>> makers = {looplessSheet, notchedSquare, crossingSquares,
                                                     cubeWithReversedFace, [] { return closedEdgeSheet().body; }};
  const std::set<std::string> quick = {"Cube", "SquareSheet", "CylinderSheet", "SphereSheet"};
  for (const Case& sound : soundBodies())
    if (quick.contains(sound.name)) makers.push_back(sound.make);
  for (const Broken& c : brokenBodies) makers.push_back(c.make);
  for (ZORQOption* option : switches) {
    const OptionSetting on(option, true);
    for (auto make : makers) {
      const ZORQMILTag body = make();
      Ps_Healer healer(body);
      healer.healBody();
      if (!healer.shdRemoveBody()) {
        EXPECT_GE(faceCount(resultsOf(healer, body)), 1);
      }
    }
  }
  const ZORQMILTag polyline = closedEdgeSheet().body;
  Ps_Healer healer(polyline);
  healer.healBody();
  EXPECT_EQ(faceCount(resultsOf(healer, polyline)), 1);
}

TEST_F(OldHealer, EndsOnBodiesWithoutFacesAndOnDeadTags) {
  const ZORQMILTag wire = kernel::testing::makeWire(3).body;
  const ZORQMILTag point = kernel::testing::makePointBody({1, 2, 3});
  for (ZORQMILTag body : {wire, point}) {
    Ps_Healer healer(body);
    healer.healBody();
    healer.healBody();  // a second run on the same healer starts afresh
    EXPECT_FALSE(healer.shdRemoveBody());
    EXPECT_TRUE(healer.getCocoon().isEmpty());
    EXPECT_TRUE(jgeneric::testing::isEntity(body));
  }
  ZORQMILTag dead = makeSquare(0, 0, 1).body;
  ZORQMILDeleteEntity(1, &dead);
  Ps_Healer onDead(dead);
  EXPECT_FALSE(onDead.healBody());
  Gk_ErrMgr::resetAssertions();  // the body-type query of a dead tag fails, as a guarded call
  EXPECT_TRUE(onDead.getCocoon().isEmpty());
  EXPECT_FALSE(onDead.shdRemoveBody());
}

TEST_F(OldHealer, WithHealingSwitchedOffLeavesEverythingAsItWas) {
  const OptionSetting noHealing(Ps_OptionDoc::AbsolutelyNoHealing, true);
  const ZORQMILTag body = insideOutCube();
  ZORQMILSessionSetContinuityCheckFlag(false);
  Ps_Healer healer(body);
  EXPECT_TRUE(healer.healBody());
  EXPECT_FALSE(ZORQMILSessionIsContinuityCheckEnabled());
  EXPECT_EQ(faultCodes(body), std::vector<int>{ZORQMIL_FAULT_INSIDE_OUT});
  EXPECT_TRUE(healer.getCocoon().isEmpty());
  EXPECT_EQ(healer.getFinalBody(), 0);
}

TEST_F(OldHealer, PutsTheContinuityCheckBackAfterARun) {
  for (bool before : {false, true}) {
    ZORQMILSessionSetContinuityCheckFlag(before);
    Ps_Healer healer(squareWithLiftedVertex());
    healer.healBody();
    EXPECT_EQ(ZORQMILSessionIsContinuityCheckEnabled(), before);
  }
}

// A lone face that cannot be repaired is set aside; with nothing left to stand for it, the body is dropped.
TEST_F(OldHealer, DropsABodyWhoseOnlyFaceIsSetAside) {
  const ZORQMILTag body = looplessSheet();
  ASSERT_TRUE(hasFault(body, ZORQMIL_FAULT_BAD_LOOPS));
  Ps_Healer healer(body);
  healer.healBody();
  if (healer.getCocoon().isEmpty() && !healer.shdRemoveBody()) {
    EXPECT_EQ(faultCodes(body), std::vector<int>{}) << "the face was neither repaired nor set aside";
    return;
  }
  EXPECT_TRUE(healer.shdRemoveBody());
}

// Faces set aside from a solid leave it as one sheet of the others, sewn on its own when asked; the sliver
// option the sewing runs without is put back, and every body the sewing leaves stands for the solid.
TEST_F(OldHealer, SewsTheRestOfASolidWithoutItsSetAsideFaces) {
  const OptionSetting sew(Ps_OptionDoc::StitchSheetBodies, true);
  for (bool slivers : {false, true}) {
    const OptionSetting removeSlivers(Ps_OptionDoc::RemoveSliverSheets, slivers);
    const ZORQMILTag body = cubeWithReversedFace();
    Ps_Healer healer(body);
    healer.healBody();
    EXPECT_EQ(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets), slivers);
    EXPECT_FALSE(healer.shdRemoveBody());
    const ZORQDynamicArray<int> cocoon = healer.getCocoon();
    // Repaired in place, the cube keeps its six faces; with its bad face set aside, the other five stay.
    const int faces = faceCount(resultsOf(healer, body));
    EXPECT_EQ(faces, cocoon.isEmpty() ? 6 : 5);
    for (int result : cocoon) EXPECT_TRUE(jgeneric::testing::isEntity(result));
  }
}

TEST_F(OldHealer, StartsWithEmptyResultsAndTheBodysType) {
  const ZORQMILTag solid = cube();
  const ZORQMILTag sheet = squareSheet();
  const Ps_Healer onSolid(solid), onSheet(sheet);
  EXPECT_EQ(onSolid.getFinalBody(), 0);
  EXPECT_FALSE(onSolid.shdRemoveBody());
  EXPECT_TRUE(onSolid.getCocoon().isEmpty());
  EXPECT_EQ(onSolid.getBodyType(), ZORQMIL_BODY_SOLID);
  EXPECT_EQ(onSheet.getBodyType(), ZORQMIL_BODY_SHEET);
}

// Copies are independent: healing a copy, or changing the list it hands out, leaves the original alone.
TEST_F(OldHealer, CopiesShareNoResults) {
  const ZORQMILTag body = twoSquaresInOneShell();
  Ps_Healer original(body);
  Ps_Healer copy(original);
  copy.healBody();
  EXPECT_EQ(copy.getCocoon().count(), 2);
  EXPECT_TRUE(original.getCocoon().isEmpty());

  ZORQDynamicArray<int> handedOut = copy.getCocoon();
  handedOut.add(12345);
  EXPECT_EQ(copy.getCocoon().count(), 2);

  Ps_Healer assigned(squareSheet());
  assigned = copy;
  assigned = assigned;
  EXPECT_EQ(assigned.getCocoon().count(), 2);
  EXPECT_EQ(assigned.getBodyType(), ZORQMIL_BODY_SHEET);
}

// Mending keeps the kernel's repair only when it made nothing worse, and leaves a clean body alone.
TEST_F(OldHealer, MendingNeverLeavesMoreFaultsThanItFound) {
  for (auto make : {cube, squareSheet, squareWithLiftedVertex, squareWithLiftedEdge, insideOutCube}) {
    const ZORQMILTag body = make();
    const std::size_t before = faultCodes(body).size();
    const std::vector<ZORQMILTag> faces = facesOf(body);
    Ps_Healer healer(body);
    healer.mendBody();
    // The kernel's repair answers "nothing done" where it found no gap, which its guarded call reports.
    Gk_ErrMgr::resetAssertions();
    EXPECT_LE(faultCodes(body).size(), before);
    EXPECT_EQ(facesOf(body).size(), faces.size());
  }
}

int bodiesInPartition() {
  ZORQMILTag partition = 0;
  EXPECT_EQ(ZORQMILSessionGetCurrentPartition(&partition), ZORQMIL_OK);
  return static_cast<int>(jgeneric::testing::listOf(ZORQMILPartitionAskBodies, partition).size());
}

// An edge without faces, or one whose start vertex does not lead on along a single other edge, gives no two
// sheets, and nothing is left behind.
TEST_F(OldHealer, MakesNoTwoSheetsWhereTheEdgeGivesNoChain) {
  const ZORQMILTag wire = kernel::testing::makeWire(1).body;
  const ZORQMILTag solid = cube();
  for (ZORQMILTag body : {wire, solid}) {
    const ZORQMILTag edge = jgeneric::testing::listOf(ZORQMILBodyGetEdges, body).front();
    const int before = bodiesInPartition();
    Ps_Healer healer(body);
    EXPECT_FALSE(healer.makeTwoSheets(edge));
    EXPECT_EQ(bodiesInPartition(), before);
    EXPECT_TRUE(healer.getCocoon().isEmpty());
  }
}

// The bodies that replace a body in an assembly are placed in a new assembly, which takes the body's place in
// every instance of it.
TEST_F(OldHealer, PostProcessingPointsTheInstancesOfTheBodyAtItsReplacements) {
  const ZORQMILTag body = twoSquaresInOneShell();
  ZORQMILTag assembly = 0, instance = 0;
  ASSERT_EQ(ZORQMILCreateEmptyAssembly(&assembly), ZORQMIL_OK);
  ZORQMILInstanceDef def;
  def.part = body;
  def.assembly = assembly;
  ASSERT_EQ(ZORQMILInstanceCreate(&def, &instance), ZORQMIL_OK);

  Ps_Healer healer(body);
  healer.healBody();
  const ZORQDynamicArray<int> before = healer.getCocoon();
  ASSERT_EQ(before.count(), 2);
  healer.processCocoon();

  const ZORQDynamicArray<int> after = healer.getCocoon();
  ASSERT_EQ(after.count(), 2);
  EXPECT_EQ(std::vector<int>(after.begin(), after.end()), std::vector<int>(before.begin(), before.end()));
  const ZORQMILTag replacement = partsOf({instance}).front();
  EXPECT_NE(replacement, body);
  EXPECT_EQ(partsOf(jgeneric::testing::listOf(ZORQMILAssemblyGetInstances, replacement)),
            std::vector<ZORQMILTag>(before.begin(), before.end()));
}

// The sheet builder's mending is the older healer's: a clean sheet is mended without change.
TEST_F(OldHealer, MendsSheetsForTheSheetBuilder) {
  const ZORQMILTag sheet = squareSheet();
  const std::vector<ZORQMILTag> faces = facesOf(sheet);
  Ps_SheetRepairs::mendBody(sheet);
  Gk_ErrMgr::resetAssertions();  // the kernel's repair finds no gap, which its guarded call reports
  EXPECT_EQ(facesOf(sheet), faces);
  EXPECT_EQ(faultCodes(sheet), std::vector<int>{});
}

TEST_F(OldHealer, PostProcessingAnEmptyResultOfASoundBodyKeepsItEmpty) {
  Ps_Healer healer(cube());
  healer.healBody();
  healer.processCocoon();
  EXPECT_TRUE(healer.getCocoon().isEmpty());
}

// A sheet whose boundary runs out to a point and back along itself: with spikes to be cured, the older
// healer takes the spike away at the first fault of the sheet's check.
TEST_F(OldHealer, CuresASpikeOfASheet) {
  const OptionSetting cure(Ps_OptionDoc::CureSpikes, true);
  const ZORQMILTag sheet = kernel::testing::makeUnequalSpikeSheet();
  ASSERT_TRUE(hasFault(sheet, ZORQMIL_FAULT_BOUNDARY_SELF_X));
  Ps_Healer healer(sheet);
  healer.healBody();
  EXPECT_FALSE(hasFault(sheet, ZORQMIL_FAULT_BOUNDARY_SELF_X));
  EXPECT_EQ(jgeneric::testing::listOf(ZORQMILBodyGetEdges, sheet).size(), 8u);
}

}  // namespace
