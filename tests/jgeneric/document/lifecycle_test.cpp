// A document's life in the kernel: the outermost one works in a partition of its own, which its end empties.
#include "document_fixture.h"
#include "entry/documententry.h"
#include "entry/entrypoints.h"
#include "jmil/partition.h"
#include "jmil/session.h"
#include "partition/zorqgenericpartitionmgr.h"
#include "session/ps_kernelarray.h"
#include "support/jgeneric/shapes.h"
#include "zorqconverter.h"

namespace document_test {
namespace {

int currentPartition() {
  int partition = 0;
  ZORQMILSessionGetCurrentPartition(&partition);
  return partition;
}

// Bodies, assemblies, free geometry and transforms of the partition.
int entitiesIn(int partition) {
  // Sums what four kernel queries report for one partition. The four functions share one
  // signature, which is what lets a single loop variable hold each in turn.
  int total = 0;
  for (auto ask : {ZORQMILPartitionAskBodies, ZORQMILPartitionAskAssemblies, ZORQMILPartitionAskGeoms,
                   ZORQMILPartitionAskTransfs}) {
    // A fresh array for each query, so the sizes add up and no count carries over from the query
    // before.
    Ps_KernelArray<int> entities;
    ask(partition, entities.count(), entities.data());
    total += entities.size();
  }
  return total;
}

TEST_F(DocumentTest, AHundredDocumentsLeaveTheKernelAsTheyFoundIt) {
  const int session = currentPartition();
  const int before = entitiesIn(session);
  // Readers and writers alternate, fifty of each. The handle goes out of scope at the end of a
  // pass, so one document has ended before the next is made and each is an outermost one.
  for (int i = 0; i < 100; ++i) {
    ZORQDocumentHandle document = makeDocument(i % 2 == 0);
    ASSERT_NE(currentPartition(), session);
    // The solid is on the document's list while the assembly below is on none. Both must be gone
    // afterwards, because the end empties the partition and not just what was listed.
    tagOf(document).appendSolid(Ps_AsTag<Ps_BodyTag>(jgeneric::testing::makeTetrahedron().body));
    jgeneric::testing::makeAssembly();
  }
  EXPECT_EQ(currentPartition(), session);
  EXPECT_EQ(entitiesIn(session), before);
  EXPECT_EQ(entitiesIn(ZORQGenericPartitionMgr::GetInstance().GetCurrPartition()), 0);
}

TEST_F(DocumentTest, ANestedDocumentSharesTheOutermostPartition) {
  ZORQDocumentHandle outer = makeDocument(false);
  const int partition = currentPartition();
  // Made while only the outer document lives, so the body lies in the partition that the inner
  // document then joins.
  const int body = jgeneric::testing::makeTetrahedron().body;
  {
    ZORQDocumentHandle inner = makeDocument(true);
    EXPECT_EQ(currentPartition(), partition);
  }
  EXPECT_TRUE(jgeneric::testing::isEntity(body));  // the inner end leaves the shared partition alone
  // Ends the last document that uses the partition, so the tag in body no longer names an entity.
  outer.reset();
  EXPECT_FALSE(jgeneric::testing::isEntity(body));
}

}  // namespace
}  // namespace document_test

namespace document_test {
namespace {

TEST_F(DocumentTest, TheFactoriesMakeAReaderAndAWriter) {
  ZORQDocument* made[2] = {nullptr, nullptr};
  EXPECT_EQ(ZORQGenericCreateReaderDocument(&made[0]), 0);
  EXPECT_EQ(ZORQGenericCreateWriterDocument(&made[1]), 0);
  // The handles take over the raw pointers before the checks that may leave the test early, so
  // neither document is left behind.
  const ZORQDocumentHandle reader(made[0]), writer(made[1]);
  ASSERT_NE(reader.get(), nullptr);
  ASSERT_NE(writer.get(), nullptr);
  EXPECT_TRUE(tagOf(reader).isReader() && !tagOf(reader).isWriter());
  EXPECT_TRUE(tagOf(writer).isWriter() && !tagOf(writer).isReader());
  ZORQString type;
  writer->GetType(type);
  EXPECT_TRUE(type == "GENERIC");
}

// Inside a host application, which runs the kernel session itself, the application's unit wins.
TEST(HostedDocument, AReaderTakesTheApplicationUnit) {
  // A plain TEST without the DocumentTest fixture, since this one starts the kernel session
  // itself. Session, loader and unit are set up in that order and undone in reverse at the end.
  ASSERT_EQ(ZORQMILInitializeSession(true, nullptr), ZORQMIL_OK);
  ASSERT_EQ(ZORQGenericLoader(), 0);
  ZORQUnitValue::SetApplicationUnit(ZORQUnitInch);
  {
    // Declared before the reader, so it outlives it. The block ends both before the loader and the
    // session are shut down.
    ZORQConverter converter;
    const ZORQDocumentHandle reader(new Ps_DocumentTag(true, false));
    reader->SetTranslationContext(&converter);
    // The second call succeeds because the reader now has a unit. Outside a host it would still
    // have none, and the same call gives Failure.
    EXPECT_EQ(reader->SetTranslationContext(&converter), ZORIResult::Success);
    ZORQUnit unit = ZORQUnitUnset;
    reader->GetUnit(unit);
    EXPECT_EQ(unit, ZORQUnitInch);
  }
  // The application unit is set on the class and not on a document, so it would otherwise stay at
  // inches for later tests in this process.
  ZORQUnitValue::SetApplicationUnit(ZORQUnitUnset);
  ZORQGenericUnloader();
  EXPECT_EQ(ZORQMILTerminateSession(true), ZORQMIL_OK);
}

}  // namespace
}  // namespace document_test
