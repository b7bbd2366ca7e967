#include "zorqdocumentfeatureexporter.h"

ZORIResult ZORQDocumentFeatureExporter::GetNumberOfWorkingCoordinateSystems(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetWorkingCoordinateSystemAt(int, void*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetMorphFromWorkingCoordinateSystem(void*, ZORQMorph3D&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetStateFromWorkingCoordinateSystem(void*, bool&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfSelectionSets(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthSelectionSet(int, void*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetSelectionSetState(void*, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNoEntitiesForSelectionSet(void*, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthEntityFromSelectionSet(void*, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetNumberLayerFilters(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthLayerFilter(int, void*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfLayersInLayerFilter(void*&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetIthLayerInLayerFilter(void*&, int, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetLayerFilterType(void*&, ZORQLayerFilterType&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetLayerFilterName(void*&, ZORQString&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIsLayerFilterCurrent(void*&, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetCurrentLayer(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfGroups(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthGroup(int, void*&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNoEntitiesInGroup(void*, int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthEntityFromGroup(void*, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::IsGroup(void*, bool&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfNotes(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetIthNote(int, ZORQIdentifier&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetNameOfNote(const ZORQIdentifier&, ZORQString&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfParametersInNote(const ZORQIdentifier&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetIthParameterFromNote(const ZORQIdentifier&, int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetParameterInfo(const ZORQIdentifier&, ZORQString&, ZORQString&, int&) {
  return ZORIResult::NotSupported;
}
ZORIResult ZORQDocumentFeatureExporter::GetNumberOfFeaturedPartEntities(int&) { return ZORIResult::NotSupported; }
ZORIResult ZORQDocumentFeatureExporter::GetFeaturedPartEntityAt(int, ZORQIdentifier&) {
  return ZORIResult::NotSupported;
}
