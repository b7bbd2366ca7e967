// A conversion as an application asks for it: from one document to another, in memory or through files,
// under a converter that is its translation context (a definition context, for the part of an assembly).
#pragma once

#include "zoriobject.h"
#include "zoriresult.h"
#include "zorqdocument.h"
#include "zorqoption.h"

class ZORIDocument;
class ZORQConverter;

class ZORIConverter {
 public:
  // Converts under `context` (not owned), or under a converter of its own when null.
  explicit ZORIConverter(ZORQConverter* context = nullptr);
  ~ZORIConverter();
  ZORIConverter(const ZORIConverter&) = delete;
  ZORIConverter& operator=(const ZORIConverter&) = delete;

  // More user options, for this converter's conversions.
  ZORIResult AppendOptions(const ZORIOptions& options);

  // From a loaded framework document into a new document of the target's type, made by the context's
  // factory and attached to the target. Target documents are not captive: their entities outlive them.
  ZORIResult Convert(ZORQDocumentHandle& source, ZORIDocument& target);
  // The same from an application's document: a file, or native data in memory.
  ZORIResult Convert(ZORIDocument& source, ZORIDocument& target);

 private:
  ZORIResult MakeDocument(ZORIDocument& document, bool reader, ZORQDocumentHandle& made);

  ZORQConverter* context_;
  bool ownsContext_;
};
