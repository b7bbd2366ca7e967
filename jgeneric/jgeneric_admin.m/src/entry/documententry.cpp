#include "entry/documententry.h"

#include <new>

#include "document/ps_documenttag.h"

namespace {

int createDocument(ZORQDocument** document, bool reader) {
  ZORQDocument* made = new (std::nothrow) Ps_DocumentTag(reader, !reader);
  if (document) *document = made;
  return made ? ZORIResult::Success : ZORIResult::MissingInput;
}

}  // namespace

int ZORQGenericCreateReaderDocument(ZORQDocument** document) { return createDocument(document, true); }

int ZORQGenericCreateWriterDocument(ZORQDocument** document) { return createDocument(document, false); }
