// The reader's assembly exporter: the component tree of the file. Its roots are the top components that are
// assemblies; parts placed at the top travel through the B-rep exporter instead. A part definition is handed out
// by loading it into a reader document of its own that shares the model, so a part placed twice is one definition.
#pragma once

#include <memory>

#include "occ/model.h"
#include "zorqdefaultassemblyexporter.h"

class ZORQStepReaderDocument;

class ZORQStepAssemblyExporter : public ZORQDefaultAssemblyExporter {
 public:
  explicit ZORQStepAssemblyExporter(ZORQStepReaderDocument* document);

  ZORIResult GetRequiredOptions(ZORQOptions& options) override;
  ZORIResult GetComponentsCount(const ZORQIdentifier& definition, int& count) override;
  ZORIResult GetComponentsCount(int& count) override;
  ZORIResult GetComponent(const ZORQIdentifier& definition, int index, ZORQIdentifier& component) override;
  ZORIResult GetComponent(int index, ZORQIdentifier& component) override;
  ZORIResult GetInstanceName(const ZORQIdentifier& component, ZORQString& name) override;
  ZORIResult GetTransform(const ZORQIdentifier& component, double* transform, double& scale) override;
  ZORIResult GetDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) override;
  ZORIResult GetDefinitionName(const ZORQIdentifier& definition, ZORQString& name) override;
  ZORIResult GetDefinitionDocumentType(const ZORQIdentifier& definition, ZORQString& type) override;
  ZORIResult LoadDefinitionDocument(const ZORQIdentifier& definition, ZORQDocumentHandle& document) override;
  ZORIResult IsSubAssembly(const ZORQIdentifier& definition, bool& subAssembly) override;
  ZORIResult GetOwnerComponentDefinition(const ZORQIdentifier& component, ZORQIdentifier& definition) override;

 private:
  const step::Instance* InstanceOf(const ZORQIdentifier& component) const;
  const step::Definition* DefinitionOf(const ZORQIdentifier& definition) const;
  ZORQIdentifier Name(void* entity, const char* type);

  std::shared_ptr<const step::Model> model_;
  std::vector<std::size_t> roots_;
};
