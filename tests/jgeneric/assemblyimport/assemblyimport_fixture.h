// What the import tests share: a loaded component, a target writer document inside an outer converter whose
// factory makes this component's documents, and a source of a tree of its own, given as a table, whose
// part definitions are kernel bodies loaded into documents of this component, which the nested conversions
// copy.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "document/ps_documenttag.h"
#include "entry/documententry.h"
#include "entry/entrypoints.h"
#include "support/jgeneric/component.h"
#include "topology/ps_bodytag.h"
#include "zorqassemblyexporter.h"
#include "zorqassemblyfeatureexporter.h"
#include "zorqcomponentlibrary.h"
#include "zorqconverter.h"
#include "zorqdefaultassemblyexporter.h"
#include "zorqdocumentfactory.h"

namespace assemblyimport_test {

// A component tree as a table: definitions are parts (a kernel body) or sub-assemblies (components).
struct Component {
  int definition;        // index into the definitions
  double transform[12];  // column by column, then the translation
  std::string name;
};
struct Definition {
  std::string name;
  int body = 0;  // a part when not 0
  std::vector<Component> components;
};

class TableAssemblyExporter : public ZORQDefaultAssemblyExporter {
 public:
  TableAssemblyExporter(ZORQDocument* document, std::deque<Definition>& definitions, std::vector<Component>& roots)
      : ZORQDefaultAssemblyExporter(document), definitions_(definitions), roots_(roots) {}

  int loads = 0;
  ZORQAssemblyFeatureExporter* features = nullptr;

  ZORIResult GetAssemblyFeatureExporter(ZORQAssemblyFeatureExporter*& exporter) override {
    exporter = features;
    return features ? ZORIResult::Success : ZORIResult::NotSupported;
  }
  ZORIResult GetComponentsCount(int& count) override {
    count = static_cast<int>(roots_.size());
    return ZORIResult::Success;
  }
  ZORIResult GetComponent(int index, ZORQIdentifier& component) override {
    component = ZORQIdentifier(&roots_.at(index), ZORQAssemblyTypeComponent, this, nullptr);
    return ZORIResult::Success;
  }
  ZORIResult GetComponentsCount(const ZORQIdentifier& definition, int& count) override {
    count = static_cast<int>(of(definition).components.size());
    return ZORIResult::Success;
  }
  ZORIResult GetComponent(const ZORQIdentifier& definition, int index, ZORQIdentifier& component) override {
    component = ZORQIdentifier(&of(definition).components.at(index), ZORQAssemblyTypeComponent, this, nullptr);
    return ZORIResult::Success;
  }
  ZORIResult GetInstanceName(const ZORQIdentifier& component, ZORQString& name) override {
    name = ZORQString(static_cast<Component*>(component.GetEntity())->name.c_str());
    return ZORIResult::Success;
  }
  ZORIResult GetTransform(const ZORQIdentifier& component, double* transform, double& scale) override {
    const Component& c = *static_cast<Component*>(component.GetEntity());
    std::copy(c.transform, c.transform + 12, transform);
    scale = 1.0;
    return ZORIResult::Success;
  }
  ZORIResult GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) override {
    const Component& c = *static_cast<Component*>(component.GetEntity());
    definition = ZORQIdentifier(&definitions_.at(c.definition), ZORQAssemblyTypeComponentDefinition, this, nullptr);
    return ZORIResult::Success;
  }
  // A definition without a name in the table is one whose name the source cannot tell.
  ZORIResult GetDefinitionName(const ZORQIdentifier& definition, ZORQString& name) override {
    if (of(definition).name.empty()) return ZORIResult::NotSupported;
    name = ZORQString(of(definition).name.c_str());
    return ZORIResult::Success;
  }
  ZORIResult IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly) override {
    subAssembly = of(definition).body == 0;
    return ZORIResult::Success;
  }
  ZORIResult LoadDefinitionDocument(const ZORQIdentifier& definition, ZORQDocumentHandle& document) override {
    auto* part = dynamic_cast<Ps_DocumentTag*>(document.get());
    if (!part) return ZORIResult::Failure;
    ++loads;
    part->SetUnit(ZORQUnitMetre);
    part->SetNativeDocumentCaptive(false);
    part->AddPart(of(definition).body);
    return part->PopulateEntities();
  }

 private:
  Definition& of(const ZORQIdentifier& definition) { return *static_cast<Definition*>(definition.GetEntity()); }
  std::deque<Definition>& definitions_;
  std::vector<Component>& roots_;
};

class ImportTest : public jgeneric::testing::LoadedComponent {
 protected:
  void SetUp() override {
    jgeneric::testing::LoadedComponent::SetUp();
    library_ = new ZORQComponentLibrary("ZORQGeneric", &ZORQGenericLoader, &ZORQGenericUnloader,
                                        &ZORQGenericCreateReaderDocument, &ZORQGenericCreateWriterDocument);
    factory_.RegisterComponent("GENERIC", library_);
    converter_.SetDocumentFactory(&factory_);
    target_ = ZORQDocumentHandle(new Ps_DocumentTag(false, true));
    target_->SetNativeDocumentCaptive(false);
    target_->SetUnit(ZORQUnitMetre);
    target_->SetTranslationContext(&converter_);
    source_ = ZORQDocumentHandle(new Ps_DocumentTag(true, false));
    source_->SetNativeDocumentCaptive(false);
    source_->SetUnit(ZORQUnitMetre);
  }
  void TearDown() override {
    target_->SetTranslationContext(nullptr);
    source_ = ZORQDocumentHandle();
    target_ = ZORQDocumentHandle();
    delete library_;
    jgeneric::testing::LoadedComponent::TearDown();
  }

  Ps_DocumentTag& target() { return *static_cast<Ps_DocumentTag*>(target_.get()); }
  ZORQDocument* source() { return source_.get(); }

  // The importer as the document hands it out, held as the framework holds it.
  template <class Importer>
  ZORQReferenceHandleOf<Importer> importer(ZORQRepType type) {
    ZORQImportRepresentation* made = nullptr;
    EXPECT_EQ(target().GetTrevaneImportRep(type, made), ZORIResult::Success);
    return ZORQReferenceHandleOf<Importer>(dynamic_cast<Importer*>(made));
  }

 private:
  ZORQComponentLibrary* library_ = nullptr;
  ZORQDocumentFactory factory_;
  ZORQConverter converter_;
  ZORQDocumentHandle target_;
  ZORQDocumentHandle source_;
};

}  // namespace assemblyimport_test
