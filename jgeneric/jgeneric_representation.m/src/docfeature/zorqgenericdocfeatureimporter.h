// The document-feature importer of the writer road: another format's working coordinate systems become
// kernel groups of group type 12 under the document's point body (morph with its origin in target units,
// current flag, and with attribute transfer its name, layer and hidden state); its layer filters join the
// process-wide filter list; its notes become groups of group type 9 with one note attribute per parameter.
#pragma once

#include "zorqdocumentfeatureimporter.h"
#include "zorqdynamicarray.h"

class Ps_DocumentTag;
class ZORQAttributeExporter;
class ZORQDocumentFeatureExporter;
class ZORQGenericLayerFilter;
class ZORQGenericLayerFilterImporter;
class ZORQGenericLayerImporter;
class ZORQMorph3D;

class ZORQGenericDocFeatureImporter : public ZORQDocumentFeatureImporter {
 public:
  explicit ZORQGenericDocFeatureImporter(ZORQDocument* document);
  ~ZORQGenericDocFeatureImporter() override;

  // Always 0: what is lost is lost entity by entity.
  ZORIResult DoImport(ZORQExportRepresentation* source) override;
  // The summary item "Working Coordinate Systems".
  ZORIResult DoPostProcess() override;

  ZORIResult ImportWorkingCoordinateSystems(ZORQDocumentFeatureExporter* source);
  ZORIResult ImportLayerFilters(ZORQDocumentFeatureExporter*& source, ZORQAttributeExporter*& attributes);
  ZORIResult FillAllLayerFilter(ZORQGenericLayerImporter& layers);
  ZORIResult SetLayerFilterList(ZORQDynamicArray<ZORQGenericLayerFilter*>& filters);
  ZORIResult CreateWCSGroup(int& group);
  ZORIResult SetWCSTransform(int& group, const ZORQMorph3D& morph);

 private:
  ZORIResult ImportWorkingCoordinateSystem(ZORQDocumentFeatureExporter* source, void* system, int& group);
  ZORIResult ImportWCSAttributes(ZORQDocumentFeatureExporter* source, void* system, int& group);
  ZORIResult ImportNotes(ZORQDocumentFeatureExporter*& source);
  // The morph with its origin in target units and scale 1.
  ZORQMorph3D storedMorph(ZORQDocumentFeatureExporter* source, const ZORQMorph3D& morph) const;
  Ps_DocumentTag* document() const;

  ZORQGenericLayerImporter* layerImporter_ = nullptr;
  ZORQGenericLayerFilterImporter* filterImporter_ = nullptr;
};
