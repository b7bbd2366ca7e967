// A document as an application sees it: a type, a file path or native data in memory, a unit. The
// converter makes the framework document (ZORQDocument) behind it and leaves it attached, so that the
// application can take it (DetachDocument) or read its native data.
//
// Native data is a type name and an untyped pointer: for a source, what the document's SetNativeDocument
// takes; for a target, what its GetNativeDocument fills (with "ZORQEntities", a caller-owned
// ZORQDynamicArray<int> of kernel tags that the target appends to).
#pragma once

#include "zoriobject.h"
#include "zoriresult.h"
#include "zorqdocument.h"
#include "zorqfileheader.h"
#include "zorqstring.h"
#include "zorqunit.h"

class ZORIDocumentImpl : public ZORIObjectImpl {
 public:
  ZORIDocumentImpl() = default;
  ~ZORIDocumentImpl() override;
  const char* GetName() const override { return "ZORIDocumentImpl"; }

  virtual ZORIResult SetType(const ZORQString& type);
  virtual ZORIResult GetType(ZORQString& type) const;
  virtual ZORIResult SetFilePath(const ZORQString& path);
  virtual ZORIResult GetFilePath(ZORQString& path) const;
  virtual ZORIResult SetUnit(ZORQUnit unit);
  // Failure, unit untouched, while unset.
  virtual ZORIResult GetUnit(ZORQUnit& unit) const;
  // True when there is no file: the conversion neither loads a header nor saves.
  virtual bool IsInMemoryDocument() const;
  virtual ZORIResult SetNativeData(const ZORQString& type, void* data);
  // With an attached document, asks it for native data of that type into `data`; else the data registered.
  virtual ZORIResult GetNativeData(const ZORQString& type, void*& data);
  // Forgets the registered native data.
  virtual ZORIResult DetachNativeData();
  // Hands out the attached framework document and forgets it; failure when none is attached.
  virtual ZORIResult DetachDocument(ZORQDocumentHandle& document);

  const ZORQString& GetNativeDataType() const { return nativeType_; }
  void* GetRegisteredNativeData() const { return nativeData_; }
  void AttachDocument(const ZORQDocumentHandle& document) { document_ = document; }
  ZORQDocument* GetAttachedDocument() const { return document_.get(); }

 private:
  ZORQString type_;
  ZORQString path_;
  ZORQUnit unit_ = ZORQUnitUnset;
  ZORQString nativeType_;
  void* nativeData_ = nullptr;
  ZORQDocumentHandle document_;
};

class ZORIDocument : public ZORIObject {
 public:
  // A document with a fresh implementation.
  ZORIDocument();
  explicit ZORIDocument(ZORIDocumentImpl* impl);

  virtual ZORIResult SetFilePath(const ZORQString& path);
  virtual ZORIResult SetType(const ZORQString& type);
  virtual ZORIResult GetUnit(ZORQUnit& unit) const;
  virtual ZORIResult SetUnit(ZORQUnit unit);
  // The file header of the attached document, when it has one.
  virtual ZORIResult GetHeaderInfo(ZORQFileHeader*& header) const;
  virtual ZORIResult DetachDocument(ZORQDocumentHandle& document);

  ZORIDocumentImpl* GetDocumentImpl() const { return static_cast<ZORIDocumentImpl*>(GetImpl()); }
};
