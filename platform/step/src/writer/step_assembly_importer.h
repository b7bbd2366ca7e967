// The writer's assembly importer: another format's component tree rebuilt in the document's model. Each part
// definition is converted once, by a nested conversion into a part document of this component that fills one
// definition of the model; a part used by several components stays one definition.
#pragma once

#include <unordered_map>

#include "occ/model.h"
#include "zorqdefaultassemblyimporter.h"

class ZORQAssemblyExporter;
class ZORQStepWriterDocument;

class ZORQStepAssemblyImporter : public ZORQDefaultAssemblyImporter {
 public:
  explicit ZORQStepAssemblyImporter(ZORQStepWriterDocument* document);

  // 0 every root rebuilt; 1 some lost; 2 no root; a failure when none could be.
  ZORIResult DoImport(ZORQExportRepresentation* source) override;

 private:
  std::optional<step::Id> Definition(ZORQAssemblyExporter& source, const ZORQIdentifier& definition);
  std::optional<step::Id> Part(ZORQAssemblyExporter& source, const ZORQIdentifier& definition, const std::string& name);
  std::optional<step::Instance> Component(ZORQAssemblyExporter& source, const ZORQIdentifier& component);

  void AddToSummary();

  ZORQStepWriterDocument* document_;
  std::unordered_map<void*, step::Id> definitions_;
  bool lost_ = false;
};
