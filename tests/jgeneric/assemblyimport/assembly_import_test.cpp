// The assembly importer over a source tree: the tree, placements (a turned and a mirrored component), names,
// shared parts, a root that is a part, and sources that contain themselves.
#include "assembly/zorqgenericassemblyimporter.h"
#include "assemblyimport_fixture.h"
#include "attributes/ps_attribtransfer.h"
#include "jmil/assembly.h"
#include "jmil/curve.h"
#include "jmil/jmil.h"
#include "jmil/topology.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"
#include "topology/ps_assemblytag.h"

namespace assemblyimport_test {
namespace {

using jgeneric::testing::listOf;

// The first nine numbers are the images of the x, y and z axes, three each, and the last three are
// the shift. In QuarterTurn the first triple is (0, 1, 0): x goes to y.
constexpr double Identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
// A quarter turn about z (x to y), then a shift by (1, 2, 3).
constexpr double QuarterTurn[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3};
// A mirror in the plane x = 0, then a shift by (5, 0, 0).
constexpr double MirrorX[12] = {-1, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0};

Component component(int definition, const double (&transform)[12], const char* name) {
  Component c{definition, {}, name};
  std::copy(transform, transform + 12, c.transform);
  return c;
}

ZORQString label(int entity) {
  ZORQString text;
  Ps_AttribTransfer::getAttLabel(entity, text);
  return text;
}

// The smallest and largest x of the body's vertices.
std::pair<double, double> xRange(int body) {
  // The first vertex replaces both start values. A body without vertices would return them
  // unchanged, with low above high.
  double low = 1e300, high = -1e300;
  for (ZORQMILTag vertex : listOf(&ZORQMILBodyGetVertices, body)) {
    ZORQMILTag point = 0;
    ZORQMILPointDef at;
    EXPECT_EQ(ZORQMILVertexGetPoint(vertex, &point), ZORQMIL_OK);
    EXPECT_EQ(ZORQMILGetPoint(point, &at), ZORQMIL_OK);
    low = std::min(low, at.x);
    high = std::max(high, at.x);
  }
  return {low, high};
}

// Runs one import from a table of definitions and roots into the fixture's target. The exporter
// refers to both containers and hands out pointers to their elements, so a test must keep them
// alive and unchanged while the import runs.
class AssemblyImport : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    bolt_ = kernel::testing::makeCube(true).body;
  }
  // Returns the result of DoImport alone; the post-processing has to succeed even after an import
  // that was partial, failed or had nothing to do.
  ZORIResult import(std::deque<Definition>& definitions, std::vector<Component>& roots) {
    exporter_ = std::make_unique<TableAssemblyExporter>(source(), definitions, roots);
    auto importer = this->importer<ZORQGenericAssemblyImporter>(ZORQRepType::Assembly);
    const ZORIResult result = importer->DoImport(exporter_.get());
    EXPECT_EQ(importer->DoPostProcess(), ZORIResult::Success);
    return result;
  }
  // Keeps the order in which the assembly lists its instances, so an index here matches the same
  // index in that list.
  std::vector<ZORQMILInstanceDef> placements(int assembly) {
    std::vector<ZORQMILInstanceDef> result;
    for (ZORQMILTag instance : listOf(&ZORQMILAssemblyGetInstances, assembly)) {
      ZORQMILInstanceDef def;
      EXPECT_EQ(ZORQMILInstanceGetData(instance, &def), ZORQMIL_OK);
      result.push_back(def);
    }
    return result;
  }

  // Must not be 0, since a definition with body 0 counts as a sub-assembly.
  int bolt_ = 0;
  // Kept after the import so that a test can read how often a part was loaded.
  std::unique_ptr<TableAssemblyExporter> exporter_;
};

// Definition 0 is the part and definition 1 the frame that places it three times; the root
// component places the frame. The components refer to definitions by index, so the order in the
// deque matters.
TEST_F(AssemblyImport, KeepsTheTreePlacementsNamesAndSharedParts) {
  std::deque<Definition> definitions{{"bolt", bolt_, {}}, {"frame", 0, {}}};
  definitions[1].components = {component(0, Identity, "first"), component(0, QuarterTurn, "turned"),
                               component(0, MirrorX, "mirrored")};
  std::vector<Component> roots{component(1, Identity, "top")};

  ASSERT_EQ(import(definitions, roots), ZORIResult::Success);
  EXPECT_EQ(exporter_->loads, 1) << "the part used three times is converted once";
  ASSERT_EQ(target().GetNumberOfAssemblies(), 1);
  const int frame = Ps_TagOf(target().GetRootAssembly());
  // The assembly carries the name of the component that places it, not the definition's name,
  // "frame".
  EXPECT_TRUE(label(frame) == ZORQString("top"));

  const std::vector<ZORQMILTag> instances = listOf(&ZORQMILAssemblyGetInstances, frame);
  const std::vector<ZORQMILInstanceDef> placed = placements(frame);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_TRUE(label(instances[0]) == ZORQString("first"));
  EXPECT_TRUE(label(instances[1]) == ZORQString("turned"));
  EXPECT_TRUE(label(instances[2]) == ZORQString("mirrored"));
  EXPECT_EQ(placed[0].part, placed[1].part) << "a shared part is one body";
  EXPECT_EQ(placed[0].transform, 0) << "the identity needs no transform";

  // The turn: rows of the kernel's matrix, the shift in the last column.
  ZORQMILMorphDef turn;
  ASSERT_EQ(ZORQMILTransformGetData(placed[1].transform, &turn), ZORQMIL_OK);
  // The same placement written by rows: the source's columns (0, 1, 0), (-1, 0, 0) and (0, 0, 1)
  // with the shift (1, 2, 3) give a first row of 0, -1, 0, 1.
  const double expected[16] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(turn.m[i], expected[i], 1e-12) << i;

  // The mirror: a mirrored copy of the unit cube, [0, 1] in x becoming [4, 5], placed without a transform.
  EXPECT_NE(placed[2].part, placed[0].part);
  EXPECT_EQ(placed[2].transform, 0);
  // The placement maps x to 5 - x, so 0 goes to 5 and 1 to 4. With no transform on the instance,
  // the body's own vertices must already lie there.
  const auto [low, high] = xRange(placed[2].part);
  EXPECT_NEAR(low, 4.0, 1e-9);
  EXPECT_NEAR(high, 5.0, 1e-9);
  EXPECT_EQ(xRange(bolt_).first, 0.0) << "the source's body is left as it was";
}

// Translations arrive in the target's unit: metres here.
TEST_F(AssemblyImport, ScalesTranslationsIntoTheTargetUnit) {
  const struct {
    ZORQUnit unit;
    double metres;
  } cases[] = {{ZORQUnitMillimetre, 0.001}, {ZORQUnitInch, 0.0254}};
  for (const auto& c : cases) {
    source()->SetUnit(c.unit);
    std::deque<Definition> definitions{{"bolt", bolt_, {}}, {"frame", 0, {}}};
    definitions[1].components = {component(0, QuarterTurn, "turned")};
    std::vector<Component> roots{component(1, Identity, "top")};
    // Both passes use the same target, so it is emptied first and the root read below belongs to
    // this pass.
    target().EmptyAssemblyVector();
    ASSERT_EQ(import(definitions, roots), ZORIResult::Success);
    const std::vector<ZORQMILInstanceDef> placed = placements(Ps_TagOf(target().GetRootAssembly()));
    ASSERT_EQ(placed.size(), 1u);
    ZORQMILMorphDef turn;
    ASSERT_EQ(ZORQMILTransformGetData(placed[0].transform, &turn), ZORQMIL_OK);
    // Elements 3, 7 and 11 end the first three rows and hold the shift. For inches the y shift of
    // 2 becomes 2 * 0.0254 = 0.0508.
    EXPECT_NEAR(turn.m[3], 1 * c.metres, 1e-12);
    EXPECT_NEAR(turn.m[7], 2 * c.metres, 1e-12);
    EXPECT_NEAR(turn.m[11], 3 * c.metres, 1e-12);
    EXPECT_NEAR(turn.m[4], 1.0, 1e-12) << "the turn itself is not scaled";
  }
}

// The root component points straight at the part, with no sub-assembly between. The importer still
// has to make one assembly, named after the component, with a single instance in it.
TEST_F(AssemblyImport, PlacesARootThatIsAPartAsAnAssemblyOfItsSolids) {
  std::deque<Definition> definitions{{"bolt", bolt_, {}}};
  std::vector<Component> roots{component(0, Identity, "single")};

  ASSERT_EQ(import(definitions, roots), ZORIResult::Success);
  ASSERT_EQ(target().GetNumberOfAssemblies(), 1);
  const int assembly = Ps_TagOf(target().GetRootAssembly());
  EXPECT_TRUE(label(assembly) == ZORQString("single"));
  const std::vector<ZORQMILInstanceDef> placed = placements(assembly);
  ASSERT_EQ(placed.size(), 1u);
  // Compared exactly, since an identity placement in the same unit must not move any vertex.
  EXPECT_EQ(xRange(placed[0].part), xRange(bolt_));
}

// A part whose name the source cannot tell is still placed, but the import says it is not whole.
TEST_F(AssemblyImport, ADefinitionWithoutANameArrivesButMakesTheImportPartial) {
  // For the empty name the table exporter's GetDefinitionName answers NotSupported.
  std::deque<Definition> definitions{{"", bolt_, {}}, {"frame", 0, {}}};
  definitions[1].components = {component(0, Identity, "first"), component(0, QuarterTurn, "turned")};
  std::vector<Component> roots{component(1, Identity, "top")};

  EXPECT_EQ(import(definitions, roots), ZORIResult::PartialSuccess);
  ASSERT_EQ(target().GetNumberOfAssemblies(), 1);
  const std::vector<ZORQMILInstanceDef> placed = placements(Ps_TagOf(target().GetRootAssembly()));
  ASSERT_EQ(placed.size(), 2u);
  // Sharing must not depend on the name: both components still place one body.
  EXPECT_EQ(placed[0].part, placed[1].part);
}

// A sub-assembly that contains itself is refused as failed, once, and the rest of it still arrives.
struct SelfContaining {
  // One source and what its import must give; instances is compared only when an assembly is
  // expected.
  const char* what;
  bool withPart;
  int result;
  int assemblies;
  size_t instances;
};

class SelfContainingSource : public AssemblyImport, public ::testing::WithParamInterface<SelfContaining> {};

TEST_P(SelfContainingSource, IsRefusedWithoutRecursion) {
  std::deque<Definition> definitions{{"bolt", bolt_, {}}, {"loop", 0, {}}};
  // Definition 1 lists a component of definition 1. This entry comes first, so the bolt after it
  // shows that the import carries on past the refusal.
  definitions[1].components.push_back(component(1, Identity, "itself"));
  if (GetParam().withPart) definitions[1].components.push_back(component(0, Identity, "bolt"));
  std::vector<Component> roots{component(1, Identity, "top")};

  EXPECT_EQ(import(definitions, roots), GetParam().result);
  ASSERT_EQ(target().GetNumberOfAssemblies(), GetParam().assemblies);
  // Without an assembly there is no root whose instances could be listed.
  if (GetParam().assemblies > 0) {
    EXPECT_EQ(placements(Ps_TagOf(target().GetRootAssembly())).size(), GetParam().instances);
  }
}

// With the bolt beside it, one of two components arrives, which makes a partial success with one
// instance. Alone, the loop leaves nothing to place, so the import fails and the target stays
// without an assembly.
INSTANTIATE_TEST_SUITE_P(Cases, SelfContainingSource,
                         ::testing::Values(SelfContaining{"AndAPart", true, ZORIResult::PartialSuccess, 1, 1},
                                           SelfContaining{"Only", false, ZORIResult::Failure, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// A source without roots is told apart from a failed one by its own result, and it must not leave
// an empty assembly behind.
TEST_F(AssemblyImport, AnEmptySourceHasNothingToDo) {
  std::deque<Definition> definitions;
  std::vector<Component> roots;
  EXPECT_EQ(import(definitions, roots), ZORIResult::NothingDone);
  EXPECT_EQ(target().GetNumberOfAssemblies(), 0);
}

}  // namespace
}  // namespace assemblyimport_test
