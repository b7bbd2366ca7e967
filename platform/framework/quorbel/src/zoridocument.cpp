#include "zoridocument.h"

ZORIDocumentImpl::~ZORIDocumentImpl() = default;

ZORIResult ZORIDocumentImpl::SetType(const ZORQString& type) {
  type_ = type;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::GetType(ZORQString& type) const {
  if (type_.IsEmpty()) return ZORIResult::Failure;
  type = type_;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::SetFilePath(const ZORQString& path) {
  path_ = path;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::GetFilePath(ZORQString& path) const {
  if (path_.IsEmpty()) return ZORIResult::MissingInput;
  path = path_;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::SetUnit(ZORQUnit unit) {
  unit_ = unit;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::GetUnit(ZORQUnit& unit) const {
  if (unit_ == ZORQUnitUnset) return ZORIResult::Failure;
  unit = unit_;
  return ZORIResult::Success;
}

bool ZORIDocumentImpl::IsInMemoryDocument() const { return path_.IsEmpty(); }

ZORIResult ZORIDocumentImpl::SetNativeData(const ZORQString& type, void* data) {
  nativeType_ = type;
  nativeData_ = data;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::GetNativeData(const ZORQString& type, void*& data) {
  if (document_.IsValid()) return document_->GetNativeDocument(data, type);
  if (!nativeData_ || !(nativeType_ == type)) return ZORIResult::Failure;
  data = nativeData_;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::DetachNativeData() {
  nativeType_ = ZORQString();
  nativeData_ = nullptr;
  return ZORIResult::Success;
}

ZORIResult ZORIDocumentImpl::DetachDocument(ZORQDocumentHandle& document) {
  if (!document_.IsValid()) return ZORIResult::Failure;
  document = document_;
  document_.reset();
  return ZORIResult::Success;
}

ZORIDocument::ZORIDocument() : ZORIObject(new ZORIDocumentImpl()) {}
ZORIDocument::ZORIDocument(ZORIDocumentImpl* impl) : ZORIObject(impl) {}

namespace {
template <typename Call>
ZORIResult onImpl(const ZORIDocument& document, Call call) {
  if (!document.IsValid()) return ZORIResult::InvalidObject;
  ZORIDocumentImpl* impl = document.GetDocumentImpl();
  return impl ? call(*impl) : ZORIResult(ZORIResult::MissingInput);
}
}  // namespace

ZORIResult ZORIDocument::SetFilePath(const ZORQString& path) {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) { return impl.SetFilePath(path); });
}

ZORIResult ZORIDocument::SetType(const ZORQString& type) {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) { return impl.SetType(type); });
}

ZORIResult ZORIDocument::GetUnit(ZORQUnit& unit) const {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) { return impl.GetUnit(unit); });
}

ZORIResult ZORIDocument::SetUnit(ZORQUnit unit) {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) { return impl.SetUnit(unit); });
}

ZORIResult ZORIDocument::GetHeaderInfo(ZORQFileHeader*& header) const {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) {
    ZORQDocument* document = impl.GetAttachedDocument();
    return document ? document->GetFileHeader(header) : ZORIResult(ZORIResult::Failure);
  });
}

ZORIResult ZORIDocument::DetachDocument(ZORQDocumentHandle& document) {
  return onImpl(*this, [&](ZORIDocumentImpl& impl) { return impl.DetachDocument(document); });
}
