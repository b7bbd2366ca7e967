#include "healing/ps_healer2.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/curve.h"
#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "processing_fixture.h"
#include "ps_cocoontag.h"
#include "support/healing/broken_bodies.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_entitytag.h"
#include "zorqoptionname.h"

namespace processing_testing {
namespace {

using jgeneric::testing::isEntity;

class Repair : public ProcessingTest {
 protected:
  static std::vector<ZORQMILTag> repaired(const std::vector<ZORQMILTag>& bodies) {
    Ps_CocoonTag cocoon;
    for (ZORQMILTag body : bodies) cocoon.insertSolids(Ps_AsTag<Ps_BodyTag>(body));
    cocoon.doRepair();
    std::vector<ZORQMILTag> tags;
    for (Ps_BodyTag* body : cocoon.extractSolids()) tags.push_back(Ps_TagOf(body));
    return tags;
  }
};

TEST_F(Repair, HealsEveryBodyInOrderWithOneEventEach) {
  const ZORQMILTag cube = makeCube(), broken = cubeWithLiftedVertex(), sheet = kernel::testing::makeSquareSheet().body;
  ASSERT_FALSE(faultCodes(broken).empty());
  RepairEvents events;
  EXPECT_EQ(repaired({cube, broken, sheet}), (std::vector<ZORQMILTag>{cube, broken, sheet}));
  EXPECT_EQ(events.indexes, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(faultCodes(broken).empty());
  EXPECT_NEAR(amountOf(broken), 1.0, 1e-3);
}

TEST_F(Repair, LeavesTheListAsItWasWhileHealingIsOff) {
  const struct {
    const char* option;
    bool value;
  } switches[] = {{ZORQOptionName::JGeneric_DoHealing, false}, {"/JGeneric/AbsolutelyNoHealing", true}};
  for (const auto& off : switches) {
    Ps_OptionDoc::initialize();
    setBool(off.option, off.value);
    const ZORQMILTag broken = cubeWithReversedFace(), cube = makeCube();
    RepairEvents events;
    EXPECT_EQ(repaired({broken, cube}), (std::vector<ZORQMILTag>{broken, cube})) << off.option;
    EXPECT_TRUE(events.indexes.empty()) << off.option;
    EXPECT_FALSE(faultCodes(broken).empty()) << off.option;
  }
  RepairEvents events;
  EXPECT_TRUE(repaired({}).empty());
  EXPECT_TRUE(events.indexes.empty());
}

// Data that needs no healing of its solids and sheets passes them through; wire bodies are still healed.
TEST_F(Repair, PassesSolidsAndSheetsThroughForDataThatNeedsNoHealing) {
  setBool("/JGeneric/HealBodyPostProcess|JUg", true);
  const ZORQMILTag broken = cubeWithReversedFace(), wire = kernel::testing::makeWire(2).body;
  RepairEvents events;
  EXPECT_EQ(repaired({broken, wire}), (std::vector<ZORQMILTag>{broken, wire}));
  EXPECT_EQ(events.indexes, (std::vector<int>{1, 2}));
  EXPECT_FALSE(faultCodes(broken).empty());
}

// The older healer's route keeps sound bodies as they are, each with its event.
TEST_F(Repair, KeepsSoundBodiesOnTheOlderHealersRoute) {
  setInt("DeepHealing", 2);
  const ZORQMILTag cube = makeCube(), wire = kernel::testing::makeWire(2).body;
  RepairEvents events;
  EXPECT_EQ(repaired({cube, wire}), (std::vector<ZORQMILTag>{cube, wire}));
  EXPECT_EQ(events.indexes, (std::vector<int>{1, 2}));
}

// The face-face repairs of levels 1 and 2 replace the sheet of crossing faces by a sheet per face and delete it;
// level 0 keeps it. Every body fires its event on every route.
TEST_F(Repair, EachDeepHealingLevelReplacesTheCrossingSheetAsItsRouteSays) {
  for (const int level : {0, 1, 2}) {
    Ps_OptionDoc::initialize();
    setInt("DeepHealing", level);
    const ZORQMILTag crossing = crossingFacesSheet(), cube = makeCube();
    RepairEvents events;
    const std::vector<ZORQMILTag> result = repaired({crossing, cube});
    EXPECT_EQ(events.indexes, (std::vector<int>{1, 2})) << level;
    ASSERT_FALSE(result.empty()) << level;
    EXPECT_EQ(result.back(), cube) << level;
    if (level == 0) {
      EXPECT_EQ(result, (std::vector<ZORQMILTag>{crossing, cube}));
      continue;
    }
    ASSERT_EQ(result.size(), 3u) << level;
    EXPECT_FALSE(isEntity(crossing)) << level;
    EXPECT_NEAR(amountOf(result[0]) + amountOf(result[1]), 1.25, 1e-9) << level;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(faultCodes(result[i]), std::vector<int>{}) << level;
  }
}

// On both healers' routes a kinked wire is handed to the curve fixes when asked: it comes back as wires of its
// smooth legs, short only of the gaps at the kink.
TEST_F(Repair, CurveFixesCutAKinkedWireIntoItsLegsOnBothRoutes) {
  for (const int level : {0, 2}) {
    Ps_OptionDoc::initialize();
    setInt("DeepHealing", level);
    setBool(ZORQOptionName::JGeneric_FixCurveGeomErrors, true);
    const ZORQMILTag wire = kinkedWire();
    ASSERT_EQ(faultCodes(wire), std::vector<int>{ZORQMIL_FAULT_G1_DISCONTINUITY});
    RepairEvents events;
    const std::vector<ZORQMILTag> result = repaired({wire});
    EXPECT_EQ(events.indexes, std::vector<int>{1}) << level;
    ASSERT_EQ(result.size(), 2u) << level;
    for (ZORQMILTag piece : result) {
      EXPECT_NE(piece, wire) << level;
      EXPECT_EQ(faultCodes(piece), std::vector<int>{}) << level;
    }
    EXPECT_NEAR(wireLength(result), 2.0, 2.5e-4) << level;
  }
}

// A sheet whose one shell holds two squares that do not meet: the older healer replaces it by a sheet per
// square, which take its place in the list while the sheet itself leaves the kernel.
TEST_F(Repair, ASheetTheOlderHealerSplitsIsReplacedByItsPieces) {
  setInt("DeepHealing", 2);
  const ZORQMILTag split = healing_testing::twoSquaresInOneShell(), cube = makeCube();
  ASSERT_EQ(faultCodes(split), std::vector<int>{ZORQMIL_FAULT_SHELL_DISCONNECTED});
  const std::vector<ZORQMILTag> result = repaired({split, cube});
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result.back(), cube);
  EXPECT_FALSE(isEntity(split));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(faultCodes(result[i]), std::vector<int>{});
    EXPECT_NEAR(amountOf(result[i]), 1.0, 1e-9);
  }
}

TEST_F(Repair, GroupsTheHealedBodiesByContainmentOnRequest) {
  setBool(ZORQOptionName::JGeneric_ResolveContainment, true);
  const ZORQMILTag sheet = kernel::testing::makeSquareSheet().body, cube = makeCube();
  // Solids first, then the other bodies.
  EXPECT_EQ(repaired({sheet, cube}), (std::vector<ZORQMILTag>{cube, sheet}));
}

// Putting a face back on its plane the right way round is deep healing.
TEST_F(Repair, DefaultRecipeHealsTheDocumentsBrokenSolids) {
  setInt("DeepHealing", 1);
  const ZORQMILTag lifted = cubeWithLiftedVertex(), reversed = cubeWithReversedFace();
  setSolids({lifted, reversed});
  EXPECT_EQ(ZORQGenericPostprocessUtils::postProcessEntitiesDefaultBrep(&document()), ZORIResult::Success);
  ASSERT_EQ(solids().size(), 2u);
  for (ZORQMILTag body : solids()) {
    EXPECT_EQ(faultCodes(body), std::vector<int>{}) << (body == lifted ? "lifted" : "reversed");
    EXPECT_NEAR(amountOf(body), 1.0, 1e-3);
  }
  setSolids({});
  EXPECT_EQ(ZORQGenericPostprocessUtils::postProcessEntitiesDefaultBrep(&document()), ZORIResult::Success);
  EXPECT_TRUE(solids().empty());
  EXPECT_EQ(ZORQGenericPostprocessUtils::postProcessEntitiesDefaultBrep(nullptr), ZORIResult::Success);
}

// A body placed in an assembly that the healer discards or replaces leaves no instance placing a dead body.
TEST_F(Repair, PointsTheInstancesOfAReplacedAssemblyBodyAtItsReplacements) {
  const ZORQMILTag assembly = jgeneric::testing::makeAssembly();
  const ZORQMILTag cube = makeCube();
  const ZORQMILTag instance = jgeneric::testing::place(assembly, cube);
  document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
  EXPECT_EQ(ZORQGenericPostprocessUtils::postProcessEntitiesDefaultAssembly(&document()), ZORIResult::Success);
  ZORQMILInstanceDef def;
  ASSERT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
  EXPECT_EQ(def.part, cube);
  EXPECT_TRUE(isEntity(cube));
}

}  // namespace
}  // namespace processing_testing
