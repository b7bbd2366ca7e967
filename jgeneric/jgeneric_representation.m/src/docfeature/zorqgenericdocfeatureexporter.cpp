/*
 * Answers queries about a document's features, with real data behind the layer filters and a plain
 * Failure, outputs untouched, for the rest. A caller takes the filter count from the document,
 * fetches a filter by index as an opaque pointer, and passes that pointer back to ask for its
 * layers, type, name and current flag.
 */
#include "docfeature/zorqgenericdocfeatureexporter.h"

#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayer.h"
#include "layer/zorqgenericlayerfilter.h"

namespace {

// The cast back is valid because GetIthLayerFilter stores a ZORQGenericLayerFilter pointer in the
// handle. The handle must not be null and its filter must still exist, since it is dereferenced at
// once.
const ZORQGenericLayerFilter& filterAt(void* handle) { return *static_cast<const ZORQGenericLayerFilter*>(handle); }

}  // namespace

ZORQGenericDocFeatureExporter::ZORQGenericDocFeatureExporter(Ps_DocumentTag* document)
    : ZORQDocumentFeatureExporter(document), document_(document) {}

ZORIResult ZORQGenericDocFeatureExporter::DoPreProcess() { return ZORIResult::NothingDone; }

ZORIResult ZORQGenericDocFeatureExporter::GetNumberOfWorkingCoordinateSystems(int&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetWorkingCoordinateSystemAt(int, void*&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetMorphFromWorkingCoordinateSystem(void*, ZORQMorph3D&) {
  return ZORIResult::Failure;
}

ZORIResult ZORQGenericDocFeatureExporter::GetStateFromWorkingCoordinateSystem(void*, bool&) {
  return ZORIResult::Failure;
}

ZORIResult ZORQGenericDocFeatureExporter::GetNumberOfSelectionSets(int&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetIthSelectionSet(int, void*&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetNoEntitiesForSelectionSet(void*, int&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetIthEntityFromSelectionSet(void*, int, ZORQIdentifier&) {
  return ZORIResult::Failure;
}

ZORIResult ZORQGenericDocFeatureExporter::GetCurrentLayer(int&) { return ZORIResult::Failure; }

ZORIResult ZORQGenericDocFeatureExporter::GetNumberLayerFilters(int& count) {
  if (!document_) return ZORIResult::Failure;
  count = document_->GetNumberOfLayerFilters();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetIthLayerFilter(int index, void*& filter) {
  // A missing document and an index without a filter both end as null here, so one test covers the
  // two.
  ZORQGenericLayerFilter* found = document_ ? document_->GetLayerFilterAt(index) : nullptr;
  if (!found) return ZORIResult::Failure;
  filter = found;
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetNumberOfLayersInLayerFilter(void*& filter, int& count) {
  filterAt(filter).GetNumLayers(count);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetIthLayerInLayerFilter(void*& filter, int index, int& layer) {
  ZORQGenericLayer* found = nullptr;
  // An index without a layer leaves the caller's number as it was and still reports Success, so a
  // caller who must notice this has to preset layer to a value it can recognise.
  if (filterAt(filter).GetLayerAt(index, found).isSuccess() && found) found->GetLayerId(layer);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetLayerFilterType(void*& filter, ZORQLayerFilterType& type) {
  filterAt(filter).GetLayerFilterType(type);
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetLayerFilterName(void*& filter, ZORQString& name) {
  // Stays null when the filter supplies no name; the test below then replaces the caller's old
  // text with an empty string.
  const wchar_t* own = nullptr;
  filterAt(filter).GetName(own);
  name = own ? ZORQString(own) : ZORQString();
  return ZORIResult::Success;
}

ZORIResult ZORQGenericDocFeatureExporter::GetIsLayerFilterCurrent(void*& filter, bool& current) {
  filterAt(filter).IsCurrent(current);
  return ZORIResult::Success;
}
