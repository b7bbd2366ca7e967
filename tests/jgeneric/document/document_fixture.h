// What the document tests share: the internal options the document reads, registered with their defaults
// as an engine start registers them, and documents held the way the framework holds them.
#pragma once

#include <gtest/gtest.h>

#include "document/ps_documenttag.h"
#include "topology/ps_entitytag.h"
#include "zorqinternaloptionmanager.h"
#include "zorqoptionname.h"
#include "zorqrepresentation.h"

namespace document_test {

// The options that the document reads, at their registered defaults.
inline void registerDocumentOptions() {
  using M = ZORQInternalOptionManager;
  for (const char* key :
       {"/JGeneric/ExportFreePoints", "/JGeneric/ExportFreeCurves", "/JGeneric/TranslateSheetBodies",
        "/JGeneric/TranslateSolidBodies", "/JGeneric/TranslateAssemblies", "/JGeneric/UseAnalyticInPStoV5"})
    M::AddOption(key, true);
  for (const char* key :
       {"/JGeneric/TranslateHiddenEntities", "/JGeneric/AddTopNodeForFreeParts", ZORQOptionName::JGeneric_CheckBody,
        ZORQOptionName::JGeneric_TransferLayer, ZORQOptionName::JGeneric_TransferAttribute})
    M::AddOption(key, false);
  M::AddOption(ZORQOptionName::JGeneric_SaveVersion, 0);
  M::AddOption(ZORQOptionName::JGeneric_SaveMode, 0);
  M::AddOption(ZORQOptionName::JGeneric_GenericFileUnitValue, 1000.0);
}

inline bool boolOption(const char* key) {
  bool value = false;
  ZORQInternalOptionManager::GetOption(key)->GetValue(value);
  return value;
}

inline void setOption(const char* key, const ZORQValue& value) {
  ZORQInternalOptionManager::GetOption(key)->SetValue(value);
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { registerDocumentOptions(); }
  void TearDown() override { ZORQInternalOptionManager::ResetAllToDefaults(); }

  // Documents are reference-counted; the handle plays the framework's part.
  static ZORQDocumentHandle makeDocument(bool reader) {
    return ZORQDocumentHandle(new Ps_DocumentTag(reader, !reader));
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
