#include "document/ps_documenttag.h"
#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "processing_fixture.h"
#include "support/healing/broken_bodies.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"
#include "zorqoptionname.h"

namespace processing_testing {
namespace {

using Utils = ZORQGenericPostprocessUtils;
using jgeneric::testing::isEntity;
using jgeneric::testing::listOf;

class Recipes : public ProcessingTest {
 protected:
  // Every body of the document: its solids, then the bodies placed under its assemblies.
  std::vector<ZORQMILTag> everyBody() {
    std::vector<ZORQMILTag> bodies = solids();
    for (Ps_AssemblyTag* assembly : document().GetAssemblies())
      for (int body : Ps_DocumentTag::bodiesUnder(assembly)) bodies.push_back(body);
    return bodies;
  }
};

struct Recipe {
  const char* name;
  ZORIResult (*run)(Ps_DocumentTag*);
};

const Recipe everyRecipe[] = {
    {"JMerinV4", Utils::postProcessEntitiesV4},
    {"JMerinV5", Utils::postProcessEntitiesV5},
    {"VdaFs", Utils::postProcessEntitiesVda},
    {"IgesBrep", Utils::postProcessEntitiesIgesBrep},
    {"Iges", Utils::postProcessEntitiesIges},
    {"IgesAssembly", Utils::postProcessEntitiesIgesAssembly},
    {"TovuBrep", Utils::postProcessEntitiesTovuBrep},
    {"StepBrep", Utils::postProcessEntitiesStepBrep},
    {"Step", Utils::postProcessEntitiesStep},
    {"StepAssembly", Utils::postProcessEntitiesStepAssembly},
    {"DefaultBrep", Utils::postProcessEntitiesDefaultBrep},
    {"InDefaultWay", Utils::postProcessEntitiesInDefaultWay},
    {"DefaultAssembly", Utils::postProcessEntitiesDefaultAssembly},
};

TEST_F(Recipes, EveryRecipeLeavesASoundModelValidAndOfTheSameVolume) {
  for (const Recipe& recipe : everyRecipe) {
    const ZORQMILTag assembly = jgeneric::testing::makeAssembly();
    jgeneric::testing::place(assembly, makeCubeAt(1.0, {-5, 0, 0}));
    setSolids({makeCube(), makeCubeAt(2.0, {5, 0, 0})});
    document().EmptyAssemblyVector();
    document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));

    EXPECT_EQ(recipe.run(&document()), ZORIResult::Success) << recipe.name;
    const std::vector<ZORQMILTag> bodies = everyBody();
    EXPECT_EQ(bodies.size(), 3u) << recipe.name;
    double volume = 0.0;
    for (ZORQMILTag body : bodies) {
      EXPECT_EQ(faultCodes(body), std::vector<int>{}) << recipe.name;
      volume += amountOf(body);
    }
    EXPECT_NEAR(volume, 10.0, 1e-9) << recipe.name;
    EXPECT_EQ(recipe.run(nullptr), ZORIResult::Success) << recipe.name;
  }
}

TEST_F(Recipes, DispatchRunsOnlyTheFirstChosenRecipeAndReportsWhatIsLeft) {
  const ZORQMILTag point = kernel::testing::makePointBody({0, 0, 0}), cube = makeCube();
  setSolids({point, cube});
  EXPECT_EQ(Utils::postProcessEntitiesBrep(&document()), ZORIResult::Success);
  EXPECT_EQ(solids(), (std::vector<ZORQMILTag>{point, cube}));
  // The IGES recipe lists sewn bodies before points; the JMerinV4 one keeps the order, and comes first.
  setBool("/JGeneric/HealBodyPostProcess|JMerinV4", true);
  setBool("/JGeneric/HealBodyPostProcess|JIges", true);
  EXPECT_EQ(Utils::postProcessEntitiesBrep(&document()), ZORIResult::Success);
  EXPECT_EQ(solids(), (std::vector<ZORQMILTag>{point, cube}));
  setBool("/JGeneric/HealBodyPostProcess|JMerinV4", false);
  EXPECT_EQ(Utils::postProcessEntities(&document()), ZORIResult::Success);
  EXPECT_EQ(solids(), (std::vector<ZORQMILTag>{cube, point}));

  setSolids({});
  EXPECT_EQ(Utils::postProcessEntitiesBrep(&document()), ZORIResult::Failure);
  EXPECT_EQ(Utils::postProcessEntities(&document()), ZORIResult::Failure);
  EXPECT_EQ(Utils::postProcessEntitiesBrep(nullptr), ZORIResult::Success);
}

TEST_F(Recipes, AssemblyDispatchAnswersAtOnceForFormatsWithoutAssemblyRepairs) {
  struct Case {
    const char* option;
    int expected;
  };
  const Case cases[] = {
      {nullptr, ZORIResult::Failure},
      {"/JGeneric/HealBodyPostProcess|JMerinV4", ZORIResult::Success},
      {"/JGeneric/HealBodyPostProcess|JMerinV5", ZORIResult::Success},
      {"/JGeneric/HealBodyPostProcess|JVda", ZORIResult::Success},
      {"/JGeneric/HealBodyPostProcess|JIges", ZORIResult::Failure},
      {"/JGeneric/HealBodyPostProcess|JStep", ZORIResult::Failure},
  };
  for (const Case& c : cases) {
    Ps_OptionDoc::initialize();
    if (c.option) setBool(c.option, true);
    EXPECT_EQ(Utils::postProcessEntitiesAssembly(&document()), c.expected) << (c.option ? c.option : "none");
  }
  document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(jgeneric::testing::makeAssembly()));
  jgeneric::testing::place(Ps_TagOf(document().GetAssemblies()[0]), makeCube());
  EXPECT_EQ(Utils::postProcessEntitiesAssembly(&document()), ZORIResult::Success);
}

TEST_F(Recipes, KeepsOnlySolidsThatPassTheCheckOnRequest) {
  setBool("/JGeneric/OutPutOnlyValidParts", true);
  const ZORQMILTag good = makeCube(), broken = cubeWithReversedFace(), gone = makeCube();
  ZORQMILDeleteEntity(1, &gone);
  setSolids({broken, good, gone});
  EXPECT_EQ(Utils::postProcessEntitiesBrep(&document()), ZORIResult::Success);
  EXPECT_EQ(solids(), std::vector<ZORQMILTag>{good});
  EXPECT_TRUE(isEntity(broken));

  setSolids({broken, gone});
  EXPECT_EQ(Utils::postProcessEntitiesBrep(&document()), ZORIResult::Failure);
  EXPECT_TRUE(solids().empty());
}

// Solids imported by trimmed faces come back as one sheet per face; bodies without faces stay, after them.
TEST_F(Recipes, JMerinV5MakesFaceSheetsOfSolidsAndKeepsBodiesWithoutFaces) {
  const ZORQMILTag cube = makeCube(), wire = kernel::testing::makeWire(2).body;
  const ZORQMILTag point = kernel::testing::makePointBody({3, 0, 0});
  setSolids({cube, wire, point});
  RepairEvents events;
  Utils::postProcessEntitiesV5(&document());
  EXPECT_EQ(events.indexes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(solids(), (std::vector<ZORQMILTag>{cube, wire, point}));

  setBool(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy, false);
  setBool(ZORQOptionName::JGeneric_Import_Mode_Solid_Tplgy_false_Trim, true);
  Utils::postProcessEntitiesV5(&document());
  const std::vector<ZORQMILTag> after = solids();
  ASSERT_EQ(after.size(), 8u);
  EXPECT_FALSE(isEntity(cube));
  double area = 0.0;
  for (int i = 0; i < 6; ++i) {
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_SOLID;
    ZORQMILBodyGetType(after[i], &type);
    EXPECT_EQ(type, ZORQMIL_BODY_SHEET);
    area += amountOf(after[i]);
  }
  EXPECT_NEAR(area, 6.0, 1e-9);
  EXPECT_EQ(after[6], wire);
  EXPECT_EQ(after[7], point);
}

// The recipes that repair curves cut a kinked wire into wires of its legs, short only of the gaps at the kink,
// and keep the solid beside it.
TEST_F(Recipes, CurveRecipesCutAKinkedWireIntoItsLegs) {
  for (const Recipe& recipe :
       {Recipe{"VdaFs", Utils::postProcessEntitiesVda}, Recipe{"IgesBrep", Utils::postProcessEntitiesIgesBrep},
        Recipe{"Iges", Utils::postProcessEntitiesIges}}) {
    const ZORQMILTag wire = kinkedWire(), cube = makeCube();
    setSolids({wire, cube});
    EXPECT_EQ(recipe.run(&document()), ZORIResult::Success) << recipe.name;
    std::vector<ZORQMILTag> legs;
    for (ZORQMILTag body : solids())
      if (body != cube) legs.push_back(body);
    EXPECT_EQ(solids().size(), 3u) << recipe.name;
    ASSERT_EQ(legs.size(), 2u) << recipe.name;
    for (ZORQMILTag leg : legs) {
      EXPECT_NE(leg, wire) << recipe.name;
      EXPECT_EQ(faultCodes(leg), std::vector<int>{}) << recipe.name;
    }
    EXPECT_NEAR(wireLength(legs), 2.0, 2.5e-4) << recipe.name;
    EXPECT_NEAR(amountOf(cube), 1.0, 1e-9) << recipe.name;
  }
}

// The IGES recipes remove sliver sheets on request: while sewing every sheet is judged, without sewing only
// one whose check shows faults, so a sound sliver stays. The JTovu recipe never judges them.
TEST_F(Recipes, SliverSheetsGoWhereTheRecipeAndItsOptionsSay) {
  const struct {
    const char* name;
    ZORIResult (*run)(Ps_DocumentTag*);
    bool removeSlivers, sew, removed;
  } cases[] = {
      {"IGES B-rep", Utils::postProcessEntitiesIgesBrep, true, true, true},
      {"IGES document", Utils::postProcessEntitiesIges, true, true, true},
      {"IGES B-rep without sewing", Utils::postProcessEntitiesIgesBrep, true, false, false},
      {"IGES B-rep keeping slivers", Utils::postProcessEntitiesIgesBrep, false, true, false},
      {"JTovu", Utils::postProcessEntitiesTovuBrep, true, true, false},
  };
  for (const auto& c : cases) {
    Ps_OptionDoc::initialize();
    setBool(ZORQOptionName::JGeneric_RemoveSliverSheets, c.removeSlivers);
    setBool(ZORQOptionName::JGeneric_SewBody, c.sew);
    const ZORQMILTag sliver = kernel::testing::makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1e-6, 0}, {0, 1e-6, 0}});
    const ZORQMILTag cube = makeCubeAt(1.0, {5, 0, 0});
    ASSERT_EQ(faultCodes(sliver), std::vector<int>{}) << c.name;
    setSolids({sliver, cube});
    EXPECT_EQ(c.run(&document()), ZORIResult::Success) << c.name;
    // A kept sliver may come back as its sewn copy, so only its area tells that it stayed.
    if (c.removed) {
      EXPECT_FALSE(isEntity(sliver)) << c.name;
    }
    double amount = 0.0;
    for (ZORQMILTag body : solids()) amount += amountOf(body);
    EXPECT_EQ(solids().size(), c.removed ? 1u : 2u) << c.name;
    EXPECT_NEAR(amount, c.removed ? 1.0 : 1.0 + 1e-6, 1e-12) << c.name;
    EXPECT_EQ(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets), c.removeSlivers) << c.name;
  }
}

// A kinked wire placed in an assembly, or in an assembly placed in it: its instance is pointed at the wires
// of its legs.
TEST_F(Recipes, AssemblyRecipeRepointsAKinkedWiresInstanceAtItsLegs) {
  for (bool nested : {false, true}) {
    document().EmptyAssemblyVector();
    const ZORQMILTag assembly = jgeneric::testing::makeAssembly(), wire = kinkedWire();
    ZORQMILTag holder = assembly;
    if (nested) {
      holder = jgeneric::testing::makeAssembly();
      jgeneric::testing::place(assembly, holder);
    }
    jgeneric::testing::place(holder, wire);
    document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
    EXPECT_EQ(Utils::postProcessEntitiesIgesAssembly(&document()), ZORIResult::Success) << nested;
    const std::vector<ZORQMILTag> placed = everyBody();
    ASSERT_EQ(placed.size(), 2u) << nested;
    for (ZORQMILTag leg : placed) EXPECT_NE(leg, wire) << nested;
    EXPECT_NEAR(wireLength(placed), 2.0, 2.5e-4) << nested;
  }
}

TEST_F(Recipes, JMerinV4DropsBodiesThatNoLongerExist) {
  const ZORQMILTag cube = makeCube(), gone = makeCube(), wire = kernel::testing::makeWire(2).body;
  ZORQMILDeleteEntity(1, &gone);
  setSolids({cube, gone, wire});
  RepairEvents events;
  Utils::postProcessEntitiesV4(&document());
  EXPECT_EQ(solids(), (std::vector<ZORQMILTag>{cube, wire}));
  EXPECT_EQ(events.indexes, (std::vector<int>{0, 1, 2}));
}

// The healer splits the sheet of crossing faces into one sheet per face; the pieces go to the end of the list
// and the repair events count the bodies that stayed.
TEST_F(Recipes, StepRecipeHealsEachSolidAndMovesReplacementsToTheEnd) {
  setInt("DeepHealing", 1);
  setBool(ZORQOptionName::JGeneric_SewBody, false);
  const ZORQMILTag crossing = crossingFacesSheet(), inside = insideOutCube(), cube = makeCubeAt(1.0, {5, 0, 0});
  ASSERT_EQ(faultCodes(crossing), std::vector<int>{ZORQMIL_FAULT_FACES_CLASH});
  setSolids({crossing, inside, cube});
  RepairEvents events;
  EXPECT_EQ(Utils::postProcessEntitiesStepBrep(&document()), ZORIResult::Success);
  EXPECT_EQ(events.indexes, (std::vector<int>{0, 1, 2}));
  const std::vector<ZORQMILTag> after = solids();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0], inside);
  EXPECT_EQ(after[1], cube);
  EXPECT_FALSE(isEntity(crossing));
  EXPECT_NEAR(amountOf(inside), 1.0, 1e-9);
  EXPECT_NEAR(amountOf(after[2]) + amountOf(after[3]), 1.25, 1e-9);
}

TEST_F(Recipes, StepRecipeSewsWithSliverRemovalOffAndPutsTheOptionBack) {
  setBool(ZORQOptionName::JGeneric_RemoveSliverSheets, true);
  setSolids({makeCube()});
  Utils::postProcessEntitiesStepBrep(&document());
  EXPECT_TRUE(ZORQOptionUtils::GetBoolValue(Ps_OptionDoc::RemoveSliverSheets));
  EXPECT_EQ(solids().size(), 1u);
}

TEST_F(Recipes, StepDocumentRecipeDropsAssembliesWithoutParts) {
  const ZORQMILTag empty = jgeneric::testing::makeAssembly();
  document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(empty));
  setSolids({makeCube()});
  Utils::postProcessEntitiesStep(&document());
  EXPECT_EQ(document().GetNumberOfAssemblies(), 0);
  EXPECT_EQ(solids().size(), 1u);
}

}  // namespace
}  // namespace processing_testing

namespace processing_testing {
namespace {

// A sliver sheet 1 by 1e-6 in the plane z = 0.
ZORQMILTag sliverSheet() {
  return kernel::testing::makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1e-6, 0}, {0, 1e-6, 0}});
}

ZORQMILTag sliverWithLiftedCorner() {
  const ZORQMILTag sliver = sliverSheet();
  healing_testing::movePoint(listOf(ZORQMILBodyGetVertices, sliver)[2], {1, 1e-6, 1e-4});
  return sliver;
}

// The VDA-FS recipe's sheets: a sliver goes only when the confirming check finds a fault in it; a sheet of
// one face whose vertices lie within each other's tolerance is made again over its face's span; any other
// sheet stays as it was.
TEST_F(Recipes, VdaSheetsAreConfirmedSliversOrRemadeOrKept) {
  const struct {
    const char* name;
    ZORQMILTag (*make)();
    bool removed, remade;
    double area;
  } cases[] = {
      {"sound square",
       [] {
         return kernel::testing::makePolygonSheet({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
       },
       false, false, 1.0},
      {"sound sliver", sliverSheet, false, false, 1e-6},
      {"sliver with a lifted corner", sliverWithLiftedCorner, true, false, 0.0},
      {"square with an edge shorter than its vertices' tolerances", healing_testing::squareWithTinyEdge, false, true,
       1.0},
  };
  for (const auto& c : cases) {
    const ZORQMILTag sheet = c.make(), cube = makeCubeAt(1.0, {5, 0, 0});
    setSolids({sheet, cube});
    EXPECT_EQ(Utils::postProcessEntitiesVda(&document()), ZORIResult::Success) << c.name;
    const std::vector<ZORQMILTag> kept = solids();
    ASSERT_EQ(kept.size(), c.removed ? 1u : 2u) << c.name;
    EXPECT_EQ(kept.back(), cube) << c.name;
    EXPECT_EQ(isEntity(sheet), !c.removed && !c.remade) << c.name;
    if (c.removed) continue;
    EXPECT_EQ(kept.front() == sheet, !c.remade) << c.name;
    EXPECT_EQ(faultCodes(kept.front()), std::vector<int>{}) << c.name;
    EXPECT_NEAR(amountOf(kept.front()), c.area, 1e-9) << c.name;
  }
}

}  // namespace
}  // namespace processing_testing

namespace processing_testing {
namespace {

// The unit square with its side at x = 1 on a line moved to x = 1.01: the loop's ends do not meet there,
// so the sheet cannot be measured.
ZORQMILTag squareWithSideAway() {
  const healing_testing::Polygon square = healing_testing::makeSquare(0, 0, 1);
  const ZORQMILTag away = jgeneric::testing::makeLine({1.01, 0, 0}, {1.01, 1, 0});
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &square.edges[1], &away), ZORQMIL_OK);
  return square.body;
}

// A sheet that cannot be measured for its broken loop is judged by the single-loop check, whose first fault
// here is a vertex off its edge, not the loops': both recipes that judge slivers keep it.
TEST_F(Recipes, AnUnmeasurableSheetStaysUnlessItsLoopsAreItsFirstFault) {
  ASSERT_EQ(faultCodes(squareWithSideAway()).front(), ZORQMIL_FAULT_VERTEX_OFF_EDGE);
  for (const Recipe& recipe :
       {Recipe{"VdaFs", Utils::postProcessEntitiesVda}, Recipe{"IgesBrep", Utils::postProcessEntitiesIgesBrep}}) {
    Ps_OptionDoc::initialize();
    setBool(ZORQOptionName::JGeneric_RemoveSliverSheets, true);
    const ZORQMILTag sheet = squareWithSideAway(), cube = makeCubeAt(1.0, {5, 0, 0});
    setSolids({sheet, cube});
    EXPECT_EQ(recipe.run(&document()), ZORIResult::Success) << recipe.name;
    EXPECT_EQ(solids().size(), 2u) << recipe.name;
    EXPECT_TRUE(isEntity(sheet) || solids().front() != cube) << recipe.name;
  }
}

}  // namespace
}  // namespace processing_testing

namespace processing_testing {
namespace {

// Two squares side by side, the right one with a needless vertex, lifted 1e-4 off its face, between two
// edges on one line: a fault that sewing tolerates.
std::vector<ZORQMILTag> squaresWithALiftedNeedlessVertex() {
  const healing_testing::Polygon left = healing_testing::makeSquare(0, 0, 1);
  const healing_testing::Polygon right =
      healing_testing::makePolygon({{1, 0, 0}, {2, 0, 0}, {2, 0.5, 0}, {2, 1, 0}, {1, 1, 0}});
  ZORQMILTag side = 0;
  EXPECT_EQ(ZORQMILEdgeGetCurve(right.edges[1], &side), ZORQMIL_OK);
  EXPECT_EQ(ZORQMILEdgeAttachCurves(1, &right.edges[2], &side), ZORQMIL_OK);
  healing_testing::movePoint(right.vertices[2], {2, 0.5, 1e-4});
  return {left.body, right.body};
}

// When the sewn sheet still shows a fault, the IGES recipe deletes its needless topology: the lifted vertex
// goes with the edge it split, and the sheet is clean. Without any healing the sheet keeps them.
TEST_F(Recipes, IgesSewingTidiesASewnSheetThatStillShowsAFault) {
  for (bool healing : {true, false}) {
    Ps_OptionDoc::initialize();
    Ps_OptionDoc::AbsolutelyNoHealing->SetValue(!healing);
    setSolids(squaresWithALiftedNeedlessVertex());
    EXPECT_EQ(Utils::postProcessEntitiesIgesBrep(&document()), ZORIResult::Success) << healing;
    ASSERT_EQ(solids().size(), 1u) << healing;
    const ZORQMILTag sewn = solids().front();
    EXPECT_EQ(listOf(ZORQMILBodyGetFaces, sewn).size(), 2u) << healing;
    EXPECT_EQ(listOf(ZORQMILBodyGetEdges, sewn).size(), healing ? 7u : 8u) << healing;
    EXPECT_EQ(faultCodes(sewn).empty(), healing) << healing;
    EXPECT_NEAR(amountOf(sewn), 2.0, 1e-9) << healing;
  }
  Ps_OptionDoc::initialize();
}

}  // namespace
}  // namespace processing_testing
