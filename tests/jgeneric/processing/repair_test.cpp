#include "healing/ps_healer2.h"
#include "jmil/assembly.h"
#include "jmil/build.h"
#include "jmil/edit.h"
#include "jmil/measure.h"
#include "jmil/topology.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "processing_fixture.h"
#include "ps_cocoontag.h"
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

// Until the older healer is built its route keeps each body unchanged, still with its event.
TEST_F(Repair, KeepsEveryBodyOnTheOlderHealersRoute) {
  setInt("DeepHealing", 2);
  const ZORQMILTag cube = makeCube(), wire = kernel::testing::makeWire(2).body;
  RepairEvents events;
  EXPECT_EQ(repaired({cube, wire}), (std::vector<ZORQMILTag>{cube, wire}));
  EXPECT_EQ(events.indexes, (std::vector<int>{1, 2}));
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
