// Carries layers from another format's entities to the kernel entities made from them: each created entity
// gets its source's layer number and layer name, and the importer keeps one layer object per number met,
// filled once with the name, colour and current flag that the source tells.
//
// The layers the importer makes are new objects that outlive it (nobody deletes them); they are added to
// the importer's own list and to the document's process-wide list, so that the document's post-processing
// finds them with their names and colours. The optional map, shared across importers, records which layers
// have already been filled from a source.
#pragma once

#include "zoriresult.h"
#include "zorqdynamicarray.h"
#include "zorqhashmap.h"

class ZORQAttributeExporter;
class ZORQGenericLayer;

class ZORQGenericLayerImporter {
 public:
  ZORQGenericLayerImporter() = default;

  bool SetLayers(const ZORQDynamicArray<ZORQGenericLayer*>& layers);
  bool SetLayerAttMap(ZORQHashMap<ZORQGenericLayer*, bool>* map);
  ZORIResult GetNumberOfLayers(int& count) const;
  // Failure, layer untouched, outside the list or for a null entry; failure and null for a negative id.
  ZORIResult GetLayerAt(int index, ZORQGenericLayer*& layer) const;
  // The first layer of that number; failure and null when there is none.
  ZORIResult FindLayer(int number, ZORQGenericLayer*& layer) const;
  // Gives the layer the number, lists it and fills it from what the source tells of that number.
  ZORIResult AddLayer(ZORQGenericLayer* layer, int number, ZORQAttributeExporter* exporter);
  // Writes the source entity's layer number and name on the created entity, making or filling the layer of
  // that number. 0x3000006 with nothing to work on; 0x1000002 when the source tells no layer name.
  ZORIResult TransferLayer(void* sourceEntity, int created, ZORQAttributeExporter* exporter);

 private:
  // Name, colour and current flag of the source entity's layer; a number of 0 or more becomes the id.
  ZORIResult fillFromEntity(ZORQGenericLayer* layer, void* sourceEntity, ZORQAttributeExporter* exporter, int number);
  // The same by layer number; false when the source answered none of the three.
  bool fillFromNumber(ZORQGenericLayer* layer, int number, ZORQAttributeExporter* exporter);
  void append(ZORQGenericLayer* layer);

  ZORQDynamicArray<ZORQGenericLayer*> layers_;
  ZORQHashMap<ZORQGenericLayer*, bool>* layerAttMap_ = nullptr;
};
