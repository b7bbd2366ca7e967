/*
 * Reads layer filters through a document-feature exporter and turns them into new filter objects,
 * kept in one list in source order. ImportLayerFilters drives the work: CreateLayerFilter sets
 * name, current flag and type, then addLayersOf attaches the named layers, which are shared with
 * the layer importer by number. Filters of the all-layers type get no layers in that pass.
 * FillAllLayerFilters adds them in a second step, so it has to run once the layer importer holds
 * its final set.
 */
#include "layer/zorqgenericlayerfilterimporter.h"

#include <vector>

#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"
#include "layer/zorqgenericlayerimporter.h"
#include "zorqdocumentfeatureexporter.h"
#include "zorqstring.h"

ZORIResult ZORQGenericLayerFilterImporter::CreateLayerFilter(ZORQDocumentFeatureExporter* exporter, void* handle,
                                                             ZORQGenericLayerFilter*& filter) {
  // Made before the exporter check, so the caller receives a filter object even when the result is
  // Failure.
  filter = new ZORQGenericLayerFilter();
  if (!exporter) return ZORIResult::Failure;
  ZORQString name;
  if (exporter->GetLayerFilterName(handle, name) == ZORIResult::Success && !name.IsEmpty()) {
    std::vector<wchar_t> wide(name.getConvertToWideCharacterSize());
    if (name.convertToWideCharacter(wide.data(), static_cast<int>(wide.size()))) filter->SetName(wide.data());
  }
  bool current = false;
  exporter->GetIsLayerFilterCurrent(handle, current);
  filter->SetCurrent(current);
  // The filter gets a type even when the query fails; the default stands unless the exporter wrote
  // another value.
  ZORQLayerFilterType type = ZORQLayerFilterDefault;
  const ZORIResult result = exporter->GetLayerFilterType(handle, type);
  filter->SetLayerFilterType(type);
  return result;
}

// The layers the source names for the filter; a number the importer does not know yet becomes a new layer,
// filled by its number.
void ZORQGenericLayerFilterImporter::addLayersOf(ZORQDocumentFeatureExporter* exporter, void* handle,
                                                 ZORQGenericLayerFilter* filter, ZORQGenericLayerImporter* layers,
                                                 ZORQAttributeExporter* attributes) {
  int count = 0;
  exporter->GetNumberOfLayersInLayerFilter(handle, count);
  for (int i = 0; i < count; ++i) {
    int number = -1;
    // An entry that cannot be read is skipped and the remaining ones are still added.
    if (exporter->GetIthLayerInLayerFilter(handle, i, number) != ZORIResult::Success) continue;
    ZORQGenericLayer* layer = nullptr;
    // Two filters naming layer 5 share one object: the first makes it and AddLayer registers it
    // under 5, the second finds it here.
    if (layers->FindLayer(number, layer) != ZORIResult::Success || !layer) {
      layer = new ZORQGenericLayer();
      layers->AddLayer(layer, number, attributes);
    }
    filter->AddLayer(layer);
  }
}

ZORIResult ZORQGenericLayerFilterImporter::ImportLayerFilters(ZORQDocumentFeatureExporter*& exporter,
                                                              ZORQGenericLayerImporter* layers,
                                                              ZORQAttributeExporter*& attributes) {
  if (!exporter || !layers) return ZORIResult::Failure;
  int count = 0;
  // A source that cannot tell its filter count is taken as having none, which is no failure.
  if (exporter->GetNumberLayerFilters(count) != ZORIResult::Success) return ZORIResult::Success;
  for (int i = 0; i < count; ++i) {
    void* handle = nullptr;
    if (exporter->GetIthLayerFilter(i, handle) != ZORIResult::Success) continue;
    ZORQGenericLayerFilter* filter = nullptr;
    CreateLayerFilter(exporter, handle, filter);
    ZORQLayerFilterType type = ZORQLayerFilterDefault;
    // The type is asked again because CreateLayerFilter's result is not kept. When the query
    // fails, the filter still joins the list, but without layers.
    if (exporter->GetLayerFilterType(handle, type) == ZORIResult::Success && type != ZORQLayerFilterAllLayers)
      addLayersOf(exporter, handle, filter, layers, attributes);
    filters_.add(filter);
  }
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilterImporter::FillAllLayerFilters(ZORQGenericLayerImporter* layers) {
  // An empty list, or one of null entries, returns this Failure.
  ZORIResult result = ZORIResult::Failure;
  for (ZORQGenericLayerFilter* filter : filters_) {
    if (!filter) continue;
    ZORQLayerFilterType type = ZORQLayerFilterDefault;
    filter->GetLayerFilterType(type);
    if (type != ZORQLayerFilterAllLayers) {
      result = ZORIResult::Success;
      continue;
    }
    if (!layers) {
      result = ZORIResult::Failure;
      continue;
    }
    int count = 0;
    result = layers->GetNumberOfLayers(count);
    // The count includes null layers and negative ids, which GetLayerAt refuses: of ids 3, -1 and
    // 7, the filter gets 3 and 7.
    for (int i = 0; i < count; ++i) {
      ZORQGenericLayer* layer = nullptr;
      result = layers->GetLayerAt(i, layer);
      if (result == ZORIResult::Success) filter->AddLayer(layer);
    }
  }
  return result;
}

ZORIResult ZORQGenericLayerFilterImporter::GetNumberOfFilters(int& count) const {
  count = filters_.count();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericLayerFilterImporter::GetFilterAt(int index, ZORQGenericLayerFilter*& filter) const {
  filter = nullptr;
  if (index < 0 || index >= filters_.count()) return ZORIResult::Failure;
  filter = filters_[index];
  return ZORIResult::Success;
}
