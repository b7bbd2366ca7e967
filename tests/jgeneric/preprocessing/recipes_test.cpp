// The reader road's pre-processing: every target format's recipe leaves a sound model valid and of the same
// volume, and does its own work on a model that needs it; assemblies are flattened into placed copies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "attributes/ps_attent.h"
#include "attributes/ps_attribtransfer.h"
#include "document/ps_documenttag.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "preprocessing/zorqgenericpreprocessutils.h"
#include "support/jgeneric/component.h"
#include "support/kernel/test_bodies.h"
#include "support/preprocessing/measures.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "zorqconverter.h"
#include "zorqdocument.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoption.h"
#include "zorqoptionname.h"

namespace {

using namespace kernel::testing;
using namespace jgeneric::testing;

// The kernel hands the faces out in a block of its own, so the tags are copied into a vector and
// the block is released here. Callers own nothing. With the count at 0 and the pointer null the
// result is an empty list and nothing is released.
std::vector<ZORQMILTag> facesOf(ZORQMILTag body) {
  int n = 0;
  ZORQMILTag* faces = nullptr;
  ZORQMILBodyGetFaces(body, &n, &faces);
  std::vector<ZORQMILTag> list(faces, faces + n);
  if (faces) ZORQMILMemoryRelease(faces);
  return list;
}

// A body without faces passes, since no face contradicts the class. Negated, as in analyticKept,
// it asks for just one face of another class, so a mixed body passes there too.
bool allFacesOn(ZORQMILTag body, int surfaceClass) {
  for (ZORQMILTag face : facesOf(body))
    if (Ps_ClassOf(surfaceOf(face)) != surfaceClass) return false;
  return true;
}

// Unlike allFacesOn, this refuses a body without faces, so a recipe can't pass by leaving nothing
// to inspect.
bool allFacesCarry(ZORQMILTag body, const std::function<bool(ZORQMILTag)>& has) {
  for (ZORQMILTag face : facesOf(body))
    if (!has(face)) return false;
  return !facesOf(body).empty();
}

// Exactly two integers must sit on the face; a face with any other number of them doesn't count as
// recorded.
bool nativeSurfaceRecorded(ZORQMILTag face) {
  ZORQDynamicArray<int> integers;
  return Ps_AttEnt::Instance().getIntegerAttribs(face, integers) && integers.count() == 2;
}

// The id starts at -1, so a lookup that leaves it unwritten fails the range test as well.
bool faceIdRecorded(ZORQMILTag face) {
  int id = -1;
  return Ps_AttribTransfer::getAttFaceId(face, id) && id >= 0;
}

void setBool(ZORQOption* option, bool value) { option->SetValue(ZORQValue(value)); }

class Recipes : public LoadedComponent {
 protected:
  // The document must go before the base class tears down. As a plain member it would otherwise
  // live on until the fixture's destructor, which runs after TearDown.
  void TearDown() override {
    document.reset();
    LoadedComponent::TearDown();
  }
  // The cast holds because every document these tests put into the handle is a Ps_DocumentTag.
  Ps_DocumentTag& doc() { return *static_cast<Ps_DocumentTag*>(document.get()); }
  ZORIResult run() { return ZORQGenericPreprocessUtils::preProcessEntities(&doc()); }
  // Only the document's own solids are added up; bodies placed by an assembly it still holds don't
  // count.
  double totalVolume() {
    double total = 0.0;
    for (Ps_BodyTag* solid : doc().GetSolids()) total += amountOf(Ps_TagOf(solid));
    return total;
  }
  // An empty document passes, so the tests assert the number of solids before they rely on this.
  bool allValid() {
    for (Ps_BodyTag* solid : doc().GetSolids())
      if (!isValid(Ps_TagOf(solid))) return false;
    return true;
  }

  ZORQDocumentHandle document{new Ps_DocumentTag(true, false)};
};

struct RecipeCase {
  std::string name;
  // The options are set through a stored function because the table is built while the tests are
  // registered, before any fixture is set up. The test calls it once the component is loaded.
  std::function<void()> choose;
  // What the recipe does to the faces of a seamed cylinder.
  std::function<bool(ZORQMILTag body)> didItsJob;
};

std::vector<RecipeCase> recipeCases() {
  auto bsplines = [](ZORQMILTag b) { return allFacesOn(b, ZORQMIL_CLASS_BSURFACE); };
  auto analyticKept = [](ZORQMILTag b) { return !allFacesOn(b, ZORQMIL_CLASS_BSURFACE); };
  auto regions = [](ZORQMILTag b) { return allFacesCarry(b, nativeSurfaceRecorded); };
  return {
      {"JMerin", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessV4, true); }, bsplines},
      // Analytic surfaces stay analytic by default for this target.
      {"JMerinV5 and V6", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessV5, true); }, analyticKept},
      {"JMerinV5 and V6, B-splines",
       [] {
         // The same recipe option as in the case before; only the analytic switch differs, so the
         // change from analytic faces to B-splines is that switch's doing.
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessV5, true);
         setBool(Ps_OptionDoc::UseAnalyticInPStoV5, false);
       },
       bsplines},
      {"JStep", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessStep, true); }, regions},
      // Two recipe options: the first in the order of the formats runs.
      {"JStep before JIges",
       [] {
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessStep, true);
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessIges, true);
       },
       regions},
      {"JVda", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessVda, true); }, bsplines},
      {"JIges", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessIges, true); }, analyticKept},
      {"JIges with regions",
       [] {
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessIges, true);
         setBool(Ps_OptionDoc::UseNativeRegion, true);
       },
       regions},
      {"JIdeas", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessIdeas, true); }, bsplines},
      {"JTovu with face ids",
       [] {
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessTovu, true);
         setBool(Ps_OptionDoc::AttachFaceId, true);
         setBool(Ps_OptionDoc::CheckBody, true);
       },
       [](ZORQMILTag b) { return allFacesCarry(b, faceIdRecorded); }},
      {"default", [] {}, analyticKept},
      {"default with B-splines", [] { setBool(Ps_OptionDoc::ConvertToSpline, true); }, bsplines},
  };
}

class EveryRecipe : public Recipes, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(EveryRecipe, KeepsASoundSolidValidOfTheSameVolumeAndDoesItsJob) {
  // The cylinder goes in first, so it is solid 0, the one didItsJob inspects at the end. The cube
  // counts only towards validity, volume and the number of solids.
  const ZORQMILTag cylinder = makeSeamedCylinder(1.0, 2.0).body;
  const ZORQMILTag cube = makeCube(true).body;
  ASSERT_TRUE(isValid(cylinder) && isValid(cube));
  doc().appendSolid(Ps_AsTag<Ps_BodyTag>(cylinder));
  doc().appendSolid(Ps_AsTag<Ps_BodyTag>(cube));
  // The volume has to be measured before the run, because the recipe may rebuild the very bodies
  // it is measured on.
  const double volume = totalVolume();
  GetParam().choose();
  EXPECT_EQ(run(), ZORIResult::Success);
  ASSERT_EQ(doc().GetNumberOfSolids(), 2);
  EXPECT_TRUE(allValid());
  // The tolerance is relative to the volume, one part in a million, which leaves room for faces
  // turned into B-splines.
  EXPECT_NEAR(totalVolume(), volume, 1e-6 * volume);
  EXPECT_TRUE(GetParam().didItsJob(Ps_TagOf(doc().GetSolids()[0])));
  // The map is static, so it isn't tied to this document: a count of exactly 2 also means that no
  // entry of an earlier document is in it.
  EXPECT_EQ(Ps_DocumentTag::bodyCacheMap.count(), 2);
}

// GoogleTest takes only letters, digits and underscores in these suffixes and needs them unique,
// so case names with blanks and commas go through testName.
INSTANTIATE_TEST_SUITE_P(Formats, EveryRecipe, ::testing::ValuesIn(recipeCases()),
                         [](const auto& info) { return testName(info.param.name); });

// Two placements of one cube, one of them moved by 5 along x.
ZORQMILTag twoPlacedCubes(ZORQMILTag cube) {
  const ZORQMILTag assembly = makeAssembly();
  place(assembly, cube);
  ZORQMILMorphDef shift;
  // Entry 3 is the x translation; the other entries keep what the definition starts with. A cube
  // from x = 0 to 1 lands at 5 to 6.
  shift.m[3] = 5.0;
  ZORQMILTag transform = 0;
  ZORQMILCreateTransform(&shift, &transform);
  ZORQMILInstanceDef def;
  // Both instances refer to the same part, so the assembly holds two placements but only one body.
  def.part = cube;
  def.assembly = assembly;
  def.transform = transform;
  ZORQMILTag instance = 0;
  ZORQMILInstanceCreate(&def, &instance);
  return assembly;
}

double lowestX(ZORQMILTag body) {
  ZORQMILBox box;
  ZORQMILBounds(body, &box);
  return box.lowX;
}

TEST_F(Recipes, FlatteningRecipesPlaceACopyPerInstanceAndKeepNoAssembly) {
  for (ZORQOption* recipe : {Ps_OptionDoc::PreprocessBodyPreProcessV4, Ps_OptionDoc::PreprocessBodyPreProcessVda}) {
    // Each pass gets a fresh document, or the solids of the first recipe would be counted in the
    // second.
    document.reset(new Ps_DocumentTag(true, false));
    // Both options are written in each pass, since they live outside the document and keep their
    // values when it is replaced. The recipe of the first pass would otherwise still be chosen in
    // the second.
    setBool(Ps_OptionDoc::PreprocessBodyPreProcessV4, recipe == Ps_OptionDoc::PreprocessBodyPreProcessV4);
    setBool(Ps_OptionDoc::PreprocessBodyPreProcessVda, recipe == Ps_OptionDoc::PreprocessBodyPreProcessVda);
    const ZORQMILTag cube = makeCube(true).body;
    doc().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(twoPlacedCubes(cube)));
    EXPECT_EQ(run(), ZORIResult::Success);
    EXPECT_EQ(doc().GetNumberOfAssemblies(), 0);
    ASSERT_EQ(doc().GetNumberOfSolids(), 2);
    const ZORQMILTag first = Ps_TagOf(doc().GetSolids()[0]), second = Ps_TagOf(doc().GetSolids()[1]);
    // Neither solid may be the cube itself: the unmoved placement has to yield a copy too.
    EXPECT_NE(first, cube);
    EXPECT_NE(second, cube);
    // Adding the two low ends makes the check independent of the order of the copies: 0 + 5 = 5.
    // Two copies with the shift lost would give 0.
    EXPECT_NEAR(lowestX(first) + lowestX(second), 5.0, 1e-9);
    EXPECT_TRUE(allValid());
    EXPECT_NEAR(totalVolume(), 2.0, 1e-9);
  }
}

TEST_F(Recipes, V5KeepsOrFlattensAssembliesByTheExportOption) {
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessV5, true);
  for (const bool flatten : {false, true}) {
    document.reset(new Ps_DocumentTag(true, false));
    // This option is fetched by name from the option manager and, like the recipe option set
    // above, outlasts the change of document, so each pass writes it.
    ZORQInternalOptionManager::GetOption(ZORQOptionName::JGeneric_Export_Mode_Assem_true_Flatten)
        ->SetValue(ZORQValue(flatten));
    doc().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(twoPlacedCubes(makeCube(true).body)));
    EXPECT_EQ(run(), ZORIResult::Success);
    // Kept, the assembly stays and its cube isn't listed as a solid (1 and 0); flattened, it gives
    // way to one solid per placement (0 and 2).
    EXPECT_EQ(doc().GetNumberOfAssemblies(), flatten ? 0 : 1);
    EXPECT_EQ(doc().GetNumberOfSolids(), flatten ? 2 : 0);
  }
}

// The recipes that keep assemblies put each back, and prepare the bodies it places as they prepare their solids,
// or leave them untouched.
struct KeptAssemblyCase {
  std::string name;
  std::function<void()> choose;
  // Receives the original cube, the part both instances share, so it shows changes made to that
  // body in place.
  std::function<bool(ZORQMILTag body)> placedBodyIsAsWanted;
};

std::vector<KeptAssemblyCase> keptAssemblyCases() {
  // The cube starts with plane faces only, so any converted face breaks the first half. The second
  // half is met as soon as one face lacks the surface record.
  auto untouched = [](ZORQMILTag b) {
    return allFacesOn(b, ZORQMIL_CLASS_PLANE) && !allFacesCarry(b, nativeSurfaceRecorded);
  };
  auto regions = [](ZORQMILTag b) { return allFacesCarry(b, nativeSurfaceRecorded); };
  auto bsplines = [](ZORQMILTag b) { return allFacesOn(b, ZORQMIL_CLASS_BSURFACE); };
  // A recipe may treat a placed body differently from a solid of the document: JStep records
  // regions on solids, and the default recipe converts them when ConvertToSpline is set, yet both
  // leave a placed body alone.
  return {
      {"JStep", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessStep, true); }, untouched},
      {"JIges", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessIges, true); }, untouched},
      {"JIges with regions",
       [] {
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessIges, true);
         setBool(Ps_OptionDoc::UseNativeRegion, true);
       },
       regions},
      {"JIdeas", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessIdeas, true); }, bsplines},
      {"JTovu", [] { setBool(Ps_OptionDoc::PreprocessBodyPreProcessTovu, true); }, untouched},
      {"JMerinV5 and V6, B-splines",
       [] {
         setBool(Ps_OptionDoc::PreprocessBodyPreProcessV5, true);
         setBool(Ps_OptionDoc::UseAnalyticInPStoV5, false);
       },
       bsplines},
      {"default with B-splines", [] { setBool(Ps_OptionDoc::ConvertToSpline, true); }, untouched},
  };
}

class EveryKeptAssembly : public Recipes, public ::testing::WithParamInterface<KeptAssemblyCase> {};

TEST_P(EveryKeptAssembly, StaysWithItsPlacedBodyPreparedAsTheRecipeSays) {
  const ZORQMILTag cube = makeCube(true).body;
  const ZORQMILTag assembly = twoPlacedCubes(cube);
  doc().appendAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
  GetParam().choose();
  EXPECT_EQ(run(), ZORIResult::Success);
  ASSERT_EQ(doc().GetNumberOfAssemblies(), 1);
  // The assembly must come back under its own tag; an equal copy would fail.
  EXPECT_EQ(Ps_TagOf(doc().GetAssemblies()[0]), assembly);
  EXPECT_EQ(doc().GetNumberOfSolids(), 0);
  EXPECT_TRUE(isValid(cube));
  EXPECT_NEAR(amountOf(cube), 1.0, 1e-9);
  EXPECT_TRUE(GetParam().placedBodyIsAsWanted(cube));
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryKeptAssembly, ::testing::ValuesIn(keptAssemblyCases()),
                         [](const auto& info) { return testName(info.param.name); });

TEST_F(Recipes, NullDocumentAndNothingToExport) {
  EXPECT_EQ(ZORQGenericPreprocessUtils::preProcessEntities(nullptr), ZORIResult::MissingInput);
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessTovu, true);
  EXPECT_EQ(run(), ZORIResult::NothingDone);
  // The first recipe is switched off before the next is switched on, so the second run on the
  // still empty document goes through JStep.
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessTovu, false);
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessStep, true);
  EXPECT_EQ(run(), ZORIResult::NothingDone);
}

// An unbounded plane is seam split but neither made a B-spline nor ring-edge split; a bounded one is converted.
TEST_F(Recipes, V5LeavesAnUnboundedPlaneAnalytic) {
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessV5, true);
  setBool(Ps_OptionDoc::UseAnalyticInPStoV5, false);
  for (const bool unbounded : {true, false}) {
    document.reset(new Ps_DocumentTag(true, false));
    const ZORQMILSpan square{0.0, 0.0, 1.0, 1.0};
    const ZORQMILTag sheet = makeSpanSheet(makeSurface(SurfaceKind::Plane, 1.0), &square);
    // The mark sits on the face and must be there before the run, which reads it to decide about
    // the conversion.
    if (unbounded) Ps_AttribTransfer::SetPlaneUnboundedness(firstFace(sheet));
    doc().appendSolid(Ps_AsTag<Ps_BodyTag>(sheet));
    EXPECT_EQ(run(), ZORIResult::Success);
    // The sheet is changed in place, so its old tag can still be asked. Checking both classes
    // rules out a face that ended up as some third kind of surface.
    EXPECT_EQ(allFacesOn(sheet, ZORQMIL_CLASS_PLANE), unbounded);
    EXPECT_EQ(allFacesOn(sheet, ZORQMIL_CLASS_BSURFACE), !unbounded);
  }
}

// A point body is exported only when the conversion's "TranslateFreePoints" lets it: left out, it leaves the
// document, and a document of nothing else has nothing to export.
TEST_F(Recipes, FreePointsFollowTheConversionsOption) {
  setBool(Ps_OptionDoc::PreprocessBodyPreProcessTovu, true);
  struct Case {
    bool option, translate;
    ZORIResult result;
    int solids;
  };
  // The first case never adds the option and expects the same as an explicit true: points are
  // translated by default.
  for (const Case c : {Case{false, true, ZORIResult::Success, 1}, Case{true, true, ZORIResult::Success, 1},
                       Case{true, false, ZORIResult::NothingDone, 0}}) {
    document.reset(new Ps_DocumentTag(true, false));
    ZORQConverter converter;
    if (c.option) converter.GetUserOptions().AddOption(ZORQString("TranslateFreePoints"), ZORQValue(c.translate));
    // The document gets a pointer to a converter that lives only for this pass, and needs it
    // before the run, where the option is looked up.
    doc().SetTranslationContext(&converter);
    doc().appendSolid(Ps_AsTag<Ps_BodyTag>(makePointBody({1.0, 2.0, 3.0})));
    EXPECT_EQ(run(), c.result);
    EXPECT_EQ(doc().GetNumberOfSolids(), c.solids);
    // The document outlives the converter, so the pointer is cleared before the converter goes out
    // of scope. The checks above are EXPECTs, which don't return, so this line is reached even
    // when one fails.
    doc().SetTranslationContext(nullptr);
  }
}

}  // namespace
