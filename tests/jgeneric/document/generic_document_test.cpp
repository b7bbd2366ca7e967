// The public generic document: kernel tags handed to a conversion, or taken from one, in memory.
#include <vector>

#include "document/zorigenericdocument.h"
#include "document_fixture.h"

namespace document_test {
namespace {

// If a count came back without an array, the result would have that many zeros, so a test that
// expects no parts would still notice it.
std::vector<int> partsOf(ZORIGenericDocument& document, ZORIResult expected = ZORIResult::Success) {
  int count = -1;
  const int* tags = nullptr;
  EXPECT_EQ(document.GetParts(count, tags), expected);
  return tags ? std::vector<int>(tags, tags + count) : std::vector<int>(count > 0 ? count : 0);
}

TEST(GenericDocument, HandsBackTheCallersOwnTags) {
  const int tags[] = {3, 5, 8};
  {
    ZORIGenericDocument document(3, tags);
    int count = 0;
    const int* parts = nullptr;
    EXPECT_EQ(document.GetParts(count, parts), ZORIResult::Success);
    EXPECT_EQ(count, 3);
    // The pointers are equal, so the document refers to the caller's array and that array must
    // outlive it.
    EXPECT_EQ(parts, tags);
    ZORQString type;
    EXPECT_EQ(document.GetDocumentImpl()->GetType(type), ZORIResult::Success);
    EXPECT_TRUE(type == "GENERIC");
  }
  EXPECT_EQ(tags[2], 8);  // the document did not take them
}

TEST(GenericDocument, RegistersTheTagsAsNativeEntities) {
  const int tags[] = {3, 5};
  ZORIGenericDocument document(2, tags);
  void* native = nullptr;
  // The data comes back as an untyped pointer. Under this name it points to a dynamic array of
  // tags, which the cast below relies on.
  ASSERT_EQ(document.GetDocumentImpl()->GetNativeData("ZORQEntities", native), ZORIResult::Success);
  const auto& registered = *static_cast<ZORQDynamicArray<int>*>(native);
  ASSERT_EQ(registered.count(), 2);
  EXPECT_EQ(registered[1], 5);
}

TEST(GenericDocument, WithoutAConversionHoldsNoParts) {
  ZORIGenericDocument document;
  // Detaching is allowed when nothing is held, whereas asking for the parts fails.
  EXPECT_EQ(document.DetachEntities(), ZORIResult::Success);
  EXPECT_TRUE(partsOf(document, ZORIResult::Failure).empty());
}

class GenericTarget : public DocumentTest {};

TEST_F(GenericTarget, CopiesWhatTheAttachedDocumentHoldsAndKeepsItUntilDetached) {
  ZORQDocumentHandle kernelDocument = makeDocument(false);
  // The tags 21 and 61 are made up and name no kernel entity. That works because the document is
  // not captive and so does not try to delete them.
  tagOf(kernelDocument).AddBody(Ps_AsTag<Ps_BodyTag>(21));
  tagOf(kernelDocument).AddAssembly(Ps_AsTag<Ps_AssemblyTag>(61));
  ZORIGenericDocument target;
  target.GetDocumentImpl()->AttachDocument(kernelDocument);

  const std::vector<int> parts = partsOf(target);
  // The bodies come before the assemblies in the array.
  EXPECT_EQ(parts, (std::vector<int>{21, 61}));
  tagOf(kernelDocument).AddBody(Ps_AsTag<Ps_BodyTag>(22));
  EXPECT_EQ(partsOf(target), parts);  // asked once, kept

  int count = 0;
  const int* copy = nullptr;
  // This call returns the array that is already kept, which gives the test the pointer it has to
  // free after detaching.
  target.GetParts(count, copy);
  // Detaching must come before the delete below, or the document and the test would both free the
  // array.
  EXPECT_EQ(target.DetachEntities(), ZORIResult::Success);
  const ZORIGenericDocument shared(target);
  // A copied document shares the implementation of its source and does not duplicate it.
  EXPECT_EQ(shared.GetImpl(), target.GetImpl());
  delete[] copy;  // detached: the caller's now
}

}  // namespace
}  // namespace document_test
