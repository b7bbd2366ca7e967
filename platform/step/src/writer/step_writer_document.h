// The writer document of the STEP component: another format's model taken through the framework's importers into
// a model, saved as a STEP file. Lengths keep the source's unit, which the file states. A document made for a part
// of an assembly fills one definition of its parent's model and is never saved itself.
#pragma once

#include <filesystem>
#include <memory>

#include "occ/model.h"
#include "zorqdocument.h"

class ZORQStepWriterDocument : public ZORQDocument {
 public:
  ZORQStepWriterDocument();
  // A part's document: its bodies go into that definition of the model.
  ZORQStepWriterDocument(std::shared_ptr<step::Model> model, step::Id definition);

  ZORIResult GetType(ZORQString& type) const override;
  ZORIResult GetDefaultUnit(ZORQUnit& unit) override;
  ZORIResult SetTranslationContext(ZORQConverter* context) override;
  ZORIResult GetSupportedImportRepTypes(const ZORQRepTypes& offered, ZORQRepTypes& accepted) override;
  ZORIResult GetTrevaneImportRep(ZORQRepType& type, ZORQImportRepresentation*& representation) override;
  ZORIResult SetExporterOptions(ZORQExportRepresentation* exporter) override;
  ZORIResult DoPostProcess() override;
  ZORIResult DoSave() override;

  step::Model& GetModel() { return *model_; }
  const std::shared_ptr<step::Model>& GetSharedModel() const { return model_; }
  // The definition that takes the bodies imported here; made at the top when the first body comes.
  step::Id GetBodyDefinition();

 private:
  void NameBodyDefinition(const std::filesystem::path& file);

  std::shared_ptr<step::Model> model_;
  step::Id definition_ = 0;
  bool part_ = false;
};
