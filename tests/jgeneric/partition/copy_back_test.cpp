// Moving a document's results out of its partition before the partition is emptied.
#include <gtest/gtest.h>

#include "document/ps_documenttag.h"
#include "partition/zorqgenericpartitionmgr.h"
#include "support/jgeneric/component.h"
#include "support/jgeneric/shapes.h"
#include "topology/ps_assemblytag.h"
#include "topology/ps_entitytag.h"

namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;
using jgeneric::testing::makeTetrahedron;

// Puts a point body, an assembly and an already deleted body into a document, then checks that
// copying out of the partition swaps the document's entries for copies that outlive a forced
// reset. The document is built first, because constructing it opens the partition in which the
// shapes are then made. The order copy, then reset, is what keeps the results alive.
class CopyBack : public jgeneric::testing::LoadedComponent {
 protected:
  ZORQGenericPartitionMgr& manager = ZORQGenericPartitionMgr::GetInstance();
};

TEST_F(CopyBack, MovesWhatCanBeCopiedAndSaysWhenSomethingWasLost) {
  ZORQDocumentHandle handle(new Ps_DocumentTag(false, true));
  Ps_DocumentTag& document = *static_cast<Ps_DocumentTag*>(handle.get());
  ASSERT_EQ(manager.GetRunCount(), 1);

  const int pointBody = makeTetrahedron().body;
  const int lost = makeTetrahedron().body;
  const int assembly = makeAssembly();
  jgeneric::testing::place(assembly, makeTetrahedron().body);
  document.SetManufacturingPointBody(pointBody);
  document.AddEntity(lost);
  document.AddEntity(assembly);
  // The document still lists this body after its deletion, so the copy meets one entry it cannot
  // carry over.
  ASSERT_TRUE(Ps_EntityTag::deleteEntity(lost));

  // False reports the lost entry only; the remaining entries have been copied all the same, as the
  // counts below show.
  EXPECT_FALSE(ZORQGenericPartitionMgr::CopyEntitiesToPartition(manager, &document));
  ASSERT_EQ(document.GetNumberOfSolids(), 1);
  ASSERT_EQ(document.GetNumberOfAssemblies(), 1);
  const int copiedBody = Ps_TagOf(document.GetSolidAt(0));
  const int copiedAssembly = Ps_TagOf(document.GetAssemblyAt(0));
  EXPECT_EQ(document.GetManufacturingPointBody(), copiedBody) << "the point body follows its copy";
  EXPECT_FALSE(isEntity(pointBody));
  EXPECT_FALSE(isEntity(assembly));

  // Forced, since the document is still alive and holds the run count at 1.
  EXPECT_TRUE(manager.ResetPartition(true));
  EXPECT_TRUE(isEntity(copiedBody));
  EXPECT_TRUE(isEntity(copiedAssembly));
  const ZORQDynamicArray<int> parts = Ps_AsTag<Ps_AssemblyTag>(copiedAssembly)->getAllUniqRefferedParts();
  ASSERT_EQ(parts.count(), 1);
  EXPECT_TRUE(isEntity(parts[0])) << "the assembly's part moved with it";
}

TEST_F(CopyBack, NeedsADocument) { EXPECT_FALSE(ZORQGenericPartitionMgr::CopyEntitiesToPartition(manager, nullptr)); }

}  // namespace
