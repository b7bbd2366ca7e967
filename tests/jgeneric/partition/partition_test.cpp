// The document partition: made by the outermost document, shared by nested ones, emptied by the last.
#include <gtest/gtest.h>

#include "jmil/session.h"
#include "partition/zorqgenericpartitionmgr.h"
#include "support/jgeneric/component.h"

namespace {

using jgeneric::testing::isEntity;
using jgeneric::testing::makeAssembly;

// Checks how the manager's run count decides what creating and resetting do: the first create
// switches the session to a new partition, further ones only raise the count, and the reset that
// brings it to zero deletes the content and restores the former partition. A forced reset goes to
// zero at once. The manager is one shared instance, so each test has to leave the count balanced
// for the next.
ZORQMILTag currentPartition() {
  ZORQMILTag partition = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  return partition;
}

class Partition : public jgeneric::testing::LoadedComponent {
 protected:
  ZORQGenericPartitionMgr& manager = ZORQGenericPartitionMgr::GetInstance();
};

TEST_F(Partition, IsSharedByNestedDocumentsAndEmptiedByTheOutermost) {
  const ZORQMILTag before = currentPartition();
  // Made before the switch, so it belongs to the former partition and has to survive the reset.
  const ZORQMILTag kept = makeAssembly();

  ASSERT_TRUE(manager.CreatePartition());
  EXPECT_EQ(manager.GetOldPartition(), before);
  EXPECT_NE(manager.GetCurrPartition(), before);
  EXPECT_EQ(currentPartition(), manager.GetCurrPartition());
  const ZORQMILTag outer = makeAssembly();

  // False is no failure here: the count goes from 1 to 2 and the partition stays the same.
  EXPECT_FALSE(manager.CreatePartition());
  EXPECT_EQ(manager.GetRunCount(), 2);
  const ZORQMILTag inner = makeAssembly();
  // The count falls from 2 to 1, so nothing is deleted yet.
  EXPECT_FALSE(manager.ResetPartition(false));
  EXPECT_TRUE(isEntity(inner)) << "the enclosing document still works in the partition";

  EXPECT_TRUE(manager.ResetPartition(false));
  EXPECT_EQ(manager.GetRunCount(), 0);
  EXPECT_EQ(currentPartition(), before);
  EXPECT_FALSE(isEntity(outer));
  EXPECT_FALSE(isEntity(inner));
  EXPECT_TRUE(isEntity(kept));
}

TEST_F(Partition, ForcedResetEndsItForEveryNestedDocument) {
  const ZORQMILTag before = currentPartition();
  manager.CreatePartition();
  manager.CreatePartition();
  const ZORQMILTag made = makeAssembly();
  EXPECT_TRUE(manager.ResetPartition(true));
  EXPECT_EQ(manager.GetRunCount(), 0);
  EXPECT_FALSE(isEntity(made));
  EXPECT_EQ(currentPartition(), before);
  // The two documents' own resets then find nothing to do.
  EXPECT_TRUE(manager.ResetPartition(false));
  EXPECT_TRUE(manager.ResetPartition(false));
  EXPECT_EQ(currentPartition(), before);
}

TEST_F(Partition, AResetWithoutDocumentsDoesNothing) {
  const ZORQMILTag before = currentPartition();
  EXPECT_TRUE(manager.ResetPartition(false));
  // The count stays at 0 instead of falling to -1, so a surplus reset does not upset the next
  // create.
  EXPECT_EQ(manager.GetRunCount(), 0);
  EXPECT_EQ(currentPartition(), before);
}

TEST_F(Partition, EachOutermostDocumentGetsAFreshPartition) {
  manager.CreatePartition();
  const ZORQMILTag first = manager.GetCurrPartition();
  manager.ResetPartition(false);
  manager.CreatePartition();
  EXPECT_NE(manager.GetCurrPartition(), first);
  manager.ResetPartition(false);
}

}  // namespace
