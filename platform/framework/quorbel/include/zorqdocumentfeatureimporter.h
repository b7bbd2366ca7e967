// Takes another format's document features through its ZORQDocumentFeatureExporter (DoImport).
#pragma once

#include "zorqrepresentation.h"

class ZORQDocumentFeatureImporter : public ZORQImportRepresentation {
 public:
  using ZORQImportRepresentation::ZORQImportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::DocumentFeature; }
};
