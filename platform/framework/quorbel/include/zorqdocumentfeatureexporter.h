// Document features of a source: working coordinate systems, selection sets, layer filters, groups and
// notes. Systems, sets, filters and groups are opaque handles the exporter hands out and takes back;
// notes and their parameters are identifiers. The defaults answer "not supported" and leave their outputs.
#pragma once

#include "zorqrepresentation.h"

class ZORQMorph3D;

// Which layers a layer filter stands for; shared with the layer-filter importers.
enum ZORQLayerFilterType : int { ZORQLayerFilterAllLayers = 0, ZORQLayerFilterDefault = 2 };

class ZORQDocumentFeatureExporter : public ZORQExportRepresentation {
 public:
  static constexpr const char* ZORQDocumentFeatureTypeWorkingCoordinateSystem =
      "ZORQDocumentFeatureTypeWorkingCoordinateSystem";
  static constexpr const char* ZORQDocumentFeatureTypeNote = "ZORQDocumentFeatureTypeNote";

  using ZORQExportRepresentation::ZORQExportRepresentation;
  ZORQRepType GetType() const override { return ZORQRepType::DocumentFeature; }

  virtual ZORIResult GetNumberOfWorkingCoordinateSystems(int& count);
  virtual ZORIResult GetWorkingCoordinateSystemAt(int index, void*& system);
  virtual ZORIResult GetMorphFromWorkingCoordinateSystem(void* system, ZORQMorph3D& morph);
  virtual ZORIResult GetStateFromWorkingCoordinateSystem(void* system, bool& current);
  virtual ZORIResult GetNumberOfSelectionSets(int& count);
  virtual ZORIResult GetIthSelectionSet(int index, void*& set);
  virtual ZORIResult GetSelectionSetState(void* set, bool& current);
  virtual ZORIResult GetNoEntitiesForSelectionSet(void* set, int& count);
  virtual ZORIResult GetIthEntityFromSelectionSet(void* set, int index, ZORQIdentifier& entity);
  virtual ZORIResult GetNumberLayerFilters(int& count);
  virtual ZORIResult GetIthLayerFilter(int index, void*& filter);
  virtual ZORIResult GetNumberOfLayersInLayerFilter(void*& filter, int& count);
  virtual ZORIResult GetIthLayerInLayerFilter(void*& filter, int index, int& layer);
  virtual ZORIResult GetLayerFilterType(void*& filter, ZORQLayerFilterType& type);
  virtual ZORIResult GetLayerFilterName(void*& filter, ZORQString& name);
  virtual ZORIResult GetIsLayerFilterCurrent(void*& filter, bool& current);
  virtual ZORIResult GetCurrentLayer(int& layer);
  virtual ZORIResult GetNumberOfGroups(int& count);
  virtual ZORIResult GetIthGroup(int index, void*& group);
  virtual ZORIResult GetNoEntitiesInGroup(void* group, int& count);
  virtual ZORIResult GetIthEntityFromGroup(void* group, int index, ZORQIdentifier& entity);
  virtual ZORIResult IsGroup(void* entity, bool& group);
  virtual ZORIResult GetNumberOfNotes(int& count);
  virtual ZORIResult GetIthNote(int index, ZORQIdentifier& note);
  virtual ZORIResult GetNameOfNote(const ZORQIdentifier& note, ZORQString& name);
  virtual ZORIResult GetNumberOfParametersInNote(const ZORQIdentifier& note, int& count);
  virtual ZORIResult GetIthParameterFromNote(const ZORQIdentifier& note, int index, ZORQIdentifier& parameter);
  virtual ZORIResult GetParameterInfo(const ZORQIdentifier& parameter, ZORQString& name, ZORQString& value,
                                      int& valueType);
  virtual ZORIResult GetNumberOfFeaturedPartEntities(int& count);
  virtual ZORIResult GetFeaturedPartEntityAt(int index, ZORQIdentifier& entity);
};
