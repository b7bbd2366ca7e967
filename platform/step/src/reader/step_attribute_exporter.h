// The reader's attributes: names of bodies, colours of bodies and faces, and the layer of a body. Layers are
// numbered from 1 in the order the model first names them. A body without a colour, a name or a layer of its own
// takes its part's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "occ/model.h"
#include "zorqattributeexporter.h"

class ZORQStepAttributeExporter : public ZORQQRBAttributeExporter {
 public:
  explicit ZORQStepAttributeExporter(const step::Model& model);

  ZORIResult GetColor(const ZORQIdentifier& entity, double* rgba) override;
  ZORIResult GetLayer(const ZORQIdentifier& entity, int& layer) override;
  ZORIResult GetName(const ZORQIdentifier& entity, ZORQString& name) override;
  ZORIResult GetLayerName(int layer, ZORQString& name) override;
  ZORIResult GetLayerName(const ZORQIdentifier& entity, ZORQString& name) override;

 private:
  const step::Definition* PartOf(step::Id body) const;
  const std::vector<std::string>* LayersOf(const ZORQIdentifier& entity) const;

  const step::Model& model_;
  std::vector<std::string> layers_;
  std::map<step::Id, step::Id> parts_;  // body to the part holding it
};
