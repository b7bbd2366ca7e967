// Assembly cut features: a feature's tool bodies, converted, placed in a cut-feature assembly that lists the
// instances it cuts.
#include "assembly/zorqgenericassemblyimporter.h"
#include "assemblyimport_fixture.h"
#include "attributes/ps_attidentity.h"
#include "attributes/ps_attmanfentity.h"
#include "jmil/assembly.h"
#include "jmil/jmil.h"
#include "options/ps_optiondoc.h"
#include "support/jgeneric/shapes.h"
#include "support/kernel/test_bodies.h"

namespace assemblyimport_test {
namespace {

using jgeneric::testing::listOf;

// One feature, number 1, of every definition: the given tool bodies and target components.
class TableFeatures : public ZORQAssemblyFeatureExporter {
 public:
  // Tags of bodies that already exist in the session; they must be set before the import runs,
  // because they are read while it does.
  std::vector<int> tools;
  // Not owned: these are addresses of components stored in the fixture's definition table, so that
  // component vector must not be reassigned or resized once they have been taken.
  std::vector<Component*> targets;

  ZORIResult GetNumberOfFeatures(const ZORQIdentifier&, int& count) override {
    count = 1;
    return ZORIResult::Success;
  }
  ZORIResult GetFeatureAt(const ZORQIdentifier&, int, ZORQIdentifier& feature) override {
    feature = ZORQIdentifier(ZORQIdentifier::EntityOf(1), nullptr, nullptr, nullptr);
    return ZORIResult::Success;
  }
  // The document must be a Ps_DocumentTag; another kind, or a null handle, makes the cast give
  // null and the load fail. Unit and captive flag are set before the first part is added, and the
  // outcome of PopulateEntities is the outcome of the load. With an empty tool list nothing is
  // added, yet the document is still populated.
  ZORIResult LoadFeatureToolBodies(const ZORQIdentifier&, ZORQDocumentHandle& document) override {
    auto* part = dynamic_cast<Ps_DocumentTag*>(document.get());
    if (!part) return ZORIResult::Failure;
    part->SetUnit(ZORQUnitMetre);
    part->SetNativeDocumentCaptive(false);
    for (int tool : tools) part->AddPart(tool);
    return part->PopulateEntities();
  }
  ZORIResult GetNumberOfFeatureTargets(const ZORQIdentifier&, int& count) override {
    count = static_cast<int>(targets.size());
    return ZORIResult::Success;
  }
  // Wraps the address of the target component itself, typed as a component. An index outside the
  // reported count throws from at() instead of returning a failure.
  ZORIResult GetFeatureTargetAt(const ZORQIdentifier&, int index, ZORQIdentifier& component) override {
    component = ZORQIdentifier(targets.at(index), ZORQAssemblyExporter::ZORQAssemblyTypeComponent, nullptr, nullptr);
    return ZORIResult::Success;
  }
};

// The twelve numbers are the nine entries of an identity matrix followed by three zeros, so
// components made here differ just in definition index and name.
Component plain(int definition, const char* name) {
  Component c{definition, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, name};
  return c;
}

class CutFeature : public ImportTest {
 protected:
  // Builds a two-level table: definition 0 is the bolt with a cube body, definition 1 the frame
  // without a body, which uses the bolt three times. The single root uses the frame, so the
  // imported root assembly holds three bolts beside whatever the feature adds.
  void SetUp() override {
    ImportTest::SetUp();
    definitions_ = {{"bolt", kernel::testing::makeCube(true).body, {}}, {"frame", 0, {}}};
    definitions_[1].components = {plain(0, "a"), plain(0, "b"), plain(0, "c")};
    roots_ = {plain(1, "top")};
    features_.tools = {kernel::testing::makeCube(true, 0.5).body, kernel::testing::makeCube(true, 0.25).body};
    // Has to follow the assignment of the components above, since it takes the addresses of the
    // vector's elements. The feature therefore cuts all three bolts.
    for (Component& target : definitions_[1].components) features_.targets.push_back(&target);
  }
  // Runs one complete import. The table is read here, so a test that changes tools or options must
  // do so before the call. Post-processing follows DoImport on the same importer, and the tests
  // look at the document after both.
  void import() {
    TableAssemblyExporter exporter(source(), definitions_, roots_);
    // Has to be attached before DoImport, which is where the features are asked for.
    exporter.features = &features_;
    auto importer = this->importer<ZORQGenericAssemblyImporter>(ZORQRepType::Assembly);
    EXPECT_EQ(importer->DoImport(&exporter), ZORIResult::Success);
    importer->DoPostProcess();
  }
  // The parts placed in the assembly that are cut-feature assemblies.
  std::vector<int> cutFeatures(int assembly) {
    // Goes through the distinct parts of the assembly, not its instances, and keeps those that
    // carry the cut-feature attribute.
    std::vector<int> found;
    for (ZORQMILTag part : listOf(&ZORQMILAssemblyGetParts, assembly))
      if (ZORQGenericAssemblyCutFeatureAttrib::Instance().IsAssemblyCutFeature(part)) found.push_back(part);
    return found;
  }

  std::deque<Definition> definitions_;
  std::vector<Component> roots_;
  TableFeatures features_;
};

TEST_F(CutFeature, PlacesTheToolsAndListsTheInstancesItCuts) {
  import();
  ASSERT_EQ(target().GetNumberOfAssemblies(), 1);
  const int frame = Ps_TagOf(target().GetRootAssembly());
  const std::vector<int> cuts = cutFeatures(frame);
  ASSERT_EQ(cuts.size(), 1u);

  const std::vector<ZORQMILTag> tools = listOf(&ZORQMILAssemblyGetParts, cuts[0]);
  ASSERT_EQ(tools.size(), 2u);
  for (ZORQMILTag tool : tools) EXPECT_TRUE(ZORQGenericAssemblyCutToolAttrib::Instance().IsAssemblyCutTool(tool));

  int count = 0;
  int* listed = nullptr;
  // The attribute hands out an array from the kernel's memory. It is copied into a vector first
  // and then given back with ZORQMILMemoryRelease; reading it after that would be invalid.
  ASSERT_TRUE(Ps_AttManfEntity::Instance().get(cuts[0], count, listed));
  const std::vector<int> entities(listed, listed + count);
  ZORQMILMemoryRelease(listed);
  // Collects the expected list from the assembly itself: the frame's instances include the one
  // that places the cut feature, which is skipped by comparing its part, and the three bolts
  // remain.
  std::vector<int> placedBolts;
  for (ZORQMILTag instance : listOf(&ZORQMILAssemblyGetInstances, frame)) {
    ZORQMILInstanceDef def;
    ZORQMILInstanceGetData(instance, &def);
    if (def.part != cuts[0]) placedBolts.push_back(instance);
  }
  // Vector equality also compares order, so the listed entities must follow the order in which the
  // kernel returns the instances.
  EXPECT_EQ(entities, placedBolts);
  // A cut instance carries its own tag as an attribute, so for an instance with tag 40 the value
  // read must be 40.
  for (int instance : placedBolts) {
    int tag = 0;
    EXPECT_TRUE(Ps_AttPsTag::Instance().get(instance, tag));
    EXPECT_EQ(tag, instance);
  }
}

// A point body among the tools is placed with the others, but is no cut tool.
TEST_F(CutFeature, PlacesAPointToolWithoutMarkingIt) {
  // Replaces the two cubes of the fixture before importing; the targets stay as they were.
  features_.tools = {kernel::testing::makeCube(true, 0.5).body, kernel::testing::makePointBody({1.0, 2.0, 3.0})};
  import();
  const std::vector<int> cuts = cutFeatures(Ps_TagOf(target().GetRootAssembly()));
  ASSERT_EQ(cuts.size(), 1u);
  // Sorted by body type, not by tag. The comparisons below are with whole vectors, so an absent or
  // an additional tool fails them as well as a wrong mark.
  std::vector<ZORQMILBodyTypeEnm> marked, unmarked;
  for (ZORQMILTag tool : listOf(&ZORQMILAssemblyGetParts, cuts[0])) {
    // Starts as a type that neither expected list contains.
    ZORQMILBodyTypeEnm type = ZORQMIL_BODY_GENERAL;
    ASSERT_EQ(ZORQMILBodyGetType(tool, &type), ZORQMIL_OK);
    (ZORQGenericAssemblyCutToolAttrib::Instance().IsAssemblyCutTool(tool) ? marked : unmarked).push_back(type);
  }
  EXPECT_EQ(marked, std::vector<ZORQMILBodyTypeEnm>{ZORQMIL_BODY_SOLID});
  EXPECT_EQ(unmarked, std::vector<ZORQMILBodyTypeEnm>{ZORQMIL_BODY_POINT});
}

TEST_F(CutFeature, IsLeftOutWhenTheOptionIsOff) {
  // The option is reached through a static pointer and keeps its value after this test, which is
  // why it is set to true again at the end. The check in between is an EXPECT, so a failure there
  // does not leave the test before that line.
  Ps_OptionDoc::_translateAssemblyFeatures->SetValue(false);
  import();
  EXPECT_TRUE(cutFeatures(Ps_TagOf(target().GetRootAssembly())).empty());
  Ps_OptionDoc::_translateAssemblyFeatures->SetValue(true);
}

TEST_F(CutFeature, NeedsAToolBody) {
  // The exporter still reports one feature with three targets, so the empty tool list alone
  // decides that no cut feature is placed.
  features_.tools.clear();
  import();
  EXPECT_TRUE(cutFeatures(Ps_TagOf(target().GetRootAssembly())).empty());
}

}  // namespace
}  // namespace assemblyimport_test
