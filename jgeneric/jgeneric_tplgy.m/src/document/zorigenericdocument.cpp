/*
 * Keeps a list of kernel tags that is either borrowed from the caller or copied out of tagArray_;
 * ownsCopy_ tells the two apart. The handle class checks that it is valid and forwards to the
 * implementation object, which copied handles share. GetParts makes the copy when no tags are set
 * yet, and DetachEntities passes that copy to the caller, so calling it before GetParts changes
 * nothing.
 */
#include "document/zorigenericdocument.h"

#include <algorithm>
#include <new>

#include "document/ps_documenttag.h"
#include "jmil/file.h"

ZORIGenericDocumentImpl::ZORIGenericDocumentImpl() {
  SetType(Ps_DocumentTag::DocumentType);
  SetNativeData(ZORQMILPart, nullptr);
}

ZORIGenericDocumentImpl::ZORIGenericDocumentImpl(int count, const int* tags) : count_(count), tags_(tags) {
  SetType(Ps_DocumentTag::DocumentType);
  // A null tags pointer leaves the registered array empty, whatever count says.
  for (int i = 0; i < count && tags; ++i) tagArray_.add(tags[i]);
  SetNativeData(Ps_DocumentTag::NativeEntities, &tagArray_);
}

ZORIGenericDocumentImpl::~ZORIGenericDocumentImpl() {
  // Only an array that GetParts allocated is deleted here; borrowed or detached tags stay with the
  // caller.
  if (ownsCopy_) delete[] tags_;
  ownsCopy_ = false;
  count_ = 0;
  tags_ = nullptr;
}

ZORIResult ZORIGenericDocumentImpl::DetachNativeData() { return ZORIDocumentImpl::DetachNativeData(); }

ZORIResult ZORIGenericDocumentImpl::GetParts(int& count, const int*& tags) {
  ZORIResult result = ZORIResult::Success;
  if (!tags_) {
    void* native = &tagArray_;
    result = GetNativeData(Ps_DocumentTag::NativeEntities, native);
    // At least one int is allocated, so an empty document also gets a non-null tags_ and the next
    // call returns it instead of copying again.
    int* copy = new (std::nothrow) int[std::max(tagArray_.count(), 1)];
    if (copy) {
      std::copy(tagArray_.begin(), tagArray_.end(), copy);
      count_ = tagArray_.count();
      tags_ = copy;
      ownsCopy_ = true;
    } else {
      ownsCopy_ = false;
      count_ = 0;
      tags_ = nullptr;
      result &= ZORIResult::MissingInput;
    }
  }
  count = count_;
  tags = tags_;
  return result;
}

ZORIResult ZORIGenericDocumentImpl::DetachEntities() {
  if (!tags_) return ZORIResult::Success;
  ZORIResult result = ZORIResult::Success;
  result &= DetachNativeData();
  // With the flag cleared the destructor leaves the array alone, and the caller has to free it
  // with delete[]. tags_ stays set, so GetParts goes on returning the same pointer.
  ownsCopy_ = false;
  return result;
}

ZORIGenericDocument::ZORIGenericDocument() : ZORIDocument(new ZORIGenericDocumentImpl()) {}

ZORIGenericDocument::ZORIGenericDocument(int count, const int* const tags)
    : ZORIDocument(new ZORIGenericDocumentImpl(count, tags)) {}

ZORIGenericDocument::ZORIGenericDocument(const ZORIGenericDocument& other) : ZORIDocument(other.impl()) {}

ZORIGenericDocument& ZORIGenericDocument::operator=(const ZORIGenericDocument& other) {
  SetImpl(other.impl());
  return *this;
}

ZORIResult ZORIGenericDocument::GetParts(int& count, const int*& tags) {
  if (!IsValid()) return ZORIResult::InvalidObject;
  if (!impl()) return ZORIResult::MissingInput;
  return impl()->GetParts(count, tags);
}

ZORIResult ZORIGenericDocument::DetachEntities() {
  if (!IsValid()) return ZORIResult::InvalidObject;
  if (!impl()) return ZORIResult::MissingInput;
  return impl()->DetachEntities();
}
