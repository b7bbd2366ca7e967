// Copies of kernel entities into the current partition: assemblies rebuilt with their instances,
// transforms and attributes, each shared part copied once.
#include <vector>

#include "attributes/ps_attribtransfer.h"
#include "document_fixture.h"
#include "jmil/assembly.h"
#include "jmil/attribute.h"
#include "jmil/entity.h"
#include "options/ps_optiondoc.h"
#include "session/ps_kernelarray.h"

namespace document_test {
namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::place;

// The function returns a value, so it can only use EXPECT. The order of the instances is kept, and
// the tests rely on it to tell the plain placement from the moved one.
std::vector<ZORQMILInstanceDef> instancesOf(int assembly) {
  Ps_KernelArray<int> instances;
  EXPECT_EQ(ZORQMILAssemblyGetInstances(assembly, instances.count(), instances.data()), ZORQMIL_OK);
  std::vector<ZORQMILInstanceDef> defs;
  for (int instance : instances) {
    // The element is added first, so that the kernel writes straight into the vector.
    defs.emplace_back();
    ZORQMILInstanceGetData(instance, &defs.back());
  }
  return defs;
}

// The owner list names only instances and assemblies, so setShow and showOf are for these two
// classes.
int showDefinition() {
  int definition = 0;
  const int owners[] = {ZORQMIL_CLASS_INSTANCE, ZORQMIL_CLASS_ASSEMBLY};
  const ZORQMILAttbFieldTypeEnm field = ZORQMIL_FIELD_INTEGER;
  const ZORQMILAttribDefnDef def("ATTRIB_JGENERIC_SHOW", ZORQMIL_DEFCLASS_PLAIN, 2, owners, 1, &field);
  ZORQMILCreateAttribDef(&def, &definition);
  return definition;
}

void setShow(int entity, int value) {
  int attribute = 0;
  ASSERT_EQ(ZORQMILCreateEmptyAttrib(entity, showDefinition(), &attribute), ZORQMIL_OK);
  ZORQMILAttribSetIntegers(attribute, 0, 1, &value);
}

// The value -1 means that there is no attribute, which keeps an unmarked entity apart from one
// explicitly hidden with 0.
int showOf(int entity) {
  int attribute = 0, value = -1;
  ZORQMILEntityGetFirstAttrib(entity, showDefinition(), &attribute);
  if (attribute) ZORQMILAttribGetIthInteger(attribute, 0, 0, &value);
  return value;
}

class AssemblyCopy : public DocumentTest {
 protected:
  // top places sub twice, the second time moved along x and hidden; sub places the leaf.
  void SetUp() override {
    DocumentTest::SetUp();
    top = makeAssembly();
    sub = makeAssembly();
    leaf = makeAssembly();
    place(sub, leaf);
    place(top, sub);
    ZORQMILMorphDef moved;
    // Entry 3 is the translation along x. It is the one value changed, so the copy can be
    // recognised by it.
    moved.m[3] = 0.25;
    ZORQMILInstanceDef def;
    def.part = sub;
    def.assembly = top;
    ASSERT_EQ(ZORQMILCreateTransform(&moved, &def.transform), ZORQMIL_OK);
    ASSERT_EQ(ZORQMILInstanceCreate(&def, &movedInstance), ZORQMIL_OK);
    // Only the second instance and top carry the attribute. The first instance stays without one,
    // so a copy that spread attributes to the wrong instance would be noticed.
    setShow(movedInstance, 0);
    setShow(top, 0);
  }
  int top = 0, sub = 0, leaf = 0, movedInstance = 0;
};

TEST_F(AssemblyCopy, RebuildsTheTreeWithEachSubAssemblyCopiedOnce) {
  int copy = 0;
  ZORQDynamicArray<int> created;
  ASSERT_TRUE(Ps_DocumentTag::entityCopy(top, copy, created, false));
  ASSERT_NE(copy, 0);
  EXPECT_NE(copy, top);
  const std::vector<ZORQMILInstanceDef> copied = instancesOf(copy);
  ASSERT_EQ(copied.size(), 2u);
  // Copying sub once for each instance would give two different part tags here.
  EXPECT_EQ(copied[0].part, copied[1].part);  // one copy of sub, placed twice
  EXPECT_NE(copied[0].part, sub);
  // The first placement had no transform, and its copy has none either: the tag stays 0 and no
  // identity transform is made.
  EXPECT_EQ(copied[0].transform, 0);
  ZORQMILMorphDef matrix;
  ASSERT_EQ(ZORQMILTransformGetData(copied[1].transform, &matrix), ZORQMIL_OK);
  EXPECT_EQ(matrix.m[3], 0.25);
  // One level further down the leaf must be a copy too, otherwise the new tree would still hang on
  // parts of the source.
  const std::vector<ZORQMILInstanceDef> leaves = instancesOf(copied[0].part);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_NE(leaves[0].part, leaf);
  EXPECT_TRUE(created.isEmpty());  // no body among the parts
  EXPECT_TRUE(isEntity(top));      // the source stays
}

TEST_F(AssemblyCopy, CarriesTheAttributesOfAssembliesAndInstances) {
  // The label and the suppression are put on the moved instance alone, so instance 1 of the copy
  // must have them and instance 0 must not.
  ASSERT_TRUE(Ps_AttribTransfer::setAttLabel(movedInstance, "moved"));
  ASSERT_TRUE(Ps_AttribTransfer::setAttSuppressed(movedInstance, 1));
  int copy = 0;
  ZORQDynamicArray<int> created;
  ASSERT_TRUE(Ps_DocumentTag::entityCopy(top, copy, created, false));
  EXPECT_EQ(showOf(copy), 0);
  Ps_KernelArray<int> instances;
  ZORQMILAssemblyGetInstances(copy, instances.count(), instances.data());
  ASSERT_EQ(instances.size(), 2);
  EXPECT_EQ(showOf(instances[0]), -1);
  EXPECT_EQ(showOf(instances[1]), 0);
  ZORQString label;
  int suppressed = 0;
  EXPECT_TRUE(Ps_AttribTransfer::getAttLabel(instances[1], label) && label == "moved");
  EXPECT_TRUE(Ps_AttribTransfer::getAttSuppressed(instances[1], suppressed) && suppressed == 1);
  EXPECT_FALSE(Ps_AttribTransfer::getAttLabel(instances[0], label));
}

TEST_F(AssemblyCopy, ANativeDocumentTakesCopiesAndLeavesOutWhatCannotBeCopied) {
  const int gone = makeAssembly();
  // Deleting the assembly leaves a tag that names nothing, which is the entry that cannot be
  // copied.
  ZORQMILDeleteEntity(1, &gone);
  ZORQDynamicArray<int> tags;
  for (int tag : {top, gone}) tags.add(tag);
  ZORQDocumentHandle document = makeDocument(true);
  // One tag of two can be copied. The result is PartialSuccess rather than a failure, and the
  // document keeps the single part that worked.
  EXPECT_EQ(document->SetNativeDocument(&tags, "ZORQEntities"), ZORIResult::PartialSuccess);
  ASSERT_EQ(tagOf(document).GetParts().count(), 1);
  EXPECT_EQ(instancesOf(tagOf(document).GetParts()[0]).size(), 2u);
  ZORQUnit unit = ZORQUnitUnset;
  document->GetUnit(unit);
  // The tags come without a unit, and the document ends up in metres.
  EXPECT_EQ(unit, ZORQUnitMetre);
  EXPECT_EQ(document->DoLoad(), ZORIResult::NothingDone);  // the copy is hidden, as top is
  Ps_OptionDoc::_translateHiddenEntities->SetValue(true);
  // The first load listed nothing but left the parts in place, so the same document can be loaded
  // again once hidden entities are allowed.
  EXPECT_EQ(document->DoLoad(), ZORIResult::Success);
  EXPECT_EQ(tagOf(document).GetNumberOfAssemblies(), 1);
}

}  // namespace
}  // namespace document_test
