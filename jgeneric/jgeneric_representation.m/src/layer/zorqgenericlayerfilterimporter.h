// Builds layer filters from another format's document-feature exporter: name, current flag, type and the
// layers each filter names, found in a layer importer or made there. A filter of type 0 stands for all layers
// and is filled with every layer the importer knows once all filters are read (FillAllLayerFilters). The
// filters are new objects that outlive the importer.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"

class ZORQAttributeExporter;
class ZORQDocumentFeatureExporter;
class ZORQGenericLayerFilter;
class ZORQGenericLayerImporter;

class ZORQGenericLayerFilterImporter {
 public:
  ZORQGenericLayerFilterImporter() = default;

  // A new filter from the source's filter handle; the result is that of the type query.
  ZORIResult CreateLayerFilter(ZORQDocumentFeatureExporter* exporter, void* handle, ZORQGenericLayerFilter*& filter);
  // Every filter of the source, in source order. Failure without exporter or layer importer.
  ZORIResult ImportLayerFilters(ZORQDocumentFeatureExporter*& exporter, ZORQGenericLayerImporter* layers,
                                ZORQAttributeExporter*& attributes);
  // Gives every all-layers filter the importer's layers of non-negative id, in order.
  ZORIResult FillAllLayerFilters(ZORQGenericLayerImporter* layers);
  // Replaces the filter list by a copy of the given one.
  void SetFilters(const ZORQDynamicArray<ZORQGenericLayerFilter*>& filters) { filters_ = filters; }
  ZORIResult GetNumberOfFilters(int& count) const;
  // Failure and null outside the list.
  ZORIResult GetFilterAt(int index, ZORQGenericLayerFilter*& filter) const;

 private:
  void addLayersOf(ZORQDocumentFeatureExporter* exporter, void* handle, ZORQGenericLayerFilter* filter,
                   ZORQGenericLayerImporter* layers, ZORQAttributeExporter* attributes);

  ZORQDynamicArray<ZORQGenericLayerFilter*> filters_;
};
