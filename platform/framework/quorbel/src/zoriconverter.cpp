#include "zoriconverter.h"

#include "zoridocument.h"
#include "zorqconverter.h"
#include "zorqdocumentfactory.h"

ZORIConverter::ZORIConverter(ZORQConverter* context)
    : context_(context ? context : new ZORQConverter()), ownsContext_(context == nullptr) {}

ZORIConverter::~ZORIConverter() {
  if (ownsContext_) delete context_;
}

ZORIResult ZORIConverter::AppendOptions(const ZORIOptions& options) {
  return context_->AppendOptions(options.GetOptions());
}

ZORIResult ZORIConverter::MakeDocument(ZORIDocument& document, bool reader, ZORQDocumentHandle& made) {
  ZORIDocumentImpl* impl = document.IsValid() ? document.GetDocumentImpl() : nullptr;
  if (!impl) return ZORIResult::InvalidObject;
  ZORQString type;
  if (impl->GetType(type) != ZORIResult::Success) return ZORIResult::MissingInput;
  ZORQDocumentFactory* factory = context_->GetDocumentFactory();
  if (!factory) return ZORIResult::Failure;
  ZORQStringAsciiCharUtil typeText(type);
  const ZORIResult result = factory->CreateDocument(typeText.get(), reader, context_, made);
  if (!made.IsValid()) return result.isFailure() ? result : ZORIResult(ZORIResult::Failure);

  ZORQString path;
  if (impl->GetFilePath(path) == ZORIResult::Success) made->SetFileHandle(ZORQFileHandle(new ZORQFile(path)));
  ZORQUnit unit = ZORQUnitUnset;
  if (impl->GetUnit(unit) == ZORIResult::Success) made->SetUnit(unit);
  return ZORIResult::Success;
}

ZORIResult ZORIConverter::Convert(ZORQDocumentHandle& source, ZORIDocument& target) {
  if (!source.IsValid()) return ZORIResult::MissingInput;
  ZORQDocumentHandle writer;
  const ZORIResult made = MakeDocument(target, false, writer);
  if (made.isFailure()) return made;
  writer->SetNativeDocumentCaptive(false);
  const bool save = !target.GetDocumentImpl()->IsInMemoryDocument();
  const ZORIResult result = context_->Convert(*source, *writer, false, save);
  target.GetDocumentImpl()->AttachDocument(writer);
  return result;
}

ZORIResult ZORIConverter::Convert(ZORIDocument& source, ZORIDocument& target) {
  ZORQDocumentHandle reader;
  const ZORIResult made = MakeDocument(source, true, reader);
  if (made.isFailure()) return made;
  ZORIDocumentImpl& impl = *source.GetDocumentImpl();
  const bool fromFile = !impl.IsInMemoryDocument();
  if (!fromFile) {
    const ZORIResult given = reader->SetNativeDocument(impl.GetRegisteredNativeData(), impl.GetNativeDataType());
    if (given.isFailure()) return given;
  }
  ZORQDocumentHandle writer;
  const ZORIResult madeTarget = MakeDocument(target, false, writer);
  if (madeTarget.isFailure()) return madeTarget;
  writer->SetNativeDocumentCaptive(false);
  const bool save = !target.GetDocumentImpl()->IsInMemoryDocument();
  const ZORIResult result = context_->Convert(*reader, *writer, fromFile, save);
  impl.AttachDocument(reader);
  target.GetDocumentImpl()->AttachDocument(writer);
  return result;
}
