// The reader document of the STEP component: a file read into a model, handed out through the framework's
// exporters. A document made for a part of an assembly shares its parent's model and hands out that part's bodies.
#pragma once

#include <memory>
#include <vector>

#include "occ/model.h"
#include "zorqdocument.h"

class ZORQStepReaderDocument : public ZORQDocument {
 public:
  ZORIResult GetType(ZORQString& type) const override;
  ZORIResult GetDefaultUnit(ZORQUnit& unit) override;
  ZORIResult DoLoadHeader() override;
  ZORIResult DoLoad() override;
  ZORIResult GetSupportedExportRepTypes(ZORQRepTypes& types) override;
  ZORIResult GetPreferredExportRepTypes(ZORQRepTypes& types) override;
  ZORIResult GetTrevaneExportRep(ZORQRepType& type, ZORQExportRepresentation*& representation) override;

  // Makes this document the reader of one part definition of an already loaded model.
  ZORIResult LoadDefinition(std::shared_ptr<const step::Model> model, step::Id definition);

  bool IsLoaded() const { return model_ != nullptr; }
  const step::Model& GetModel() const { return *model_; }
  const std::shared_ptr<const step::Model>& GetSharedModel() const { return model_; }
  // The bodies the B-rep exporter hands out: a part's, or those of the parts placed at the top of the file.
  const std::vector<step::Id>& GetBodies() const { return bodies_; }
  // The root components that are assemblies, which the assembly exporter hands out.
  const std::vector<std::size_t>& GetAssemblyRoots() const { return assemblyRoots_; }

 private:
  ZORIResult Load();
  void Adopt(std::shared_ptr<const step::Model> model);
  void FillHeader();

  std::shared_ptr<const step::Model> model_;
  std::vector<step::Id> bodies_;
  std::vector<std::size_t> assemblyRoots_;
};
