// The document-feature exporter of the reader road. Of the document features it serves the layer filters
// of the process-wide filter list, each handed out as the address of its filter object; working coordinate
// systems, selection sets and the current layer are not kept by this component and always fail.
#pragma once

#include "zorqdocumentfeatureexporter.h"

class Ps_DocumentTag;

class ZORQGenericDocFeatureExporter : public ZORQDocumentFeatureExporter {
 public:
  explicit ZORQGenericDocFeatureExporter(Ps_DocumentTag* document);

  // Nothing to prepare: answers 2 (nothing done).
  ZORIResult DoPreProcess() override;

  ZORIResult GetNumberOfWorkingCoordinateSystems(int& count) override;
  ZORIResult GetWorkingCoordinateSystemAt(int index, void*& system) override;
  ZORIResult GetMorphFromWorkingCoordinateSystem(void* system, ZORQMorph3D& morph) override;
  ZORIResult GetStateFromWorkingCoordinateSystem(void* system, bool& current) override;
  ZORIResult GetNumberOfSelectionSets(int& count) override;
  ZORIResult GetIthSelectionSet(int index, void*& set) override;
  ZORIResult GetNoEntitiesForSelectionSet(void* set, int& count) override;
  ZORIResult GetIthEntityFromSelectionSet(void* set, int index, ZORQIdentifier& entity) override;
  ZORIResult GetCurrentLayer(int& layer) override;

  ZORIResult GetNumberLayerFilters(int& count) override;
  // Failure, filter untouched, for an index outside the list.
  ZORIResult GetIthLayerFilter(int index, void*& filter) override;

  // A filter is the address GetIthLayerFilter handed out, trusted as it stands. These always succeed: an
  // output the filter cannot answer keeps the caller's value.
  ZORIResult GetNumberOfLayersInLayerFilter(void*& filter, int& count) override;
  // The number of the filter's layer at the index.
  ZORIResult GetIthLayerInLayerFilter(void*& filter, int index, int& layer) override;
  ZORIResult GetLayerFilterType(void*& filter, ZORQLayerFilterType& type) override;
  // Empty for a filter without a name.
  ZORIResult GetLayerFilterName(void*& filter, ZORQString& name) override;
  ZORIResult GetIsLayerFilterCurrent(void*& filter, bool& current) override;

 private:
  Ps_DocumentTag* document_;
};
