#include "docfeature/zorqgenericdocfeatureexporter.h"

#include "document/ps_documenttag.h"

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
  ZORQGenericLayerFilter* found = document_ ? document_->GetLayerFilterAt(index) : nullptr;
  if (!found) return ZORIResult::Failure;
  filter = found;
  return ZORIResult::Success;
}
