// The assembly exporter over a nested kernel assembly: the roots it builds, the tree, shared parts,
// placements, names, and loading a part into a document of its own.
#include "assembly/zorqgenericassemblyexporter.h"
#include "assembly/zorqgenericuserdata.h"
#include "attributes/ps_attidentity.h"
#include "export_fixture.h"
#include "options/ps_optiondoc.h"
#include "support/kernel/readings.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_bodytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"

namespace export_test {
namespace {

using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;
using kernel::testing::listOf;
using kernel::testing::makeCube;
using kernel::testing::makeSquareSheet;

// Builds nested assemblies in the kernel, adds them to the document and checks what the assembly
// exporter reports about them. Roots exist only after DoPreProcess, while questions about a given
// assembly, instance or part are also answered without it. A component is an instance, and
// GetDefinition leads from it to the part or assembly it places, whose own components can then be
// asked for. User options have to be processed before DoPreProcess, since they can change which
// roots it builds.
constexpr const char* Label = "ATTRIB_JGENERIC_NAME";

// A quarter turn about z, then a shift by (1, 2, 3): rows of the kernel's matrix, the shift in the last column.
ZORQMILTag quarterTurnAndShift() {
  ZORQMILMorphDef matrix;
  // The point (1, 0, 0) goes to (1, 3, 3): the turn makes it (0, 1, 0), and the shift adds (1, 2,
  // 3).
  const double rows[16] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
  std::copy(rows, rows + 16, matrix.m);
  ZORQMILTag transform = 0;
  // An ASSERT cannot stand in a function that returns a value, so a failure is recorded here and
  // the transform returned may be 0.
  EXPECT_EQ(ZORQMILCreateTransform(&matrix, &transform), ZORQMIL_OK);
  return transform;
}

// top: two instances of sub (which places the cube, turned and shifted) and one of the sheet.
class Assembly : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    cube_ = makeCube().body;
    sheet_ = makeSquareSheet().body;
    sub_ = makeAssembly();
    top_ = makeAssembly();
    ZORQMILInstanceDef def;
    def.part = cube_;
    def.assembly = sub_;
    // This instance is created directly because it needs a transform, and its tag is kept for the
    // placement and name tests.
    def.transform = quarterTurnAndShift();
    ASSERT_EQ(ZORQMILInstanceCreate(&def, &placedCube_), ZORQMIL_OK);
    place(top_, sub_);
    place(top_, sub_);
    place(top_, sheet_);
    setText(top_, Label, "frame");
    // The part's label carries a suffix after the semicolon, which the name test expects to be cut
    // off.
    setText(cube_, Label, "bracket;2");
    // Only top_ is added to the document; the exporter has to reach sub_, the cube and the sheet
    // through its instances.
    document().AddAssembly(Ps_AsTag<Ps_AssemblyTag>(top_));
  }
  ZORQAssemblyExporter& assembly() { return exporter<ZORQAssemblyExporter>(ZORQRepType::Assembly); }

  ZORQIdentifier definitionOf(ZORQAssemblyExporter& exporter, const ZORQIdentifier& component) {
    ZORQIdentifier definition;
    // A failure here does not stop the test: the caller goes on with an invalid definition.
    EXPECT_EQ(exporter.GetDefinition(component, definition), ZORIResult::Success);
    return definition;
  }

  ZORQMILTag cube_ = 0, sheet_ = 0, sub_ = 0, top_ = 0, placedCube_ = 0;
};

TEST_F(Assembly, KeepsTheTreeAndSharesTheSubAssembly) {
  ZORQAssemblyExporter& exporter = assembly();
  int roots = -1;
  // Before pre-processing there are no roots to count, so the call is refused.
  EXPECT_EQ(exporter.GetComponentsCount(roots), ZORIResult::Failure);
  ASSERT_EQ(exporter.DoPreProcess(), ZORIResult::Success);
  ASSERT_EQ(exporter.GetComponentsCount(roots), ZORIResult::Success);
  EXPECT_EQ(roots, 1);
  // A second run must not add the root again, so the count stays at 1.
  EXPECT_EQ(exporter.DoPreProcess(), ZORIResult::Success);
  exporter.GetComponentsCount(roots);
  EXPECT_EQ(roots, 1);

  ZORQIdentifier root;
  ASSERT_EQ(exporter.GetComponent(0, root), ZORIResult::Success);
  EXPECT_EQ(root.GetRepresentation(), &exporter);
  const ZORQIdentifier top = definitionOf(exporter, root);
  EXPECT_EQ(tagOf(top), top_);
  EXPECT_STREQ(top.GetType(), ZORQAssemblyExporter::ZORQAssemblyTypeComponentDefinition);
  // The root instance carries the assembly's name, which is whole for an assembly.
  ZORQString name, instanceName;
  EXPECT_EQ(exporter.GetDefinitionName(top, name), ZORIResult::Success);
  EXPECT_TRUE(name == "frame");
  EXPECT_EQ(exporter.GetInstanceName(root, instanceName), ZORIResult::Success);
  EXPECT_TRUE(instanceName == "frame");

  int count = 0;
  ASSERT_EQ(exporter.GetComponentsCount(top, count), ZORIResult::Success);
  ASSERT_EQ(count, 3);
  std::vector<int> parts;
  for (int i = 0; i < count; ++i) {
    ZORQIdentifier component;
    ASSERT_EQ(exporter.GetComponent(top, i, component), ZORIResult::Success);
    parts.push_back(tagOf(definitionOf(exporter, component)));
  }
  // The order is compared too. Both instances of sub_ lead to the same definition tag, which is
  // how sharing shows.
  EXPECT_EQ(parts, (std::vector<int>{sub_, sub_, sheet_}));

  bool subAssembly = false;
  // The question is put to a definition, not to an instance of it.
  EXPECT_EQ(exporter.IsSubAssembly(identifierOf(sub_), subAssembly), ZORIResult::Success);
  EXPECT_TRUE(subAssembly);
  EXPECT_EQ(exporter.IsSubAssembly(identifierOf(cube_), subAssembly), ZORIResult::Success);
  EXPECT_FALSE(subAssembly);
  // A part's name stops before the copy count the writer appended.
  EXPECT_EQ(exporter.GetDefinitionName(identifierOf(cube_), name), ZORIResult::Success);
  EXPECT_TRUE(name == "bracket");
}

// The components of a walk: the assembly's instances in kernel order without the manufacturing point body's,
// as the count found them; a later count sees the assembly as it has become.
TEST_F(Assembly, AWalkAnswersFromItsCountInKernelOrderWithoutThePointBody) {
  const ZORQMILTag point = kernel::testing::makePointBody({0, 0, 0});
  // The attribute marks this body as the manufacturing point, which is what keeps its instance out
  // of the components.
  ASSERT_TRUE(Ps_AttMIPointBody::Instance().set(point));
  const ZORQMILTag cube = makeCube().body;
  place(top_, point);
  const ZORQMILTag lastCube = place(top_, cube);
  std::vector<ZORQMILTag> kept = listOf(ZORQMILAssemblyGetInstances, top_);
  // The kernel lists sub_, sub_, the sheet, the point and the cube, so index 3 is the point's
  // instance. Without it, the cube's instance moves from index 4 to 3.
  kept.erase(kept.begin() + 3);
  ZORQAssemblyExporter& exporter = assembly();
  const ZORQIdentifier top = identifierOf(top_);
  const auto walk = [&] {
    int count = 0;
    EXPECT_EQ(exporter.GetComponentsCount(top, count), ZORIResult::Success);
    std::vector<ZORQMILTag> components;
    // The loop goes one step past the count on purpose: that request still succeeds but hands out
    // tag 0, so each walk ends in a 0.
    for (int i = 0; i <= count; ++i) {
      ZORQIdentifier component;
      EXPECT_EQ(exporter.GetComponent(top, i, component), ZORIResult::Success);
      components.push_back(tagOf(component));
    }
    return components;
  };
  kept.push_back(0);  // one past the end is no entity
  EXPECT_EQ(walk(), kept);

  EXPECT_EQ(kept[3], lastCube);

  // The new instance takes the place of the closing 0, and a fresh 0 follows. The second walk
  // counts again and therefore has to find five components instead of four.
  kept.back() = place(top_, sheet_);
  kept.push_back(0);
  EXPECT_EQ(walk(), kept);
}

// Twelve doubles, the turn column by column, then the shift; instances without a transform are the identity.
TEST_F(Assembly, PlacementsLeaveColumnByColumn) {
  ZORQAssemblyExporter& exporter = assembly();
  double m[12];
  double scale = 0.0;
  ASSERT_EQ(exporter.GetTransform(identifierOf(placedCube_), m, scale), ZORIResult::Success);
  // The rows (0, -1, 0), (1, 0, 0), (0, 0, 1) read by columns give (0, 1, 0), (-1, 0, 0), (0, 0,
  // 1). The last column (1, 2, 3) closes the array.
  const double turned[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, 1, 2, 3};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(m[i], turned[i], 1e-12) << i;
  EXPECT_EQ(scale, 1.0);

  ZORQIdentifier sheetInstance;
  // Index 2 is the sheet, placed after the two instances of sub_. No count was asked for first, so
  // the exporter has to list the instances by itself.
  exporter.GetComponent(identifierOf(top_), 2, sheetInstance);
  ASSERT_EQ(exporter.GetTransform(sheetInstance, m, scale), ZORIResult::Success);
  const double identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m[i], identity[i]) << i;
}

TEST_F(Assembly, InstanceNamesAndIdsComeFromTheInstance) {
  // Both texts are set on the instance. The cube keeps its own label, so a name read from the
  // definition would be "bracket" and fail.
  setText(placedCube_, Label, "left bracket");
  setText(placedCube_, "ATTRIB_JGENERIC_ID", "B-17");
  ZORQAssemblyExporter& exporter = assembly();
  ZORQString name, id;
  EXPECT_EQ(exporter.GetInstanceName(identifierOf(placedCube_), name), ZORIResult::Success);
  EXPECT_EQ(exporter.GetInstanceId(identifierOf(placedCube_), id), ZORIResult::Success);
  EXPECT_TRUE(name == "left bracket");
  EXPECT_TRUE(id == "B-17");
  EXPECT_EQ(exporter.GetConfigName(identifierOf(placedCube_), name), ZORIResult::NotSupported);
}

TEST_F(Assembly, TagZeroAndOutOfRangeRootsAreRefused) {
  ZORQAssemblyExporter& exporter = assembly();
  exporter.DoPreProcess();
  // The outputs start with values that no answer here would give, so a refused call that still
  // writes to them is noticed.
  const ZORQIdentifier preset(ZORQIdentifier::EntityOf(55), nullptr, nullptr, nullptr);
  ZORQIdentifier out = preset;
  int count = 8;
  double m[12] = {};
  double scale = 4.0;
  ZORQString text;
  bool flag = true;
  // There is one root, at index 0; -1 and 1 are the nearest indices on either side of it.
  for (int index : {-1, 1}) EXPECT_EQ(exporter.GetComponent(index, out), ZORIResult::Failure);
  const ZORQIdentifier none;
  EXPECT_EQ(exporter.GetComponentsCount(none, count), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetComponent(none, 0, out), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetDefinition(none, out), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetTransform(none, m, scale), ZORIResult::Failure);
  EXPECT_EQ(exporter.GetInstanceName(none, text), ZORIResult::Failure);
  EXPECT_EQ(exporter.IsSubAssembly(none, flag), ZORIResult::Failure);
  EXPECT_EQ(out, preset);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(scale, 4.0);
  EXPECT_TRUE(flag);
}

TEST_F(Assembly, APartLoadsAsTheSolidOfADocumentOfItsOwn) {
  ZORQAssemblyExporter& exporter = assembly();
  ZORQDocumentHandle part(new Ps_DocumentTag(true, false));
  part->SetNativeDocumentCaptive(false);
  ASSERT_EQ(exporter.LoadDefinitionDocument(identifierOf(cube_), part), ZORIResult::Success);
  // The cast holds because the handle was filled with a Ps_DocumentTag above.
  const auto& loaded = *static_cast<Ps_DocumentTag*>(part.get());
  ASSERT_EQ(loaded.GetNumberOfSolids(), 1);
  // The loaded solid has the same tag as the cube, so the part is handed over and not copied.
  EXPECT_EQ(Ps_TagOf(loaded.GetSolids()[0]), cube_);
  ZORQDocumentHandle missing;
  // A handle without a document gives the exporter nothing to load into.
  EXPECT_EQ(exporter.LoadDefinitionDocument(identifierOf(cube_), missing), ZORIResult::Failure);
}

TEST_F(ExportTest, WithoutAssembliesEachAssemblyIsARootAndFreePartsGetANodeOnlyWhenAsked) {
  const ZORQMILTag first = makeAssembly(), second = makeAssembly();
  document().AddAssembly(Ps_AsTag<Ps_AssemblyTag>(first));
  document().AddAssembly(Ps_AsTag<Ps_AssemblyTag>(second));
  auto& plain = exporter<ZORQAssemblyExporter>(ZORQRepType::Assembly);
  plain.DoPreProcess();
  int roots = 0;
  plain.GetComponentsCount(roots);
  ASSERT_EQ(roots, 2);
  for (int i = 0; i < roots; ++i) {
    ZORQIdentifier root, definition;
    plain.GetComponent(i, root);
    plain.GetDefinition(root, definition);
    // The roots follow the order in which the assemblies were added.
    EXPECT_EQ(tagOf(definition), i == 0 ? first : second);
  }

  // With the option and two solids: one root, whose top assembly holds the free parts and both assemblies.
  document().AddBody(Ps_AsTag<Ps_BodyTag>(makeCube().body));
  document().AddBody(Ps_AsTag<Ps_BodyTag>(makeCube().body));
  document().GetUserOptions().AddOption("AddTopNodeForFreeParts", true);
  auto& gathering = exporter<ZORQAssemblyExporter>(ZORQRepType::Assembly);
  // The option is read here, and pre-processing then builds one root instead of two.
  EXPECT_EQ(gathering.ProcessUserOptions(), ZORIResult::Success);
  gathering.DoPreProcess();
  gathering.GetComponentsCount(roots);
  ASSERT_EQ(roots, 1);
  ZORQIdentifier root, top, freePartsInstance, freeParts;
  gathering.GetComponent(0, root);
  gathering.GetDefinition(root, top);
  int count = 0;
  gathering.GetComponentsCount(top, count);
  // The three are the node for the free parts and the two assemblies; the two cubes sit together
  // under that node and are not counted here.
  EXPECT_EQ(count, 3);
  // The free parts come first, ahead of the assemblies.
  gathering.GetComponent(top, 0, freePartsInstance);
  gathering.GetDefinition(freePartsInstance, freeParts);
  gathering.GetComponentsCount(freeParts, count);
  EXPECT_EQ(count, 2);

  // The free parts count as a part, the top node as an assembly; both nodes are labelled.
  bool subAssembly = true;
  gathering.IsSubAssembly(freeParts, subAssembly);
  EXPECT_FALSE(subAssembly);
  gathering.IsSubAssembly(top, subAssembly);
  EXPECT_TRUE(subAssembly);
  ZORQString name;
  gathering.GetInstanceName(freePartsInstance, name);
  EXPECT_TRUE(name == "ZORQFreeParts");
  ZORQDocumentHandle parts(new Ps_DocumentTag(true, false));
  parts->SetNativeDocumentCaptive(false);
  ASSERT_EQ(gathering.LoadDefinitionDocument(freeParts, parts), ZORIResult::Success);
  // Loading the free parts node brings both cubes into one document, each as a solid of its own.
  EXPECT_EQ(static_cast<Ps_DocumentTag*>(parts.get())->GetNumberOfSolids(), 2);
}

TEST_F(ExportTest, TheAssemblyExporterAsksForMetres) {
  ZORQOptions options;
  EXPECT_EQ(exporter<ZORQAssemblyExporter>(ZORQRepType::Assembly).GetRequiredOptions(options), ZORIResult::Success);
  double factor = 0.0;
  // The check has to stop the test, because the next line calls through the pointer.
  ASSERT_NE(options.GetOption(ZORQOptionName::DefaultUnitFactor), nullptr);
  options.GetOption(ZORQOptionName::DefaultUnitFactor)->GetValue(factor);
  EXPECT_EQ(factor, 1000.0);
}

TEST(UserData, HoldsAnIntOrAPointerAndCopiesWhicheverItHolds) {
  ZORQGenericUserData data;
  // The number starts at -1 so that the 0 of an empty holder is seen to be written.
  int number = -1;
  data.GetValue(number);
  EXPECT_EQ(number, 0);
  int target = 5;
  data.SetValue(&target);
  // The copy holds the same address, not a second int, as the comparison of pointers shows.
  const ZORQGenericUserData copy = data;
  void* pointer = nullptr;
  copy.GetValue(pointer);
  EXPECT_EQ(pointer, &target);
}

}  // namespace
}  // namespace export_test
