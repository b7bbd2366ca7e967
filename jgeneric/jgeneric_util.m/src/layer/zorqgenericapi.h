// How an application hands the component the layers and layer filters to write with the next model, and
// reads back those the component collected from a part file or from another format. The lists hold the
// very objects given, which must outlive them; nothing here copies, owns or deletes a layer or a filter.
// The lists last until they are set again or the kernel session starts or stops.
#pragma once

class ZORQGenericLayer;
class ZORQGenericLayerFilter;

class ZORQGenericApi {
 public:
  // Replaces the layer list (null entries are skipped) and empties the layer map; the entities of every
  // numbered layer get a pointer to it, which the attribute exporter prefers to their layer number. False,
  // nothing changed, for n = 0 or no array; a negative n only empties.
  static bool api_set_generic_layers(int n, ZORQGenericLayer**& layers);
  // Replaces the filter list, null entries included; as above for n and the array.
  static bool api_set_generic_layerfilters(int n, ZORQGenericLayerFilter**& filters);
  // A new array of the listed layers, the caller's to delete[] (not the layers); count 0 and null when the
  // list is empty. False for a null argument.
  static bool api_get_generic_layers(int* n, ZORQGenericLayer*** layers);
  static bool api_get_generic_layerfilters(int* n, ZORQGenericLayerFilter*** filters);
};
