#include "processing/ps_partreplacement.h"

#include "jmil/assembly.h"
#include "jmil/entity.h"
#include "jmil/memory.h"
#include "options/ps_optiondoc.h"
#include "processing/zorqgenericpostprocessutils.h"
#include "processing_fixture.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"

namespace processing_testing {
namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::listOf;

class PartReplacement : public ProcessingTest {};

ZORQMILTag partOf(ZORQMILTag instance) {
  ZORQMILInstanceDef def;
  EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
  return def.part;
}

// The parts that the part places, or the part itself when it is a body.
std::vector<ZORQMILTag> bodiesPlacedBy(ZORQMILTag part) {
  if (Ps_ClassOf(part) == ZORQMIL_CLASS_BODY) return {part};
  std::vector<ZORQMILTag> bodies;
  for (ZORQMILTag instance : listOf(ZORQMILAssemblyGetInstances, part)) bodies.push_back(partOf(instance));
  return bodies;
}

// A retired body leaves no instance placing a dead body: each places its replacements, or nothing.
TEST_F(PartReplacement, PointsEveryInstanceOfARetiredBodyAtItsReplacements) {
  for (int count : {0, 1, 2}) {
    const ZORQMILTag body = makeCube();
    const ZORQMILTag first = jgeneric::testing::makeAssembly(), second = jgeneric::testing::makeAssembly();
    const ZORQMILTag instances[] = {jgeneric::testing::place(first, body), jgeneric::testing::place(second, body)};
    ZORQDynamicArray<Ps_BodyTag*> replacements;
    std::vector<ZORQMILTag> expected;
    for (int i = 0; i < count; ++i) {
      expected.push_back(makeCubeAt(1.0, {2.0 * (i + 1), 0, 0}));
      replacements.add(Ps_AsTag<Ps_BodyTag>(expected.back()));
    }
    Ps_RetireBody(body, replacements);
    EXPECT_FALSE(isEntity(body)) << count;
    for (ZORQMILTag instance : instances) EXPECT_EQ(bodiesPlacedBy(partOf(instance)), expected) << count;
  }
}

TEST_F(PartReplacement, LeavesInstancesAloneWithoutReplacementsOrInstances) {
  const ZORQMILTag body = makeCube(), assembly = jgeneric::testing::makeAssembly();
  const ZORQMILTag instance = jgeneric::testing::place(assembly, body);
  EXPECT_FALSE(Ps_ReplacePartInInstances(body, {}));
  EXPECT_EQ(partOf(instance), body);
  ZORQDynamicArray<Ps_BodyTag*> one;
  one.add(Ps_AsTag<Ps_BodyTag>(makeCube()));
  EXPECT_FALSE(Ps_ReplacePartInInstances(makeCube(), one));
  EXPECT_TRUE(Ps_ReplacePartInInstances(body, one));
  EXPECT_EQ(partOf(instance), Ps_TagOf(one[0]));
}

// The STEP recipe heals the bodies of the assemblies as the duplicate removal left them; the healer points the
// instance of the split sheet at its pieces.
TEST_F(PartReplacement, StepAssemblyRecipeHealsPlacedBodiesAndKeepsTheirInstancesPlacingLiveBodies) {
  setInt("DeepHealing", 1);
  const ZORQMILTag crossing = crossingFacesSheet(), assembly = jgeneric::testing::makeAssembly();
  const ZORQMILTag instance = jgeneric::testing::place(assembly, crossing);
  document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
  EXPECT_EQ(ZORQGenericPostprocessUtils::postProcessEntitiesStepAssembly(&document()), ZORIResult::Success);
  EXPECT_FALSE(isEntity(crossing));
  const std::vector<ZORQMILTag> pieces = bodiesPlacedBy(partOf(instance));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(amountOf(pieces[0]) + amountOf(pieces[1]), 1.25, 1e-9);
}

// The default recipes heal the bodies placed in assemblies too: the split sheet is deleted only after its
// instance places its pieces.
TEST_F(PartReplacement, DefaultAssemblyRecipesPointTheSplitSheetsInstanceAtItsPieces) {
  for (auto recipe : {ZORQGenericPostprocessUtils::postProcessEntitiesDefaultAssembly,
                      ZORQGenericPostprocessUtils::postProcessEntitiesInDefaultWay}) {
    Ps_OptionDoc::initialize();
    setInt("DeepHealing", 1);
    const ZORQMILTag crossing = crossingFacesSheet(), assembly = jgeneric::testing::makeAssembly();
    const ZORQMILTag instance = jgeneric::testing::place(assembly, crossing);
    document().EmptyAssemblyVector();
    document().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
    EXPECT_EQ(recipe(&document()), ZORIResult::Success);
    EXPECT_FALSE(isEntity(crossing));
    const std::vector<ZORQMILTag> pieces = bodiesPlacedBy(partOf(instance));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_NEAR(amountOf(pieces[0]) + amountOf(pieces[1]), 1.25, 1e-9);
  }
}

}  // namespace
}  // namespace processing_testing
