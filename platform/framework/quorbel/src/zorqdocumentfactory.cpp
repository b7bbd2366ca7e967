#include "zorqdocumentfactory.h"

#include <strings.h>

#include "zorqcomponentlibrary.h"

ZORQDocumentFactory::~ZORQDocumentFactory() = default;

void ZORQDocumentFactory::RegisterComponent(const char* type, ZORQComponentLibrary* library) {
  if (!type || !library) return;
  for (auto& [known, component] : components_) {
    if (strcasecmp(known.c_str(), type) == 0) {
      component = library;
      return;
    }
  }
  components_.emplace_back(type, library);
}

ZORQComponentLibrary* ZORQDocumentFactory::GetComponent(const char* type) const {
  if (!type) return nullptr;
  for (const auto& [known, component] : components_)
    if (strcasecmp(known.c_str(), type) == 0) return component;
  return nullptr;
}

ZORIResult ZORQDocumentFactory::CreateDocument(const char* type, bool reader, ZORQConverter*,
                                               ZORQDocumentHandle& document) {
  ZORQComponentLibrary* component = GetComponent(type);
  if (!component) return ZORIResult::UnsupportedRepresentation;
  return reader ? component->CreateReaderDocument(document) : component->CreateWriterDocument(document);
}
