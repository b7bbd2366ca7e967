// The assembly features of a source (cuts through several components): for a definition, its features;
// for a feature, the tool bodies it cuts with (loaded into a document) and the components it cuts.
// Not reference-counted: the assembly exporter that hands it out owns it. Defaults answer "not supported".
#pragma once

#include "zoriresult.h"
#include "zorqdocument.h"
#include "zorqidentifier.h"

class ZORQAssemblyFeatureExporter {
 public:
  virtual ~ZORQAssemblyFeatureExporter();

  virtual ZORIResult GetNumberOfFeatures(const ZORQIdentifier& definition, int& count);
  virtual ZORIResult GetFeatureAt(const ZORQIdentifier& definition, int index, ZORQIdentifier& feature);
  virtual ZORIResult LoadFeatureToolBodies(const ZORQIdentifier& feature, ZORQDocumentHandle& document);
  virtual ZORIResult GetNumberOfFeatureTargets(const ZORQIdentifier& feature, int& count);
  virtual ZORIResult GetFeatureTargetAt(const ZORQIdentifier& feature, int index, ZORQIdentifier& component);
};
