// The public document through which an application hands kernel parts to a conversion, or takes them from
// one, in memory instead of through a part file. The parts travel as native data "ZORQEntities": a
// ZORQDynamicArray<int> of kernel tags.
#pragma once

#include "zoridocument.h"
#include "zorqdynamicarray.h"

class ZORIGenericDocumentImpl : public ZORIDocumentImpl {
 public:
  // No tags: a target whose parts a conversion fills.
  ZORIGenericDocumentImpl();
  // The caller's tags, which stay the caller's; they are also registered as the document's native data.
  ZORIGenericDocumentImpl(int count, const int* tags);
  ~ZORIGenericDocumentImpl() override;
  ZORIGenericDocumentImpl(const ZORIGenericDocumentImpl&) = delete;
  ZORIGenericDocumentImpl& operator=(const ZORIGenericDocumentImpl&) = delete;
  const char* GetName() const override { return "ZORIGenericDocumentImpl"; }

  ZORIResult DetachNativeData() override;
  ZORIResult GetParts(int& count, const int*& tags);
  // The copy of the tags that GetParts made is the caller's from now on.
  ZORIResult DetachEntities();

 private:
  bool ownsCopy_ = false;
  int count_ = 0;
  const int* tags_ = nullptr;
  ZORQDynamicArray<int> tagArray_;
};

class ZORIGenericDocument : public ZORIDocument {
 public:
  ZORIGenericDocument();
  ZORIGenericDocument(int count, const int* const tags);
  ZORIGenericDocument(const ZORIGenericDocument& other);
  ZORIGenericDocument& operator=(const ZORIGenericDocument& other);
  ~ZORIGenericDocument() override = default;

  // The kernel tags of the document: the caller's own, or a copy of what a conversion handed over, owned by
  // the document until DetachEntities.
  virtual ZORIResult GetParts(int& count, const int*& tags);
  virtual ZORIResult DetachEntities();

 private:
  ZORIGenericDocumentImpl* impl() const { return static_cast<ZORIGenericDocumentImpl*>(GetImpl()); }
};
