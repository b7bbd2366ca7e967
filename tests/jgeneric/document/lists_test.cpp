// The document's lists of bodies and assemblies, and the native document that hands them over in memory.
#include <vector>

#include "document_fixture.h"

namespace document_test {
namespace {

class Lists : public DocumentTest {
 protected:
  // A document holding bodies 11 and 12 and assemblies 41 and 42.
  void SetUp() override {
    DocumentTest::SetUp();
    document = makeDocument(false);
    // The tags are bare numbers turned into typed pointers, with no kernel entity made for them.
    // Tests on this fixture may therefore compare tags and counts, but not ask the kernel about
    // the entries.
    for (int body : {11, 12}) tagOf(document).AddBody(Ps_AsTag<Ps_BodyTag>(body));
    for (int assembly : {41, 42}) tagOf(document).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(assembly));
  }
  void TearDown() override {
    // The document ends before the base fixture is taken down, the reverse of the order in SetUp.
    document.reset();
    DocumentTest::TearDown();
  }
  ZORQDocumentHandle document;
  Ps_DocumentTag& lists() { return tagOf(document); }
};

TEST_F(Lists, IndexesOutsideAListGiveNull) {
  // Each list has two entries, at indexes 0 and 1, so 2 is the first index past the end and -1 the
  // first below the start.
  for (int index : {-1, 2, 1000}) {
    EXPECT_EQ(lists().GetSolidAt(index), nullptr) << index;
    EXPECT_EQ(lists().GetAssemblyAt(index), nullptr) << index;
  }
  EXPECT_EQ(Ps_TagOf(lists().GetSolidAt(1)), 12);
  EXPECT_EQ(Ps_TagOf(lists().GetAssemblyAt(0)), 41);
  // The root is the first assembly listed, here 41. A document without assemblies has a null root.
  EXPECT_EQ(Ps_TagOf(lists().GetRootAssembly()), 41);
  EXPECT_EQ(tagOf(makeDocument(false)).GetRootAssembly(), nullptr);
}

TEST_F(Lists, RefusesANullBodyAndAZeroPart) {
  // The two calls answer differently for null, but neither adds an entry: the count stays at the
  // two bodies from SetUp.
  EXPECT_FALSE(lists().AddBody(nullptr));
  EXPECT_TRUE(lists().appendSolid(nullptr));
  EXPECT_EQ(lists().GetNumberOfSolids(), 2);
  EXPECT_FALSE(lists().AddPart(0));
  EXPECT_TRUE(lists().AddPart(7));
  // Parts have a list of their own, which SetUp leaves empty. Part 0 was refused, so only 7 is
  // counted.
  EXPECT_EQ(lists().GetParts().count(), 1);
}

TEST_F(Lists, ReplacesListedAssembliesInPlace) {
  ZORQHashMap<Ps_AssemblyTag*, Ps_AssemblyTag*> replacements;
  replacements.add(Ps_AsTag<Ps_AssemblyTag>(41), Ps_AsTag<Ps_AssemblyTag>(51));
  // Assembly 99 is not on the list, so its pair has no effect and 59 is not added. Assembly 42 has
  // no pair and stays at index 1.
  replacements.add(Ps_AsTag<Ps_AssemblyTag>(99), Ps_AsTag<Ps_AssemblyTag>(59));
  lists().replaceAssemblies(replacements);
  ASSERT_EQ(lists().GetNumberOfAssemblies(), 2);
  EXPECT_EQ(Ps_TagOf(lists().GetAssemblyAt(0)), 51);
  EXPECT_EQ(Ps_TagOf(lists().GetAssemblyAt(1)), 42);
}

TEST_F(Lists, KeepsTheManufacturingPointBodyOnceAmongTheSolids) {
  EXPECT_FALSE(lists().SetManufacturingPointBody(0));
  EXPECT_TRUE(lists().SetManufacturingPointBody(12));
  // Body 12 was already listed and is not added again, while 13 is new. The solids become 11, 12
  // and 13, which gives the count of three, and the last call decides the point body.
  EXPECT_TRUE(lists().SetManufacturingPointBody(13));
  EXPECT_EQ(lists().GetManufacturingPointBody(), 13);
  EXPECT_EQ(lists().GetNumberOfSolids(), 3);
}

TEST_F(Lists, EmptyingTouchesOnlyTheLists) {
  // Taken before the clearing, this copy must keep its two entries when the document's own list is
  // emptied.
  const ZORQDynamicArray<Ps_BodyTag*> solids = lists().GetSolids();
  EXPECT_TRUE(lists().ClearAssembliesAndBodies());
  EXPECT_EQ(lists().GetNumberOfSolids() + lists().GetNumberOfAssemblies(), 0);
  EXPECT_EQ(solids.count(), 2);
}

// Turns the kernel's array into a standard vector, which the test macros can compare and print.
// The braces choose the constructor that takes a pair of iterators.
std::vector<int> asVector(const ZORQDynamicArray<int>& tags) { return {tags.begin(), tags.end()}; }

TEST_F(Lists, MakesAnEmptyCocoonAndReadsTheBodiesOfOne) {
  // A static call, which knows no document and so starts from an empty cocoon.
  Ps_CocoonTagHandle cocoon = Ps_DocumentTag::createCocoon();
  ASSERT_NE(cocoon.get(), nullptr);
  EXPECT_TRUE(Ps_DocumentTag::extractSolids(cocoon).isEmpty());  // the document's solids stay out of it
  cocoon->appendSolids(lists().GetSolids());
  EXPECT_TRUE(Ps_DocumentTag::extractSolids(cocoon) == lists().GetSolids());
}

TEST_F(Lists, HandsOverSolidsThenAssembliesAsNativeEntities) {
  ZORQDynamicArray<int> tags;
  // The entry already in the array shows that the document appends: 1 stays in front, then come
  // solids 11 and 12, then assemblies 41 and 42.
  tags.add(1);
  // The array belongs to the caller and travels as an untyped pointer. The type name passed with
  // it tells the document what it points to.
  void* native = &tags;
  EXPECT_EQ(document->GetNativeDocument(native, "ZORQEntities"), ZORIResult::Success);
  EXPECT_EQ(asVector(tags), (std::vector<int>{1, 11, 12, 41, 42}));

  void* none = nullptr;
  EXPECT_EQ(document->GetNativeDocument(none, "ZORQEntities"), ZORIResult::Failure);
  EXPECT_EQ(document->GetNativeDocument(native, "ZORQMILPart"), ZORIResult::Failure);
  // Five is the count after the one successful call, so the two refused calls added nothing.
  EXPECT_EQ(tags.count(), 5);
}

TEST_F(DocumentTest, AnEmptyDocumentHandsOverNothing) {
  ZORQDynamicArray<int> tags;
  void* native = &tags;
  // Having nothing to hand over still counts as success, and the array stays as it was.
  EXPECT_EQ(makeDocument(true)->GetNativeDocument(native, "ZORQEntities"), ZORIResult::Success);
  EXPECT_TRUE(tags.isEmpty());
}

TEST_F(DocumentTest, TakesNoNativeDocumentThatIsNullEmptyOrOfAnotherType) {
  ZORQDocumentHandle document = makeDocument(true);
  // One array for each refusal: the empty one fails under the accepted type name, and the filled
  // one fails only because of its type name.
  ZORQDynamicArray<int> empty, some;
  some.add(5);
  EXPECT_EQ(document->SetNativeDocument(nullptr, "ZORQEntities"), ZORIResult::WrongNativeType);
  EXPECT_EQ(document->SetNativeDocument(&empty, "ZORQEntities"), ZORIResult::WrongNativeType);
  EXPECT_EQ(document->SetNativeDocument(&some, "ZORQMILPart"), ZORIResult::WrongNativeType);
  EXPECT_TRUE(tagOf(document).GetParts().isEmpty());
}

}  // namespace
}  // namespace document_test
