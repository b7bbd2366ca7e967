#include "layer/zorqgenericapi.h"

#include "attributes/ps_attidentity.h"
#include "document/ps_documenttag.h"
#include "layer/zorqgenericlayer.h"

namespace {

// Every entity of a numbered layer points at it; entities that cannot own the pointer are passed over.
void pointEntitiesAt(ZORQGenericLayer* layer) {
  int id = -1, count = 0;
  layer->GetLayerId(id);
  if (id < 0 || layer->GetNumberOfEntities(count) != ZORIResult::Success) return;
  for (int i = 0; i < count; ++i) {
    int entity = 0;
    if (layer->GetEntityAt(i, entity) == ZORIResult::Success) Ps_AttPointer::Instance().set(entity, layer);
  }
}

// The reader document that a get opens for its length: it answers the list counts, and owns nothing.
class TemporaryReader : public Ps_DocumentTag {
 public:
  TemporaryReader() : Ps_DocumentTag(true, false) { SetNativeDocumentCaptive(false); }
};

// A new array of the first count entries of the list; null when there are none.
template <class T>
void handOut(int count, const ZORQDynamicArray<T*>& list, int* n, T*** out) {
  *n = 0;
  *out = nullptr;
  if (count <= 0) return;
  const ZORQDynamicArray<T*> listed = list;
  *n = count;
  *out = new T*[static_cast<std::size_t>(count)];
  for (int i = 0; i < count; ++i) (*out)[i] = listed[i];
}

}  // namespace

bool ZORQGenericApi::api_set_generic_layers(int n, ZORQGenericLayer**& layers) {
  if (n == 0 || !layers) return false;
  Ps_DocumentTag::_layerVec.clear();
  Ps_DocumentTag::_layerAttMap.clear();
  for (int i = 0; i < n; ++i) {
    if (!layers[i]) continue;
    Ps_DocumentTag::_layerVec.add(layers[i]);
    pointEntitiesAt(layers[i]);
  }
  return true;
}

bool ZORQGenericApi::api_set_generic_layerfilters(int n, ZORQGenericLayerFilter**& filters) {
  if (n == 0 || !filters) return false;
  Ps_DocumentTag::_layerFilterVec.clear();
  for (int i = 0; i < n; ++i) Ps_DocumentTag::_layerFilterVec.add(filters[i]);
  return true;
}

bool ZORQGenericApi::api_get_generic_layers(int* n, ZORQGenericLayer*** layers) {
  if (!n || !layers) return false;
  const TemporaryReader reader;
  handOut(Ps_DocumentTag::GetNumberOfLayers(), Ps_DocumentTag::GetLayers(), n, layers);
  return true;
}

bool ZORQGenericApi::api_get_generic_layerfilters(int* n, ZORQGenericLayerFilter*** filters) {
  if (!n || !filters) return false;
  const TemporaryReader reader;
  handOut(reader.GetNumberOfLayerFilters(), Ps_DocumentTag::GetLayerFilters(), n, filters);
  return true;
}
