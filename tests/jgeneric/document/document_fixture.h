// What the document tests share: a loaded component, and documents held the way the framework holds them.
#pragma once

#include <gtest/gtest.h>

#include "document/ps_documenttag.h"
#include "support/jgeneric/component.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"
#include "zorqrepresentation.h"

namespace document_test {

inline bool boolOption(const char* key) {
  bool value = false;
  ZORQInternalOptionManager::GetOption(key)->GetValue(value);
  return value;
}

inline void setOption(const char* key, const ZORQValue& value) {
  ZORQInternalOptionManager::GetOption(key)->SetValue(value);
}

// Each test runs with the component loaded: a kernel session of its own and the options at their defaults.
class DocumentTest : public jgeneric::testing::LoadedComponent {
 protected:
  // Documents are reference-counted; the handle plays the framework's part. Tests list made-up tags, which a
  // captive document would delete at its end, so a document is captive only when a test asks.
  static ZORQDocumentHandle makeDocument(bool reader, bool captive = false) {
    ZORQDocumentHandle document(new Ps_DocumentTag(reader, !reader));
    document->SetNativeDocumentCaptive(captive);
    return document;
  }
  static Ps_DocumentTag& tagOf(const ZORQDocumentHandle& handle) { return *static_cast<Ps_DocumentTag*>(handle.get()); }
};

// A representation that only keeps the options set on it.
template <class Base>
class PlainRepresentation : public Base {
 public:
  PlainRepresentation(ZORQDocument* document, ZORQRepType type) : Base(document), type_(type) {}
  ZORQRepType GetType() const override { return type_; }

 private:
  ZORQRepType type_;
};
using PlainExporter = PlainRepresentation<ZORQExportRepresentation>;
using PlainImporter = PlainRepresentation<ZORQImportRepresentation>;

}  // namespace document_test
